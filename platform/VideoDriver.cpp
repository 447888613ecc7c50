#include "platform/VideoDriver.h"

#include "platform/image/PngWriter.h"

#include <cstdio>
#include <utility>

namespace plat {

void VideoDriver::DebugOutput(const char* line)
{
    if (line) {
        std::fputs(line, stderr);
        std::fflush(stderr);
    }
}

namespace {

std::set<int> s_capturedFrames;

} // namespace

void SetCapturedFrames(std::set<int> frames) { s_capturedFrames = std::move(frames); }

bool WriteCapturedFrame(const PixelSurface& frame, const std::string& folder, int number)
{
    if (!s_capturedFrames.empty() && !s_capturedFrames.count(number))
        return true;
    char name[32];
    std::snprintf(name, sizeof name, "frame%04d.png", number);
    std::string path = folder;
    if (!path.empty() && path.back() != '/')
        path += '/';
    return WritePng(frame, path + name);
}

} // namespace plat
