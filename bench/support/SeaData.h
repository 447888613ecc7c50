#pragma once
// The sample data of the sea's benchmarks in a folder of its own, made once:
// the world map, its chip sheet, the sky, the weather, the ships, the ocean
// screen's frame and buttons and the screen effects' pictures.
#include "tools/geo/GeoSource.h"
#include "tools/geo/Geography.h"
#include "tools/sample/ChipPictures.h"
#include "tools/sample/SeaShipPictures.h"
#include "tools/sample/SkyPictures.h"
#include "tools/sample/UiPictures.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace benchsupport {

inline const std::string& SeaDataFolder()
{
    static const std::string folder = [] {
        char tmpl[] = "/tmp/tv4bench-XXXXXX";
        std::string f = mkdtemp(tmpl);
        std::string error;
        const geo::SGeography* g = geo::GetSampleGeography(&error);
        sample::SampleContext ctx(f);
        if (!g || !ctx.Write("World.dat", g->grid.Encode()) || !sample::WriteChipPictures(ctx) ||
            !sample::WriteSkyPictures(ctx) || !sample::WriteWeatherPictures(ctx) ||
            !sample::WriteSeaShipPictures(ctx) || !sample::WriteOceanFrame(ctx) || !sample::WriteComButtons(ctx) ||
            !sample::WriteScreenEffectPictures(ctx) || !sample::WriteMainbox(ctx) || !sample::WriteInfobox(ctx))
            std::fprintf(stderr, "the sample data of the sea cannot be made: %s\n", error.c_str());
        return f + "/";
    }();
    return folder;
}

} // namespace benchsupport
