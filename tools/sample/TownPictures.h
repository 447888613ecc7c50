#pragma once
// "TownGrp.TV4": the town scene's frame, bottom bar and home-port mark, and
// a harbour town picture for each culture and for the towns that have one
// of their own; "mappoint.tv4": the places' pictures on the town map.
#include "tools/sample/SampleContext.h"

#include <vector>

namespace sample {

// Which town a picture of its own shows (the culture it is drawn in comes
// from the town's record); pictures of towns that grow come plain and
// developed.
struct STownPortrait {
    int entry;
    int town;
};
const std::vector<STownPortrait>& TownPortraits();

bool WriteTownPictures(SampleContext& ctx);
bool WriteMapPoints(SampleContext& ctx);

} // namespace sample
