/*
 * Sends diagnostic text to stderr, flushed at once; null is ignored.
 */
#include "platform/VideoDriver.h"

#include <cstdio>

namespace plat {

void VideoDriver::DebugOutput(const char* line)
{
    if (line) {
        std::fputs(line, stderr);
        std::fflush(stderr);
    }
}

} // namespace plat
