#pragma once
// The records of the two world data libraries from the sample world's
// source, and the source text of their tables (`tv4data worlddata`).
#include "tools/worlddata/WorldDataImage.h"

#include <string>

namespace geo {
struct SGeography;
}

namespace records {

// False with a message when a name has no CP949 form or the names do not
// fit the string block.
bool BuildWorldDataImage(int library, const geo::SGeography& g, worlddata::SWorldDataImage& out,
                         std::string* error);
// tools/worlddata/World<library>Data.cpp; empty with a message on failure.
std::string WriteWorldDataSource(int library, const geo::SGeography& g, std::string* error);

} // namespace records
