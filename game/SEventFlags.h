#pragma once
// The 256 event flags: flag n is bit n mod 32 of word n / 32. Trigger records
// and condition words name up to four flags packed in one word, a byte each,
// 255 for no flag.
#include <cstdint>

struct SEventFlags {
    static constexpr int kWordCount = 8;
    static constexpr int kFlagCount = 256;
    static constexpr uint8_t kNoFlag = 255;

    uint32_t words[kWordCount] = {};

    SEventFlags() = default;
    explicit SEventFlags(const uint32_t (&w)[kWordCount]);
    // The set of the four flag numbers in `packed`, low byte first; 255 bytes
    // add nothing.
    static SEventFlags FromPacked(uint32_t packed);

    void Clear();
    void Set(int flag, bool on);
    bool Test(int flag) const;
    bool IsEmpty() const;

    SEventFlags operator&(const SEventFlags& other) const;
    bool operator==(const SEventFlags& other) const;
};
