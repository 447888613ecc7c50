#pragma once
// "PLAZA.TV4": the plaza's buttons (leave, advertise, hand out; normal and
// pressed), its frame and the foreground that stands before the crowd, a
// street for each of the six picture sets and a shop front for each.
#include "tools/datakit/Canvas.h"
#include "tools/sample/SampleContext.h"

namespace sample {

constexpr int kPlazaPictureSets = 6;

datakit::Canvas DrawPlazaStreet(int set);
datakit::Canvas DrawPlazaShop(int set);
bool WritePlazaPictures(SampleContext& ctx);

} // namespace sample
