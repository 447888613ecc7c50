#pragma once
// "Search.tv4": the pictures of the search at sea, 320 x 200 bitmaps: the
// shore adventures 0-8 and the provisions found (9).
#include "tools/datakit/Canvas.h"
#include "tools/sample/SampleContext.h"

namespace sample {

constexpr int kSearchPictureCount = 10;

datakit::Canvas DrawSearchPicture(int picture);
bool WriteSearchPictures(SampleContext& ctx);

} // namespace sample
