#pragma once
// The program's built-in junction and route tables as C++ source, written
// from the sample world's geography (world/tables/SeaRouteTables.cpp).
#include "tools/geo/Geography.h"

#include <string>

namespace geo {

std::string WriteSeaRouteTablesSource(const SGeography& g);

} // namespace geo
