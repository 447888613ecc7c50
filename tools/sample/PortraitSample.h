#pragma once
// "bustup.tv4": the persons' portraits, 160 × 208 pixels, one 8-bit bitmap
// file per picture number 0-219. Each is drawn from the look of the person
// it belongs to (culture, sex, calling, age) with a few traits of his own,
// and the face sits where the person's face crop cuts the 80 × 96 face.
#include "tools/datakit/Canvas.h"
#include "tools/sample/SampleContext.h"

namespace sample {

constexpr const char* kBustUpArchive = "bustup.tv4";
constexpr int kBustUpCount = 220;
constexpr int kBustUpWidth = 160;
constexpr int kBustUpHeight = 208;

// The portrait with picture number n (0-219).
datakit::Canvas DrawPortrait(int picture);

bool WriteBustUps(SampleContext& ctx);

} // namespace sample
