#pragma once
// "Remains.tv4": the pictures of the 25 sites, 640 x 480, in site order.
#include "tools/datakit/Canvas.h"
#include "tools/sample/SampleContext.h"

namespace sample {

datakit::Canvas DrawRemainsSample(int site);
bool WriteRemainsPictures(SampleContext& ctx);

} // namespace sample
