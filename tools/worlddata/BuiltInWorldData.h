#pragma once
// Both world data libraries' records linked into a tool or test, for a new
// game without the library files: the same records the libraries hold.
#include "tools/worlddata/WorldDataImage.h"
#include "world/CDllManager.h"

#include <memory>

namespace worlddata {

// Library 0 or 1 (any other number counts as 0).
const SWorldDataImage& GetWorldDataImage(int library);
// The five exports over that image, as a library gives them.
SWorldLibraryExports GetWorldDataExports(int library);
// A manager loaded from those exports (checked as a library is).
std::unique_ptr<CDllManager> LoadBuiltInWorldData(int library);
// The opener of a new game over them (SetFixedDataOpener).
std::unique_ptr<CFixedDataSource> OpenBuiltInWorldData(int protagonist);

} // namespace worlddata
