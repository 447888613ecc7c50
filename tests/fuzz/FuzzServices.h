#pragma once
// The game's own answers to the services a fuzz target reaches (the
// world's, the game's and the screens'), with a world host that keeps
// nothing: messages go nowhere, questions are answered no. Installed once,
// on the first call.
#include "game/GameAnswers.h"
#include "screens/CScreenServices.h"
#include "tests/world/TestWorldHost.h"
#include "world/WorldAnswers.h"

inline void InstallFuzzServices()
{
    static const bool installed = [] {
        InstallWorldAnswers();
        InstallGameAnswers();
        InstallScreenAnswers();
        static const CQuietWorldHost host;
        return true;
    }();
    (void)installed;
}
