// The ships of the sea view: the picture cache, each ship's composed
// picture, and the far and near ship sprites' order by depth, over a small
// ship.tv4 of plain colours made here (each frame and each picture its own
// colour), and one frame of a fleet from the sample set's pictures.
#include "sea/C3DMapData.h"
#include "sea/CDrawShipManager.h"
#include "sea/CShipSprite.h"
#include "sea/CShipSurfaceManager.h"

#include "engine/Random.h"
#include "tests/engine/DisplayFixture.h"
#include "tests/support/ReferenceImage.h"
#include "tests/support/TempFolder.h"
#include "tools/datakit/PictureWriter.h"
#include "tools/sample/SeaShipPictures.h"
#include "world/CFleet.h"
#include "world/CFleetElement.h"
#include "world/CMobileShipElement.h"
#include "world/CWorld.h"
#include "world/CWorldData.h"
#include "world/Hero.h"
#include "world/SGameSeed.h"
#include "world/tables/ShipTables.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using datakit::Canvas;
using datakit::Rgb;

const RECT kView{16, 32, 480, 464};
constexpr Rgb kKey{255, 0, 255};
constexpr Rgb kBow{250, 250, 250}; // the left (west, unmirrored) columns of a hull

// Frame f of the hulls of kind 1, and of every other kind.
Rgb FrameColour(int kind, int f) { return kind == 1 ? Rgb{uint8_t(20 + 10 * f), 200, 40} : Rgb{200, uint8_t(10 + 10 * f), 40}; }
// Every other picture: one colour of its own.
Rgb EntryColour(int entry) { return Rgb{40, uint8_t(2 * entry), 220}; }
// The ghost ship's own colour list puts the frame colours somewhere else.
Rgb GhostColour(Rgb c) { return Rgb{c.b, c.r, c.g}; }

Canvas FakeEntry(int entry)
{
    auto column = [](int width, int frames, auto colourOf) {
        Canvas c(width, width * frames);
        for (int f = 0; f < frames; ++f)
            c.FillRect(0, width * f, width, width * (f + 1), colourOf(f));
        return c;
    };
    Canvas c(1, 1);
    if (entry < 34 || entry == 38) {
        c = column(64, 12, [&](int f) { return FrameColour(entry, f); });
        for (int f = 0; f < 12; ++f)
            c.FillRect(0, 64 * f, 8, 64 * f + 64, kBow);
    } else if (entry <= 37) {
        const int side = entry == 36 ? 64 : 128, frames = entry == 34 ? 6 : entry == 37 ? 8 : 5;
        c = column(side, frames, [&](int f) { return Rgb{uint8_t(100 + 10 * f), uint8_t(entry), 90}; });
    } else if (entry <= 41) {
        c = column(64, 9, [&](int) { return EntryColour(entry); });
    } else {
        c = Canvas(entry == 53 || entry == 54 || entry == 55 ? 12 : entry >= 70 ? 64 : 32, entry >= 70 ? 8 : 32,
                   EntryColour(entry));
    }
    if (entry < 70)
        c.Plot(0, 0, kKey);
    return c;
}

datakit::Bytes FakeArchive()
{
    std::vector<Canvas> canvases;
    std::vector<Rgb> palette{kKey, kBow};
    for (int e = 0; e < 72; ++e) {
        canvases.push_back(FakeEntry(e));
        for (const Rgb& p : canvases.back().Pixels())
            if (std::find(palette.begin(), palette.end(), p) == palette.end())
                palette.push_back(p);
    }
    std::vector<Rgb> ghost;
    for (const Rgb& p : palette)
        ghost.push_back(p == kKey ? kKey : GhostColour(p));
    std::vector<datakit::Bytes> entries;
    for (int e = 0; e < 72; ++e) {
        std::vector<uint8_t> indexes;
        EXPECT_TRUE(datakit::IndexCanvas(canvases[size_t(e)], palette, indexes));
        entries.push_back(datakit::BuildIndexedEntry(canvases[size_t(e)].Width(), canvases[size_t(e)].Height(),
                                                     e == 38 ? ghost : palette, indexes));
    }
    datakit::Bytes archive;
    EXPECT_TRUE(datakit::BuildLw2(entries, {}, archive));
    return archive;
}

uint32_t Pixel(Rgb c) { return displaytest::Pixel(MakeColourRef(c.r, c.g, c.b)); }

uint32_t PixelOf(const CSurfaceBase* s, int x, int y)
{
    uint32_t v = 0;
    s->GetSurface()->GetPixel(x, y, &v);
    return v;
}

// The stock ship record of a type.
int RecordOfType(int type)
{
    for (int n = 0; n < kNamedShipCount; ++n)
        if (g_namedShipTable[n].type == type)
            return kNamedShipFirst + n;
    return kNoShip;
}

class ShipDrawTest : public displaytest::DisplayTest {
protected:
    void SetUp() override
    {
        DisplayTest::SetUp();
        g_world.InitNewGame(SGameSeed{});
        m_folder = std::make_unique<testsupport::TempFolder>();
        m_folder->Write("ship.tv4", FakeArchive());
        m_fleet = GetFleetElement()->GetFleet(GetHero());
        m_fleet->m_position = SWorldPos{17000, 6000};
        m_fleet->GetShipPlace(0)->SetMobileShip(kNoMobileShip);
        ASSERT_TRUE(m_projection.Build(0));
        SeedRandom(3);
    }
    void TearDown() override
    {
        m_folder.reset();
        g_world.InitNewGame(SGameSeed{});
        DisplayTest::TearDown();
    }

    // Mobile ship `index` of a type at (dx, dy) fine units from the fleet.
    CMobileShip* Put(int index, int type, int32_t dx, int32_t dy, int heading = 192)
    {
        CMobileShip* s = GetMobileShipElement()->GetShip(index);
        s->ship = uint8_t(RecordOfType(type));
        s->state = CMobileShip::kStateSetUp;
        s->durability = uint16_t(s->GetMaxDurability());
        s->crew = uint16_t(s->GetMaxCrew());
        s->heading = SAngle(uint8_t(heading));
        SWorldPos at = SWorldPos{m_fleet->GetPosition().x * kFineScale, m_fleet->GetPosition().y * kFineScale};
        at.OffsetFine(SWorldPos{dx, dy});
        s->x = at.x;
        s->y = at.y;
        return s;
    }
    // Where a point dx, dy fine units from the fleet lies on the screen.
    POINT ScreenOf(int32_t dx, int32_t dy)
    {
        float p[2] = {float(dx) / 128 + 128, float(dy) / 128 + 192};
        EXPECT_TRUE(m_projection.SquareToScreen(p, nullptr, nullptr));
        return POINT{int(p[0]), int(p[1])};
    }

    std::unique_ptr<testsupport::TempFolder> m_folder;
    CFleet* m_fleet = nullptr;
    C3DMapData m_projection{kView};
};

// Each picture is read once, when it is first wanted, and kept: a
// mirrored hull is a picture of its own; a picture that could not be read
// is not tried again; the marker's even frames share one picture; the ghost
// ship has its own colours and the bars no key.
TEST_F(ShipDrawTest, PictureCacheReadsEachPictureOnceAndKeepsIt)
{
    CShipSurfaceManager cache;
    CSurface target;
    ASSERT_TRUE(target.Create(SIZE{64, 64}));
    const RECT whole{0, 0, 64, 64};
    EXPECT_EQ(cache.GetLoadCount(), 0);
    EXPECT_TRUE(cache.DrawHull(target, whole, whole, 5, 3, 0));
    EXPECT_TRUE(cache.DrawHull(target, whole, whole, 5, 4, 0));
    EXPECT_EQ(cache.GetLoadCount(), 1);
    EXPECT_TRUE(cache.DrawHull(target, whole, whole, 5, 4, 1));
    EXPECT_EQ(cache.GetLoadCount(), 2);
    EXPECT_EQ(PixelOf(&target, 3, 30), Pixel(FrameColour(5, 4))); // mirrored: the bow on the right
    EXPECT_EQ(PixelOf(&target, 60, 30), Pixel(kBow));

    EXPECT_EQ(cache.GetMarkerPicture(0), cache.GetMarkerPicture(2));
    EXPECT_EQ(cache.GetMarkerPicture(4), cache.GetMarkerPicture(6));
    EXPECT_NE(cache.GetMarkerPicture(0), cache.GetMarkerPicture(1));
    EXPECT_FALSE(cache.GetBarPicture(1)->HasColourKey());
    EXPECT_TRUE(cache.GetFlagPicture(2)->HasColourKey());
    const int loads = cache.GetLoadCount();
    // Out of range: nothing, and nothing read.
    EXPECT_FALSE(cache.DrawHull(target, whole, whole, 39, 0, 0));
    EXPECT_FALSE(cache.DrawHull(target, whole, whole, 5, 12, 0));
    EXPECT_FALSE(cache.GetIncidentPicture(7));
    EXPECT_FALSE(cache.GetSplashPicture(-1));
    EXPECT_EQ(cache.GetLoadCount(), loads);

    EXPECT_TRUE(cache.DrawHull(target, whole, whole, 38, 0, 0));
    EXPECT_EQ(PixelOf(&target, 30, 30), Pixel(GhostColour(FrameColour(38, 0))));

    // The archive goes: what was read stays, what was not stays empty,
    // even once the archive is back.
    datakit::Bytes archive = m_folder->Read("ship.tv4");
    std::remove(m_folder->PathOf("ship.tv4").c_str());
    EXPECT_TRUE(cache.DrawHull(target, whole, whole, 5, 1, 0));
    EXPECT_FALSE(cache.GetShellPicture());
    m_folder->Write("ship.tv4", archive);
    EXPECT_FALSE(cache.GetShellPicture());
    EXPECT_TRUE(cache.GetSplashPicture(1));
}

// The pictures face west: a ship heading east of north is its mirror
// image; frame 0 heads north, 8 south. It bobs on the swell by 0, 1, 2, 1
// pixels over sixteen frames.
TEST_F(ShipDrawTest, ShipPictureByHeading)
{
    struct Case {
        int heading, frame;
        bool mirrored;
    } cases[] = {{8, 1, true}, {7, 0, false}, {248, 0, false}, {64, 4, true}, {192, 4, false},
                 {120, 8, false}, {136, 7, false}, {119, 7, true}};
    CShipSurfaceManager cache;
    for (const Case& c : cases) {
        Put(2, 0, 0, -3000, c.heading);
        CMobileShipInfo info;
        info.Update(2, CDrawShipManager::GetReference(), cache);
        ASSERT_TRUE(info.GetPicture());
        EXPECT_EQ(PixelOf(info.GetPicture(), 32, 40), Pixel(FrameColour(0, c.frame))) << c.heading;
        EXPECT_EQ(PixelOf(info.GetPicture(), c.mirrored ? 60 : 3, 40), Pixel(kBow)) << c.heading;
        EXPECT_EQ(info.dy, -3000);
    }
    CMobileShipInfo info;
    Put(2, 0, 0, 0, 0);
    std::vector<int> tops;
    for (int f = 0; f < 16; ++f) {
        info.Update(2, CDrawShipManager::GetReference(), cache);
        int top = 0;
        while (PixelOf(info.GetPicture(), 32, top) == info.key)
            ++top;
        tops.push_back(top);
    }
    int start = info.phase; // the phase runs down one a frame, from a random start
    (void)start;
    std::vector<int> counts(3);
    for (int t : tops)
        ++counts[size_t(t)];
    EXPECT_EQ(counts, (std::vector<int>{4, 8, 4}));

    // A creature: the shark's picture is 64 pixels, with 64-pixel frames;
    // the others' 128, by the time since the incident began.
    GetFleetElement()->GetPlayerFleetData()->SetIncident(kIncidentSharks);
    for (auto [type, side] : {std::pair{36, 64}, {34, 128}, {37, 128}}) {
        Put(3, type, 0, 0);
        GetWorld()->stepCount = GetFleetElement()->GetPlayerFleetData()->GetIncidentTime() + 4 * 3;
        CMobileShipInfo creature;
        creature.Update(3, CDrawShipManager::GetReference(), cache);
        ASSERT_TRUE(creature.GetPicture());
        EXPECT_EQ(creature.GetPicture()->GetWidth(), side);
        EXPECT_EQ(creature.size, 30);
        EXPECT_EQ(PixelOf(creature.GetPicture(), side / 2, side / 2), Pixel(Rgb{130, uint8_t(type), 90})) << type;
    }
}

// The wake comes on above a step of 320 fine units and goes below 256; a
// step between keeps it as it was. In a battle steps count double.
TEST_F(ShipDrawTest, WakeComesAndGoesWithTheShipsPace)
{
    struct Case {
        int before;
        POINT step;
        bool battle;
        int after;
    } cases[] = {
        {0, {300, 0}, false, 0}, {1, {300, 0}, false, 1}, {1, {200, 0}, false, 0}, {0, {400, 0}, false, 1},
        {0, {230, 230}, false, 1}, {1, {180, 0}, false, 0}, {1, {180, 0}, true, 1}, {0, {161, 0}, true, 1},
    };
    for (const Case& c : cases) {
        GetMobileShipElement()->battleFleet = uint8_t(c.battle ? GetHero() : kNoFleet);
        CMobileShipInfo info;
        info.wake = c.before;
        info.SetWake(&c.step);
        EXPECT_EQ(info.wake, c.after) << c.step.x << ", " << c.step.y << (c.battle ? " in battle" : "");
    }
    CMobileShipInfo info;
    info.wake = 1;
    info.SetWake(nullptr);
    EXPECT_EQ(info.wake, 0);
}

// A loss shows for 11 frames: the hit splash's frame 0, then 1, then 0.
// A shell that lands splashes for three frames.
TEST_F(ShipDrawTest, DamageShowsElevenFramesAndSplashesThree)
{
    CDamageDisplay d;
    d.Set(25);
    std::vector<int> frames;
    int running = 0;
    while (d.Tick()) {
        frames.push_back(d.GetFrame());
        ++running;
    }
    EXPECT_EQ(running, 11);
    EXPECT_EQ(frames, (std::vector<int>{0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0}));
    EXPECT_EQ(d.value, 0);

    CShell* shell = GetMobileShipElement()->GetShell(4);
    shell->flightFrames = 6;
    for (auto [frame, flying, splash] : {std::tuple{5, 1, -1}, {6, 0, 0}, {7, 0, 1}, {8, 0, 2}, {9, 0, -1}}) {
        shell->frame = uint16_t(frame);
        CShellInfo info;
        info.Update(4, CDrawShipManager::GetReference());
        EXPECT_EQ(info.inFlight, flying) << frame;
        EXPECT_EQ(info.splashFrame, splash) << frame;
    }
    shell->Free();
}

// Far to near, and at one depth in index order, ships before shells: what
// is drawn last shows. A ship at the horizon's depth is the near sprite's,
// over the sea; one beyond it is the far sprite's, under the sea, where
// only what rises above the horizon line shows.
TEST_F(ShipDrawTest, ShipsAreDrawnFarToNear)
{
    CDrawShipManager manager(&m_projection);
    CShipSprite far(CShipSprite::kFar, &manager), near(CShipSprite::kNear, &manager);
    ASSERT_TRUE(far.Create(kView));
    ASSERT_TRUE(near.Create(kView));
    const int32_t horizon = (m_projection.GetHorizonRow() - 192) * 128;
    EXPECT_EQ(near.GetFirstDepth(), horizon);
    EXPECT_EQ(far.GetLastDepth(), horizon);
    // The sea picture's place: an opaque block below the horizon.
    displaytest::Block sea(464, 432, MakeColourRef(0, 0, 90));
    sea.Show(RECT{16, m_projection.GetHorizonY(), 480, 464}, 201, nullptr);

    struct Case {
        int firstIndex, firstKind, firstDy, secondIndex, secondKind, secondDy, shownKind;
    } cases[] = {
        {3, 0, -2000, 7, 1, -2000, 1}, // one depth: index order
        {7, 0, -2000, 3, 1, -2000, 0},
        {3, 0, -1999, 7, 1, -2000, 0}, // the nearer last, whatever its index
        {7, 1, -2000, 3, 0, -2001, 1},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < 20; ++i)
            GetMobileShipElement()->GetShip(i)->Clear();
        Put(c.firstIndex, c.firstKind, 500, c.firstDy);
        Put(c.secondIndex, c.secondKind, 500, c.secondDy);
        manager.Update();
        near.Invalidate(); // the map view redraws the whole view every frame
        ASSERT_TRUE(Frame());
        POINT at = ScreenOf(500, -2000);
        const Rgb shown = FrameColour(c.shownKind, 4);
        EXPECT_EQ(displaytest::BackPixel(at.x, at.y), Pixel(shown)) << c.firstIndex << " " << c.secondIndex;
    }

    // A splash at a ship's depth is drawn over it.
    for (int i = 0; i < 20; ++i)
        GetMobileShipElement()->GetShip(i)->Clear();
    Put(9, 0, 500, -2000);
    CShell* shell = GetMobileShipElement()->GetShell(0);
    CMobileShip* ship = GetMobileShipElement()->GetShip(9);
    shell->targetX = ship->x;
    shell->targetY = ship->y;
    shell->flightFrames = 4;
    shell->frame = 5;
    manager.Update();
    near.Invalidate();
    ASSERT_TRUE(Frame());
    POINT at = ScreenOf(500, -2000);
    EXPECT_EQ(displaytest::BackPixel(at.x, at.y), Pixel(EntryColour(44)));
    shell->Free();

    // At the horizon's depth the near sprite draws the ship over the sea;
    // one fine unit farther the far sprite, under it: the sea covers the
    // hull, the part above the horizon line still shows.
    for (int dy : {horizon, horizon - 1}) {
        ship->Clear();
        Put(9, 0, 0, dy);
        manager.Update();
        near.Invalidate();
        ASSERT_TRUE(Frame());
        const int below = m_projection.GetHorizonY() + 1, above = m_projection.GetHorizonY() - 2;
        const int x = ScreenOf(0, horizon).x;
        const uint32_t hull = Pixel(FrameColour(0, 4));
        EXPECT_EQ(displaytest::BackPixel(x, below) == hull, dy == horizon) << dy;
        EXPECT_EQ(displaytest::BackPixel(x, above), hull) << dy;
    }
    sea.Hide();
}

// The bars of a battle: the durability lost since the start black from the
// right end, the latest loss red left of it, shrinking as its time runs;
// a figure above its most, or a most of 0, shows no loss.
TEST_F(ShipDrawTest, BattleBarsEmptyFromTheRight)
{
    CDrawShipManager manager(&m_projection);
    CShipSprite near(CShipSprite::kNear, &manager);
    ASSERT_TRUE(near.Create(kView));
    GetMobileShipElement()->battleFleet = uint8_t(GetHero());
    CMobileShip* ship = Put(0, 0, 0, -1000);
    const int most = ship->GetMaxDurability();
    displaytest::Block sea(464, 432, MakeColourRef(0, 0, 90));
    sea.Show(kView, 100, nullptr);
    // Losses in pixels of the 62 inside the bar; the latest loss is drawn
    // after one tick of its display.
    auto gap = [&](int d) { return 62 - 62 * d / most; };
    auto recent = [&](int damage) { return damage * 10 * 62 / (most * 12); };
    struct Case {
        int durability, damage;
        int black, red;
    } cases[] = {
        {most / 2, 0, gap(most / 2), 0},
        {most / 2, most / 4, gap(most / 2) - recent(most / 4), recent(most / 4)},
        {most, 0, 0, 0},
        {most + 40, 0, 0, 0},        // above its most: no loss, not a bar past its frame
        {most, most / 2, 0, 0},      // a loss shown larger than what is missing: none past the bar
        {0, most, 62 - recent(most), recent(most)},
    };
    for (const Case& c : cases) {
        ship->durability = uint16_t(c.durability);
        manager.GetShipInfo(0).hullDamage.Clear();
        if (c.damage)
            manager.GetShipInfo(0).hullDamage.Set(c.damage);
        manager.Update();
        near.Invalidate();
        ASSERT_TRUE(Frame());
        float p[2] = {128, 192 - 1000.0f / 128}, s = float(manager.GetShipInfo(0).size);
        ASSERT_TRUE(m_projection.SquareToScreen(p, nullptr, &s));
        const int x = int(p[0]), row = int(int(p[1]) + s / 4) + 3;
        int black = 0, red = 0, outside = 0;
        for (int px = x - 40; px < x + 40; ++px) {
            uint32_t v = displaytest::BackPixel(px, row);
            bool inside = px >= x - 31 && px < x + 31;
            black += inside && v == displaytest::Pixel(MakeColourRef(0, 0, 0));
            red += inside && v == displaytest::Pixel(MakeColourRef(255, 0, 0));
            outside += !inside && (v == displaytest::Pixel(MakeColourRef(0, 0, 0)) ||
                                   v == displaytest::Pixel(MakeColourRef(255, 0, 0)));
        }
        EXPECT_EQ(black, c.black) << c.durability << " " << c.damage;
        EXPECT_EQ(red, c.red) << c.durability << " " << c.damage;
        EXPECT_EQ(outside, 0);
    }
    sea.Hide();
    CMobileShipInfo empty;
    EXPECT_EQ(empty.GetDurabilityGap(62), 0);
    EXPECT_EQ(empty.GetRecentCrewLoss(62), 0);
}

// A fleet of every family of hull and rig turning on the sea: the sample
// set's ship pictures as the sprites place them.
TEST_F(ShipDrawTest, SampleFleetAtSea)
{
    static const datakit::Bytes archive = [] {
        testsupport::TempFolder scratch;
        sample::SampleContext ctx(scratch.Path());
        return sample::WriteSeaShipPictures(ctx) ? scratch.Read(sample::kSeaShipArchive) : datakit::Bytes{};
    }();
    ASSERT_FALSE(archive.empty());
    m_folder->Write("ship.tv4", archive);
    CDrawShipManager manager(&m_projection);
    CShipSprite near(CShipSprite::kNear, &manager);
    ASSERT_TRUE(near.Create(kView));
    displaytest::Block sea(464, 432, MakeColourRef(24, 60, 120));
    sea.Show(kView, 100, nullptr);
    struct Ship {
        int type, dx, dy, heading;
    } fleet[] = {{6, -45, -10, 0},   {15, 0, -10, 32},  {21, 45, -10, 64},  {28, -45, 20, 96},
                 {24, 0, 20, 128},   {33, 45, 20, 160}, {3, -40, -40, 192}, {19, 0, -40, 224},
                 {29, 40, -40, 16},  {38, -30, -70, 200}, {35, 30, -70, 0}, {12, 0, -70, 176}};
    int i = 0;
    for (const Ship& s : fleet)
        Put(i++, s.type, s.dx * 128, s.dy * 128, s.heading);
    manager.Update();
    ASSERT_TRUE(Frame());
    auto view = plat::PixelSurface::Create(464, 432, plat::Format565());
    ASSERT_TRUE(plat::CopyRect(*view, POINT{0, 0}, *g_displayManager.GetBackBuffer(), &kView, false));
    EXPECT_TRUE(testsupport::MatchesReference(*view, "sea/data/ships_fleet.png"));
    sea.Hide();
}

} // namespace
