// The flat pieces of the ocean screen's frame over the sample "OcFrm.tv4":
// where they lie, the speed bar's scale, the panel's picture following the
// battle, the pause sign and the still picture centred over the view.
#include "sea/CFrameInfoSprite.h"
#include "sea/CFrameSprite.h"
#include "sea/CShipStateSprite.h"
#include "sea/CWheelSprite.h"

#include "engine/CSurface.h"
#include "tests/engine/DisplayFixture.h"
#include "tests/support/ReferenceImage.h"
#include "tests/support/TempFolder.h"
#include "tools/sample/UiPictures.h"
#include "world/CFleet.h"
#include "world/CFleetElement.h"
#include "world/CMobileShipElement.h"
#include "world/CPlayerFleetData.h"
#include "world/CShipElement.h"
#include "world/CWorld.h"
#include "world/SGameSeed.h"
#include "world/Hero.h"
#include "world/tables/ShipTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Checks the pieces of the frame by creating each over the sample archive, changing the state it
// follows, and reading pixels back from the back buffer or from the panel's own surface. The
// archive is painted once and its bytes are kept for all tests. Course, battle and flagship live
// in global elements, so a test changes them there and the fixture's TearDown undoes the battle
// and the flagship. Nothing reaches the back buffer before UpdateFrame, so that call stands
// between a change and the reading of pixels. The rules for sail, turn rate and durability bar are
// tested as plain functions.
const datakit::Bytes& FrameArchive()
{
    static const datakit::Bytes bytes = [] {
        testsupport::TempFolder scratch;
        sample::SampleContext ctx(scratch.Path());
        // A failed painting yields an empty array, which SetUp turns into a failed assertion.
        return sample::WriteOceanFrame(ctx) ? scratch.Read(kOceanFrameArchive) : datakit::Bytes{};
    }();
    return bytes;
}

// Puts the frame archive into a fresh folder for each test and offers a flagship on request, since
// only some of the tests need one.
class OceanFrameTest : public displaytest::DisplayTest {
protected:
    void SetUp() override
    {
        DisplayTest::SetUp();
        ASSERT_FALSE(FrameArchive().empty());
        m_folder = std::make_unique<testsupport::TempFolder>();
        m_folder->Write(kOceanFrameArchive, FrameArchive());
    }
    void TearDown() override
    {
        // The battle is ended whatever the test did, as the panel and the info surface follow this
        // global.
        GetMobileShipElement()->battleFleet = kNoFleet;
        // Set only by SetUpFlagship, so it also tells whether there is a flagship to take down.
        if (m_fleet) {
            GetMobileShipElement()->GetShip(0)->Clear();
            m_fleet->GetShipPlace(0)->SetMobileShip(kNoMobileShip);
        }
        m_folder.reset();
        DisplayTest::TearDown();
    }
    uint32_t ScreenPixel(int x, int y) { return displaytest::BackPixel(x, y); }
    // Mobile ship 0, a stock ship of the built-in records, as the player's
    // flagship; taken down again at the end of the test.
    CMobileShip* SetUpFlagship()
    {
        m_fleet = GetFleetElement()->GetFleet(GetHero());
        // Returns null when the player has no fleet; the callers assert on the result before using
        // it.
        if (!m_fleet)
            return nullptr;
        CMobileShip* ship = GetMobileShipElement()->GetShip(0);
        ship->ship = uint8_t(kNamedShipFirst);
        ship->state = CMobileShip::kStateSetUp;
        // No hands, whatever an earlier test of the sea left aboard.
        ship->crew = 0;
        m_fleet->GetShipPlace(0)->SetMobileShip(0);
        return ship;
    }

    std::unique_ptr<testsupport::TempFolder> m_folder;
    CFleet* m_fleet = nullptr;
};

TEST_F(OceanFrameTest, FramePiecesCoverTheirRectanglesAndAMissingPictureFails)
{
    CFrameSprite left, top, bottom;
    ASSERT_TRUE(left.Create(RECT{0, 0, 16, 480}, 5, 0));
    ASSERT_TRUE(top.Create(RECT{16, 0, 480, 32}, 4, 0));
    ASSERT_TRUE(bottom.Create(RECT{16, 464, 480, 480}, 6, 0));
    CRightFrameSprite right;
    ASSERT_TRUE(right.Create(CRightFrameSprite::kRect));
    ASSERT_TRUE(g_displayManager.UpdateFrame());
    // Every pixel of the frame comes from a picture: none is left black.
    const uint32_t black = displaytest::Pixel(MakeColourRef(0, 0, 0));
    // The points fall on all four pieces: two on the left strip, then one on the top and one on
    // the bottom, and two on the right panel, one of them its last corner.
    for (POINT p : {POINT{0, 0}, POINT{8, 300}, POINT{200, 10}, POINT{470, 470}, POINT{639, 479}, POINT{560, 200}})
        EXPECT_NE(ScreenPixel(p.x, p.y), black) << p.x << ", " << p.y;
    CFrameSprite missing;
    // The archive has no entry 15. Create must report that and leave the sprite without a layer,
    // so nothing half made is drawn.
    EXPECT_FALSE(missing.Create(RECT{0, 0, 16, 16}, 15, 0));
    EXPECT_EQ(missing.GetLayer(), nullptr);
}

TEST_F(OceanFrameTest, ThePanelRedrawsWhenABattleBeginsOrEnds)
{
    CRightFrameSprite right;
    ASSERT_TRUE(right.Create(CRightFrameSprite::kRect));
    ASSERT_TRUE(g_displayManager.UpdateFrame());
    // A pixel that differs between the sailing and the battle picture of the panel.
    const uint32_t sailing = ScreenPixel(483, 240);
    // The test does not ask the panel to redraw: it has to notice the change of this global during
    // the frame.
    GetMobileShipElement()->battleFleet = 0;
    ASSERT_TRUE(g_displayManager.UpdateFrame());
    EXPECT_TRUE(right.IsBattleShown());
    EXPECT_NE(ScreenPixel(483, 240), sailing);
    GetMobileShipElement()->battleFleet = kNoFleet;
    ASSERT_TRUE(g_displayManager.UpdateFrame());
    EXPECT_EQ(ScreenPixel(483, 240), sailing);
}

TEST_F(OceanFrameTest, TheSpeedBarShowsEightUnitsAPixel)
{
    CSpeedBarSprite bar;
    ASSERT_TRUE(bar.Create(CSpeedBarSprite::kRect));
    EXPECT_EQ(bar.GetFullScale(), 1152);
    // Widths are rounded down: 7 / 8 gives 0, 400 / 8 gives 50, and the full scale of 1152 fills
    // 144 pixels.
    const struct {
        int speed, width;
    } cases[] = {{0, 0}, {7, 0}, {8, 1}, {400, 50}, {1152, 144}};
    for (const auto& c : cases) {
        bar.SetSpeed(c.speed);
        EXPECT_EQ(bar.GetShownWidth(), c.width) << c.speed;
    }
    bar.SetSpeed(400);
    ASSERT_TRUE(g_displayManager.UpdateFrame());
    const uint32_t black = displaytest::Pixel(MakeColourRef(0, 0, 0));
    // The bar starts at x 496, so 50 pixels end at 545 and 546 is the first one left black.
    EXPECT_NE(ScreenPixel(496 + 49, 472), black);
    EXPECT_EQ(ScreenPixel(496 + 50, 472), black);
}

TEST_F(OceanFrameTest, PauseSignAndStillPicture)
{
    // The sea behind it.
    displaytest::Block back(640, 480, MakeColourRef(10, 60, 120));
    back.Show(RECT{0, 0, 0, 0}, 0, nullptr);
    CPauseSprite pause;
    ASSERT_TRUE(pause.Create(CPauseSprite::kRect));
    ASSERT_TRUE(g_displayManager.UpdateFrame());
    // Read from the screen, so the comparison holds whatever the display's pixel format makes of
    // the colour.
    const uint32_t sea = ScreenPixel(0, 0);
    // Counts the pixels in the 80 by 16 area of the sign that differ from the sea. A created sign
    // is hidden until SetShown, so the first count must be 0.
    auto lit = [&] {
        int n = 0;
        for (int y = 240; y < 256; ++y)
            for (int x = 216; x < 296; ++x)
                n += ScreenPixel(x, y) != sea;
        return n;
    };
    EXPECT_EQ(lit(), 0);
    pause.SetShown(1);
    ASSERT_TRUE(g_displayManager.UpdateFrame());
    EXPECT_GT(lit(), 20);
    pause.SetShown(0);
    ASSERT_TRUE(g_displayManager.UpdateFrame());
    EXPECT_EQ(lit(), 0);

    COceanStillSprite still;
    auto* picture = new CSurface;
    // An odd width on purpose: half of 101 is rounded down to 50, so the picture runs from 206 to
    // 307 about the centre at 256.
    ASSERT_TRUE(picture->Create(SIZE{101, 60}));
    ASSERT_TRUE(still.ShowSurface(picture));
    RECT r;
    still.GetRect(&r);
    EXPECT_EQ(r.left, 256 - 50);
    EXPECT_EQ(r.top, 160 - 30);
    EXPECT_EQ(r.right - r.left, 101);
    EXPECT_EQ(still.GetOrder(), COceanStillSprite::kOrder);
    still.Hide();
    EXPECT_EQ(still.GetLayer(), nullptr);
    // The folder holds only the frame archive, so a picture from another one cannot be shown.
    EXPECT_FALSE(still.Show("Search.tv4", 0));
}

// The wheel turns with the course and shows the anchor at anchor; a
// quarter turn moves the marked spoke from the top to the right.
TEST_F(OceanFrameTest, TheWheelTurnsToTheCourseOrShowsTheAnchor)
{
    displaytest::Block back(640, 480, MakeColourRef(10, 60, 120));
    back.Show(RECT{0, 0, 0, 0}, 0, nullptr);
    CWheelSprite wheel;
    ASSERT_TRUE(wheel.Create(CWheelSprite::kRect));
    // Draws a frame and copies the wheel's 80 by 80 pixels, so that whole pictures can be
    // compared.
    auto picture = [&] {
        EXPECT_TRUE(g_displayManager.UpdateFrame());
        std::vector<uint32_t> out;
        for (int y = 344; y < 424; ++y)
            for (int x = 528; x < 608; ++x)
                out.push_back(ScreenPixel(x, y));
        return out;
    };
    const auto north = picture();
    const uint32_t red = ScreenPixel(568, 353);
    EXPECT_EQ(red, displaytest::Pixel(MakeColourRef(210, 44, 40)));
    wheel.SetHeading(SAngle(64));
    const auto east = picture();
    EXPECT_NE(east, north);
    // The wheel's centre is 568, 384. The red mark was 31 above it at north, and after 64 of 256
    // steps it is found 30 to the right.
    EXPECT_EQ(ScreenPixel(598, 384), red);
    wheel.SetAnchored(1);
    const auto anchored = picture();
    EXPECT_NE(anchored, east);
    EXPECT_NE(anchored, north);
    wheel.SetAnchored(0);
    // Weighing the anchor must bring back the very same picture, so the course is kept while the
    // anchor is shown.
    EXPECT_EQ(picture(), east);
}

TEST(CompassTest, TheSailStaysWithinSixtyThreeStepsOfTheHull)
{
    // The angles from 64 to 192 are left out, so 63 is followed by 193. Five steps from 60 go 61,
    // 62, 63, 193, 194; ten back from 200 reach 193 after seven, then 63, 62, 61.
    const struct {
        int sail, steps, result;
    } cases[] = {{60, 5, 194}, {0, 4, 4}, {0, -4, 252}, {63, 1, 193}, {193, -1, 63}, {200, -10, 61}, {10, 0, 10}};
    for (const auto& c : cases)
        EXPECT_EQ(TurnSailAngle(uint8_t(c.sail), c.steps), c.result) << c.sail << " " << c.steps;
    // Seamanship counts in whole forties: 480 adds 12 to the smallest class's 12, and for class 1
    // the step from 39 to 40 raises the rate from 4 to 5.
    const struct {
        int sizeClass, seamanship, rate;
    } rates[] = {{0, 480, 24}, {0, 0, 12}, {1, 39, 4}, {1, 40, 5}, {2, 79, 3}, {3, 0, 2}};
    for (const auto& r : rates)
        EXPECT_EQ(GetTurnRate(r.sizeClass, r.seamanship), r.rate) << r.sizeClass << " " << r.seamanship;
}

// The flagship turns the shorter way, at most its rate a step, and stops on
// the course; with every mast manned the sail turns back as the hull turns.
TEST_F(OceanFrameTest, TheFlagshipTurnsTowardTheCourse)
{
    CMobileShip* ship = SetUpFlagship();
    ASSERT_TRUE(ship);
    CPlayerFleetData* data = GetFleetElement()->GetPlayerFleetData();
    // Worked out from the ship and crew in place, so the cases below hold for whatever rate the
    // stock flagship has.
    const int rate = GetTurnRate(ship->GetSizeClass(), data->GetPostSkill(6, 2, 0));
    const bool keepsSail = data->FindFreeCabinOfKind(0) == 32;
    CShipStateSprite compass;
    ASSERT_TRUE(compass.Create(CShipStateSprite::kRect));
    // From 10 to 250 the short way is 16 back through 0, from 250 to 10 it is 16 forward. A course
    // exactly opposite, 128, turns forward; at 129 the way back is shorter by two. The last two
    // cases stop on the course without overshooting.
    const struct {
        int heading, course, turned;
    } cases[] = {{10, 250, -std::min(rate, 16)}, {250, 10, std::min(rate, 16)}, {0, 128, rate}, {0, 129, -rate},
                 {40, 41, 1}, {77, 77, 0}};
    for (const auto& c : cases) {
        ship->heading = SAngle(c.heading);
        data->GetSailAngleRef() = 0;
        EXPECT_EQ(compass.SteerTowards(SAngle(c.course)), c.turned) << c.heading << " to " << c.course;
        // The cast wraps the sum into 0 to 255: 10 - 16 is -6, which is heading 250.
        EXPECT_EQ(ship->heading.value, uint8_t(c.heading + c.turned));
        // The sail's angle is relative to the hull, so turning it back by as much as the hull
        // turned keeps its direction in the world.
        EXPECT_EQ(data->GetSailAngleRef(), keepsSail ? TurnSailAngle(0, -c.turned) : 0);
    }
    // The compass draws the flagship at its heading.
    ASSERT_TRUE(g_displayManager.UpdateFrame());
    ship->heading = SAngle(0);
    // The heading was written straight into the ship, so the test asks for the redraw itself.
    compass.Invalidate();
    ASSERT_TRUE(g_displayManager.UpdateFrame());
    const uint32_t bow = ScreenPixel(568, 260);
    ship->heading = SAngle(64);
    compass.Invalidate();
    ASSERT_TRUE(g_displayManager.UpdateFrame());
    EXPECT_NE(ScreenPixel(568, 260), bow);
}

TEST(InfoPanelTest, TheDurabilityBarShrinksAndChangesColourByThirds)
{
    // The colour changes at exactly two thirds and one third: 60 of 90 has left the first entry,
    // 30 has left the second. The width is rounded down, as 112 * 61 / 90 = 75.9 gives 75. A
    // maximum of 0 must give an empty bar and not a division by zero.
    const struct {
        int durability, maximum, entry, width;
    } cases[] = {{90, 90, 31, 112}, {61, 90, 31, 75}, {60, 90, 32, 74}, {31, 90, 32, 38},
                 {30, 90, 33, 37}, {1, 90, 33, 1}, {0, 90, 33, 0}, {5, 0, 31, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(GetDurabilityBarEntry(c.durability, c.maximum), c.entry) << c.durability << "/" << c.maximum;
        EXPECT_EQ(GetDurabilityBarWidth(112, c.durability, c.maximum), c.width) << c.durability << "/" << c.maximum;
    }
}

// Pixels of the panel's surface in the rectangle that have the colour.
int CountPixels(CSurface& surface, const RECT& r, COLORREF colour)
{
    const int32_t pixel = int32_t(surface.MakePixel(colour));
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            n += surface.ReadPixel(POINT{x, y}, CSurfaceBase::kNoColour) == pixel;
    return n;
}

// Sailing: the fleet's figures, redrawn only on a change; the position is
// not told without a surveyor; full fatigue shows in red.
TEST_F(OceanFrameTest, ThePanelShowsTheFleetAndItsFatigueInRedWhenFull)
{
    CFleet* fleet = GetFleetElement()->GetFleet(GetHero());
    ASSERT_TRUE(fleet);
    CPlayerFleetData* data = GetFleetElement()->GetPlayerFleetData();
    // The position is hidden only while this post has no skill, so the test makes sure of that
    // first.
    ASSERT_EQ(data->GetPostSkill(4, 3, 0), 0);
    const int fatigue = fleet->GetFatigue();
    CFrameInfoSprite panel;
    ASSERT_TRUE(panel.Create(CFrameInfoSprite::kRect));
    CInfoSurface& info = *panel.GetInfo();
    EXPECT_EQ(info.IsPositionKnown(), 0);
    // Creating the panel has already drawn these figures, so a refresh with nothing changed
    // reports 0.
    EXPECT_EQ(info.Refresh(), 0);
    const RECT fatigueArea{108, 170, 144, 182};
    const COLORREF red = MakeColourRef(255, 0, 0);
    // 99 is the last value shown in white; one more turns it red.
    fleet->SetFatigue(99);
    EXPECT_EQ(info.Refresh(), 1);
    EXPECT_EQ(info.GetFatigueShown(), 99);
    EXPECT_EQ(CountPixels(info, fatigueArea, red), 0);
    EXPECT_GT(CountPixels(info, fatigueArea, MakeColourRef(255, 255, 255)), 10);
    fleet->SetFatigue(100);
    EXPECT_EQ(info.Refresh(), 1);
    EXPECT_GT(CountPixels(info, fatigueArea, red), 10);
    // The panel reaches the screen keyed: the frame behind shows through.
    ASSERT_TRUE(g_displayManager.UpdateFrame());
    // More than half of the surface must still hold the magenta key colour, otherwise the panel
    // would cover the frame behind it.
    EXPECT_GT(CountPixels(info, RECT{0, 0, 144, 190}, MakeColourRef(255, 0, 255)), 144 * 190 / 2);
    // The fleet is global and TearDown does not restore its fatigue.
    fleet->SetFatigue(fatigue);
}

// In a battle the flagship's mobile ship is shown until another is chosen;
// its durability redraws the bar; the battle's end drops the choice.
TEST_F(OceanFrameTest, InABattleThePanelShowsTheSelectedShip)
{
    // The built-in ship records get their types in a new game.
    g_world.InitNewGame(SGameSeed{});
    CMobileShip* ship = SetUpFlagship();
    ASSERT_TRUE(ship);
    const int maximum = ship->GetMaxDurability();
    // The durability is cut to a third below, which must stay above 0 for a bar to remain.
    ASSERT_GT(maximum, 3);
    ship->durability = uint16_t(maximum);
    CFrameInfoSprite panel;
    ASSERT_TRUE(panel.Create(CFrameInfoSprite::kRect));
    CInfoSurface& info = *panel.GetInfo();
    GetMobileShipElement()->battleFleet = 0;
    EXPECT_EQ(info.Refresh(), 1);
    EXPECT_EQ(info.GetSelectedShip(), ship);
    const RECT bar{16, 123, 128, 129};
    const COLORREF green = MakeColourRef(60, 190, 80);
    EXPECT_GT(CountPixels(info, bar, green), 100);
    EXPECT_EQ(info.Refresh(), 0);
    // Rounded down, so it is never above a third of the maximum and falls in the last colour.
    ship->durability = uint16_t(maximum / 3);
    EXPECT_EQ(info.Refresh(), 1);
    EXPECT_EQ(CountPixels(info, bar, green), 0);
    EXPECT_GT(CountPixels(info, bar, MakeColourRef(220, 60, 50)), 10);
    // A third of the bar's 112 pixels is 37, which ends before x 53; from 54 on no red is left.
    EXPECT_EQ(CountPixels(info, RECT{16 + 112 / 3 + 1, 121, 128, 129}, MakeColourRef(220, 60, 50)), 0);
    EXPECT_TRUE(testsupport::MatchesReference(*info.GetSurface(), "sea/data/info_panel_battle.png"));
    GetMobileShipElement()->battleFleet = kNoFleet;
    EXPECT_EQ(info.Refresh(), 1);
    // The selection must go with the battle, or the panel would keep pointing at a ship that
    // TearDown clears.
    EXPECT_EQ(info.GetSelectedShip(), nullptr);
    EXPECT_TRUE(testsupport::MatchesReference(*info.GetSurface(), "sea/data/info_panel_sailing.png"));
}

} // namespace
