/*
 * Splits an animation file into tracks of variable-length records without copying them: Parse
 * keeps the bytes and notes each record's span, and GetRecord returns a view into them, valid
 * until the next Parse or Clear.
 */
#include "game/CEventAnimData.h"

namespace {

constexpr uint8_t kMagic[4] = {0x45, 0x41, 0x00, 0x01};
constexpr size_t kCountAt = 8;
constexpr size_t kOffsetAt = 16;

uint16_t ReadU16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }
uint32_t ReadU32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }

} // namespace

// Reads beyond the record give 0, so short records need no check by the caller.
uint16_t CEventAnimRecord::U16(size_t at) const { return at + 2 <= m_size ? ReadU16(m_data + at) : 0; }

uint32_t CEventAnimRecord::U32(size_t at) const { return at + 4 <= m_size ? ReadU32(m_data + at) : 0; }

int CEventAnimData::Parse(std::vector<uint8_t> data)
{
    // Cleared before the header check, so a refused file leaves no tracks behind.
    Clear();
    if (data.size() < kHeaderSize || data[0] != kMagic[0] || data[1] != kMagic[1] || data[2] != kMagic[2] ||
        data[3] != kMagic[3])
        return 0;
    m_data = std::move(data);
    for (int t = 0; t < kTrackCount; ++t) {
        // Signed: a negative count gives an empty track.
        const int count = int16_t(ReadU16(&m_data[kCountAt + 2 * size_t(t)]));
        size_t at = ReadU32(&m_data[kOffsetAt + 4 * size_t(t)]);
        for (int i = 0; i < count; ++i) {
            if (at + 2 > m_data.size())
                break;
            // The length counts 4-byte units, itself included: 3 means 12 bytes. A zero or
            // overlong length ends the track but keeps its earlier records.
            const size_t size = size_t(ReadU16(&m_data[at])) * 4;
            if (size == 0 || size > m_data.size() - at)
                break;
            m_tracks[t].push_back(SSpan{at, size});
            at += size;
        }
    }
    return 1;
}

void CEventAnimData::Clear()
{
    m_data.clear();
    for (std::vector<SSpan>& track : m_tracks)
        track.clear();
}

int CEventAnimData::GetCount(int track) const
{
    return track >= 0 && track < kTrackCount ? int(m_tracks[track].size()) : 0;
}

CEventAnimRecord CEventAnimData::GetRecord(int track, int index) const
{
    if (index < 0 || index >= GetCount(track))
        return CEventAnimRecord(nullptr, 0);
    const SSpan& s = m_tracks[track][size_t(index)];
    return CEventAnimRecord(m_data.data() + s.at, s.size);
}
