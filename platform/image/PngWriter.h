#pragma once
// A surface as a PNG picture (8-bit RGB): for tests and for the headless
// backend's captured frames.
#include "platform/image/PixelSurface.h"

#include <cstdint>
#include <string>
#include <vector>

namespace plat {

// Each pixel's colour widened to 8 bits per channel (PixelToRgb). False
// while the surface is lost or when the encoder fails.
bool EncodePng(const PixelSurface& surface, std::vector<uint8_t>& out);
// Encodes and replaces the file at `path` whole (never left half-written).
bool WritePng(const PixelSurface& surface, const std::string& path);

} // namespace plat
