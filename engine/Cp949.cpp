#include "engine/Cp949.h"

#include "platform/text/Cp949.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace {

// Looked up by the text itself, without making a string for each call.
struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

} // namespace

const char* Cp949(const char* utf8)
{
    if (!utf8)
        return nullptr;
    // Keyed by content, not address: a caller may pass a buffer of its own.
    // Elements never move, so the returned text stays valid.
    static std::unordered_map<std::string, std::string, TextHash, std::equal_to<>> converted;
    std::string_view key(utf8);
    auto it = converted.find(key);
    if (it == converted.end())
        it = converted.emplace(std::string(key), plat::Utf8ToCp949(key)).first;
    return it->second.c_str();
}
