#pragma once
// The archive container of nearly all the game's data: a table of entry
// records, each entry stored unchanged or as an LZ77 bit stream whose
// literals pass through a 256-byte table.
#include "engine/File.h"

#include <cstdint>

class LW2 : public File {
public:
    static constexpr uint32_t kHeaderSize = 272;
    static constexpr uint32_t kRecordSize = 12;
    static constexpr uint32_t kBufferSize = 2048;
    // No entry of the game's data comes near this; a larger size is damage.
    static constexpr uint32_t kMaxEntrySize = 256u << 20;

    explicit LW2(const char* name = nullptr);
    ~LW2() override;

    int Open(const char* name);
    // Tries the name relative to the current folder first, then in the program folder.
    int OpenAnywhere(const char* name);
    int Close();

    int HasEntry(int index) const { return m_open && index >= 0 && index < m_count; }
    int GetEntryCount() const { return m_open ? m_count : 0; }
    // The unpacked size of an entry; 0 for a closed archive, an index outside
    // the table or a damaged record.
    uint32_t GetEntrySize(int index);
    // 1 when the entry's record is sound (its data lies inside the file), so an
    // empty entry can be told from a damaged one.
    int IsEntrySound(int index);
    // Fills `buffer` (at least GetEntrySize bytes) with the entry and returns
    // its unpacked size. 0 for a missing or damaged entry; never writes past
    // the unpacked size.
    uint32_t ReadEntry(int index, void* buffer);

    const uint8_t* GetLiteralTable() const { return m_header + 16; }

private:
    struct Record {
        uint32_t packedSize;
        uint32_t unpackedSize;
        uint32_t offset;
    };
    struct BitReader;

    int OpenPath(const char* path);
    bool ReadRecord(int index, Record* out);
    bool Decode(uint8_t* buffer, uint32_t size);
    // Refills the read buffer from the current file position; false at the end.
    bool FillBuffer();

    bool m_open = false;
    uint8_t m_header[kHeaderSize] = {};
    int m_count = 0;
    int64_t m_fileSize = 0;
    uint8_t m_buffer[kBufferSize];
    uint32_t m_bufferPos = 0;
    uint32_t m_bufferAvail = 0;
};
