/*
 * Lays frames out in a grid, shrinks each by averaging blocks of pixels, and writes the result as
 * one PNG. WriteContactSheet goes through the frames twice: once for their sizes, which fix a
 * common cell and the sheet's dimensions, and once for their pixels, which PlaceShrunk averages
 * into the sheet. The file is written only after the last frame is placed. FramesAt can supply the
 * list, whose order is the order in the grid.
 */
#include "tools/contact/ContactSheet.h"

#include "platform/image/PngReader.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>

namespace contact {
namespace {

constexpr uint8_t kBackground = 48;

// Three bytes a pixel, row after row without padding.
struct SFrame {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;
};

// The frame shrunk into the sheet's cell of cellW × cellH with its top-left
// corner at (left, top); a frame that grew since its header was read is cut
// to the cell.
void PlaceShrunk(const SFrame& frame, int scale, std::vector<uint8_t>& sheet, int sheetWidth, int left, int top,
                 int cellW, int cellH)
{
    // The division drops leftover pixels at the right and bottom: at scale 4 a width of 1023 gives
    // 255, and the last 3 columns are not sampled.
    int w = std::min(frame.width / scale, cellW), h = std::min(frame.height / scale, cellH);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                int sum = 0;
                for (int dy = 0; dy < scale; ++dy)
                    for (int dx = 0; dx < scale; ++dx)
                        sum += frame.rgb[(size_t(y * scale + dy) * size_t(frame.width) + size_t(x * scale + dx)) * 3 + size_t(c)];
                sheet[(size_t(top + y) * size_t(sheetWidth) + size_t(left + x)) * 3 + size_t(c)] =
                    uint8_t(sum / (scale * scale));
            }
}

} // namespace

bool WriteContactSheet(const std::vector<std::string>& frames, const std::string& out, const SSheetLayout& layout,
                       std::string* error)
{
    // An empty list would make the column count 0 and divide by it below, as a scale of 0 would.
    if (frames.empty() || layout.columns < 1 || layout.scale < 1 || layout.gap < 0) {
        *error = frames.empty() ? "no frames" : "a bad layout";
        return false;
    }
    // The cells' size from the headers first, then one frame decoded at a
    // time: a whole run's frames would not fit in memory together.
    int cellWidth = 1, cellHeight = 1;
    for (const std::string& path : frames) {
        int w = 0, h = 0;
        if (!plat::ReadPngSize(path, &w, &h)) {
            *error = "cannot read " + path;
            return false;
        }
        cellWidth = std::max(cellWidth, w / layout.scale);
        cellHeight = std::max(cellHeight, h / layout.scale);
    }
    int columns = std::min(layout.columns, int(frames.size()));
    // Rounded up, so 13 frames in 6 columns take 3 rows.
    int rows = int((frames.size() + size_t(columns) - 1) / size_t(columns));
    int width = layout.gap + columns * (cellWidth + layout.gap);
    int height = layout.gap + rows * (cellHeight + layout.gap);
    std::vector<uint8_t> sheet(size_t(width) * size_t(height) * 3, kBackground);
    SFrame frame;
    for (size_t i = 0; i < frames.size(); ++i) {
        if (!plat::ReadPngRgb(frames[i], &frame.width, &frame.height, &frame.rgb)) {
            *error = "cannot read " + frames[i];
            return false;
        }
        int column = int(i) % columns, row = int(i) / columns;
        PlaceShrunk(frame, layout.scale, sheet, width, layout.gap + column * (cellWidth + layout.gap),
                    layout.gap + row * (cellHeight + layout.gap), cellWidth, cellHeight);
    }
    if (!plat::WritePngRgb(out, width, height, sheet)) {
        *error = "cannot write " + out;
        return false;
    }
    return true;
}

std::vector<std::string> FramesAt(const std::string& path)
{
    std::error_code ec;
    // A path that does not exist is handed back as well, and fails later when it is read.
    if (!std::filesystem::is_directory(path, ec))
        return {path};
    std::vector<std::string> frames;
    for (const auto& entry : std::filesystem::directory_iterator(path, ec))
        if (entry.is_regular_file(ec) && entry.path().extension() == ".png")
            frames.push_back(entry.path().string());
    // Folder order is unspecified. The sort is by characters, so "10.png" comes before "2.png"
    // unless the numbers are padded.
    std::sort(frames.begin(), frames.end());
    return frames;
}

} // namespace contact
