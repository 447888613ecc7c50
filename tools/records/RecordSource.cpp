// The small helpers of the source rows, shared by every table drawn from them.
#include "tools/records/RecordSource.h"

namespace records {

uint32_t MixHash(uint32_t a, uint32_t b)
{
    uint32_t h = a * 0x9E3779B1u ^ (b + 0x632BE5ABu) * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0xC2B2AE3Du;
    return h ^ (h >> 13);
}

int GetCultureGroup(int culture)
{
    static const uint8_t groups[kCultureCount] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 2,
                                                  2, 1, 3, 3, 3, 4, 4, 4, 5, 5};
    return culture >= 0 && culture < kCultureCount ? groups[culture] : 0;
}

} // namespace records
