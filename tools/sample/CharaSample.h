#pragma once
// "CHARA00.tv4" to "CHARA41.tv4": the picture strips of the animated
// figures. Archives 0-38 hold one person each (entry a: action a), 39 the
// ten generic figures (six entries each), 40 the two sailors (three each),
// 41 the townsman, the townswoman, the old man and the rat (four each).
// Every entry is an 8-bit bitmap file: the frames of one action stacked top
// to bottom, facing left, on the colour key of its top-left pixel.
#include "tools/datakit/Canvas.h"
#include "tools/sample/SampleContext.h"

#include <string>
#include <vector>

namespace sample {

constexpr int kFigureArchiveCount = 42;

// "CHARA%02d.tv4" of a file number.
std::string FigureArchiveName(int fileNumber);

// One entry of a figure archive: what it shows and its frames.
struct FigureStripInfo {
    int kind = 0;      // the figure kind it belongs to
    int action = 0;    // the first action that plays it
    int frameWidth = 0;
    int frameHeight = 0;
    int frames = 0;    // in the strip
    bool copy = false; // a spare entry that only keeps the layout (a copy of the one before)
};

// The frames an entry of a kind needs: one past the largest frame number
// that any sequence playing on it shows (0 when nothing plays it).
int FigureEntryFrames(int kind, int entry);

// The entries of an archive, in order.
std::vector<FigureStripInfo> FigureArchiveLayout(int fileNumber);
// The pictures of those entries as stored (facing left).
std::vector<datakit::Canvas> DrawFigureArchive(int fileNumber);

// One archive (for fixtures that need only a few figures), or all of them.
bool WriteFigureArchive(SampleContext& ctx, int fileNumber);
bool WriteFigures(SampleContext& ctx);

} // namespace sample
