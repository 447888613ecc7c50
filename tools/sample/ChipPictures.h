#pragma once
// "Chip.tv4": the chip sheet of the sea view's map (entry 0: 16 x 16 chips
// in 16 columns, open sea in rows 0-1 columns 0-1, which tile seamlessly as
// one 32 x 32 pattern; the coast chips of tools/geo/CoastTiles.h, pure red
// where the sea shows through; land in row 14) and the markers of a city
// (entry 1, 48 x 48), a port (entry 2) and a village (entry 3, both
// 32 x 32), keyed by their top-left pixel. All four share the sheet's
// colours, palette entry 0.
#include "tools/datakit/Canvas.h"
#include "tools/sample/SampleContext.h"

namespace sample {

constexpr const char* kChipArchive = "Chip.tv4";
enum ChipEntry : int { kChipSheet = 0, kChipCity = 1, kChipPort = 2, kChipVillage = 3, kChipEntryCount = 4 };
constexpr int kChipSize = 16;

datakit::Canvas DrawChipSheet();
datakit::Canvas DrawChipMarker(int entry);
bool WriteChipPictures(SampleContext& ctx);

} // namespace sample
