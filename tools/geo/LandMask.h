#pragma once
// The land and sea of the world map grid as rasterised from the GSHHG
// coastlines (see ATTRIBUTION.md and make-landmask.sh): 2500 x 1250 cells,
// row 0 at the north edge, column 0 at 180 degrees west.
#include <cstdint>
#include <string>
#include <vector>

namespace geo {

constexpr int kMaskColumns = 2500;
constexpr int kMaskRows = 1250;

// One byte a cell, 1 = land; false with a message when the built-in mask is
// damaged.
bool LoadLandMask(std::vector<uint8_t>& land, std::string* error);

} // namespace geo
