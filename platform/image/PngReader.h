#pragma once
// PNG pictures read back as 8-bit RGB, and written from it: the captured
// frames compared by the tests and gathered by the tools.
#include <cstdint>
#include <string>
#include <vector>

namespace plat {

// The largest width or height read: far above any frame, low enough that a
// damaged header cannot ask for gigabytes.
constexpr int kMaxPngSide = 8192;

// The picture at `path` as RGB rows, top to bottom. False, with nothing
// kept, when the file is missing, damaged or larger than kMaxPngSide.
bool ReadPngRgb(const std::string& path, int* width, int* height, std::vector<uint8_t>* rgb);
// The size of the picture at `path` from its header, nothing decoded; false
// as ReadPngRgb would be for the size.
bool ReadPngSize(const std::string& path, int* width, int* height);
// `rgb` (width × height × 3 bytes) as a PNG file replaced whole.
bool WritePngRgb(const std::string& path, int width, int height, const std::vector<uint8_t>& rgb);

} // namespace plat
