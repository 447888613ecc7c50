#pragma once
// The mapping of one axis of a stretched blit: which source column (or row)
// each destination column shows. Shared by the surface and bitmap blits.
#include <cstdint>
#include <vector>

namespace plat {

struct StretchAxis {
    int dstFirst = 0;         // the first destination co-ordinate drawn
    std::vector<int32_t> src; // the source co-ordinate for each one from there
    bool straight = false;    // src runs up by one per step (a plain copy)
    bool reversed = false;    // src runs down by one per step (a mirrored copy)
    int32_t srcMin = 0;       // the smallest and largest source co-ordinates used
    int32_t srcMax = -1;

    int Count() const { return int(src.size()); }
};

// Maps [from, from + extent) of the destination onto that of the source
// (negative extents as in StretchRect), keeping only destination
// co-ordinates inside [0, dstLimit) whose source lies inside [0, srcLimit).
// False when nothing is left.
bool MapStretchAxis(int64_t dstFrom, int64_t dstExtent, int64_t srcFrom, int64_t srcExtent, int dstLimit,
                    int srcLimit, StretchAxis* out);

// Copies one row through a column map; pixels equal to the key are skipped
// when keyed.
void MappedRow(uint16_t* dst, const uint16_t* src, const StretchAxis& x, bool keyed, uint16_t key);
// n pixels, skipping those equal to the key.
void KeyedRow(uint16_t* dst, const uint16_t* src, int n, uint16_t key);

} // namespace plat
