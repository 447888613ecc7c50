/*
 * Keeps named numbers in a text file without caching them: each read parses the file afresh, and
 * each change reads the whole map, alters one entry and writes everything back. A file that cannot
 * be opened reads as an empty map, so the first write starts a new one. A rewrite holds only the
 * lines that parsed, in name order.
 */
#include "platform/Settings.h"

#include "platform/AtomicFile.h"
#include "platform/NativeFile.h"

#include <cstdlib>
#include <map>
#include <sstream>
#include <sys/stat.h>

namespace plat {
namespace {

std::string& Override()
{
    static std::string path;
    return path;
}

// Far more than the few lines the program writes: the rest of a larger
// file is not read.
constexpr size_t kMaxSettingsBytes = 64 << 10;

std::map<std::string, uint32_t> ReadAll(const std::string& path)
{
    std::map<std::string, uint32_t> values;
    NativeFile file;
    if (!file.Open(path.c_str(), FileMode::Read))
        return values; // also a FIFO or a device in the file's place
    std::string text(kMaxSettingsBytes, '\0');
    size_t done = 0;
    file.Read(text.data(), text.size(), &done);
    // Cuts the buffer to the bytes moved, so its zero filling never reaches the parser.
    text.resize(done);
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        size_t eq = line.find('=');
        if (eq == std::string::npos || eq == 0)
            continue;
        char* end = nullptr;
        std::string text = line.substr(eq + 1);
        unsigned long v = std::strtoul(text.c_str(), &end, 10);
        // No digits leaves end at the start. The range check matters where unsigned long has 64
        // bits: 4294967296 is skipped instead of becoming 0.
        if (end == text.c_str() || v > 0xFFFFFFFFul)
            continue; // a damaged line is ignored, the default applies
        // When a name occurs twice, the later line wins.
        values[line.substr(0, eq)] = uint32_t(v);
    }
    return values;
}

void MakeFolders(const std::string& path)
{
    // Starts past a leading '/' and stops at the last one: "/a/b/s.ini" makes "/a", then "/a/b".
    // mkdir fails on folders that exist already, so its result is ignored.
    for (size_t p = path.find('/', 1); p != std::string::npos; p = path.find('/', p + 1))
        mkdir(path.substr(0, p).c_str(), 0755);
}

} // namespace

std::string GetSettingsPath()
{
    if (!Override().empty())
        return Override();
    std::string base;
    // A relative XDG_CONFIG_HOME is passed over and HOME is tried next.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/')
        base = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = std::string(home) + "/.config";
    else
        base = "/tmp";
    return base + "/tv4fv/settings.ini";
}

void SetSettingsPath(const std::string& path) { Override() = path; }

bool ReadSetting(const char* name, uint32_t* out)
{
    auto values = ReadAll(GetSettingsPath());
    auto it = values.find(name);
    if (it == values.end())
        return false;
    *out = it->second;
    return true;
}

namespace {

bool WriteAll(const std::string& path, const std::map<std::string, uint32_t>& values)
{
    std::ostringstream text;
    for (auto& [k, v] : values)
        text << k << '=' << v << '\n';
    MakeFolders(path);
    std::string s = text.str();
    return WriteFileAtomically(path.c_str(), s.data(), s.size());
}

} // namespace

bool WriteSetting(const char* name, uint32_t value)
{
    std::string path = GetSettingsPath();
    auto values = ReadAll(path);
    values[name] = value;
    return WriteAll(path, values);
}

bool DeleteSetting(const char* name)
{
    std::string path = GetSettingsPath();
    auto values = ReadAll(path);
    // A name that is not there counts as gone, and the file is not rewritten.
    if (!values.erase(name))
        return true;
    return WriteAll(path, values);
}

bool SettingsExist()
{
    struct stat st;
    return stat(GetSettingsPath().c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

} // namespace plat
