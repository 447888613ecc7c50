/*
 * Keeps a set of numbered flags as bits in an array of words, with operations on single flags and
 * on whole sets. Set ignores a number outside 0 to 255 and Test answers false for it, so neither
 * reaches beyond the array.
 */
#include "game/SEventFlags.h"

SEventFlags::SEventFlags(const uint32_t (&w)[kWordCount])
{
    for (int i = 0; i < kWordCount; ++i)
        words[i] = w[i];
}

SEventFlags SEventFlags::FromPacked(uint32_t packed)
{
    SEventFlags set;
    for (int i = 0; i < 4; ++i) {
        // For 0xFFFF0503 the bytes are 3, 5, 255 and 255, so flags 3 and 5 are set.
        uint8_t flag = uint8_t(packed >> (8 * i));
        if (flag != kNoFlag)
            set.Set(flag, true);
    }
    return set;
}

void SEventFlags::Clear()
{
    for (uint32_t& w : words)
        w = 0;
}

void SEventFlags::Set(int flag, bool on)
{
    if (flag < 0 || flag >= kFlagCount)
        return;
    // Flag 70 is bit 6 of word 2.
    uint32_t bit = 1u << (flag % 32);
    if (on)
        words[flag / 32] |= bit;
    else
        words[flag / 32] &= ~bit;
}

bool SEventFlags::Test(int flag) const
{
    return flag >= 0 && flag < kFlagCount && (words[flag / 32] >> (flag % 32) & 1u) != 0;
}

bool SEventFlags::IsEmpty() const
{
    for (uint32_t w : words)
        if (w)
            return false;
    return true;
}

SEventFlags SEventFlags::operator&(const SEventFlags& other) const
{
    SEventFlags r;
    for (int i = 0; i < kWordCount; ++i)
        r.words[i] = words[i] & other.words[i];
    return r;
}

bool SEventFlags::operator==(const SEventFlags& other) const
{
    for (int i = 0; i < kWordCount; ++i)
        if (words[i] != other.words[i])
            return false;
    return true;
}
