/*
 * Moves integer fields between memory and an open file, lowest byte first, while keeping a running
 * length and checksum. BeginFields must set the state and format version first; the typed methods
 * then pass their bytes through the raw write or read. A field newer than that version is skipped
 * with success in both directions, so callers can list their fields without testing versions.
 */
#include "world/CSaveDataFile.h"

void CSaveDataFile::BeginFields(State state, uint32_t version)
{
    m_state = state;
    m_version = version;
    m_length = 0;
    m_checksum = 0;
}

// The version test comes before the state test, so a field too new for the stream returns 1 and
// leaves length and checksum alone. A short write still counts the bytes that got through, but
// returns 0.
int CSaveDataFile::WriteRaw(const void* bytes, uint32_t size, uint32_t sum, int since)
{
    if (uint32_t(since) > m_version)
        return 1;
    if (m_state != kWriting)
        return 0;
    uint32_t done = 0;
    int ok = Write(bytes, size, &done);
    m_length += done;
    m_checksum += sum;
    return ok && done == size;
}

// Has no version test of its own: the typed readers make it before they call.
int CSaveDataFile::ReadRaw(void* bytes, uint32_t size)
{
    if (m_state != kReading)
        return 0;
    uint32_t done = 0;
    int ok = Read(bytes, size, &done);
    m_length += done;
    return ok && done == size;
}

// Little-endian on disk; the checksum adds the value, signed ones extended.
#define TV4_WRITE(name, type, sumexpr)                                   \
    int CSaveDataFile::name(const type* v, int since)                    \
    {                                                                    \
        uint8_t b[sizeof(type)];                                         \
        uint32_t u = uint32_t(*v);                                       \
        for (size_t i = 0; i < sizeof(type); ++i)                        \
            b[i] = uint8_t(u >> (8 * i));                                \
        return WriteRaw(b, sizeof(type), uint32_t(sumexpr), since);      \
    }
// A skipped or failed read leaves *v as it was. The sum is added only once the whole field has
// arrived, and from the decoded value, to match the writer: an int8_t of -1 is the single byte FF
// but adds 4294967295 on both sides.
#define TV4_READ(name, type, sumexpr)                                    \
    int CSaveDataFile::name(type* v, int since)                          \
    {                                                                    \
        if (uint32_t(since) > m_version)                                 \
            return 1;                                                    \
        uint8_t b[sizeof(type)] = {};                                    \
        int ok = ReadRaw(b, sizeof(type));                               \
        uint32_t u = 0;                                                  \
        for (size_t i = 0; i < sizeof(type); ++i)                        \
            u |= uint32_t(b[i]) << (8 * i);                              \
        if (!ok)                                                         \
            return 0;                                                    \
        *v = type(u);                                                    \
        m_checksum += uint32_t(sumexpr);                                 \
        return 1;                                                        \
    }

TV4_WRITE(WriteU8, uint8_t, *v)
TV4_WRITE(WriteS8, int8_t, int32_t(*v))
TV4_WRITE(WriteU16, uint16_t, *v)
TV4_WRITE(WriteS16, int16_t, int32_t(*v))
TV4_WRITE(WriteU32, uint32_t, *v)
TV4_WRITE(WriteS32, int32_t, *v)
TV4_READ(ReadU8, uint8_t, *v)
TV4_READ(ReadS8, int8_t, int32_t(*v))
TV4_READ(ReadU16, uint16_t, *v)
TV4_READ(ReadS16, int16_t, int32_t(*v))
TV4_READ(ReadU32, uint32_t, *v)
TV4_READ(ReadS32, int32_t, *v)
