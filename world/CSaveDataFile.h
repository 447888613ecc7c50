#pragma once
// The save stream: typed fields written and read one by one, each with the
// format version from which it exists, counted and summed as they pass.
// (The slot file's header and its open and finish steps build on this.)
#include "engine/CFile.h"

#include <cstdint>

class CSaveDataFile : public CFile {
public:
    enum State : int { kReading = 0, kWriting = 1, kHeaderOnly = 2, kClosed = 3 };

    // Starts the field stream on the open file at its current position:
    // length and checksum 0, fields newer than `version` are skipped.
    void BeginFields(State state, uint32_t version);

    int WriteU8(const uint8_t* v, int since);
    int WriteS8(const int8_t* v, int since);
    int WriteU16(const uint16_t* v, int since);
    int WriteS16(const int16_t* v, int since);
    int WriteU32(const uint32_t* v, int since);
    int WriteS32(const int32_t* v, int since);
    int ReadU8(uint8_t* v, int since);
    int ReadS8(int8_t* v, int since);
    int ReadU16(uint16_t* v, int since);
    int ReadS16(int16_t* v, int since);
    int ReadU32(uint32_t* v, int since);
    int ReadS32(int32_t* v, int since);

    // One field either way, by the stream's state: records write and read
    // their fields in one list.
    template <class T>
    int Field(T* v, int since)
    {
        return m_state == kWriting ? Put(v, since) : Get(v, since);
    }
    bool IsWriting() const { return m_state == kWriting; }

    uint32_t GetVersion() const { return m_version; }
    uint32_t GetLength() const { return m_length; }
    uint32_t GetChecksum() const { return m_checksum; }
    int GetState() const { return m_state; }

private:
    int Put(const uint8_t* v, int s) { return WriteU8(v, s); }
    int Put(const int8_t* v, int s) { return WriteS8(v, s); }
    int Put(const uint16_t* v, int s) { return WriteU16(v, s); }
    int Put(const int16_t* v, int s) { return WriteS16(v, s); }
    int Put(const uint32_t* v, int s) { return WriteU32(v, s); }
    int Put(const int32_t* v, int s) { return WriteS32(v, s); }
    int Get(uint8_t* v, int s) { return ReadU8(v, s); }
    int Get(int8_t* v, int s) { return ReadS8(v, s); }
    int Get(uint16_t* v, int s) { return ReadU16(v, s); }
    int Get(int16_t* v, int s) { return ReadS16(v, s); }
    int Get(uint32_t* v, int s) { return ReadU32(v, s); }
    int Get(int32_t* v, int s) { return ReadS32(v, s); }

    int WriteRaw(const void* bytes, uint32_t size, uint32_t sum, int since);
    int ReadRaw(void* bytes, uint32_t size);

    uint32_t m_version = 0;
    uint32_t m_length = 0;
    uint32_t m_checksum = 0;
    int m_state = kClosed;
};
