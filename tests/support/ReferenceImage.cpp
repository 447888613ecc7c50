/*
 * Checks a drawn surface against a stored PNG, or overwrites that PNG with the surface when the
 * environment asks for it. Both ways resolve the path against the source tree, so a recorded
 * picture lands where the next comparison reads it. Sizes are compared before pixels, because the
 * loop indexes the reference by the surface's coordinates.
 */
#include "tests/support/ReferenceImage.h"

#include "platform/image/PngReader.h"
#include "platform/image/PngWriter.h"


#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace testsupport {

std::string TestSourcePath(const std::string& relative) { return std::string(TV4_TESTS_SOURCE_DIR) + "/" + relative; }

bool ReadPngRgb(const std::string& path, int* width, int* height, std::vector<uint8_t>* rgb)
{
    return plat::ReadPngRgb(path, width, height, rgb);
}

::testing::AssertionResult MatchesReference(const plat::PixelSurface& surface, const std::string& relative)
{
    std::string path = TestSourcePath(relative);
    const char* write = std::getenv("TV4_WRITE_REFERENCES");
    // Unset, empty or starting with '0' means compare. When recording, the result is a success
    // whatever was drawn, since nothing is compared.
    if (write && *write && *write != '0') {
        if (!plat::WritePng(surface, path))
            return ::testing::AssertionFailure() << "cannot write " << path;
        return ::testing::AssertionSuccess() << "wrote " << path;
    }
    int w = 0, h = 0;
    std::vector<uint8_t> rgb;
    if (!ReadPngRgb(path, &w, &h, &rgb))
        return ::testing::AssertionFailure() << "cannot read the reference " << path;
    if (w != surface.Width() || h != surface.Height())
        return ::testing::AssertionFailure() << relative << " is " << w << " x " << h << ", the picture "
                                             << surface.Width() << " x " << surface.Height();
    int wrong = 0;
    std::ostringstream first;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            uint8_t c[3];
            plat::PixelToRgb(surface.Format(), surface.Row(y)[x], &c[0], &c[1], &c[2]);
            // Three bytes a pixel, rows unpadded: at width 464, pixel (2, 1) starts at byte 3 *
            // (464 + 2) = 1398.
            const uint8_t* want = &rgb[size_t(3 * (y * w + x))];
            if (c[0] != want[0] || c[1] != want[1] || c[2] != want[2]) {
                // Counting goes on past five, but later pixels are left out to keep the message
                // short.
                if (++wrong <= 5)
                    first << " (" << x << ", " << y << ") is " << int(c[0]) << "," << int(c[1]) << "," << int(c[2])
                          << " not " << int(want[0]) << "," << int(want[1]) << "," << int(want[2]) << ";";
            }
        }
    }
    if (wrong == 0)
        return ::testing::AssertionSuccess();
    // Dropping the folders turns sea/data/weather_fog.png into weather_fog.png, so no subfolder
    // has to exist there.
    std::string actual =
        (std::filesystem::temp_directory_path() / std::filesystem::path(relative).filename()).string();
    plat::WritePng(surface, actual);
    return ::testing::AssertionFailure() << wrong << " pixels differ from " << relative << ":" << first.str()
                                         << " the picture is in " << actual;
}

} // namespace testsupport
