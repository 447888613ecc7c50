/*
 * Reads and edits one trigger record in place and works out where its optional parts lie. The
 * view's reads and writes go through bounds-checked byte access, so the results do not depend on
 * the machine's byte order or alignment. Every state change ends in SetState, which rewrites word
 * 0 inside the record's own bytes. ParseTriggerLayout walks the parts with one cursor in their
 * fixed order and yields byte offsets, which suit U16At directly and Word after division by 4.
 */
#include "game/SEventTrigger.h"

namespace {

uint32_t ReadU32(const uint8_t* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

uint16_t ReadU16(const uint8_t* p)
{
    return uint16_t(p[0] | p[1] << 8);
}

size_t RoundToWord(size_t bytes)
{
    return (bytes + 3) / 4 * 4;
}

bool HasTownSet(int kind, int placeMode)
{
    return kind >= kTriggerArrival && kind <= kTriggerFacility && placeMode == 3;
}

} // namespace

int OutcomeListSize(int a, int b)
{
    // The u16 header takes 2 bytes and each number 2 more: one and one make 6, padded to 8.
    return int(RoundToWord(2 + 2 * size_t(a + b)));
}

uint32_t SEventTrigger::Word(size_t i) const
{
    // A read outside the record gives 0, so a null view looks neither occurred nor disabled.
    return m_data && 4 * i + 4 <= m_size ? ReadU32(m_data + 4 * i) : 0;
}

uint16_t SEventTrigger::U16At(size_t byteOffset) const
{
    return m_data && byteOffset + 2 <= m_size ? ReadU16(m_data + byteOffset) : 0;
}

void SEventTrigger::SetState(uint32_t v) const
{
    // Const because only the bytes pointed at change, not the view; other views of the same record
    // see the new state.
    if (!m_data || m_size < 4)
        return;
    for (int i = 0; i < 4; ++i)
        m_data[i] = uint8_t(v >> (8 * i));
}

void SEventTrigger::SetStateBit(int bit, bool on) const
{
    if (bit < 0 || bit > 31)
        return;
    const uint32_t mask = 1u << bit;
    SetState(on ? GetState() | mask : GetState() & ~mask);
}

void SEventTrigger::SetStateField(int low, int high, uint32_t value) const
{
    if (low < 0 || high > 31 || low > high)
        return;
    const uint32_t width = uint32_t(high - low + 1);
    // A shift by 32 is undefined, so the full width gets its own mask. For bits 4-7 the mask is
    // 0xF0, and a value of 0x1F is cut to 0xF0.
    const uint32_t mask = (width == 32 ? ~0u : (1u << width) - 1) << low;
    SetState((GetState() & ~mask) | (value << low & mask));
}

void SEventTrigger::SetHighScript(int script) const
{
    const uint32_t s = uint32_t(script) & TriggerState::kLowScriptMask;
    uint32_t state = GetState() & ~(TriggerState::kLowScriptMask << TriggerState::kHighScriptShift);
    state |= s << TriggerState::kHighScriptShift;
    // Bit 31 is only ever set here: a nonzero script leaves a disabled record disabled.
    if (s == 0)
        state |= TriggerState::kDisabled;
    SetState(state);
}

bool ParseTriggerLayout(const uint8_t* record, size_t available, int kind, SEventTriggerLayout* out)
{
    // Filled locally and copied out only on success, so a failed parse leaves the caller's layout
    // untouched. A null out just validates.
    SEventTriggerLayout layout;
    if (available < 8)
        return false;
    const uint32_t desc = ReadU32(record + 4);
    const size_t length = size_t(desc & TriggerDesc::kLengthMask) * 4;
    if (length < 8 || length > available)
        return false;
    // Every part is checked against the record's own length, never the
    // block's: a short record must not borrow its neighbour's words.
    size_t pos = 8;
    auto take = [&](size_t bytes) { return pos + bytes <= length; };
    if (desc & TriggerDesc::kOutcomeList) {
        if (!take(4))
            return false;
        // The high byte counts the triggers that must have occurred: 0x0201 means two that must
        // and one that must not, 8 bytes in all.
        uint16_t header = ReadU16(record + pos);
        layout.outcomeList = int(pos);
        layout.occurredCount = header >> 8;
        layout.notOccurredCount = header & 0xFF;
        size_t bytes = size_t(OutcomeListSize(layout.occurredCount, layout.notOccurredCount));
        if (!take(bytes))
            return false;
        pos += bytes;
    }
    if ((desc >> TriggerDesc::kDateModeShift & 3) != 0) {
        if (!take(4))
            return false;
        layout.date = int(pos);
        pos += 4;
    }
    // No description bit announces this word; the list's kind alone does, so a wrong kind shifts
    // every later offset.
    if (kind == kTriggerBattleEnd) {
        if (!take(4))
            return false;
        layout.battleOutcome = int(pos);
        pos += 4;
    }
    if (HasTownSet(kind, int(desc >> TriggerDesc::kPlaceModeShift & 3))) {
        if (!take(16))
            return false;
        layout.townSet = int(pos);
        pos += 16;
    }
    static constexpr uint32_t kFlagBits[kFlagTestCount] = {TriggerDesc::kAllOf, TriggerDesc::kAnyOf,
                                                            TriggerDesc::kNoneOf, TriggerDesc::kNotAllOf};
    for (int t = 0; t < kFlagTestCount; ++t) {
        if (!(desc & kFlagBits[t]))
            continue;
        if (!take(4))
            return false;
        layout.flagWords[t] = int(pos);
        pos += 4;
    }
    if (desc & TriggerDesc::kReference) {
        if (!take(8))
            return false;
        const size_t start = pos;
        uint32_t w0 = ReadU32(record + pos), w1 = ReadU32(record + pos + 4);
        // Counts run from the top byte of each word down: six condition counts, then the number of
        // groups.
        const uint32_t counts[7] = {w0 >> 24, w0 >> 16 & 0xFF, w0 >> 8 & 0xFF, w0 & 0xFF,
                                    w1 >> 24, w1 >> 16 & 0xFF, w1 >> 8 & 0xFF};
        size_t singles = 0;
        for (int j = 0; j < 6; ++j) {
            layout.conditionCounts[j] = int(counts[j]);
            singles += counts[j];
        }
        layout.groupCount = int(counts[6]);
        pos += 8;
        if (!take(2 * singles))
            return false;
        pos += 2 * singles;
        for (uint32_t g = 0; g < counts[6]; ++g) {
            if (!take(2))
                return false;
            uint16_t header = ReadU16(record + pos);
            int used = 0;
            // Each nonzero nibble of a group header adds one u16: 0x1020 has two, so the group
            // takes 6 bytes.
            for (int slot = 0; slot < 4; ++slot)
                used += (header >> (12 - 4 * slot) & 15) != 0;
            if (!take(2 + 2 * size_t(used)))
                return false;
            pos += 2 + 2 * size_t(used);
        }
        // Conditions and groups are u16 units, so the whole part is padded once at its end: 10
        // bytes become 12.
        pos = start + RoundToWord(pos - start);
        if (pos > length)
            return false;
        layout.reference = int(start);
    }
    layout.size = int(pos);
    if (out)
        *out = layout;
    return true;
}
