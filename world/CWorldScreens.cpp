#include "world/CWorldScreens.h"

#include <cstdio>
#include <cstdlib>

namespace {

const CWorldScreens* s_answer = nullptr;

} // namespace

const CWorldScreens& GetWorldScreens()
{
    if (!s_answer) {
        std::fprintf(stderr, "tv4: nothing answers the screens of the world: their service was never installed\n");
        std::abort();
    }
    return *s_answer;
}

const CWorldScreens* InstallWorldScreens(const CWorldScreens* screens)
{
    const CWorldScreens* old = s_answer;
    s_answer = screens;
    return old;
}
