#pragma once
// The benchmarks' worlds: new games read the fixed records linked into the
// program, and the slots go to a folder of their own.
#include "platform/ProgramFolder.h"
#include "tools/worlddata/BuiltInWorldData.h"
#include "world/CFixedDataSource.h"

#include <cstdlib>
#include <string>

namespace benchsupport {

inline void UseBuiltInWorld()
{
    static bool done = [] {
        char tmpl[] = "/tmp/tv4bench-XXXXXX";
        plat::SetProgramFolder(std::string(mkdtemp(tmpl)) + "/");
        SetFixedDataOpener(worlddata::OpenBuiltInWorldData);
        return true;
    }();
    (void)done;
}

} // namespace benchsupport
