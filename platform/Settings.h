#pragma once
// The program's few persistent settings: named 32-bit values kept in a small
// text file ("name=value" lines) under the user's configuration folder.
#include <cstdint>
#include <string>

namespace plat {

// $XDG_CONFIG_HOME/tv4fv/settings.ini, or ~/.config/tv4fv/settings.ini.
std::string GetSettingsPath();
// Points the settings file elsewhere (tests); an empty path restores the default.
void SetSettingsPath(const std::string& path);

// Reads one value; false (and `out` untouched) when the file or the name is missing.
bool ReadSetting(const char* name, uint32_t* out);
// Writes one value, keeping the others. The file (and its folder) is made
// when missing, and replaced atomically.
bool WriteSetting(const char* name, uint32_t value);
// Removes one value, keeping the others; true when it is gone.
bool DeleteSetting(const char* name);
// Whether the settings file is there.
bool SettingsExist();

} // namespace plat
