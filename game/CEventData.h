#pragma once
// A hero's event file "evN.tv4" held whole in one block, with the event flags
// and the four event counters; and the version stamps of the seven files.
//
// The file: a 96-byte header (magic "WE", version stamp, the count and
// offset of each of the nine trigger lists, the offsets of the five tables),
// then lists and tables anywhere after it; every offset counts from byte 96.
// The file stores no table sizes, so a table is taken to end where the next
// list or table begins (or at the end of the block). The whole file is
// checked when it is loaded: every list and table starts inside the block,
// every trigger record lies whole inside its list's room and holds the parts
// it announces; a file that fails is refused whole with a message.
#include "game/SEventFlags.h"
#include "game/SEventTrigger.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

class CSaveDataFile;

// One event message of table 1: a u32 header, then its CP949 text.
struct SEventMessage {
    uint32_t header = 0;
    const char* text = nullptr; // terminated inside the block

    int GetSpeaker() const { return int(header >> 24); }
    int GetSpeakerKind() const { return int(header >> 22 & 3); }
    int GetLayout() const { return int(header >> 20 & 3); }
};

class CEventData {
public:
    static constexpr uint32_t kHeaderSize = 96;
    static constexpr uint16_t kMagic = 0x4557; // "WE"
    static constexpr int kCounterCount = 4;
    static constexpr uint16_t kCounterNotSet = 0xFFFF;
    static constexpr uint16_t kNoTrigger = 0xFFFF;
    // No event file comes near this; a larger one is refused unread.
    static constexpr uint32_t kMaxFileSize = 16u << 20;

    enum Table : int {
        kExecuteTable = 0,
        kMessageTable = 1,
        kConditionTable = 2,
        kUpdateTable = 3,
        kScriptTable = 4,
        kTableCount = 5,
    };

    enum LoadResult : int {
        kLoaded = 0,
        kCannotOpen,   // missing or unreadable: no events, and no message
        kNotEventFile, // the magic differs
        kDamaged,      // short header, or a list or table outside the block
    };

    // Clears the flags, unsets the counters, frees a loaded file, then reads
    // the hero's file whole. 1 when it was read and is sound; a file that is
    // not an event file, or is damaged, is refused with a message and leaves
    // no file loaded (0).
    int LoadEventFile(int hero);
    // The check and adoption of a file's bytes; flags and counters are left
    // alone. A refusal keeps no file loaded and says why in `why` (English,
    // for tools and tests).
    LoadResult LoadEventBlock(std::vector<uint8_t> bytes, std::string* why = nullptr);
    void FreeEventFile();
    bool IsEventFileLoaded() const { return !m_block.empty(); }
    LoadResult GetLoadResult() const { return m_loadResult; }
    // The u16 at offset 2 of the loaded file (0 when none).
    uint16_t GetLoadedVersion() const;

    // Header fields; 0 outside 0-8 / 0-4 or with no file loaded.
    int GetTriggerCount(int kind) const;
    uint32_t GetTriggerListOffset(int kind) const;
    uint32_t GetTableOffset(int table) const;
    int CountTriggersBefore(int kind) const;
    int GetTotalTriggerCount() const { return CountTriggersBefore(kTriggerKindCount); }

    // Record i of list `kind` (null outside the list).
    SEventTrigger GetTriggerInList(int kind, int i);
    // The record of a global trigger number (kind 0's records first); null
    // beyond the last list.
    SEventTrigger FindTrigger(int number);
    int HasTriggerOccurred(int number);
    // The parts of a record, as checked at load.
    const SEventTriggerLayout* GetTriggerLayout(int kind, int i) const;

    // A table's bytes, from its start to the next list or table.
    std::span<const uint8_t> GetTable(int table) const;
    // The entries of the tables, each checked against its table: 0 (and
    // nothing stored) for a number outside it.
    int GetExecuteElement(int script, uint16_t* element) const;
    int GetConditionWord(int number, uint32_t* word) const;
    int GetUpdateWord(int number, uint32_t* word) const;
    // Message m of table 1; 0 when its slot, header or text lies outside the
    // table or the text is not terminated there.
    int GetMessage(int number, SEventMessage* message) const;
    // Script f of table 4, from its first byte to the end of the table
    // (scripts carry no length); empty when it lies outside.
    std::span<const uint8_t> GetScript(int index) const;

    // The flags, the counters, then word 0 of every record in list order.
    int SaveState(CSaveDataFile& file);
    int LoadState(CSaveDataFile& file);

    SEventFlags& GetFlags() { return m_flags; }
    const SEventFlags& GetFlags() const { return m_flags; }
    uint16_t GetCounter(int n) const { return n >= 0 && n < kCounterCount ? m_counters[n] : kCounterNotSet; }
    void SetCounter(int n, uint16_t v)
    {
        if (n >= 0 && n < kCounterCount)
            m_counters[n] = v;
    }
    // Flags clear, counters not set.
    void ResetFlagsAndCounters();

protected:
    SEventFlags m_flags;
    uint16_t m_counters[kCounterCount] = {kCounterNotSet, kCounterNotSet, kCounterNotSet, kCounterNotSet};

private:
    struct SList {
        int count = 0;
        uint32_t start = 0;                // byte offset in the block
        std::vector<uint32_t> records;     // byte offset of each record
        std::vector<SEventTriggerLayout> layouts;
    };

    bool CheckBlock(std::string* why);
    uint32_t TableEnd(uint32_t start) const;
    std::span<const uint8_t> Entry(int table, int number, size_t size) const;
    int TableWord(int table, int number, uint32_t* word) const;
    int TransferState(CSaveDataFile& file);

    std::vector<uint8_t> m_block; // the loaded file, empty while none
    SList m_lists[kTriggerKindCount];
    uint32_t m_tableStart[kTableCount] = {};
    uint32_t m_tableEnd[kTableCount] = {};
    LoadResult m_loadResult = kCannotOpen;
};

// Adds nothing: the trigger seek of the event system builds on it.
class CEventSeeker : public CEventData {};

// "ev0.tv4" ... "ev6.tv4"; null outside 0-6.
const char* GetEventFileName(int hero);
// At start-up: the stamp (u16 at offset 2) of each hero's file; a file that
// cannot be opened, is shorter than its header or is no event file leaves its
// entry as it was.
void ReadEventFileVersions();
// The kept stamp of a hero's file (0 when none was read or outside 0-6).
uint32_t GetEventFileVersion(int hero);
// Only for tests: forget the kept stamps.
void ClearEventFileVersions();
