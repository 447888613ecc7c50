#pragma once
// Pictures compared with reference PNGs kept beside the tests
// (tests/<folder>/data/). A reference is made once, by running the test with
// TV4_WRITE_REFERENCES=1 in the environment, and checked by eye before it is
// committed; from then on the test compares pixel for pixel.
#include "platform/image/PixelSurface.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

// A file of the test sources, by its path below tests/.
std::string TestSourcePath(const std::string& relative);

// A PNG file as 8-bit RGB, rows top to bottom.
bool ReadPngRgb(const std::string& path, int* width, int* height, std::vector<uint8_t>* rgb);

// The surface against tests/<relative>: same size, and every pixel's colour
// (widened to 8 bits as the PNG writer does) equal. On a mismatch the
// surface is written to the temporary folder for a look.
::testing::AssertionResult MatchesReference(const plat::PixelSurface& surface, const std::string& relative);

} // namespace testsupport
