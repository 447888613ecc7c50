#include "game/CGameScreens.h"

#include <cstdio>
#include <cstdlib>

namespace {

const CGameScreens* s_answer = nullptr;

} // namespace

const CGameScreens& GetGameScreens()
{
    if (!s_answer) {
        std::fprintf(stderr, "tv4: nothing answers the screens of the game: their service was never installed\n");
        std::abort();
    }
    return *s_answer;
}

const CGameScreens* InstallGameScreens(const CGameScreens* screens)
{
    const CGameScreens* old = s_answer;
    s_answer = screens;
    return old;
}
