/*
 * Builds a save in memory as a header plus a stream of little-endian fields, and replaces the slot
 * file with it in one go. Saving runs CreateForSave, SetHeader, the field writes and then
 * FinishSave, which seals length and checksum. Loading runs OpenForLoad, the field reads in the
 * order they were written, and then IsIntact. Both directions share the body, the running length
 * and the running checksum, which BeginFields resets; m_state decides which calls are accepted.
 */
#include "world/save/CSaveDataFile.h"

#include "engine/ProgramPath.h"
#include "platform/AtomicFile.h"
#include "world/CWorldHost.h"
#include "world/SeaArea.h"
#include "world/WorldTables.h"

#include <cstring>
#include <initializer_list>
#include <unistd.h>

namespace {

// Sixteen characters fill the field up to the version at offset 16, so the string's terminator is
// not copied into the header.
constexpr char kMagic[] = "TALVERANO4FVW9 1";
// Files whose magic differs only in its last two bytes are ours.
constexpr size_t kMagicCompared = 14;
constexpr uint32_t kTemplateEventStamp = 256;
// Seven regional shares of at most 9999 each.
constexpr uint32_t kMaxTotalShare = 7 * 9999;

// "「 TalveranoⅣ Forvik 」의 저장 데이터가 없습니다．"
constexpr const char* kNotSaveDataMessage =
    "\xA1\xB8 Talverano\xA5\xB3 Forvik \xA1\xB9\xC0\xC7 \xC0\xFA\xC0\xE5 \xB5\xA5\xC0\xCC\xC5\xCD\xB0\xA1 "
    "\xBE\xF8\xBD\xC0\xB4\xCF\xB4\xD9\xA3\xAE";

// Looks for a zero within the 20 bytes of the field alone; without one, a text getter would run on
// into the next field.
bool IsNameTerminated(const SSaveHeader& header, int offset)
{
    return std::memchr(header.bytes + offset, 0, SSaveHeader::kNameSize) != nullptr;
}

// The folder part of a path ("." for a bare name).
std::string FolderOf(const std::string& path)
{
    // A slash at position 0 keeps one character, so "/a" gives "/" and not an empty folder name.
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash ? slash : 1);
}

} // namespace

// ---- header

uint32_t SSaveHeader::U32(int offset) const
{
    // Assembling single bytes makes the result independent of the host's byte order and of the
    // offset's alignment.
    const uint8_t* p = bytes + offset;
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

uint16_t SSaveHeader::U16(int offset) const
{
    return uint16_t(bytes[offset] | bytes[offset + 1] << 8);
}

void SSaveHeader::SetU32(int offset, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = uint8_t(v >> (8 * i));
}

void SSaveHeader::SetU16(int offset, uint16_t v)
{
    bytes[offset] = uint8_t(v);
    bytes[offset + 1] = uint8_t(v >> 8);
}

void CSaveDataFile::SetTemplateHeader()
{
    // Starts from zeros so that a field not set here or in SetHeader, and the unused tail of the
    // header, cannot carry bytes from an earlier file.
    m_header = SSaveHeader{};
    std::memcpy(m_header.bytes, kMagic, 16);
    m_header.SetU32(SSaveHeader::kVersionOffset, kFormatVersion);
    m_header.SetU32(SSaveHeader::kFairPlayOffset, 1);
    m_header.SetU32(SSaveHeader::kEventStampOffset, kTemplateEventStamp);
    // Region and port start as "none", two values CheckHeader accepts although they lie outside
    // the tables.
    m_header.SetU16(SSaveHeader::kRegionOffset, kNoSeaArea);
    m_header.SetU16(SSaveHeader::kPortOffset, kNoTown);
}

void CSaveDataFile::SetName(int offset, const char* name)
{
    // Clearing the whole field first removes a longer earlier name and supplies the terminator,
    // because at most 19 of the 20 bytes are copied below.
    std::memset(m_header.bytes + offset, 0, SSaveHeader::kNameSize);
    if (!name)
        return;
    size_t n = strnlen(name, SSaveHeader::kNameSize - 1);
    // Never keep half of a double-byte character.
    size_t lead = 0;
    // Walks character by character, taking a byte of 0x80 or more as the first of two. With ten
    // double-byte characters n starts at 19; the tenth begins at 18 and would end at 20, so n
    // drops to 18.
    for (size_t i = 0; i < n; i += lead) {
        lead = uint8_t(name[i]) >= 0x80 ? 2 : 1;
        if (i + lead > n) {
            n = i;
            break;
        }
    }
    std::memcpy(m_header.bytes + offset, name, n);
}

void CSaveDataFile::SetHeader(int protagonist, uint32_t eventStamp, uint32_t totalShare, int region, int port,
                              const char* firstName, const char* middleName, const char* familyName,
                              uint32_t saveCounter, uint32_t level)
{
    // Fills only what describes the game. Version and fair-play flag stay as the template or
    // SetFairPlay left them, and length and checksum wait for FinishSave.
    m_header.SetU32(SSaveHeader::kProtagonistOffset, uint32_t(protagonist));
    m_header.SetU32(SSaveHeader::kEventStampOffset, eventStamp);
    m_header.SetU32(SSaveHeader::kTotalShareOffset, totalShare);
    m_header.SetU16(SSaveHeader::kRegionOffset, uint16_t(region));
    m_header.SetU16(SSaveHeader::kPortOffset, uint16_t(port));
    SetName(SSaveHeader::kFirstNameOffset, firstName);
    SetName(SSaveHeader::kMiddleNameOffset, middleName);
    SetName(SSaveHeader::kFamilyNameOffset, familyName);
    m_header.SetU32(SSaveHeader::kSaveCounterOffset, saveCounter);
    m_header.SetU32(SSaveHeader::kLevelOffset, level);
}

void CSaveDataFile::SetFairPlay(int on)
{
    m_header.SetU32(SSaveHeader::kFairPlayOffset, on ? 1 : 0);
}

// ---- files

int CSaveDataFile::CreateForSave(const char* name)
{
    // Closing and clearing the path first means a failed call leaves no target: the state stays
    // closed, field writes of the current version return 0 and ReplaceFile refuses.
    Close();
    SetTemplateHeader();
    m_path.clear();
    const char* path = name ? GetProgramFilePath(name) : nullptr;
    if (!path)
        return 0;
    // The replacement needs a writable folder; a slot the player made
    // read-only stays as it is.
    std::string resolved = path;
    if (::access(FolderOf(resolved).c_str(), W_OK) != 0)
        return 0;
    // A slot file that does not exist yet passes; only an existing one without write permission
    // stops the save.
    if (::access(resolved.c_str(), F_OK) == 0 && ::access(resolved.c_str(), W_OK) != 0)
        return 0;
    m_path = resolved;
    BeginFields(kWriting, kFormatVersion);
    return 1;
}

bool CSaveDataFile::ReplaceFile() const
{
    if (m_path.empty())
        return false;
    // Joins header and body into one buffer because the replacement is a single write of the
    // complete file.
    std::vector<uint8_t> bytes(m_header.bytes, m_header.bytes + kHeaderSize);
    bytes.insert(bytes.end(), m_body.begin(), m_body.end());
    return plat::WriteFileAtomically(m_path.c_str(), bytes.data(), bytes.size());
}

int CSaveDataFile::FinishSave()
{
    if (m_state != kWriting) {
        Close();
        return 0;
    }
    // Both values must be in the header before RewriteHeader copies it out. m_length counts body
    // bytes only, so a body of 100 bytes is recorded as 356.
    m_header.SetU32(SSaveHeader::kLengthOffset, m_length + kHeaderSize);
    m_header.SetU32(SSaveHeader::kChecksumOffset, m_checksum);
    int ok = RewriteHeader();
    // Comes after the rewrite, which refuses a closed stream; the result is kept in ok so that
    // closing cannot hide a failure.
    Close();
    return ok;
}

int CSaveDataFile::RewriteHeader()
{
    // Header-only is refused because m_body does not then hold the file's body, and writing it
    // would lose the saved game. The checksum covers fields alone, so a changed header flag needs
    // no new sum.
    if (m_state != kWriting && m_state != kReading)
        return 0;
    return ReplaceFile() ? 1 : 0;
}

bool CSaveDataFile::ReadFile(const char* name, uint32_t limit, std::vector<uint8_t>* bytes)
{
    // Closes only the underlying file, leaving m_state to the callers, which have already closed
    // the stream.
    CFile::Close();
    m_path.clear();
    const char* path = name ? GetProgramFilePath(name) : nullptr;
    if (!path)
        return false;
    std::string resolved = path;
    if (!CFile::Open(name))
        return false;
    // A file longer than the limit is not an error here; its first limit bytes are read and the
    // caller judges the size.
    uint32_t size = GetSize();
    if (size > limit)
        size = limit;
    bytes->assign(size, 0);
    uint32_t done = 0;
    // An empty file succeeds with an empty buffer and fails later at the magic. Comparing done
    // with size catches a short read.
    bool ok = size == 0 || (Read(bytes->data(), size, &done) && done == size);
    CFile::Close();
    if (ok)
        m_path = resolved;
    return ok;
}

CSaveDataFile::OpenResult CSaveDataFile::CheckHeader(uint32_t fileSize) const
{
    const SSaveHeader& h = m_header;
    // The order decides which reason is reported. A short file was copied over a zeroed header, so
    // comparing is possible at any size: with our magic it counts as damaged, without it as not
    // save data.
    if (std::memcmp(h.bytes, kMagic, kMagicCompared) != 0)
        return kNotSaveData;
    if (fileSize < kHeaderSize)
        return kDamagedHeader;
    if (h.GetVersion() != kFormatVersion)
        return kWrongVersion;
    // Unsigned comparison also rejects a stored negative number. This range check must stay ahead
    // of the stamp lookup, which takes the protagonist as its argument.
    uint32_t hero = h.U32(SSaveHeader::kProtagonistOffset);
    if (hero >= uint32_t(kHeroCount))
        return kDamagedHeader;
    if (h.GetEventStamp() != GetWorldHost().GetEventFileStamp(int(hero)))
        return kWrongEventStamp;
    int region = h.GetRegion(), port = h.GetPort();
    // The stored length must match the real one, so a truncated or extended file is refused before
    // its fields are read.
    if (h.GetFileLength() != fileSize || h.GetTotalShare() > kMaxTotalShare ||
        (region >= kSeaAreaCount && region != kNoSeaArea) || (port >= kTownCount && port != kNoTown) ||
        !IsNameTerminated(h, SSaveHeader::kFirstNameOffset) || !IsNameTerminated(h, SSaveHeader::kMiddleNameOffset) ||
        !IsNameTerminated(h, SSaveHeader::kFamilyNameOffset))
        return kDamagedHeader;
    return kOpened;
}

int CSaveDataFile::OpenForLoad(const char* name)
{
    Close();
    m_header = SSaveHeader{};
    m_body.clear();
    m_openResult = kCannotOpen;
    std::vector<uint8_t> bytes;
    // One byte beyond the limit tells an oversized file from one that fits.
    if (!ReadFile(name, kMaxFileSize + 1, &bytes))
        return 0;
    if (!bytes.empty())
        std::memcpy(m_header.bytes, bytes.data(), bytes.size() < kHeaderSize ? bytes.size() : kHeaderSize);
    // An oversized file skips CheckHeader, so it is reported as damaged whatever its magic and
    // shows no message.
    m_openResult = bytes.size() > kMaxFileSize ? kDamagedHeader : CheckHeader(uint32_t(bytes.size()));
    if (m_openResult == kNotSaveData)
        GetWorldHost().ShowMessage(kNotSaveDataMessage);
    if (m_openResult != kOpened) {
        m_path.clear();
        return 0;
    }
    // A result of kOpened guarantees at least 256 bytes, so the start of the body cannot lie
    // beyond the end.
    m_body.assign(bytes.begin() + kHeaderSize, bytes.end());
    BeginFields(kReading, kFormatVersion);
    return 1;
}

int CSaveDataFile::IsIntact() const
{
    // Meaningful only after the last field is read, since length and checksum grow with each one.
    // Values that Check rejected are not considered here; IsDamaged reports those.
    return m_length + kHeaderSize == m_header.GetFileLength() && m_length == m_body.size() &&
           m_checksum == m_header.GetChecksum();
}

int CSaveDataFile::OpenHeaderOnly(const char* name)
{
    Close();
    m_header = SSaveHeader{};
    std::vector<uint8_t> bytes;
    // The limit equals the header size, so listing slots does not load their bodies.
    if (!ReadFile(name, kHeaderSize, &bytes))
        return 0;
    if (!bytes.empty())
        std::memcpy(m_header.bytes, bytes.data(), bytes.size());
    // CheckHeader is not run on this path, so the last byte of each name is forced to zero to keep
    // the text getters inside their fields.
    for (int offset : {SSaveHeader::kFirstNameOffset, SSaveHeader::kMiddleNameOffset, SSaveHeader::kFamilyNameOffset})
        m_header.bytes[offset + SSaveHeader::kNameSize - 1] = 0;
    if (std::memcmp(m_header.bytes, kMagic, kMagicCompared) != 0) {
        Close();
        return 0;
    }
    m_state = kHeaderOnly;
    return 1;
}

int CSaveDataFile::Close()
{
    // Header, body and counters survive closing, so they can still be queried. With no file open
    // the result is 1.
    m_state = kClosed;
    return CFile::IsOpen() ? CFile::Close() : 1;
}

// ---- fields

void CSaveDataFile::BeginFields(State state, uint32_t version)
{
    // Reading keeps m_body because it is the input; writing empties it so that the new fields
    // start at offset 0.
    m_state = state;
    m_version = version;
    m_length = 0;
    m_checksum = 0;
    m_readPos = 0;
    m_damaged = false;
    if (state == kWriting)
        m_body.clear();
}

void CSaveDataFile::BeginFields(const uint8_t* body, size_t size, uint32_t version)
{
    // The bytes are copied, so the caller's buffer may go afterwards; it must not be part of
    // m_body itself. The header is left alone.
    m_body.assign(body, body + size);
    BeginFields(kReading, version);
}

bool CSaveDataFile::Check(bool sound)
{
    // The mark sticks until the next BeginFields, so one later good value cannot clear it. Outside
    // reading, a failed check only returns false.
    if (!sound && m_state == kReading)
        m_damaged = true;
    return sound;
}

int CSaveDataFile::WriteRaw(const uint8_t* bytes, uint32_t size, uint32_t sum, int since)
{
    // A field newer than the stream's version counts as written in any state: at version 0, since
    // 1 returns 1 and adds nothing. ReadU8 and its siblings skip by the same test, which keeps
    // both directions aligned.
    if (uint32_t(since) > m_version)
        return 1;
    if (m_state != kWriting)
        return 0;
    m_body.insert(m_body.end(), bytes, bytes + size);
    m_length += size;
    m_checksum += sum;
    return 1;
}

int CSaveDataFile::ReadRaw(uint8_t* bytes, uint32_t size)
{
    if (m_state != kReading)
        return 0;
    // m_readPos never passes the end of the body, so this difference cannot go below zero.
    size_t left = m_body.size() - m_readPos;
    size_t n = size < left ? size : left;
    if (n)
        std::memcpy(bytes, m_body.data() + m_readPos, n);
    // A short read still consumes what is left. With 2 bytes remaining, ReadU32 takes both and
    // returns 0, leaving the caller's value and the checksum unchanged.
    m_readPos += n;
    m_length += uint32_t(n);
    return n == size;
}

// Little-endian; the checksum adds the value, signed ones extended.
#define TV4_WRITE(name, type, sumexpr)                                   \
    int CSaveDataFile::name(const type* v, int since)                    \
    {                                                                    \
        uint8_t b[sizeof(type)];                                         \
        uint32_t u = uint32_t(*v);                                       \
        for (size_t i = 0; i < sizeof(type); ++i)                        \
            b[i] = uint8_t(u >> (8 * i));                                \
        return WriteRaw(b, sizeof(type), uint32_t(sumexpr), since);      \
    }
// A skipped field returns 1 without touching *v, so the caller must have given it a default
// beforehand.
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

// Each write and its read must use the same type and sum. The value -1 as S8 is stored as the byte
// 0xFF but adds 0xFFFFFFFF, while the same byte read as U8 adds 255 and IsIntact then fails.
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
