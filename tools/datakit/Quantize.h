#pragma once
// Fewer colours for pictures that must share one small colour list: a
// median-cut palette of a set of pixels, and each pixel's nearest colour in
// a palette. Deterministic: the same pixels give the same palette.
#include "tools/datakit/Canvas.h"

#include <vector>

namespace datakit {

// At most `count` colours standing for the pixels (each box of similar
// colours split at its widest channel's median, its mean kept).
std::vector<Rgb> MedianCutPalette(const std::vector<Rgb>& pixels, int count);
// The palette colour nearest to c (squared distance; the first on a tie).
Rgb NearestColour(const std::vector<Rgb>& palette, Rgb c);

} // namespace datakit
