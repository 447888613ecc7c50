/*
 * Converts text between CP949 and UTF-8 through iconv, and looks up single double-byte codes in a
 * table that iconv fills on first use. Convert serves both directions, with a BadLength function
 * telling it how much to skip where iconv stops. If iconv does not know the encodings, lookups
 * give 0 and conversions an empty string.
 */
#include "platform/text/Cp949.h"

#include <cerrno>
#include <iconv.h>

#include <memory>
#include <vector>

namespace plat {
namespace {

// Lead bytes 0x81-0xFE and trail bytes 0x41-0xFE hold every double-byte code
// of CP949; anything outside maps to 0.
constexpr int kFirstLead = 0x81, kLeads = 0xFE - kFirstLead + 1;
constexpr int kFirstTrail = 0x41, kTrails = 0xFE - kFirstTrail + 1;

struct Table {
    // Every CP949 character lies in the Basic Multilingual Plane.
    std::unique_ptr<uint16_t[]> map{new uint16_t[kLeads * kTrails]()};
    int mapped = 0;

    Table()
    {
        iconv_t cd = iconv_open("UTF-16LE", "CP949");
        if (cd == iconv_t(-1))
            return;
        for (int lead = 0; lead < kLeads; ++lead) {
            for (int trail = 0; trail < kTrails; ++trail) {
                char in[2] = {char(kFirstLead + lead), char(kFirstTrail + trail)};
                unsigned char out[4];
                char* ip = in;
                char* op = reinterpret_cast<char*>(out);
                size_t il = 2, ol = sizeof out;
                iconv(cd, nullptr, nullptr, nullptr, nullptr);
                // Accepts a pair only if both bytes went into exactly one UTF-16 unit: of the 4
                // bytes of room, 2 must be left.
                if (iconv(cd, &ip, &il, &op, &ol) == size_t(-1) || il != 0 || ol != 2)
                    continue;
                uint16_t u = uint16_t(out[0] | out[1] << 8);
                if (u >= 0xD800 && u < 0xE000)
                    continue;
                map[lead * kTrails + trail] = u;
                ++mapped;
            }
        }
        iconv_close(cd);
    }
};

const Table& GetTable()
{
    static const Table table;
    return table;
}

// Length of the malformed or unconvertible character at `p` (at most `left`).
using BadLength = size_t (*)(const unsigned char* p, size_t left);

// Skips the first byte and the continuation bytes after it: E2 82 41 loses two bytes and keeps the
// A.
size_t BadUtf8(const unsigned char* p, size_t left)
{
    size_t n = 1;
    while (n < left && (p[n] & 0xC0) == 0x80)
        ++n;
    return n;
}

// A high byte takes its partner along, so the pair gives one '?'; at the end of the text it goes
// alone.
size_t BadCp949(const unsigned char* p, size_t left) { return p[0] >= 0x81 && left >= 2 ? 2 : 1; }

std::string Convert(const char* to, const char* from, std::string_view text, BadLength bad)
{
    std::string out;
    iconv_t cd = iconv_open(to, from);
    if (cd == iconv_t(-1))
        return out;
    std::vector<char> in(text.begin(), text.end());
    char* ip = in.data();
    size_t il = in.size();
    char buf[256];
    while (il > 0) {
        char* op = buf;
        size_t ol = sizeof buf;
        size_t r = iconv(cd, &ip, &il, &op, &ol);
        out.append(buf, size_t(op - buf));
        // E2BIG only means that buf is full, and the next round goes on from ip. Otherwise at
        // least one byte is skipped, so the loop ends.
        if (r == size_t(-1) && errno != E2BIG) {
            out.push_back('?');
            size_t skip = bad(reinterpret_cast<const unsigned char*>(ip), il);
            ip += skip;
            il -= skip;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
    }
    iconv_close(cd);
    return out;
}

} // namespace

char32_t Cp949ToUnicode(uint16_t code)
{
    // Code 0xB0A1 gives lead 47 and trail 96, entry 47 * 190 + 96 = 9026. A single-byte code has a
    // negative lead and returns 0.
    int lead = (code >> 8) - kFirstLead, trail = (code & 0xFF) - kFirstTrail;
    if (lead < 0 || lead >= kLeads || trail < 0 || trail >= kTrails)
        return 0;
    return GetTable().map[lead * kTrails + trail];
}

int Cp949MappedCount() { return GetTable().mapped; }

std::string Utf8ToCp949(std::string_view utf8) { return Convert("CP949", "UTF-8", utf8, BadUtf8); }

std::string Cp949ToUtf8(std::string_view cp949) { return Convert("UTF-8", "CP949", cp949, BadCp949); }

} // namespace plat
