// Any bytes as an animation of "EVA.TV4": the parser refuses them or cuts
// each track into records that lie whole inside the entry, as many as the
// header counts at most, each as long as its own length says; every field
// read from a record beyond its end reads as 0.
#include "game/CEventAnimData.h"

#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CEventAnimData anim;
    if (!anim.Parse(std::vector<uint8_t>(data, data + size))) {
        if (anim.IsLoaded() || anim.GetCount(CEventAnimData::kPictureTrack) != 0)
            std::abort();
        return 0;
    }
    if (size < CEventAnimData::kHeaderSize)
        std::abort();
    for (int t = 0; t < CEventAnimData::kTrackCount; ++t) {
        const int count = int16_t(data[8 + 2 * t] | data[9 + 2 * t] << 8);
        if (anim.GetCount(t) > (count > 0 ? count : 0))
            std::abort();
        for (int i = 0; i < anim.GetCount(t); ++i) {
            const CEventAnimRecord r = anim.GetRecord(t, i);
            if (r.Size() == 0 || r.Size() % 4 || r.Size() != size_t(r.U16(0)) * 4)
                std::abort();
            // Every field of every opcode, inside the record or 0.
            for (size_t at = 0; at < 80; at += 2)
                if (at + 2 > r.Size() && (r.U16(at) != 0 || r.U32(at) != 0))
                    std::abort();
            if (r.Size() > 24)
                (void)strnlen(reinterpret_cast<const char*>(r.Data() + 24), r.Size() - 24);
        }
        if (anim.GetRecord(t, anim.GetCount(t)).Size() != 0 || anim.GetRecord(t, -1).Size() != 0)
            std::abort();
    }
    return 0;
}
