/*
 * Holds a hero's event file in one memory block, checks it once and then answers lookups with
 * bounds-checked views into that block. LoadEventFile() reads the bytes and reports refusals,
 * LoadEventBlock() adopts them, and CheckBlock() records where lists, records and tables lie. The
 * lookups build on those offsets, so what they return lasts only while the block stays loaded.
 * TransferState() carries the flags, the counters and each trigger's state word to and from a
 * save. The version stamps are a separate array that loading a hero does not touch.
 */
#include "game/CEventData.h"

#include "engine/CFile.h"
#include "world/CWorldHost.h"
#include "world/save/CSaveDataFile.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

constexpr int kHeroCount = 7;
// Byte positions in the header: the nine u16 counts fill bytes 10-27, the nine u32 list offsets
// bytes 40-75 and the five u32 table offsets bytes 76-95, which ends exactly at kHeaderSize.
constexpr uint32_t kStampOffset = 2;
constexpr uint32_t kCountsOffset = 10;
constexpr uint32_t kListOffsetsOffset = 40;
constexpr uint32_t kTableOffsetsOffset = 76;

// "TalveranoⅣ Forvik is not Event File．"
constexpr const char* kNotEventFileMessage = "Talverano\xA5\xB3 Forvik is not Event File\xA3\xAE";
// "이벤트 파일 「%s」이 손상되어 읽을 수 없습니다．"
constexpr const char* kDamagedMessage =
    "\xC0\xCC\xBA\xA5\xC6\xAE \xC6\xC4\xC0\xCF \xA1\xB8%s\xA1\xB9\xC0\xCC \xBC\xD5\xBB\xF3\xB5\xC7\xBE\xEE "
    "\xC0\xD0\xC0\xBB \xBC\xF6 \xBE\xF8\xBD\xC0\xB4\xCF\xB4\xD9\xA3\xAE";

const char* const kEventFileNames[kHeroCount] = {"ev0.tv4", "ev1.tv4", "ev2.tv4", "ev3.tv4",
                                                 "ev4.tv4", "ev5.tv4", "ev6.tv4"};
uint32_t s_versions[kHeroCount] = {};

// Built byte by byte, low byte first, so p needs no alignment and the host's byte order does not
// matter.
uint32_t U32(const uint8_t* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

uint16_t U16(const uint8_t* p)
{
    return uint16_t(p[0] | p[1] << 8);
}

// Reads up to `limit` bytes of a file of the program folder; one byte more
// than the limit tells an oversized file.
bool ReadFilePrefix(const char* name, uint32_t limit, std::vector<uint8_t>* bytes)
{
    CFile file;
    if (!name || !file.Open(name))
        return false;
    uint32_t size = std::min(file.GetSize(), limit);
    bytes->assign(size, 0);
    uint32_t done = 0;
    bool ok = size == 0 || (file.Read(bytes->data(), size, &done) && done == size);
    file.Close();
    return ok;
}

} // namespace

// ---- loading

void CEventData::ResetFlagsAndCounters()
{
    m_flags.Clear();
    for (uint16_t& c : m_counters)
        c = kCounterNotSet;
}

// The old state is dropped before the new file is opened, so a failed load leaves cleared flags
// and no events rather than those of the previous hero.
int CEventData::LoadEventFile(int hero)
{
    ResetFlagsAndCounters();
    FreeEventFile();
    const char* name = GetEventFileName(hero);
    std::vector<uint8_t> bytes;
    if (!ReadFilePrefix(name, kMaxFileSize + 1, &bytes)) {
        m_loadResult = kCannotOpen;
        return 0;
    }
    LoadResult result = LoadEventBlock(std::move(bytes));
    if (result == kNotEventFile) {
        GetWorldHost().ShowMessage(kNotEventFileMessage);
    } else if (result == kDamaged) {
        char text[128];
        std::snprintf(text, sizeof text, kDamagedMessage, name);
        GetWorldHost().ShowMessage(text);
    }
    return result == kLoaded ? 1 : 0;
}

CEventData::LoadResult CEventData::LoadEventBlock(std::vector<uint8_t> bytes, std::string* why)
{
    FreeEventFile();
    m_block = std::move(bytes);
    std::string reason;
    // The magic is tested before the size, so a foreign file is reported as such however large it
    // is. A block of 0 or 1 bytes has no magic to read and falls through to CheckBlock(), which
    // refuses it as shorter than the header.
    if (m_block.size() >= 2 && U16(m_block.data()) != kMagic)
        m_loadResult = kNotEventFile, reason = "not an event file (magic)";
    else if (m_block.size() > kMaxFileSize)
        m_loadResult = kDamaged, reason = "larger than any event file";
    else if (!CheckBlock(&reason))
        m_loadResult = kDamaged;
    else
        m_loadResult = kLoaded;
    if (m_loadResult != kLoaded) {
        // FreeEventFile() sets the result back to kCannotOpen, so the real reason is held over the
        // call.
        LoadResult result = m_loadResult;
        FreeEventFile();
        m_loadResult = result;
        if (why)
            *why = reason;
    }
    return m_loadResult;
}

void CEventData::FreeEventFile()
{
    m_block.clear();
    m_block.shrink_to_fit();
    // The lists go with the block because their records are offsets into it; GetTriggerInList()
    // tests only the count, so one left behind would let it read past an empty block.
    for (SList& list : m_lists)
        list = SList{};
    for (int t = 0; t < kTableCount; ++t)
        m_tableStart[t] = m_tableEnd[t] = 0;
    m_loadResult = kCannotOpen;
}

// Only starts strictly above count, so parts with the same start do not cut each other to nothing.
// In a 500-byte block with tables at 100, 200 and 200, the first ends at 200 and both others at
// 500. The starts of all parts must be set before the first call.
uint32_t CEventData::TableEnd(uint32_t start) const
{
    // The nearest start of another part above this one: lists that hold
    // records and the tables.
    uint32_t end = uint32_t(m_block.size());
    for (const SList& list : m_lists)
        if (list.count > 0 && list.start > start && list.start < end)
            end = list.start;
    for (uint32_t s : m_tableStart)
        if (s > start && s < end)
            end = s;
    return end;
}

bool CEventData::CheckBlock(std::string* why)
{
    const uint8_t* b = m_block.data();
    const uint32_t size = uint32_t(m_block.size());
    if (size < kHeaderSize) {
        *why = "shorter than the 96-byte header";
        return false;
    }
    // Offsets are compared with the room behind the header before 96 is added, so a huge offset
    // cannot wrap round to a small start. A table offset equal to the room is accepted and gives a
    // table of no bytes.
    const uint32_t room = size - kHeaderSize;
    for (int k = 0; k < kTriggerKindCount; ++k) {
        SList& list = m_lists[k];
        list.count = U16(b + kCountsOffset + 2 * k);
        uint32_t offset = U32(b + kListOffsetsOffset + 4 * k);
        if (list.count > 0 && offset > room) {
            *why = "trigger list " + std::to_string(k) + " starts past the end";
            return false;
        }
        // An empty list's offset is not checked, so it is replaced by the header's end; TableEnd()
        // skips such lists by their count.
        list.start = list.count > 0 ? kHeaderSize + offset : kHeaderSize;
    }
    for (int t = 0; t < kTableCount; ++t) {
        uint32_t offset = U32(b + kTableOffsetsOffset + 4 * t);
        if (offset > room) {
            *why = "table " + std::to_string(t) + " starts past the end";
            return false;
        }
        m_tableStart[t] = kHeaderSize + offset;
    }
    for (int t = 0; t < kTableCount; ++t)
        m_tableEnd[t] = TableEnd(m_tableStart[t]);
    // Each list's records must end before the next part begins.
    for (int k = 0; k < kTriggerKindCount; ++k) {
        SList& list = m_lists[k];
        if (list.count == 0)
            continue;
        const uint32_t end = TableEnd(list.start);
        uint32_t pos = list.start;
        list.records.reserve(size_t(list.count));
        list.layouts.reserve(size_t(list.count));
        for (int i = 0; i < list.count; ++i) {
            SEventTriggerLayout layout;
            if (!ParseTriggerLayout(b + pos, end - pos, k, &layout)) {
                *why = "trigger " + std::to_string(i) + " of list " + std::to_string(k) +
                       (end - pos < 8 ? " lies past its list's room" : " is cut short or overruns its list's room");
                return false;
            }
            list.records.push_back(pos);
            list.layouts.push_back(layout);
            // The masked part of the record's second word is its length in 4-byte units: a length
            // of 6 moves pos on by 24 bytes. The word is used only after ParseTriggerLayout() has
            // accepted the record.
            pos += (U32(b + pos + 4) & TriggerDesc::kLengthMask) * 4;
        }
        // No other part may begin among these records (one at the same
        // start would share them).
        for (int other = 0; other < kTriggerKindCount; ++other)
            if (other != k && m_lists[other].count > 0 && m_lists[other].start >= list.start &&
                m_lists[other].start < pos) {
                *why = "trigger lists " + std::to_string(k) + " and " + std::to_string(other) + " overlap";
                return false;
            }
        for (int t = 0; t < kTableCount; ++t)
            if (m_tableStart[t] >= list.start && m_tableStart[t] < pos) {
                *why = "table " + std::to_string(t) + " begins inside trigger list " + std::to_string(k);
                return false;
            }
    }
    return true;
}

uint16_t CEventData::GetLoadedVersion() const
{
    return IsEventFileLoaded() ? U16(m_block.data() + kStampOffset) : 0;
}

// ---- header fields and triggers

int CEventData::GetTriggerCount(int kind) const
{
    return kind >= 0 && kind < kTriggerKindCount ? m_lists[kind].count : 0;
}

uint32_t CEventData::GetTriggerListOffset(int kind) const
{
    if (!IsEventFileLoaded() || kind < 0 || kind >= kTriggerKindCount)
        return 0;
    return U32(m_block.data() + kListOffsetsOffset + 4 * kind);
}

uint32_t CEventData::GetTableOffset(int table) const
{
    if (!IsEventFileLoaded() || table < 0 || table >= kTableCount)
        return 0;
    return U32(m_block.data() + kTableOffsetsOffset + 4 * table);
}

int CEventData::CountTriggersBefore(int kind) const
{
    int n = 0;
    for (int k = 0; k < kind && k < kTriggerKindCount; ++k)
        n += m_lists[k].count;
    return n;
}

// Built on the record's own bytes in m_block, which is how SetState() in TransferState() reaches
// the loaded file. The index is checked only against the count, which is 0 while no file is
// loaded.
SEventTrigger CEventData::GetTriggerInList(int kind, int i)
{
    if (kind < 0 || kind >= kTriggerKindCount || i < 0 || i >= m_lists[kind].count)
        return {};
    uint32_t pos = m_lists[kind].records[size_t(i)];
    return SEventTrigger(m_block.data() + pos, size_t(U32(m_block.data() + pos + 4) & TriggerDesc::kLengthMask) * 4);
}

const SEventTriggerLayout* CEventData::GetTriggerLayout(int kind, int i) const
{
    if (kind < 0 || kind >= kTriggerKindCount || i < 0 || i >= m_lists[kind].count)
        return nullptr;
    return &m_lists[kind].layouts[size_t(i)];
}

// Takes the lists in order, moving `first` past each count. With counts 3, 0 and 5, number 4
// passes the first two lists with `first` at 3 and is record 1 of list 2.
SEventTrigger CEventData::FindTrigger(int number)
{
    if (number < 0)
        return {};
    int first = 0;
    for (int k = 0; k < kTriggerKindCount; ++k) {
        if (number < first + m_lists[k].count)
            return GetTriggerInList(k, number - first);
        first += m_lists[k].count;
    }
    return {};
}

int CEventData::HasTriggerOccurred(int number)
{
    if (number == kNoTrigger)
        return 0;
    SEventTrigger t = FindTrigger(number);
    return t && t.HasOccurred() ? 1 : 0;
}

// ---- tables

std::span<const uint8_t> CEventData::GetTable(int table) const
{
    if (!IsEventFileLoaded() || table < 0 || table >= kTableCount)
        return {};
    return {m_block.data() + m_tableStart[table], size_t(m_tableEnd[table] - m_tableStart[table])};
}

std::span<const uint8_t> CEventData::Entry(int table, int number, size_t size) const
{
    std::span<const uint8_t> t = GetTable(table);
    // The division drops a partial entry at the table's end: 10 bytes of 4-byte entries allow
    // numbers 0 and 1. Comparing before multiplying keeps the product within the table.
    if (number < 0 || size_t(number) >= t.size() / size)
        return {};
    return t.subspan(size_t(number) * size, size);
}

int CEventData::GetExecuteElement(int script, uint16_t* element) const
{
    std::span<const uint8_t> e = Entry(kExecuteTable, script, 2);
    if (e.empty())
        return 0;
    *element = U16(e.data());
    return 1;
}

int CEventData::TableWord(int table, int number, uint32_t* word) const
{
    std::span<const uint8_t> e = Entry(table, number, 4);
    if (e.empty())
        return 0;
    *word = U32(e.data());
    return 1;
}

int CEventData::GetConditionWord(int number, uint32_t* word) const
{
    return TableWord(kConditionTable, number, word);
}

int CEventData::GetUpdateWord(int number, uint32_t* word) const
{
    return TableWord(kUpdateTable, number, word);
}

// The slot holds the header's offset from the table's start, and the header's low 20 bits hold the
// text's offset from the header. A slot of 40 and low bits of 4 put the text at byte 44 of the
// table.
int CEventData::GetMessage(int number, SEventMessage* message) const
{
    std::span<const uint8_t> table = GetTable(kMessageTable);
    std::span<const uint8_t> slot = Entry(kMessageTable, number, 4);
    if (slot.empty())
        return 0;
    uint32_t start = U32(slot.data());
    if (start > table.size() || table.size() - start < 4)
        return 0;
    uint32_t header = U32(table.data() + start);
    uint32_t text = start + (header & 0xFFFFF);
    // Finding a 0 byte before the table ends lets callers use the text as a C string without a
    // length.
    if (text >= table.size() || !std::memchr(table.data() + text, 0, table.size() - text))
        return 0;
    message->header = header;
    message->text = reinterpret_cast<const char*>(table.data() + text);
    return 1;
}

std::span<const uint8_t> CEventData::GetScript(int index) const
{
    std::span<const uint8_t> table = GetTable(kScriptTable);
    std::span<const uint8_t> slot = Entry(kScriptTable, index, 4);
    if (slot.empty())
        return {};
    uint32_t start = U32(slot.data());
    if (start >= table.size())
        return {};
    return table.subspan(start);
}

// ---- save data

int CEventData::SaveState(CSaveDataFile& file)
{
    return TransferState(file);
}

int CEventData::LoadState(CSaveDataFile& file)
{
    return TransferState(file);
}

// One list of fields both ways, by the stream's state.
int CEventData::TransferState(CSaveDataFile& file)
{
    for (uint32_t& w : m_flags.words)
        file.Field(&w, 0);
    for (uint16_t& c : m_counters)
        file.Field(&c, 0);
    // Neither counts nor trigger numbers are transferred, so the same event file must be loaded
    // before LoadState(); a file with other counts would read a different number of fields.
    for (int k = 0; k < kTriggerKindCount; ++k)
        for (int i = 0; i < m_lists[k].count; ++i) {
            SEventTrigger t = GetTriggerInList(k, i);
            uint32_t state = t.GetState();
            if (file.Field(&state, 0) && !file.IsWriting())
                t.SetState(state);
        }
    return 1;
}

// ---- the stamps

const char* GetEventFileName(int hero)
{
    return hero >= 0 && hero < kHeroCount ? kEventFileNames[hero] : nullptr;
}

// Reads just the 96 header bytes of each file and leaves any loaded CEventData alone.
void ReadEventFileVersions()
{
    for (int hero = 0; hero < kHeroCount; ++hero) {
        std::vector<uint8_t> header;
        // A short or foreign file has no stamp to keep.
        if (!ReadFilePrefix(GetEventFileName(hero), CEventData::kHeaderSize, &header) ||
            header.size() < CEventData::kHeaderSize || U16(header.data()) != CEventData::kMagic)
            continue;
        s_versions[hero] = U16(header.data() + kStampOffset);
    }
}

uint32_t GetEventFileVersion(int hero)
{
    return hero >= 0 && hero < kHeroCount ? s_versions[hero] : 0;
}

void ClearEventFileVersions()
{
    for (uint32_t& v : s_versions)
        v = 0;
}
