// The figure archives of the sample set, read back as the game reads them.
#include "engine/CSurface.h"
#include "engine/LW2.h"
#include "tools/sample/CharaSample.h"
#include "ui/FigureTables.h"

#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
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

// One past the largest frame any sequence shows on the entry of an action.
int FramesUsed(int kind, int entry)
{
    int most = -1;
    bool duel = false;
    for (int action = 0; action < 30; ++action)
        for (bool item : {false, true}) {
            SFigureAnimation a;
            if (GetFigureEntry(kind, action, item) != entry || !GetFigureAnimation(kind, action, item, &a))
                continue;
            for (int i = 0; i < a.length; ++i)
                most = std::max(most, int(a.frames[i]));
            duel = duel || action == 21 || action == 23;
        }
    if (duel) {
        for (uint8_t f : g_duelAttackFrames)
            most = std::max(most, int(f));
        for (int m = 0; m <= 10; ++m) {
            uint32_t frames[kMaxFigureSequence];
            for (int i = 0, n = GetSpecialMoveFrames(m, kind, frames); i < n; ++i)
                most = std::max(most, int(frames[i]));
        }
    }
    return most + 1;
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
    // Every entry shows some action of its kind, but the spare slot 4 of
    // the generic figures that fight their duel with the fight strip.
    for (int kind = 0; kind < kFigureKindCount; ++kind) {
        int file = GetFigureFileNumber(kind);
        LW2 archive;
        ASSERT_TRUE(archive.Open(sample::FigureArchiveName(file).c_str()));
        std::set<int> used;
        for (int action = 0; action < 30; ++action)
            for (bool item : {false, true})
                if (int e = GetFigureEntry(kind, action, item); e >= 0)
                    used.insert(e);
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
    for (int kind = 0; kind < kFigureKindCount; ++kind) {
        std::string name = sample::FigureArchiveName(GetFigureFileNumber(kind));
        std::set<int> seen;
        for (int action = 0; action < 30; ++action)
            for (bool item : {false, true}) {
                int entry = GetFigureEntry(kind, action, item);
                if (entry < 0 || !seen.insert(entry).second)
                    continue;
                SIZE frame = GetFigureFrameSize(kind, action);
                for (int mirror : {0, 1}) {
                    CSurface s;
                    ASSERT_TRUE(s.LoadBitmapEntry(name.c_str(), entry, mirror)) << name << " entry " << entry;
                    SIZE size = s.GetSize();
                    EXPECT_EQ(size.cx, frame.cx) << name << " entry " << entry;
                    ASSERT_EQ(size.cy % frame.cy, 0) << name << " entry " << entry;
                    EXPECT_EQ(size.cy / frame.cy, FramesUsed(kind, entry)) << name << " entry " << entry;
                    // The top-left pixel, mirrored or not, is the key.
                    EXPECT_EQ(uint32_t(s.ReadPixel(POINT{0, 0}, CSurfaceBase::kNoColour)), key) << name << " entry " << entry;
                    if (mirror)
                        continue;
                    // Each frame shows a figure: some of it is not the key.
                    for (const auto& f : Frames(s, frame))
                        EXPECT_LT(std::count(f.begin(), f.end(), uint16_t(key)), ptrdiff_t(f.size()))
                            << name << " entry " << entry;
                }
            }
    }
}

TEST_F(CharaSample, FramesOfOneActionDiffer)
{
    for (int kind = 0; kind < kFigureKindCount; ++kind) {
        std::string name = sample::FigureArchiveName(GetFigureFileNumber(kind));
        std::set<int> seen;
        for (int action = 0; action < 30; ++action)
            for (bool item : {false, true}) {
                int entry = GetFigureEntry(kind, action, item);
                if (entry < 0 || !seen.insert(entry).second)
                    continue;
                CSurface s;
                ASSERT_TRUE(s.LoadBitmapEntry(name.c_str(), entry, 0));
                auto frames = Frames(s, GetFigureFrameSize(kind, action));
                for (size_t a = 0; a < frames.size(); ++a)
                    for (size_t b = a + 1; b < frames.size(); ++b)
                        EXPECT_FALSE(frames[a] == frames[b]) << name << " entry " << entry << ": frames " << a << " and " << b;
            }
    }
}
