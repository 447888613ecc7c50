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

// One colour list of at most `count` colours for pictures that share it:
// the colours of `exact` (a colour key, black) first and kept as they are,
// then every other colour the canvases use, or a median cut of them when
// there are too many. The canvases are redrawn in the list's colours; a
// pixel that is not one of `exact` never becomes one.
std::vector<Rgb> ReduceToSharedPalette(const std::vector<Canvas*>& canvases, const std::vector<Rgb>& exact, int count);

} // namespace datakit
