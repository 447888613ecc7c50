// The ocean screen's view of the sea over the sample pictures: the map the
// display setting asks for, a build that fails leaving nothing behind, the
// sea picture taken off and put back, and what a click on the sea does.
#include "sea/CFrameSprite.h"
#include "sea/CMapView.h"
#include "sea/COceanControls.h"
#include "sea/CShipStateSprite.h"
#include "sea/CSkySprite.h"
#include "sea/CWheelSprite.h"

#include "tests/engine/DisplayFixture.h"
#include "tests/support/TempFolder.h"
#include "tools/geo/GeoSource.h"
#include "tools/geo/Geography.h"
#include "tools/sample/ChipPictures.h"
#include "tools/sample/SeaShipPictures.h"
#include "tools/sample/SkyPictures.h"
#include "tools/sample/UiPictures.h"
#include "engine/Random.h"
#include "tests/support/ReferenceImage.h"
#include "world/tables/ShipTables.h"
#include "engine/CEnvironment.h"
#include "world/CFleet.h"
#include "world/CFleetElement.h"
#include "world/CMobileShipElement.h"
#include "world/COceanMapData.h"
#include "world/CPlayerFleetData.h"
#include "world/CWorld.h"
#include "world/CWorldData.h"
#include "world/SGameSeed.h"
#include "world/Hero.h"
#include "world/save/SSystemData.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace {

// Tests the sea view through what it leaves visible: its projection, sprites and parent, and the
// calls its clicks make on a parent that records them. The sample archives are painted once and
// copied into a new temporary folder for each fixture test, and the grid and the view load from
// there. World, environment, fleet and system settings are globals, so the fixture saves them,
// forces a calm start and puts them back. Clicks start as map squares, go through the view's own
// projection to the screen and come back as headings, so the view must be created first. The wheel
// test runs without the fixture.
const char* const kFiles[] = {"World.dat",           sample::kChipArchive,    sample::kSkyArchive,
                              sample::kWeatherArchive, sample::kSeaShipArchive, kOceanFrameArchive};

// Gives the bytes of one sample file, or an empty array when it could not be made. SetUp asserts
// on that emptiness, so a generator that fails is reported by file name.
const datakit::Bytes& SampleFile(const std::string& name)
{
    // A function-local static runs its initialiser once, on the first call, so the costly painting
    // is shared by all tests of the program.
    static const std::map<std::string, datakit::Bytes> files = [] {
        std::map<std::string, datakit::Bytes> out;
        std::string error;
        if (const geo::SGeography* g = geo::GetSampleGeography(&error))
            out["World.dat"] = g->grid.Encode();
        // The scratch folder lives only inside this initialiser, so the archives have to be read
        // into memory before it returns.
        testsupport::TempFolder scratch;
        sample::SampleContext ctx(scratch.Path());
        // The chain stops at the first writer that fails, and then no picture archive is copied,
        // not even those already written.
        if (sample::WriteChipPictures(ctx) && sample::WriteSkyPictures(ctx) && sample::WriteWeatherPictures(ctx) &&
            sample::WriteSeaShipPictures(ctx) && sample::WriteOceanFrame(ctx))
            for (const char* f : kFiles)
                if (std::string(f) != "World.dat")
                    out[f] = scratch.Read(f);
        return out;
    }();
    auto found = files.find(name);
    // Static because the function returns a reference: a local array would be gone by the time the
    // caller looks at it.
    static const datakit::Bytes none;
    return found == files.end() ? none : found->second;
}

// The scene's side of the clicks, remembered.
class Scene : public CRectView, public COceanControls {
public:
    void ShowShipInfo(CMobileShip* ship) override { shipShown = ship; }
    void SetTargetHeading(SAngle heading) override { course = heading.value; }
    int GetAskedTown() const override { return town; }
    void SetAskedTown(int t) override { town = t; }
    int GetAskedVillage() const override { return village; }
    void SetAskedVillage(int v) override { village = v; }

    CMobileShip* shipShown = nullptr;
    // Optional, so that a course of 0, due north, can be told from no course set at all.
    std::optional<int> course;
    int town = 98, village = 25;
};

// Builds the folder, grid, calm weather and parent scene, but leaves creating the view to each
// test, because the tests differ in rendering setting, archive and parent.
class MapViewTest : public displaytest::DisplayTest {
protected:
    void SetUp() override
    {
        DisplayTest::SetUp();
        m_folder = std::make_unique<testsupport::TempFolder>();
        for (const char* f : kFiles) {
            ASSERT_FALSE(SampleFile(f).empty()) << f;
            m_folder->Write(f, SampleFile(f));
        }
        // The grid is read from the folder, so this has to follow the loop that writes World.dat.
        ASSERT_TRUE(m_grid.Load());
        // The built-in ship records have their types only in a new game:
        // without one a stock flagship has no size and is never drawn.
        g_world.InitNewGame(SGameSeed{});
        // Fetched after the new game, so the position and world values saved below are those of
        // the new game, not of whatever ran before it.
        m_fleet = GetFleetElement()->GetFleet(GetHero());
        m_savedPosition = m_fleet->m_position;
        m_savedRendering = g_environment.rendering3D;
        // The values are listed in the order of the struct's members: stepCount, weather,
        // windDrift, gust. Change one list and the other must follow.
        m_savedWorld = {GetWorld()->stepCount, GetWorld()->weather, GetWorld()->windDrift, GetWorld()->gust};
        m_savedSystem = g_systemData;
        m_savedIncident = GetFleetElement()->GetPlayerFleetData()->GetIncident();
        // A steady wind under a clear sky.
        GetWorld()->weather = 0;
        GetWorld()->stepCount = 0;
        GetWorld()->windDrift = kCalmWindDrift;
        GetWorld()->gust = 0;
        GetFleetElement()->GetPlayerFleetData()->ClearIncident();
        // The whole of g_systemData was copied above, so this change is undone by the single
        // assignment in TearDown.
        g_systemData.SetGraphicsMode(1);
        // The open Atlantic.
        m_fleet->m_position = SWorldPos{17000, 6000};
        ASSERT_TRUE(m_scene.Create(RECT{0, 0, 640, 480}, 0, nullptr));
    }
    void TearDown() override
    {
        // The view goes before the scene that is its parent. Tests that have already detached it
        // pass through here a second time.
        m_view.Detach();
        m_scene.Detach();
        GetMobileShipElement()->GetShip(3)->Clear();
        GetFleetElement()->GetPlayerFleetData()->SetFlag(CPlayerFleetData::kFlagAtAnchor, 0);
        m_fleet->m_position = m_savedPosition;
        g_environment.rendering3D = m_savedRendering;
        GetWorld()->weather = m_savedWorld.weather;
        GetWorld()->stepCount = m_savedWorld.stepCount;
        GetWorld()->windDrift = m_savedWorld.windDrift;
        GetWorld()->gust = m_savedWorld.gust;
        g_systemData = m_savedSystem;
        // Having no incident is put back through its own call instead of handing kNoIncident to
        // SetIncident.
        if (m_savedIncident == kNoIncident)
            GetFleetElement()->GetPlayerFleetData()->ClearIncident();
        else
            GetFleetElement()->GetPlayerFleetData()->SetIncident(m_savedIncident);
        m_folder.reset();
        DisplayTest::TearDown();
    }
    // A map-square point on the screen.
    POINT Screen(int x, int y)
    {
        POINT p{x, y};
        EXPECT_TRUE(m_view.GetProjection()->SquareToScreenInt(&p));
        return p;
    }
    // Gives one click in both forms the view may use: the input manager gets screen coordinates,
    // the handler gets them relative to the view's corner. The handler must return 1 even where
    // the click has no effect, as above the horizon.
    void Click(POINT screen)
    {
        g_inputManager.SetMousePosition(screen);
        EXPECT_EQ(m_view.OnMouseDown(POINT{screen.x - CMapView::kRect.left, screen.y - CMapView::kRect.top}), 1);
    }

    std::unique_ptr<testsupport::TempFolder> m_folder;
    COceanMapData m_grid;
    CFleet* m_fleet = nullptr;
    SWorldPos m_savedPosition;
    int m_savedRendering = 0;
    struct {
        uint32_t stepCount;
        uint8_t weather, windDrift, gust;
    } m_savedWorld{};
    SSystemData m_savedSystem;
    int m_savedIncident = kNoIncident;
    Scene m_scene;
    // Declared after m_scene, so it is destroyed first and does not outlive its parent.
    CMapView m_view;
};

TEST_F(MapViewTest, BuildsTheMapTheSettingAsksForAndTakesItOffAndBack)
{
    // The same view object serves both settings, which also proves that it can be built again
    // after Detach. The setting has to be in place before Create.
    for (int rendering3D : {0, 1}) {
        g_environment.rendering3D = rendering3D;
        ASSERT_TRUE(m_view.Create(CMapView::kRect, 0, &m_scene, &m_grid));
        EXPECT_EQ(m_view.IsSolid(), rendering3D);
        EXPECT_EQ(m_view.GetParent(), &m_scene);
        m_view.Update();
        EXPECT_TRUE(g_displayManager.UpdateFrame());
        // The sky follows the horizon from the first frame on.
        RECT sky;
        m_view.GetSky()->GetRect(&sky);
        EXPECT_EQ(sky.bottom, m_view.GetProjection()->GetHorizonY());

        // Hiding the sprites takes the sky off its layer altogether, and showing them must bring
        // it back at the same drawing order, or it would end up in front of or behind the wrong
        // pictures.
        m_view.SetSpritesShown(0);
        EXPECT_EQ(m_view.GetSky()->GetLayer(), nullptr);
        m_view.SetSpritesShown(1);
        EXPECT_NE(m_view.GetSky()->GetLayer(), nullptr);
        EXPECT_EQ(m_view.GetSky()->GetOrder(), CSkySprite::kOrder);

        m_view.ShowSearchCircle(60);
        EXPECT_TRUE(m_view.IsSearchShown());
        m_view.HideSearchCircle();
        EXPECT_FALSE(m_view.IsSearchShown());
        m_view.Detach();
        EXPECT_EQ(m_view.GetProjection(), nullptr);
        EXPECT_EQ(m_view.GetParent(), nullptr);
    }
}

TEST_F(MapViewTest, AFailedBuildLeavesNothingBehind)
{
    // An empty chip archive makes the build fail although the grid is loaded and the other
    // archives are whole. The view must then have undone its link to the scene as well.
    m_folder->Write(sample::kChipArchive, datakit::Bytes{});
    EXPECT_FALSE(m_view.Create(CMapView::kRect, 0, &m_scene, &m_grid));
    EXPECT_EQ(m_view.GetParent(), nullptr);
    EXPECT_EQ(m_view.GetProjection(), nullptr);
    EXPECT_TRUE(m_scene.IsEmpty());
}

TEST_F(MapViewTest, AClickPicksAShipOrSteersTowardsTheSea)
{
    ASSERT_TRUE(m_view.Create(CMapView::kRect, 0, &m_scene, &m_grid));
    const int horizonY = m_view.GetProjection()->GetHorizonY();
    // The fleet stands at square 128, 192 and a full turn has 256 steps, clockwise from north.
    // Square 56, 120 is 72 west and 72 north of it, which gives 224; 200, 192 is 72 east, which
    // gives 64. On the fleet's own square there is no direction, so no course is expected.
    const struct {
        POINT square;
        bool anchored;
        std::optional<int> course;
    } cases[] = {
        {{128, 240}, false, 128}, // due south
        {{200, 192}, false, 64},  // due east
        {{56, 120}, false, 224},  // north-west
        {{128, 192}, false, {}},  // the fleet's own spot
        {{200, 192}, true, {}},   // at anchor
    };
    for (const auto& c : cases) {
        // Cleared for each case, otherwise the course of the case before would pass for an answer
        // where none is expected.
        m_scene.course.reset();
        GetFleetElement()->GetPlayerFleetData()->SetFlag(CPlayerFleetData::kFlagAtAnchor, c.anchored);
        Click(Screen(c.square.x, c.square.y));
        EXPECT_EQ(m_scene.course, c.course) << c.square.x << ", " << c.square.y;
    }
    // Above the horizon nothing happens.
    GetFleetElement()->GetPlayerFleetData()->SetFlag(CPlayerFleetData::kFlagAtAnchor, 0);
    m_scene.course.reset();
    // Three pixels above the horizon there is no sea square to steer for.
    Click(POINT{200, horizonY - 3});
    EXPECT_FALSE(m_scene.course);

    // A ship under the mouse is shown and the fleet keeps its course, at
    // anchor too.
    CMobileShip* ship = GetMobileShipElement()->GetShip(3);
    ship->ship = 0;
    ship->state = CMobileShip::kStateSetUp;
    ship->x = m_fleet->m_position.x * kFineScale;
    // Ship positions are in fine units, the fleet's in world units, hence the factor. Forty units
    // south of the fleet puts the ship at square 192 + 40 = 232, where the click below lands.
    ship->y = (m_fleet->m_position.y + 40) * kFineScale;
    for (bool anchored : {false, true}) {
        GetFleetElement()->GetPlayerFleetData()->SetFlag(CPlayerFleetData::kFlagAtAnchor, anchored);
        m_scene.shipShown = nullptr;
        Click(Screen(128, 232));
        EXPECT_EQ(m_scene.shipShown, ship);
        // The course was last cleared before the click above the horizon, so an empty value shows
        // that none of the clicks since then has steered.
        EXPECT_FALSE(m_scene.course);
    }
}

// A parent that is not the ocean scene gets nothing from a click.
TEST_F(MapViewTest, AClickUnderAnotherParentDoesNothing)
{
    CRectView other;
    ASSERT_TRUE(other.Create(RECT{0, 0, 640, 480}, 0, nullptr));
    ASSERT_TRUE(m_view.Create(CMapView::kRect, 0, &other, &m_grid));
    Click(Screen(128, 240));
    EXPECT_FALSE(m_scene.course);
    // The view is detached here and not left to TearDown, because its parent is a local that ends
    // with this test.
    m_view.Detach();
    other.Detach();
}

// The ocean screen as the scene puts it together: the sea view in its
// frame, the panel with the compass, the wheel and the speed bar.
TEST_F(MapViewTest, TheOceanScreenInItsFrame)
{
    g_environment.rendering3D = 0;
    g_inputManager.SetMousePosition(POINT{0, 0});
    // A fixed seed makes random draws repeat, as the comparison with a stored picture needs.
    SeedRandom(5);
    CMobileShip* flagship = GetMobileShipElement()->GetShip(0);
    flagship->ship = uint8_t(kNamedShipFirst);
    flagship->state = CMobileShip::kStateSetUp;
    ASSERT_LT(flagship->GetSizeClass(), 4);
    flagship->durability = uint16_t(flagship->GetMaxDurability());
    flagship->crew = uint16_t(flagship->GetMaxCrew());
    flagship->heading = SAngle(40);
    flagship->x = m_fleet->m_position.x * kFineScale;
    flagship->y = m_fleet->m_position.y * kFineScale;
    // Links the first ship place of the player's fleet to mobile ship 0. Filling in the ship's
    // record alone would not make it the flagship.
    m_fleet->GetShipPlace(0)->SetMobileShip(0);
    GetFleetElement()->GetPlayerFleetData()->GetSailAngleRef() = 20;

    CShipStateSprite compass;
    CWheelSprite wheel;
    CFrameSprite left, top, bottom;
    CRightFrameSprite right;
    CSpeedBarSprite speed;
    ASSERT_TRUE(compass.Create(CShipStateSprite::kRect) && wheel.Create(CWheelSprite::kRect));
    ASSERT_TRUE(m_view.Create(CMapView::kRect, 0, &m_scene, &m_grid));
    ASSERT_TRUE(left.Create(RECT{0, 0, 16, 480}, 5, 0) && top.Create(RECT{16, 0, 480, 32}, 4, 0) &&
                bottom.Create(RECT{16, 464, 480, 480}, 6, 0));
    ASSERT_TRUE(right.Create(CRightFrameSprite::kRect) && speed.Create(CSpeedBarSprite::kRect));
    wheel.SetHeading(SAngle(40));
    speed.SetSpeed(700);
    // Eight rounds of wind, view and display, in that order, so the picture compared is a settled
    // later frame and not the first.
    for (int f = 0; f < 8; ++f) {
        compass.UpdateWind();
        m_view.Update();
        ASSERT_TRUE(g_displayManager.UpdateFrame());
    }
    // The frame and the panel round the view; the sea view's own pictures
    // have references of their own.
    auto screen = plat::PixelSurface::Create(640, 480, plat::Format565());
    const RECT whole{0, 0, 640, 480};
    ASSERT_TRUE(plat::CopyRect(*screen, POINT{0, 0}, *g_displayManager.GetBackBuffer(), &whole, false));
    // Blanks the view's rectangle, so that changes to the sea itself cannot upset this comparison.
    ASSERT_TRUE(plat::FillRect(*screen, &CMapView::kRect, 0));
    EXPECT_TRUE(testsupport::MatchesReference(*screen, "sea/data/ocean_screen.png"));
    // TearDown clears ship 3 but not the flagship, its place in the fleet or the sail angle, so
    // they are reset here.
    flagship->Clear();
    m_fleet->GetShipPlace(0)->SetMobileShip(kNoMobileShip);
    GetFleetElement()->GetPlayerFleetData()->GetSailAngleRef() = 0;
}

// A click on the wheel sets the course of its offset from the wheel's
// centre; at anchor the wheel does nothing.
TEST(WheelViewTest, AClickOnTheWheelSetsTheCourse)
{
    Scene scene;
    ASSERT_TRUE(scene.Create(RECT{0, 0, 640, 480}, 0, nullptr));
    CWheelView wheel;
    ASSERT_TRUE(wheel.Create(CWheelSprite::kRect, 0, &scene));
    CPlayerFleetData* fleet = GetFleetElement()->GetPlayerFleetData();
    // The points are relative to the wheel, whose centre is 40, 40. The corner 0, 0 lies as far
    // left as up, so it gives 224. A click on the centre itself sets 0, unlike the map, where the
    // fleet's own spot sets nothing.
    const struct {
        POINT at;
        bool anchored;
        std::optional<int> course;
    } cases[] = {{{40, 0}, false, 0}, {{80, 40}, false, 64}, {{40, 79}, false, 128}, {{0, 0}, false, 224},
                 {{40, 40}, false, 0}, {{80, 40}, true, {}}};
    for (const auto& c : cases) {
        scene.course.reset();
        fleet->SetFlag(CPlayerFleetData::kFlagAtAnchor, c.anchored);
        // The click counts as handled at anchor too; only the course stays unset.
        EXPECT_EQ(wheel.OnMouseDown(c.at), 1);
        EXPECT_EQ(scene.course, c.course) << c.at.x << ", " << c.at.y;
    }
    // The anchor flag belongs to the global fleet data and the last case leaves it up, so it is
    // lowered for later tests.
    fleet->SetFlag(CPlayerFleetData::kFlagAtAnchor, 0);
    wheel.Detach();
    scene.Detach();
}

} // namespace
