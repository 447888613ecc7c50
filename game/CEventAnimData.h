#pragma once
// One animation of "EVA.TV4": a 32-byte header (the magic "EA" 0 1, four
// bytes not read, the counts of the picture, text, music and sound tracks as
// s16 and their offsets as u32) and four tracks of records, each record
// starting with its length in 32-bit words. The data come from outside: every
// track is cut into records inside the entry, a record of length 0 or one
// that runs past the entry ends its track, and every field read from a
// record lies inside it (a field beyond the record reads as absent).
#include <cstddef>
#include <cstdint>
#include <vector>

// One record of a track: its bytes inside the entry.
class CEventAnimRecord {
public:
    CEventAnimRecord(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}

    size_t Size() const { return m_size; }
    const uint8_t* Data() const { return m_data; }
    // Whether the record holds `bytes` bytes.
    bool Holds(size_t bytes) const { return bytes <= m_size; }
    // Little-endian fields; 0 for a field that is not inside the record.
    uint16_t U16(size_t at) const;
    int16_t S16(size_t at) const { return int16_t(U16(at)); }
    uint32_t U32(size_t at) const;
    int32_t S32(size_t at) const { return int32_t(U32(at)); }

private:
    const uint8_t* m_data;
    size_t m_size;
};

class CEventAnimData {
public:
    static constexpr size_t kHeaderSize = 32;
    enum Track : int { kPictureTrack, kTextTrack, kMusicTrack, kSoundTrack, kTrackCount };

    // Takes the entry's bytes. 0 (and nothing kept) for a block shorter than
    // the header or without the magic; a track whose offset lies outside the
    // entry, or whose count is negative, is empty.
    int Parse(std::vector<uint8_t> data);
    void Clear();
    bool IsLoaded() const { return !m_data.empty(); }

    // The records of a track, in order: at most the header's count of them.
    int GetCount(int track) const;
    CEventAnimRecord GetRecord(int track, int index) const;

private:
    struct SSpan {
        size_t at;
        size_t size;
    };

    std::vector<uint8_t> m_data;
    std::vector<SSpan> m_tracks[kTrackCount];
};
