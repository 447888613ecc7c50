#include "platform/VideoDriver.h"

#include "platform/image/PngWriter.h"

#include <cstdio>

namespace plat {

void VideoDriver::DebugOutput(const char* line)
{
    if (line) {
        std::fputs(line, stderr);
        std::fflush(stderr);
    }
}

bool WriteCapturedFrame(const PixelSurface& frame, const std::string& folder, int number)
{
    char name[32];
    std::snprintf(name, sizeof name, "frame%04d.png", number);
    std::string path = folder;
    if (!path.empty() && path.back() != '/')
        path += '/';
    return WritePng(frame, path + name);
}

} // namespace plat
