#pragma once
// A picture of the sample world for people: one pixel a map cell, the sea
// areas outlined, the routes with their junctions, the towns and villages.
#include "tools/geo/Geography.h"

#include <string>

namespace geo {

// Writes the picture as a PNG file; false with a message on failure.
bool WriteWorldMapPicture(const SGeography& g, const std::string& path, std::string* error);

} // namespace geo
