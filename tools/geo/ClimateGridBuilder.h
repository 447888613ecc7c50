#pragma once
// The wind and current grids of the sample world, made from its land mask:
// trade winds, westerlies and polar easterlies that follow the sun north in
// the second half of the year, the monsoons of the Indian Ocean and East
// Asia, and currents that turn with the ocean gyres and run along the coasts.
// The program carries the result as world/tables/ClimateGrids.cpp.
#include "world/tables/ClimateGrids.h"

#include <string>

namespace geo {

struct SClimateGrids {
    uint16_t cells[kClimateGridCount][kClimateRows][kClimateColumns];
};

// False with a message when the land mask cannot be read.
bool BuildClimateGrids(SClimateGrids& out, std::string* error);
std::string WriteClimateGridsSource(const SClimateGrids& grids);

} // namespace geo
