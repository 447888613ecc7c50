// The sea view's layers and both map sprites over the sample world's grid
// and chip sheet.
#include "sea/C3DMapData.h"
#include "sea/CLandSurface.h"
#include "sea/CMapFlatSprite.h"
#include "sea/CMapSolidSprite.h"
#include "sea/COceanSurface.h"

#include "tests/engine/DisplayFixture.h"
#include "tests/support/ReferenceImage.h"
#include "tests/support/TempFolder.h"
#include "tools/geo/GeoSource.h"
#include "tools/geo/Geography.h"
#include "tools/sample/ChipPictures.h"
#include "world/CFleet.h"
#include "world/CFleetElement.h"
#include "world/CTown.h"
#include "world/CTownElement.h"
#include "world/CVillageElement.h"
#include "world/COceanMapData.h"
#include "world/Hero.h"
#include "world/save/SSystemData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

const RECT kView{16, 32, 480, 464};

// The sample set's World.dat and Chip.tv4, made once.
const datakit::Bytes& SampleFile(const std::string& name)
{
    static const std::pair<datakit::Bytes, datakit::Bytes> files = [] {
        std::pair<datakit::Bytes, datakit::Bytes> out;
        std::string error;
        if (const geo::SGeography* g = geo::GetSampleGeography(&error))
            out.first = g->grid.Encode();
        testsupport::TempFolder scratch;
        sample::SampleContext ctx(scratch.Path());
        if (sample::WriteChipPictures(ctx))
            out.second = scratch.Read(sample::kChipArchive);
        return out;
    }();
    return name == "World.dat" ? files.first : files.second;
}

class SeaViewTest : public displaytest::DisplayTest {
protected:
    void SetUp() override
    {
        DisplayTest::SetUp();
        ASSERT_FALSE(SampleFile("World.dat").empty());
        ASSERT_FALSE(SampleFile(sample::kChipArchive).empty());
        m_folder = std::make_unique<testsupport::TempFolder>();
        m_folder->Write("World.dat", SampleFile("World.dat"));
        m_folder->Write(sample::kChipArchive, SampleFile(sample::kChipArchive));
        ASSERT_TRUE(m_grid.Load());
        m_fleet = GetFleetElement()->GetFleet(GetHero());
        ASSERT_TRUE(m_fleet);
        m_savedFleet = m_fleet->m_position;
        m_savedSystem = g_systemData;
    }
    void TearDown() override
    {
        m_fleet->m_position = m_savedFleet;
        g_systemData = m_savedSystem;
        m_folder.reset();
        DisplayTest::TearDown();
    }
    void PutFleet(int x, int y) { m_fleet->m_position = SWorldPos{x, y}; }

    std::unique_ptr<testsupport::TempFolder> m_folder;
    COceanMapData m_grid;
    CFleet* m_fleet = nullptr;
    SWorldPos m_savedFleet;
    SSystemData m_savedSystem;
};

std::vector<uint16_t> Pixels(const CSurfaceBase& s)
{
    return displaytest::PixelsOf(*s.GetSurface());
}

// The land layer's cells, scrolled as the fleet moves, are the cells a
// layer made afresh at the new place draws: across cell borders, the
// east-west seam, the north edge, and after a jump.
TEST_F(SeaViewTest, LandScrollsAsARedrawWouldDrawIt)
{
    for (int mode : {0, 2}) {
        g_systemData.SetGraphicsMode(mode);
        PutFleet(40, 300);
        CLandSurface layer;
        ASSERT_TRUE(layer.Create(SIZE{272, 272}, &m_grid));
        const SWorldPos path[] = {{56, 300},    {39995, 300}, {39970, 276}, {39970, 120}, {10, 40},
                                  {39990, 0},   {39990, 17},  {200, 230},   {9000, 6000}, {8990, 6017}};
        for (const SWorldPos& p : path) {
            PutFleet(p.x, p.y);
            layer.Follow();
            CLandSurface fresh;
            ASSERT_TRUE(fresh.Create(SIZE{272, 272}, &m_grid));
            EXPECT_EQ(layer.GetOriginColumn(), fresh.GetOriginColumn()) << p.x << ", " << p.y;
            EXPECT_EQ(layer.GetOriginRow(), fresh.GetOriginRow());
            EXPECT_EQ(Pixels(*layer.GetFront()), Pixels(*fresh.GetFront())) << p.x << ", " << p.y << " mode " << mode;
            EXPECT_EQ(layer.GetFront()->HasColourKey(), mode == 2 ? 0 : 1);
        }
    }
}

// West of the seam and north of the map's edge the cells are found by
// rounding down: the square's corner at x -120, y -92 lies in cell
// (2492, -6), 8 and 4 units in; rows above the edge wrap to the south end.
TEST_F(SeaViewTest, CellsWrapAtTheSeamAndTheNorthEdge)
{
    geo::MapGrid grid; // open sea
    const uint16_t land = 14 * 16;
    grid.SetCell(2499, 1249, land); // block (7, 5)
    grid.SetCell(0, 0, land);       // block (8, 6)
    grid.SetCell(1, 1248, land);    // block (9, 4)
    PutFleet(8, 100);
    g_systemData.SetGraphicsMode(1);
    CLandSurface layer;
    ASSERT_TRUE(layer.Create(SIZE{272, 272}, &grid));
    EXPECT_EQ(layer.GetOriginColumn(), 2492);
    EXPECT_EQ(layer.GetOriginRow(), -6);
    RECT src;
    layer.GetSourceRect(&src, RECT{0, 0, 256, 256});
    EXPECT_EQ(src.left, 8);
    EXPECT_EQ(src.top, 4);
    const plat::PixelSurface& front = *layer.GetFront()->GetSurface();
    for (int by = 0; by < 17; ++by)
        for (int bx = 0; bx < 17; ++bx) {
            bool isLand = (bx == 7 && by == 5) || (bx == 8 && by == 6) || (bx == 9 && by == 4);
            EXPECT_EQ(front.Row(by * 16 + 8)[bx * 16 + 8] != layer.GetKeyPixel(), isLand) << bx << ", " << by;
        }
    // A tile past the end of the sheet draws the sheet's last chip.
    grid.SetCell(2495, 1249, 0xFFFF);
    layer.Redraw();
    CSurface sheet;
    ASSERT_TRUE(sheet.LoadIndexedEntry(sample::kChipArchive, 0, 0, 0));
    EXPECT_EQ(front.Row(5 * 16 + 3)[3 * 16 + 5], sheet.GetSurface()->Row(255 - 12)[255 - 10]);
}

// However far the fleet jumps, the drift stays within one period; the
// current pushes it by strength / 16 pixel a frame along its direction.
TEST(SeaDrift, WrapsIntoOnePeriod)
{
    struct Case {
        int32_t offset, mapUnits, push, expected;
    } cases[] = {
        {100, 0, 0, 100},      {4000, 1, 0, 32},   {10, -1, 0, 3978},
        {0, -20000, 0, 0},     {5, 128 * 3, -6, 4095}, {0, 19999, 40, (19999 * 128 + 40) % 4096},
        {4095, -19999, -4000, ((4095 - 19999 * 128 - 4000) % 4096 + 4096) % 4096},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WrapDrift(c.offset, c.mapUnits, c.push), c.expected) << c.offset << " " << c.mapUnits;
}

// One frame of each sea picture at three places of the Earth: the coast
// off Lisbon with a city and a village marker, the Bosphorus with the
// camera raised, and the Pacific where the map's east and west ends meet.
TEST_F(SeaViewTest, FramesAtThreePlacesOfTheEarth)
{
    struct Place {
        const char* name;
        double latitude, longitude;
        int tilt;
    } places[] = {{"lisbon", 38.9, -9.9, 0}, {"bosphorus", 41.2, 29.1, 17}, {"seam", 65.8, -179.8, 0}};
    CTown* town = GetTownElement()->GetTown(0);
    CTown savedTown = *town;
    CVillage* village = GetVillageElement()->GetVillage(0);
    SWorldPos savedVillage = village->m_position;
    int wasDiscovered = village->IsDiscovered();
    // Black where no sea is drawn (above the horizon).
    displaytest::Block background(464, 432, MakeColourRef(0, 0, 0));
    background.Show(kView, 0, nullptr);
    for (int rendering3D : {1, 0})
        for (const Place& p : places) {
            SCOPED_TRACE(p.name);
            g_systemData.SetGraphicsMode(rendering3D ? 0 : 1);
            SWorldPos at = geo::FromLatLong(p.latitude, p.longitude);
            PutFleet(at.x, at.y);
            town->m_position = SWorldPos{at.x + 30, at.y - 90};
            town->m_isCity = 1;
            town->SetInUse(1);
            town->SetVisited(1);
            village->m_position = SWorldPos{at.x - 100, at.y - 40};
            village->SetDiscovered(1);
            C3DMapData projection(kView);
            ASSERT_TRUE(projection.Build(p.tilt));
            projection.SetShading(0);
            if (rendering3D) {
                CMapSolidSprite sprite(&projection);
                ASSERT_TRUE(sprite.Create(kView, &m_grid));
                sprite.Compose();
                ASSERT_TRUE(Frame());
            } else {
                CMapFlatSprite sprite(&projection);
                ASSERT_TRUE(sprite.Create(kView, &m_grid));
                sprite.Compose();
                ASSERT_TRUE(Frame());
            }
            auto view = plat::PixelSurface::Create(464, 432, plat::Format565());
            ASSERT_TRUE(plat::CopyRect(*view, POINT{0, 0}, *g_displayManager.GetBackBuffer(), &kView, false));
            std::string reference = std::string("sea/data/") + (rendering3D ? "view3d_" : "viewflat_") + p.name + ".png";
            EXPECT_TRUE(testsupport::MatchesReference(*view, reference));
        }
    background.Hide();
    *town = savedTown;
    village->SetDiscovered(wasDiscovered);
    village->m_position = savedVillage;
}

} // namespace
