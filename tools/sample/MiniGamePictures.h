#pragma once
// The mini-games' pictures of "EvItem.tv4": entries 11-38 after the event
// items. Every picture but a background has its transparent colour at its
// top-left pixel.
#include "tools/datakit/Canvas.h"

namespace sample {

constexpr int kFirstMiniGamePicture = 11;
constexpr int kMiniGamePictureEnd = 39;

// Entry 11-38.
datakit::Canvas DrawMiniGamePicture(int entry);

} // namespace sample
