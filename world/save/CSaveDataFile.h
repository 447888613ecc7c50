#pragma once
// The save stream: a slot file's 256-byte header and its body, a plain
// sequence of typed fields written and read one by one, each with the format
// version from which it exists, counted and summed as they pass.
//
// The body is built and read in memory. A save reaches the disk only whole:
// FinishSave writes header and body to a temporary file beside the slot,
// flushes it and renames it over the old file, so a failure part-way leaves
// the old slot as it was. A load reads the whole file first and checks the
// header before any field is read.
#include "engine/CFile.h"

#include <cstdint>
#include <string>
#include <vector>

// The 256-byte header of a slot file, little-endian.
struct SSaveHeader {
    static constexpr int kSize = 256;
    static constexpr int kNameSize = 20;

    enum Field : int {
        kMagicOffset = 0,
        kVersionOffset = 16,
        kLengthOffset = 20,
        kChecksumOffset = 24,
        kFairPlayOffset = 28,
        kProtagonistOffset = 32,
        kEventStampOffset = 36,
        kTotalShareOffset = 40,
        kRegionOffset = 44,
        kPortOffset = 46,
        kFirstNameOffset = 48,
        kMiddleNameOffset = 68,
        kFamilyNameOffset = 88,
        kSaveCounterOffset = 108,
        kLevelOffset = 112,
    };

    uint8_t bytes[kSize] = {};

    uint32_t U32(int offset) const;
    uint16_t U16(int offset) const;
    void SetU32(int offset, uint32_t v);
    void SetU16(int offset, uint16_t v);

    uint32_t GetVersion() const { return U32(kVersionOffset); }
    uint32_t GetFileLength() const { return U32(kLengthOffset); }
    uint32_t GetChecksum() const { return U32(kChecksumOffset); }
    int IsFairPlay() const { return U32(kFairPlayOffset) != 0; }
    int GetProtagonist() const { return int(U32(kProtagonistOffset)); }
    uint32_t GetEventStamp() const { return U32(kEventStampOffset); }
    uint32_t GetTotalShare() const { return U32(kTotalShareOffset); }
    int GetRegion() const { return U16(kRegionOffset); }
    int GetPort() const { return U16(kPortOffset); }
    uint32_t GetSaveCounter() const { return U32(kSaveCounterOffset); }
    uint32_t GetLevel() const { return U32(kLevelOffset); }
    // Terminated texts once the header was checked or filled.
    const char* GetFirstName() const { return reinterpret_cast<const char*>(bytes + kFirstNameOffset); }
    const char* GetMiddleName() const { return reinterpret_cast<const char*>(bytes + kMiddleNameOffset); }
    const char* GetFamilyName() const { return reinterpret_cast<const char*>(bytes + kFamilyNameOffset); }
};

class CSaveDataFile : public CFile {
public:
    enum State : int { kReading = 0, kWriting = 1, kHeaderOnly = 2, kClosed = 3 };

    static constexpr uint32_t kHeaderSize = 256;
    static constexpr uint32_t kFormatVersion = 0;
    // No slot body comes near this; a larger file is refused unread.
    static constexpr uint32_t kMaxFileSize = 16u << 20;

    // Why OpenForLoad refused a file.
    enum OpenResult : int {
        kOpened = 0,
        kCannotOpen,     // missing or unreadable
        kNotSaveData,    // the magic differs
        kWrongVersion,   // another format version
        kWrongEventStamp,// saved with other event data
        kDamagedHeader,  // values no save writes
    };

    CSaveDataFile() { SetTemplateHeader(); }
    ~CSaveDataFile() override = default;

    // ---- saving
    // The template header, an empty body, state writing. 0 when the slot
    // cannot be written (a read-only file or folder); nothing is written yet.
    int CreateForSave(const char* name);
    // A null name leaves an empty text; names are cut to 19 bytes.
    void SetHeader(int protagonist, uint32_t eventStamp, uint32_t totalShare, int region, int port,
                   const char* firstName, const char* middleName, const char* familyName, uint32_t saveCounter,
                   uint32_t level);
    void SetFairPlay(int on);
    // Length and checksum into the header, then header and body replace the
    // slot file at once. 0 when anything failed: the old file is untouched.
    int FinishSave();

    // ---- loading
    // Reads the whole file and checks its header: the magic's first 14 bytes
    // (a differing magic first shows the not-our-data message), the version,
    // the event-file stamp of the header's protagonist, and that every header
    // value is one a save writes (protagonist, names, region, port, share,
    // length equal to the file's). State reading on success.
    int OpenForLoad(const char* name);
    OpenResult GetOpenResult() const { return m_openResult; }
    // Every byte of the body was read as fields, no more and no fewer, and
    // the running checksum equals the header's.
    int IsIntact() const;
    // The header (with this header's fair-play flag, say) and the body read
    // replace the file at once.
    int RewriteHeader();

    // ---- the slot menu
    // Reads the header alone; 1 and state header-only when the magic's
    // first 14 bytes match. Names are always terminated afterwards.
    int OpenHeaderOnly(const char* name);

    int Close();

    // ---- the field stream
    // Starts the fields: writing into an empty body, or reading from the body
    // already held (OpenForLoad's, or one given). Length and checksum 0;
    // fields newer than `version` are skipped.
    void BeginFields(State state, uint32_t version);
    void BeginFields(const uint8_t* body, size_t size, uint32_t version);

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

    // A record that reads a value no save writes (an index outside its
    // table, a count beyond its array) marks the file damaged; the load is
    // then refused. Returns `sound`.
    bool Check(bool sound);
    void MarkDamaged() { m_damaged = true; }
    bool IsDamaged() const { return m_damaged; }

    uint32_t GetVersion() const { return m_version; }
    uint32_t GetLength() const { return m_length; }
    uint32_t GetChecksum() const { return m_checksum; }
    int GetState() const { return m_state; }
    const std::vector<uint8_t>& GetBody() const { return m_body; }

    // ---- the header
    const SSaveHeader& GetHeader() const { return m_header; }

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

    int WriteRaw(const uint8_t* bytes, uint32_t size, uint32_t sum, int since);
    int ReadRaw(uint8_t* bytes, uint32_t size);

    void SetTemplateHeader();
    void SetName(int offset, const char* name);
    bool ReadFile(const char* name, uint32_t limit, std::vector<uint8_t>* bytes);
    bool ReplaceFile() const;
    OpenResult CheckHeader(uint32_t fileSize) const;

    SSaveHeader m_header;
    std::vector<uint8_t> m_body;
    size_t m_readPos = 0;
    std::string m_path; // the slot file, resolved in the program folder
    uint32_t m_version = 0;
    uint32_t m_length = 0;
    uint32_t m_checksum = 0;
    int m_state = kClosed;
    bool m_damaged = false;
    OpenResult m_openResult = kCannotOpen;
};
