#pragma once
// The program's own answers to every service for a fuzz target, with a
// world host that keeps nothing: messages go nowhere, questions are
// answered no. Installed once, on the first call.
#include "tests/world/TestWorldHost.h"
#include "tools/tv4/GameServices.h"

inline void InstallFuzzServices()
{
    static const bool installed = [] {
        InstallGameServices();
        static const CQuietWorldHost host;
        return true;
    }();
    (void)installed;
}
