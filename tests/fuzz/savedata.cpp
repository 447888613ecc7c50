// Any bytes as the collection file "savedata.tv4": a file that is read
// writes back byte for byte (its two zero bytes as zero), every question
// about it is answered within its record, and a refused one leaves the
// defaults and is moved aside.
#include "tests/fuzz/FuzzFolder.h"
#include "world/save/SSystemData.h"
#include "world/WorldTables.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string path = FuzzFolder() + "/savedata.tv4";
    static const std::string aside = path + ".damaged1";
    WriteInputFile(path, data, size);
    SSystemData record;
    int read = record.Load();
    if (read) {
        uint8_t back[SSystemData::kSize], want[SSystemData::kSize];
        record.Encode(back);
        if (size != SSystemData::kSize)
            std::abort();
        std::memcpy(want, data, size);
        want[46] = want[47] = 0;
        if (std::memcmp(back, want, size) != 0)
            std::abort();
    } else {
        SSystemData defaults;
        uint8_t a[SSystemData::kSize], b[SSystemData::kSize];
        record.Encode(a);
        defaults.Encode(b);
        if (std::memcmp(a, b, sizeof a) != 0)
            std::abort();
        std::remove(aside.c_str()); // so that the next refusal is moved aside too
    }
    // Every question, also just outside the record's tables.
    for (int i = -1; i <= kItemCount; ++i)
        record.IsItemObtained(i);
    for (int i = -1; i <= kRemainsCount; ++i)
        record.IsSiteFound(i);
    for (int i = -1; i <= kPersonCount + 1; ++i)
        record.IsProfileUnlocked(i);
    for (int i = -1; i <= 8 * SSystemData::kPortraitBytes; ++i)
        record.IsPortraitBought(i);
    for (int h = -1; h <= kHeroCount; ++h) {
        record.HasEnding(h);
        record.HasFairPlayEnding(h);
    }
    if (record.GetBgmVolume() < 0 || record.GetBgmVolume() > 7 || record.GetSeVolume() < 0 || record.GetSeVolume() > 7)
        std::abort();
    record.SpendPoints(record.GetPoints() + 1);
    if (record.GetPoints() != 0)
        std::abort();
    return 0;
}
