// "World.dat": the world map grid of the sample world.
#include "tools/geo/Geography.h"
#include "tools/sample/SampleContext.h"

namespace sample {

bool WriteWorldMapGrid(SampleContext& ctx)
{
    std::string error;
    const geo::SGeography* g = geo::GetSampleGeography(&error);
    if (!g) {
        ctx.Fail("World.dat: " + error);
        return false;
    }
    return ctx.Write("World.dat", g->grid.Encode());
}

} // namespace sample
