#pragma once
// "Item56.tv4" and "Item32.tv4": the pictures of items 0-207 at 56 × 56 and
// 32 × 32, each the thing its name and kind tell (a sword, a compass, a
// seedling in its pot, a map with its marks) on the kind's card colour.
// Both are 8-bit bitmap files, one an entry.
#include "tools/datakit/Canvas.h"
#include "tools/sample/SampleContext.h"

namespace sample {

constexpr const char* kItemIconArchive = "Item56.tv4";
constexpr const char* kItemSmallIconArchive = "Item32.tv4";
constexpr int kItemIconSize = 56;
constexpr int kItemSmallIconSize = 32;

datakit::Canvas DrawItemPicture(int item, int size);

bool WriteItemIcons(SampleContext& ctx);
bool WriteItemSmallIcons(SampleContext& ctx);

} // namespace sample
