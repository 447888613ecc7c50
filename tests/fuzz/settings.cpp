// Any bytes as the settings file: the seven display values are read as the
// game reads them at start-up; damaged lines leave the defaults. Nothing may
// read past the file's bytes, and reading twice gives the same values.
#include "engine/CEnvironment.h"
#include "platform/Settings.h"
#include "tests/fuzz/FuzzFolder.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string path = [] {
        std::string p = FuzzFolder() + "/settings.ini";
        plat::SetSettingsPath(p);
        return p;
    }();
    WriteInputFile(path, data, size);
    CEnvironment first, second;
    first.SetDefaults();
    second.SetDefaults();
    int all = first.Read();
    if (second.Read() != all)
        std::abort();
    const int32_t CEnvironment::*fields[] = {&CEnvironment::surfaceOnVideo, &CEnvironment::rendering3D,
                                            &CEnvironment::expect8BitTexture, &CEnvironment::only3DEmulation,
                                            &CEnvironment::fullScreen, &CEnvironment::useWheel,
                                            &CEnvironment::forceAllUpdate};
    for (auto field : fields)
        if (first.*field != second.*field)
            std::abort();
    return 0;
}
