#include "engine/Cp949.h"

#include "platform/Cp949.h"

#include <string>
#include <unordered_map>

const char* Cp949(const char* utf8)
{
    if (!utf8)
        return nullptr;
    // Keyed by content, not address: a caller may pass a buffer of its own.
    static std::unordered_map<std::string, std::string> converted;
    auto it = converted.find(utf8);
    if (it == converted.end())
        it = converted.emplace(utf8, plat::Utf8ToCp949(utf8)).first;
    return it->second.c_str();
}
