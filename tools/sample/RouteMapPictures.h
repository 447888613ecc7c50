#pragma once
// "RouteMap.tv4" (the charts of the sea areas and of the world),
// "RouteFrm.tv4" (the route map's frame and buttons) and "RouteMkr.tv4"
// (the markers of towns, fleets and villages).
#include "tools/sample/SampleContext.h"

namespace sample {

bool WriteRouteMaps(SampleContext& ctx);

} // namespace sample
