/*
 * Packs byte blocks into two container formats and moves whole files to and from disk. BuildLw2
 * reserves a header, a literal table and one record per entry, then runs each non-empty entry
 * through Lw2Compress and keeps the result only if it shrank. Lw2Compress walks its input once,
 * asks MatchFinder for earlier repeats, and sends either a literal or a distance and length to
 * BitWriter as variable-length numbers. The LW2 records are big-endian, while BuildLnk writes
 * little-endian fields.
 */
#include "tools/datakit/Lw2Writer.h"

#include "platform/AtomicFile.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <fstream>
#include <iterator>

namespace datakit {
namespace {

// Appends bits to m_out, highest bit first. Up to seven bits wait in m_acc until their byte is
// full, so Flush must follow the last number or they are lost.
class BitWriter {
public:
    explicit BitWriter(Bytes& out) : m_out(out) {}

    void Put(uint64_t value, int bits)
    {
        for (int i = bits - 1; i >= 0; --i) {
            m_acc = uint8_t(m_acc << 1 | ((value >> i) & 1));
            if (++m_fill == 8) {
                m_out.push_back(m_acc);
                m_acc = 0;
                m_fill = 0;
            }
        }
    }
    // Writes k one bits, a zero, then b in k + 1 bits, where group k starts at 2^(k+1) - 2. For n
    // = 5, n + 2 = 7 gives k = 1 and b = 3, so the bits are 1 0 11. Small numbers are short: 0
    // takes 2 bits, 256 takes 16.
    void PutNumber(uint64_t n)
    {
        int k = std::bit_width(n + 2) - 2; // 2^(k+1) <= n + 2 < 2^(k+2)
        uint64_t b = n - ((uint64_t(2) << k) - 2);
        Put((uint64_t(1) << k) - 1, k);
        Put(0, 1);
        Put(b, k + 1);
    }
    void Flush()
    {
        if (m_fill)
            m_out.push_back(uint8_t(m_acc << (8 - m_fill)));
        m_acc = 0;
        m_fill = 0;
    }

private:
    Bytes& m_out;
    uint8_t m_acc = 0;
    int m_fill = 0;
};

// Must stay in step with PutNumber, since worthIt compares costs with it: k + 1 bits of prefix and
// k + 1 of value.
int NumberBits(uint64_t n) { return 2 * (std::bit_width(n + 2) - 2) + 2; }

constexpr int kMinMatch = 3;
constexpr size_t kMaxMatch = 1 << 16;
constexpr size_t kWindow = 1 << 20;
constexpr int kHashBits = 16;
constexpr int kMaxChain = 96;

struct Match {
    size_t length = 0;
    size_t distance = 0;
};

// Finds repeats through hash chains: m_head holds the newest position for a hash of three bytes,
// m_prev the one before it with the same hash, and -1 ends a chain. Positions go in rising order,
// and a position is searched before it is inserted, or it would match itself at distance 0.
class MatchFinder {
public:
    MatchFinder(const uint8_t* data, size_t size)
        : m_data(data), m_size(size), m_head(size_t(1) << kHashBits, -1), m_prev(size, -1)
    {
    }

    void Insert(size_t pos)
    {
        if (pos + kMinMatch > m_size)
            return;
        uint32_t h = Hash(pos);
        m_prev[pos] = m_head[h];
        m_head[h] = int32_t(pos);
    }

    Match Find(size_t pos) const
    {
        Match best;
        if (pos + kMinMatch > m_size)
            return best;
        size_t limit = std::min(kMaxMatch, m_size - pos);
        int chain = kMaxChain;
        // The newest candidate comes first, so distances only grow and the window test can end the
        // walk. The chain limit bounds the time spent on repetitive data.
        for (int32_t cand = m_head[Hash(pos)]; cand >= 0 && chain-- > 0; cand = m_prev[size_t(cand)]) {
            size_t c = size_t(cand);
            if (pos - c > kWindow)
                break;
            // A longer match must also agree at offset best.length, so one byte can spare a full
            // compare. best.length is below limit here, which keeps the index inside the data.
            if (m_data[c + best.length] != m_data[pos + best.length])
                continue;
            size_t len = 0;
            // The match may run past pos into itself: a run of equal bytes matches at distance 1,
            // which works when it is copied byte by byte from the front.
            while (len < limit && m_data[c + len] == m_data[pos + len])
                ++len;
            if (len > best.length) {
                best = {len, pos - c};
                if (len == limit)
                    break;
            }
        }
        return best.length >= size_t(kMinMatch) ? best : Match{};
    }

private:
    uint32_t Hash(size_t pos) const
    {
        uint32_t v = uint32_t(m_data[pos]) | uint32_t(m_data[pos + 1]) << 8 | uint32_t(m_data[pos + 2]) << 16;
        return (v * 2654435761u) >> (32 - kHashBits);
    }

    const uint8_t* m_data;
    size_t m_size;
    std::vector<int32_t> m_head;
    std::vector<int32_t> m_prev;
};

} // namespace

Bytes IdentityLiteralTable()
{
    Bytes t(256);
    for (int i = 0; i < 256; ++i)
        t[size_t(i)] = uint8_t(i);
    return t;
}

bool Lw2Compress(const uint8_t* data, size_t size, const uint8_t* table, Bytes& out)
{
    // The smallest literal number that yields each byte (-1: none does).
    int literal[256];
    std::fill(std::begin(literal), std::end(literal), -1);
    // Counting down lets the smallest number overwrite larger ones for a repeated byte, and
    // smaller numbers never take more bits.
    for (int i = 255; i >= 0; --i)
        literal[table[i]] = i;
    for (size_t i = 0; i < size; ++i)
        if (literal[data[i]] < 0)
            return false;

    out.clear();
    BitWriter bits(out);
    MatchFinder finder(data, size);
    auto literalCost = [&](size_t pos, size_t len) {
        int cost = 0;
        for (size_t i = 0; i < len; ++i)
            cost += NumberBits(uint64_t(literal[data[pos + i]]));
        return cost;
    };
    // A tie goes to literals. Length 3 at distance 1 costs 16 + 2 = 18 bits: worse than three
    // literals numbered 0 (6 bits), better than three numbered 255 (48 bits).
    auto worthIt = [&](size_t pos, const Match& m) {
        return m.length && NumberBits(256 + m.distance) + NumberBits(m.length - kMinMatch) < literalCost(pos, m.length);
    };

    size_t pos = 0;
    while (pos < size) {
        Match m = finder.Find(pos);
        if (worthIt(pos, m)) {
            // One step of lazy matching: a longer match one byte on wins.
            finder.Insert(pos);
            Match next = finder.Find(pos + 1);
            // The later match must be at least two bytes longer, to pay for the literal written
            // first: 5 here needs 7 there. The next round searches that position again.
            if (next.length > m.length + 1 && worthIt(pos + 1, next)) {
                bits.PutNumber(uint64_t(literal[data[pos]]));
                ++pos;
                continue;
            }
            // Numbers below 256 are literals, so the distance is shifted above them.
            bits.PutNumber(256 + m.distance);
            bits.PutNumber(m.length - kMinMatch);
            // Starts at 1 because pos itself went in before the lazy search.
            for (size_t i = 1; i < m.length; ++i)
                finder.Insert(pos + i);
            pos += m.length;
        } else {
            finder.Insert(pos);
            bits.PutNumber(uint64_t(literal[data[pos]]));
            ++pos;
        }
    }
    bits.Flush();
    return true;
}

bool BuildLw2(const std::vector<Bytes>& entries, const Bytes& table, Bytes& out, std::string* error)
{
    Bytes lit = table.empty() ? IdentityLiteralTable() : table;
    if (lit.size() != 256) {
        if (error)
            *error = "the literal table must hold 256 bytes";
        return false;
    }
    out.assign(16, 0);
    out.insert(out.end(), lit.begin(), lit.end());
    size_t recordsAt = out.size();
    out.resize(recordsAt + 12 * entries.size());
    auto put32 = [&](size_t at, uint64_t v) {
        for (int i = 0; i < 4; ++i)
            out[at + size_t(i)] = uint8_t(v >> (24 - 8 * i));
    };
    Bytes packed;
    for (size_t i = 0; i < entries.size(); ++i) {
        const Bytes& e = entries[i];
        size_t offset = out.size();
        // Tests the raw size, which the stored body cannot exceed.
        if (offset + e.size() > 0xFFFFFFFFu) {
            if (error)
                *error = "the archive would exceed 4 GiB";
            return false;
        }
        // An entry with a byte the table lacks is stored raw too. Equal sizes in a record
        // therefore mean raw, a smaller first size means compressed.
        bool compressed = !e.empty() && Lw2Compress(e.data(), e.size(), lit.data(), packed) && packed.size() < e.size();
        const Bytes& body = compressed ? packed : e;
        put32(recordsAt + 12 * i, body.size());
        put32(recordsAt + 12 * i + 4, e.size());
        put32(recordsAt + 12 * i + 8, offset);
        out.insert(out.end(), body.begin(), body.end());
    }
    if (entries.empty()) {
        // With no records the count comes from entry 0's offset: it must be 272.
        out.resize(out.size() + 12);
        put32(recordsAt + 8, recordsAt);
    }
    return true;
}

Bytes BuildLnk(const std::vector<Bytes>& entries)
{
    Bytes out;
    auto put32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.push_back(uint8_t(v >> (8 * i)));
    };
    put32(0);
    put32(uint32_t(entries.size()));
    // One offset more than there are entries, so each size is the difference of two neighbours.
    // Two entries of 5 and 7 bytes give 20, 25 and 32.
    uint32_t offset = uint32_t(8 + 4 * (entries.size() + 1));
    for (const Bytes& e : entries) {
        put32(offset);
        offset += uint32_t(e.size());
    }
    put32(offset);
    for (const Bytes& e : entries)
        out.insert(out.end(), e.begin(), e.end());
    return out;
}

bool ReadWholeFile(const std::string& path, Bytes& out)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

bool WriteWholeFile(const std::string& path, const Bytes& data)
{
    return plat::WriteFileAtomically(path.c_str(), data.data(), data.size());
}

} // namespace datakit
