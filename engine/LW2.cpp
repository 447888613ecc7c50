#include "engine/LW2.h"

#include "engine/ProgramPath.h"
#include "platform/ProgramFolder.h"

#include <bit>
#include <cstring>

namespace {

uint32_t LoadBE32(const uint8_t* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }

uint64_t LoadBE64(const uint8_t* p)
{
    uint64_t v;
    std::memcpy(&v, p, 8);
    return __builtin_bswap64(v);
}

} // namespace

// Bits are taken most significant first. `bits` holds them left-aligned;
// `count` of them are valid. The reader keeps its own cursor into the read
// buffer and is a local of Decode, so that the compiler can keep all of it
// in registers while the output is written.
struct LW2::BitReader {
    LW2* owner;
    const uint8_t* p = nullptr;
    const uint8_t* end = nullptr;
    uint64_t bits = 0;
    int count = 0;

    // Tops the bit buffer up to at least 57 bits while the file has bytes.
    inline void Refill()
    {
        if (count > 56)
            return;
        if (end - p >= 8) {
            // Whole bytes that fit; the bits loaded beyond `count` are the
            // true next bits, so a later load over them changes nothing.
            bits |= LoadBE64(p) >> count;
            p += (63 - count) >> 3;
            count |= 56;
            return;
        }
        RefillSlow();
    }

    void RefillSlow()
    {
        while (count <= 56) {
            if (p == end) {
                if (!owner->FillBuffer())
                    return;
                p = owner->m_buffer;
                end = p + owner->m_bufferAvail;
                if (end - p >= 8) {
                    Refill();
                    return;
                }
            }
            bits |= uint64_t(*p++) << (56 - count);
            count += 8;
        }
    }

    // One bit, or -1 when the file yields no more.
    int ReadBit()
    {
        if (count == 0) {
            RefillSlow();
            if (count == 0)
                return -1;
        }
        int bit = int(bits >> 63);
        bits <<= 1;
        --count;
        return bit;
    }

    // One number of the prefix code: k one-bits, a zero, then k + 1 bits b;
    // the value is 2^(k+1) - 2 + b. -1 when the stream ends or k exceeds 30.
    inline int64_t ReadNumber()
    {
        Refill();
        int k = std::countl_one(bits);
        int len = 2 * k + 2;
        if (k <= 30 && len <= count) [[likely]] {
            uint64_t b = (bits << (k + 1)) >> (63 - k);
            bits <<= len;
            count -= len;
            return int64_t(b + (uint64_t(2) << k) - 2);
        }
        return ReadNumberSlow();
    }

    // Near the end of the data, or a long code: bit by bit.
    int64_t ReadNumberSlow()
    {
        int k = 0;
        for (;;) {
            int bit = ReadBit();
            if (bit < 0)
                return -1;
            if (bit == 0)
                break;
            if (++k > 30)
                return -1;
        }
        uint64_t b = 0;
        for (int i = 0; i <= k; ++i) {
            int bit = ReadBit();
            if (bit < 0)
                return -1;
            b = b << 1 | uint64_t(bit);
        }
        return int64_t(b + (uint64_t(2) << k) - 2);
    }
};

LW2::LW2(const char* name)
{
    if (name)
        Open(name);
}

LW2::~LW2() { Close(); }

int LW2::OpenPath(const char* path)
{
    Close();
    if (!path || !File::Open(path))
        return 0;
    m_fileSize = File::GetSize();
    uint8_t first[kRecordSize];
    if (File::Read(m_header, kHeaderSize) != kHeaderSize || File::Read(first, kRecordSize) != kRecordSize) {
        File::Close();
        return 0;
    }
    uint32_t firstData = LoadBE32(first + 8);
    // The record table ends where entry 0's data begins; it cannot begin
    // inside the header or past the end of the file.
    if (firstData < kHeaderSize || int64_t(firstData) > m_fileSize) {
        File::Close();
        return 0;
    }
    m_count = int((firstData - kHeaderSize) / kRecordSize);
    m_open = true;
    return 1;
}

int LW2::Open(const char* name)
{
    // A buffer of its own, so that a caller's resolved path stays valid.
    static char s_path[kMaxPath];
    return OpenPath(plat::ResolveProgramPath(name, s_path, sizeof s_path) ? s_path : nullptr);
}

int LW2::OpenAnywhere(const char* name)
{
    char local[kMaxPath];
    if (plat::ResolvePathIn("./", name, local, sizeof local) && OpenPath(local))
        return 1;
    return Open(name);
}

int LW2::Close()
{
    m_open = false;
    m_count = 0;
    m_bufferPos = m_bufferAvail = 0;
    return File::IsOpen() ? File::Close() : 0;
}

bool LW2::ReadRecord(int index, Record* out)
{
    if (!HasEntry(index))
        return false;
    uint8_t rec[kRecordSize];
    if (!File::Seek(kHeaderSize + kRecordSize * uint32_t(index)) || File::Read(rec, kRecordSize) != kRecordSize)
        return false;
    out->packedSize = LoadBE32(rec);
    out->unpackedSize = LoadBE32(rec + 4);
    out->offset = LoadBE32(rec + 8);
    if (out->unpackedSize > kMaxEntrySize)
        return false;
    return int64_t(out->offset) + int64_t(out->packedSize) <= m_fileSize;
}

uint32_t LW2::GetEntrySize(int index)
{
    Record rec;
    return ReadRecord(index, &rec) ? rec.unpackedSize : 0;
}

int LW2::IsEntrySound(int index)
{
    Record rec;
    return ReadRecord(index, &rec) ? 1 : 0;
}

bool LW2::FillBuffer()
{
    m_bufferPos = 0;
    m_bufferAvail = File::Read(m_buffer, kBufferSize);
    return m_bufferAvail > 0;
}

uint32_t LW2::ReadEntry(int index, void* buffer)
{
    Record rec;
    m_bufferPos = m_bufferAvail = 0;
    if (!buffer || !ReadRecord(index, &rec) || !File::Seek(rec.offset))
        return 0;
    auto* out = static_cast<uint8_t*>(buffer);
    if (rec.packedSize == rec.unpackedSize)
        return File::Read(out, rec.unpackedSize) == rec.unpackedSize ? rec.unpackedSize : 0;
    return Decode(out, rec.unpackedSize) ? rec.unpackedSize : 0;
}

bool LW2::Decode(uint8_t* out, uint32_t size)
{
    m_bufferPos = m_bufferAvail = 0;
    BitReader reader{this};
    uint8_t table[256];
    std::memcpy(table, GetLiteralTable(), sizeof table);
    uint32_t pos = 0;
    while (pos < size) {
        int64_t v = reader.ReadNumber();
        if (v < 256) {
            if (v < 0)
                return false; // the stream ended before the output was full
            out[pos++] = table[v];
            continue;
        }
        int64_t m = reader.ReadNumber();
        if (m < 0)
            return false;
        uint64_t distance = uint64_t(v) - 256;
        uint64_t length = uint64_t(m) + 3;
        if (distance == 0 || distance > pos || length > size - pos)
            return false;
        uint8_t* dst = out + pos;
        const uint8_t* src = dst - distance;
        pos += uint32_t(length);
        if (distance >= 8 && size - pos >= 8) {
            // Eight bytes at a time; each chunk reads only bytes already
            // written, and the slack after the copy lies inside the entry.
            for (uint64_t i = 0; i < length; i += 8)
                std::memcpy(dst + i, src + i, 8);
        } else if (distance == 1) {
            std::memset(dst, *src, length);
        } else {
            for (uint64_t i = 0; i < length; ++i) // overlapping: repeats the last `distance` bytes
                dst[i] = src[i];
        }
    }
    return true;
}
