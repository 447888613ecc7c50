/*
 * Fills, loads, stores and removes the display settings by walking one table that pairs each
 * stored name with a field and its default. Since the loops share that table, a further setting
 * needs a row there and a field in the class. The mark "Environment" is kept apart from it: Write
 * sets it, Delete removes it and IsStored reads it.
 */
#include "engine/CEnvironment.h"

#include "platform/Settings.h"

CEnvironment g_environment;

namespace {

// The seven values in their stored order, with their defaults.
struct Value {
    const char* name;
    int32_t CEnvironment::*field;
    int32_t defaultValue;
};

// Constant-initialised, so it is ready when the constructor of g_environment, defined above it,
// runs SetDefaults.
const Value kValues[] = {
    {"SurfaceOnVideo", &CEnvironment::surfaceOnVideo, 0},
    {"3dRendering", &CEnvironment::rendering3D, 1},
    {"Expect8BitTexture", &CEnvironment::expect8BitTexture, 1},
    {"3dOnlyEmulation", &CEnvironment::only3DEmulation, 0},
    {"FullScreen", &CEnvironment::fullScreen, 1},
    {"UseWheel", &CEnvironment::useWheel, 0},
    {"ForceAllUpdate", &CEnvironment::forceAllUpdate, 0},
};

constexpr const char* kStoredMark = "Environment";

} // namespace

void CEnvironment::SetDefaults()
{
    for (const Value& v : kValues)
        this->*v.field = v.defaultValue;
}

int CEnvironment::KeyExists() { return plat::SettingsExist() ? 1 : 0; }

int CEnvironment::Read()
{
    if (!KeyExists())
        return 0;
    // A missing value only clears this flag; the loop goes on, so later values still load.
    int all = 1;
    for (const Value& v : kValues) {
        uint32_t stored = 0;
        if (plat::ReadSetting(v.name, &stored))
            this->*v.field = int32_t(stored);
        else
            all = 0;
    }
    return all;
}

void CEnvironment::Write()
{
    plat::WriteSetting(kStoredMark, 1);
    for (const Value& v : kValues)
        plat::WriteSetting(v.name, uint32_t(this->*v.field));
}

void CEnvironment::Delete()
{
    if (!KeyExists())
        return;
    plat::DeleteSetting(kStoredMark);
    for (const Value& v : kValues)
        plat::DeleteSetting(v.name);
}

int CEnvironment::IsStored()
{
    uint32_t stored = 0;
    return plat::ReadSetting(kStoredMark, &stored) ? int(stored) : 0;
}
