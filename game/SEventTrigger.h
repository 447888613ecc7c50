#pragma once
// One trigger record of a loaded event file: a whole number of u32 words,
// word 0 the state word (the only part that changes while playing, and the
// only part saved), word 1 the description word, then the optional parts the
// description announces, in a fixed order.
#include <cstddef>
#include <cstdint>

// The kinds of happening a trigger list answers (the index of its list).
enum EventTriggerKind : int {
    kTriggerFound = 0,     // a search at sea found an item
    kTriggerContact = 1,   // contact with a fleet
    kTriggerBattleEnd = 2, // a battle with a fleet ended
    kTriggerEncounter = 3, // encounter with a fleet at sea
    kTriggerArrival = 4,   // arrival in a town from the sea
    kTriggerTownMap = 5,   // entering the town map
    kTriggerLeave = 6,     // leaving a town
    kTriggerFacility = 7,  // entering a facility of a town
    kTriggerLanding = 8,   // landing at a village
    kTriggerKindCount = 9,
    kTriggerNone = 10,
};

// Bits of the state word.
namespace TriggerState {
constexpr uint32_t kLowScriptMask = 0x3FFF;
constexpr int kHighScriptShift = 16;
constexpr uint32_t kRepeat = 1u << 15;
constexpr uint32_t kOccurred = 1u << 30;
constexpr uint32_t kDisabled = 1u << 31;
} // namespace TriggerState

// Bits of the description word.
namespace TriggerDesc {
constexpr uint32_t kLengthMask = 0xFF;
constexpr int kPlaceShift = 8;
constexpr int kPlaceModeShift = 16;
constexpr int kFacilityShift = 18;
constexpr int kDateModeShift = 22;
constexpr uint32_t kOutcomeList = 1u << 24;
constexpr uint32_t kReference = 1u << 25;
constexpr uint32_t kNotAllOf = 1u << 26;
constexpr uint32_t kNoneOf = 1u << 27;
constexpr uint32_t kAnyOf = 1u << 28;
constexpr uint32_t kAllOf = 1u << 29;
constexpr uint32_t kSetRepeat = 1u << 30;
constexpr uint32_t kOneShot = 1u << 31;
} // namespace TriggerDesc

// The order of the flag words after the town set.
enum EventFlagTest : int { kFlagAllOf = 0, kFlagAnyOf = 1, kFlagNoneOf = 2, kFlagNotAllOf = 3, kFlagTestCount = 4 };

// Where the optional parts of one record lie: byte offsets from the record's
// start, -1 for a part that is absent.
struct SEventTriggerLayout {
    int outcomeList = -1; // SEventTriggerEventOutcome: u16 header, A + B u16
    int occurredCount = 0;    // A: triggers that must have occurred
    int notOccurredCount = 0; // B: triggers that must not have
    int date = -1;
    int battleOutcome = -1;
    int townSet = -1; // SEventTriggerMultipleTown: four u32
    int flagWords[kFlagTestCount] = {-1, -1, -1, -1};
    int reference = -1; // SEventTriggerReference
    // Condition counts of comparison kinds 0-5, and the any-of groups.
    int conditionCounts[6] = {};
    int groupCount = 0;
    int size = 0; // bytes the two words and every part take
};

// Bytes of an outcome list with a and b numbers, padded to whole words.
int OutcomeListSize(int a, int b);

// A little-endian view of one record; null when there is none.
class SEventTrigger {
public:
    SEventTrigger() = default;
    SEventTrigger(uint8_t* data, size_t size) : m_data(data), m_size(size) {}

    explicit operator bool() const { return m_data != nullptr; }
    uint8_t* Data() const { return m_data; }
    size_t Size() const { return m_size; }

    uint32_t GetState() const { return Word(0); }
    void SetState(uint32_t v) const;
    // The changes scripts make to the state word. A field is bits low-high
    // (inclusive), the value shifted into it; a range outside the word does
    // nothing. A high script is cut to its 14 bits, so it never spills into
    // the repeat, occurred or disabled bits; script 0 disables the record.
    void SetStateBit(int bit, bool on) const;
    void SetStateField(int low, int high, uint32_t value) const;
    void SetHighScript(int script) const;
    uint32_t GetDescription() const { return Word(1); }
    uint32_t Word(size_t i) const;
    uint16_t U16At(size_t byteOffset) const;

    int GetLowScript() const { return int(GetState() & TriggerState::kLowScriptMask); }
    int GetHighScript() const { return int(GetState() >> TriggerState::kHighScriptShift & TriggerState::kLowScriptMask); }
    bool HasOccurred() const { return (GetState() & TriggerState::kOccurred) != 0; }
    bool IsDisabled() const { return (GetState() & TriggerState::kDisabled) != 0; }
    int GetPlaceValue() const { return int(GetDescription() >> TriggerDesc::kPlaceShift & 0xFF); }
    int GetPlaceMode() const { return int(GetDescription() >> TriggerDesc::kPlaceModeShift & 3); }
    int GetFacility() const { return int(GetDescription() >> TriggerDesc::kFacilityShift & 15); }
    int GetDateMode() const { return int(GetDescription() >> TriggerDesc::kDateModeShift & 3); }

private:
    uint8_t* m_data = nullptr;
    size_t m_size = 0;
};

// The layout of a record of list `kind` whose bytes `record` hold `available`
// bytes. False when the record's length is below two words or beyond
// `available`, or when the parts it announces do not fit in its length.
bool ParseTriggerLayout(const uint8_t* record, size_t available, int kind, SEventTriggerLayout* out);
