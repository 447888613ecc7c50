#pragma once
// A fresh folder for one fuzz run, made the program folder, so that the data
// readers find the file each input is written to.
#include "platform/ProgramFolder.h"

#include <cstdlib>
#include <string>

inline const std::string& FuzzFolder()
{
    static std::string folder = [] {
        char tmpl[] = "/tmp/tv4fuzz-XXXXXX";
        std::string f = mkdtemp(tmpl);
        plat::SetProgramFolder(f);
        return f;
    }();
    return folder;
}
