// The figure archives of the sample set, read back as the game reads them.
#include "engine/CSurface.h"
#include "engine/LW2.h"
#include "tools/sample/CharaSample.h"
#include "ui/FigureTables.h"

#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <memory>
#include <set>
#include <vector>

namespace {

class CharaSample : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_dir = std::make_unique<testsupport::TempFolder>();
        sample::SampleContext ctx(s_dir->Path());
        ASSERT_TRUE(sample::WriteFigures(ctx)) << ctx.Error();
    }
    static void TearDownTestSuite() { s_dir.reset(); }

    static std::unique_ptr<testsupport::TempFolder> s_dir;
};

std::unique_ptr<testsupport::TempFolder> CharaSample::s_dir;

// The entries an archive must hold: one per action for a person (action 20
// only with a special move, kind 30's second gesture as entry 21), six per
// generic figure, three per sailor, four per townsfolk kind and the rat.
int ExpectedEntries(int file)
{
    if (file <= 38)
        return 20 + (HasSpecialMove(file) ? 1 : 0) + (file == 30 ? 1 : 0);
    return file == 39 ? 60 : file == 40 ? 6 : 16;
}

// Each entry a kind's actions use, once, with the first action using it.
struct EntryUse {
    int kind, entry, action;
    std::string archive;
};

std::vector<EntryUse> EntriesInUse()
{
    std::vector<EntryUse> uses;
    for (int kind = 0; kind < kFigureKindCount; ++kind) {
        std::set<int> seen;
        for (int action = 0; action < 30; ++action)
            for (bool item : {false, true})
                if (int e = GetFigureEntry(kind, action, item); e >= 0 && seen.insert(e).second)
                    uses.push_back({kind, e, action, sample::FigureArchiveName(GetFigureFileNumber(kind))});
    }
    return uses;
}

// The frames of a loaded strip as rows of raw pixels.
std::vector<std::vector<uint16_t>> Frames(CSurface& s, SIZE frame)
{
    std::vector<std::vector<uint16_t>> out;
    plat::LockedPixels px;
    if (s.Lock(nullptr, &px) != 0)
        return out;
    for (int f = 0; f < px.height / frame.cy; ++f) {
        std::vector<uint16_t> pixels;
        for (int y = 0; y < frame.cy; ++y) {
            const uint16_t* row = reinterpret_cast<const uint16_t*>(px.bits + ptrdiff_t(f * frame.cy + y) * px.pitch);
            pixels.insert(pixels.end(), row, row + frame.cx);
        }
        out.push_back(std::move(pixels));
    }
    s.Unlock(nullptr);
    return out;
}

} // namespace

TEST_F(CharaSample, EveryArchiveHoldsTheEntriesOfItsKinds)
{
    for (int file = 0; file < sample::kFigureArchiveCount; ++file) {
        std::string name = sample::FigureArchiveName(file);
        LW2 archive;
        ASSERT_TRUE(archive.Open(name.c_str())) << name;
        EXPECT_EQ(archive.GetEntryCount(), ExpectedEntries(file)) << name;
    }
    EXPECT_EQ(sample::FigureArchiveName(7), "CHARA07.tv4");
    // Frames in some strips, as their sequences need them: a person's walk and
    // fight (the blow, then struck), special moves 3, 8, 9 and 10, the cat,
    // a generic blow with its struck and thrown-about frames, being thrown,
    // the townsfolk, the rat.
    const int frames[][3] = {{0, 18, 5},  {0, 19, 14},  {12, 20, 13}, {17, 20, 16}, {33, 20, 17}, {37, 20, 11},
                             {30, 21, 8}, {39, 3, 40},  {40, 10, 43}, {43, 28, 41}, {45, 40, 39}, {40, 9, 14},
                             {39, 5, 24}, {49, 2, 14},  {51, 2, 10},  {52, 7, 8},   {54, 12, 5},  {0, 17, 1}};
    for (const auto& f : frames)
        EXPECT_EQ(sample::FigureEntryFrames(f[0], f[1]), f[2]) << "kind " << f[0] << " entry " << f[1];
    // Every entry shows some action of its kind, but the spare slot 4 of
    // the generic figures that fight their duel with the fight strip.
    for (int kind = 0; kind < kFigureKindCount; ++kind) {
        int file = GetFigureFileNumber(kind);
        LW2 archive;
        ASSERT_TRUE(archive.Open(sample::FigureArchiveName(file).c_str()));
        std::set<int> used;
        for (const EntryUse& u : EntriesInUse())
            if (u.kind == kind)
                used.insert(u.entry);
        for (int e : used)
            EXPECT_TRUE(archive.HasEntry(e)) << "kind " << kind << " entry " << e;
        int first = kind <= 38 ? 0 : kind <= 48 ? 6 * (kind - 39) : kind <= 50 ? 3 * (kind - 49) : 4 * (kind - 51);
        int per = kind <= 38 ? archive.GetEntryCount() : kind <= 48 ? 6 : kind <= 50 ? 3 : 4;
        for (int e = first; e < first + per; ++e) {
            bool spare = kind >= 39 && kind <= 48 && e - first == 4 && GetSpecialMoveFrameColumn(kind) == 0;
            EXPECT_EQ(used.count(e) == 1, !spare) << "kind " << kind << " entry " << e;
        }
    }
}

TEST_F(CharaSample, StripsDecodeAtTheirFrameSizesOnTheColourKey)
{
    const uint32_t key = 0xF81F; // magenta in the 16-bit format
    for (const EntryUse& u : EntriesInUse()) {
        SIZE frame = GetFigureFrameSize(u.kind, u.action);
        for (int mirror : {0, 1}) {
            CSurface s;
            ASSERT_TRUE(s.LoadBitmapEntry(u.archive.c_str(), u.entry, mirror)) << u.archive << " entry " << u.entry;
            SIZE size = s.GetSize();
            EXPECT_EQ(size.cx, frame.cx) << u.archive << " entry " << u.entry;
            ASSERT_EQ(size.cy % frame.cy, 0) << u.archive << " entry " << u.entry;
            EXPECT_EQ(size.cy / frame.cy, sample::FigureEntryFrames(u.kind, u.entry)) << u.archive << " entry " << u.entry;
            // The top-left pixel, mirrored or not, is the key.
            EXPECT_EQ(uint32_t(s.ReadPixel(POINT{0, 0}, CSurfaceBase::kNoColour)), key) << u.archive << " entry " << u.entry;
            if (mirror)
                continue;
            // Each frame shows a figure: some of it is not the key.
            for (const auto& f : Frames(s, frame))
                EXPECT_LT(std::count(f.begin(), f.end(), uint16_t(key)), ptrdiff_t(f.size())) << u.archive << " entry " << u.entry;
        }
    }
}

TEST_F(CharaSample, FramesOfOneActionDiffer)
{
    for (const EntryUse& u : EntriesInUse()) {
        CSurface s;
        ASSERT_TRUE(s.LoadBitmapEntry(u.archive.c_str(), u.entry, 0));
        auto frames = Frames(s, GetFigureFrameSize(u.kind, u.action));
        for (size_t a = 0; a < frames.size(); ++a)
            for (size_t b = a + 1; b < frames.size(); ++b)
                EXPECT_FALSE(frames[a] == frames[b]) << u.archive << " entry " << u.entry << ": frames " << a << " and " << b;
    }
}
