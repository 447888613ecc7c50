// The ships of the sea battle: what keeps them afloat, who works their
// posts, their guns' reload, the shells' flight, the tracks and drifting
// objects, the fort, and the element's saved bytes.
#include "tests/world/PeopleFixture.h"
#include "tests/world/TestWorldHost.h"
#include "world/CFleetElement.h"
#include "world/CItemElement.h"
#include "world/CMobileShipElement.h"
#include "world/COceanMapData.h"
#include "world/CShipElement.h"
#include "world/CTownElement.h"
#include "world/math/Random.h"
#include "world/tables/PersonTables.h"

#include <gtest/gtest.h>

namespace {

using peopletest::CTestFixedData;

CMobileShipElement* Element() { return GetMobileShipElement(); }

class MobileShipTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Person 45 commands fleet 10: every attribute 100, the highest level.
        data.persons[45].experienceA = data.persons[45].experienceB = kExperienceMax;
        for (uint8_t& a : data.persons[45].attributes)
            a = 100;
        peopletest::NewGame(data);
    }
    void TearDown() override { g_world.InitNewGame(SGameSeed{}); }

    // A copy of built-in ship 106 (a real ship) in ship record `record`,
    // put into place 0 of the fleet, which then takes encounter place
    // `slot` on `side`; its mobile ship.
    CMobileShip* Sail(int fleet, int record, int slot, int side, int figurehead = kNoFigurehead)
    {
        CShip* s = GetShipElement()->GetShip(record);
        EXPECT_EQ(s->InitFromShip(106, kNoTown), 1);
        s->SetFigurehead(figurehead);
        s->SetCrew(100);
        CFleet* f = GetFleetElement()->GetFleet(fleet);
        if (fleet != 0)
            f->m_commander = 45;
        EXPECT_EQ(f->AddShip(record, 0), 1);
        EXPECT_EQ(GetFleetElement()->SetEncounterSlot(slot, fleet, side), 1);
        return f->GetShipPlace(0)->GetMobileShip();
    }

    CTestWorldHost host; // an item taken off for the player sets an event flag
    CTestFixedData data;
};

TEST_F(MobileShipTest, FigureheadsKeepShipsAfloatAndDamageBreaksThemOff)
{
    const struct {
        int figurehead, side;
        int durability, crew; // after both are set to 0
    } cases[] = {
        {kNoFigurehead, SEncounterSlot::kOpponent, 0, 0},
        {7, SEncounterSlot::kPlayer, 1, 0},
        {7, SEncounterSlot::kOpponent, 1, 0},
        {11, SEncounterSlot::kPlayer, 0, 0},      // not in the player's own fleet
        {11, SEncounterSlot::kPlayerSide, 1, 1},  // an ally's
        {11, SEncounterSlot::kOpponent, 1, 1},
    };
    for (const auto& c : cases) {
        SetUp();
        CMobileShip* m = c.side == SEncounterSlot::kPlayer ? Sail(0, 8, 0, c.side, c.figurehead)
                                                            : Sail(10, 9, 1, c.side, c.figurehead);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->secondState & CMobileShip::kBreakingOff, 0);
        m->SetDurability(0);
        m->SetCrew(0);
        EXPECT_EQ(m->durability, c.durability) << c.figurehead << " " << c.side;
        EXPECT_EQ(m->crew, c.crew) << c.figurehead << " " << c.side;
        EXPECT_NE(m->secondState & CMobileShip::kBreakingOff, 0);
    }
    // Below a quarter of the most durability or of the required crew.
    SetUp();
    CMobileShip* m = Sail(10, 9, 1, SEncounterSlot::kOpponent);
    const int quarter = m->GetMaxDurability() / 4, hands = m->GetRequiredCrew() / 4;
    m->SetDurability(quarter);
    m->SetCrew(hands);
    EXPECT_EQ(m->secondState, 0);
    m->SetCrew(hands - 1);
    EXPECT_EQ(m->secondState, CMobileShip::kBreakingOff);
    m->ResetState();
    m->SetDurability(quarter - 1);
    EXPECT_EQ(m->secondState, CMobileShip::kBreakingOff);
    // A sea creature never breaks off.
    m->ResetState();
    m->ship = 203;
    ASSERT_GE(m->GetType(), 34);
    m->SetDurability(0);
    EXPECT_EQ(m->secondState, 0);
    // An empty fleet place sets nothing up.
    CMobileShip* spare = Element()->GetShip(Element()->FindFreeShip(1));
    spare->state = 77;
    EXPECT_EQ(spare->SetupFromFleet(GetFleetElement()->GetFleet(10), 3), 0);
    EXPECT_EQ(spare->state, 77);
    EXPECT_FALSE(spare->IsInUse());
}

TEST_F(MobileShipTest, WhoWorksThePostsAndHowFastTheGunsReload)
{
    CMobileShip* flagship = Sail(0, 8, 0, SEncounterSlot::kPlayer);
    CMobileShip* enemy = Sail(10, 9, 1, SEncounterSlot::kOpponent);
    ASSERT_TRUE(flagship->IsPlayerFlagship());
    EXPECT_FALSE(enemy->IsPlayerFlagship());
    EXPECT_EQ(enemy->GetFleetIndex(), 10);
    EXPECT_FALSE(enemy->IsPlayerSideShip());
    EXPECT_TRUE(flagship->IsPlayerSideShip());
    const CPerson* commander = GetPersonElement()->GetPerson(45);
    const int m = commander->GetSkill(kSkillMarksmanship);
    ASSERT_GE(m, 300);
    EXPECT_EQ(enemy->GetPersonSkill(kPostGunner, kSkillMarksmanship), m);
    EXPECT_EQ(enemy->GetPersonAttribute(kPostGunner, kLuck), 100);
    EXPECT_EQ(enemy->GetSpeaker(kPostGunner), commander);
    // Nobody holds the flagship's gunner's post.
    EXPECT_EQ(flagship->GetPersonSkill(kPostGunner, kSkillMarksmanship), 0);

    const int decks = flagship->CountCabins(kCabinGunDeck);
    CBattleGun* gun = flagship->GetGun();
    ASSERT_EQ(gun, Element()->GetGun(0));
    gun->reloadCounter = 9;
    gun->StartReload();
    EXPECT_EQ(gun->reloadCounter, 0);
    EXPECT_EQ(gun->reloadTime, 5 - decks + 1100 / 10);
    enemy->GetGun()->StartReload();
    EXPECT_EQ(enemy->GetGun()->reloadTime, 5 - decks + (550 - m) / 10);
    // A gun deck in every cabin would make it 0 or less: one frame.
    for (int c = 0; c < kShipCabinCount; ++c)
        GetShipElement()->GetShip(9)->SetCabinKind(c, kCabinGunDeck);
    enemy->GetGun()->StartReload();
    EXPECT_EQ(enemy->GetGun()->reloadTime, 1);
    // A gun without a ship, and the fort's by its town's armament.
    Element()->GetGun(17)->StartReload();
    EXPECT_EQ(Element()->GetGun(17)->reloadTime, 2);
    EXPECT_EQ(Element()->GetFortGun()->GetIndex(), CBattleGun::kFortGun);
    EXPECT_EQ(Element()->GetFortGun()->GetShip(), nullptr);
    GetTownElement()->GetTown(12)->AddArmament(2000);
    Element()->SetFort(12);
    EXPECT_EQ(Element()->fortStrength, 1800);
    EXPECT_EQ(Element()->GetFortGun()->reloadTime, (549 - 100) / 10);
    Element()->GetFortGun()->reloadCounter = 5;
    Element()->SetFort(12); // already running: not restarted
    EXPECT_EQ(Element()->GetFortGun()->reloadCounter, 5);
    Element()->ClearFort();
    EXPECT_EQ(Element()->fortTown, kNoTown);
    EXPECT_TRUE(Element()->GetFortGun()->IsIdle());

    // Counting up to the shot; the flash shows for two frames after it.
    gun->StartReload();
    for (int i = 0; i < gun->reloadTime + 5; ++i)
        gun->AdvanceReload();
    EXPECT_TRUE(gun->IsReady());
    EXPECT_EQ(gun->reloadCounter, gun->reloadTime);
    gun->Fire(SAngle(77));
    EXPECT_EQ(gun->aim, SAngle(77));
    EXPECT_TRUE(gun->ShowsMuzzleFlash());
    gun->AdvanceReload();
    gun->AdvanceReload();
    EXPECT_FALSE(gun->ShowsMuzzleFlash());

    // What each side aims at.
    Element()->battleFleet = 0;
    EXPECT_EQ(Element()->GetTargetFleet(0), 0);
    EXPECT_EQ(Element()->GetTargetFleet(1), 10);
    GetFleetElement()->GetEncounterSlot(1)->side = SEncounterSlot::kOpponentSide;
    EXPECT_EQ(Element()->GetTargetFleet(1), kNoFleet);
}

TEST_F(MobileShipTest, AShellFliesScattersSplashesAndIsFreed)
{
    SeedRandom(11);
    CMobileShip* ship = Sail(10, 9, 1, SEncounterSlot::kOpponent);
    CShell* shell = Element()->FindFreeShell();
    ASSERT_EQ(shell, Element()->GetShell(0));
    // 40 map units east, across the date line.
    const SWorldPos from{kFineWorldWidth - 20 * kFineScale, 5000 * kFineScale};
    const SWorldPos to{20 * kFineScale, 5000 * kFineScale};
    shell->Launch(ship->GetIndex(), 33, from, to);
    EXPECT_EQ(shell->flightFrames, 10);
    EXPECT_EQ(shell->value, 33);
    EXPECT_EQ(shell->GetShooter(), ship);
    EXPECT_EQ(Element()->FindFreeShell(), Element()->GetShell(1));
    SWorldPos scatter = GetFineDelta(to, {shell->targetX, shell->targetY});
    EXPECT_LE(std::abs(scatter.x), 1920);
    EXPECT_LE(std::abs(scatter.y), 1920);
    EXPECT_NE(scatter, (SWorldPos{0, 0}));
    SWorldPos path = GetFineDelta(from, {shell->targetX, shell->targetY});
    EXPECT_EQ(shell->stepX, path.x / 10);
    EXPECT_EQ(shell->stepY, path.y / 10);
    EXPECT_EQ(ship->GetGun()->aim, GetFineVectorHeading(path));
    EXPECT_TRUE(ship->GetGun()->fired);

    // Heights 2 x min(frame, 10 - frame, 3), nothing below the sea.
    const int heights[] = {0, 2, 4, 6, 6, 6, 6, 6, 4, 2, 0, 0, 0};
    for (int f = 0; f < 13; ++f) {
        EXPECT_EQ(shell->GetHeight(), heights[f]) << f;
        EXPECT_FALSE(shell->IsFree()) << f;
        SWorldPos before{shell->posX, shell->posY};
        shell->Step();
        SWorldPos moved = GetFineDelta(before, {shell->posX, shell->posY});
        if (f < 12) {
            SWorldPos want = f < 9 ? SWorldPos{shell->stepX, shell->stepY} : SWorldPos{0, 0};
            EXPECT_EQ(moved, want) << f;
        }
        EXPECT_GE(shell->posX, 0);
        EXPECT_LT(shell->posX, kFineWorldWidth);
    }
    EXPECT_TRUE(shell->IsFree());

    // A shot at a point closer than 4 map units still flies one frame; the
    // fort's shells have no shooter.
    shell->Launch(CBattleGun::kFortGun, 5, from, {from.x + 100, from.y});
    EXPECT_EQ(shell->flightFrames, 1);
    EXPECT_EQ(shell->GetShooter(), nullptr);
    EXPECT_TRUE(Element()->GetFortGun()->fired);
}

TEST_F(MobileShipTest, TracksAndDriftingObjects)
{
    for (int i = 0; i < 70; ++i)
        Element()->PushTrack(2, {SAngle(i), i * 10, -i});
    EXPECT_EQ(Element()->GetTrack(2)[0].x, 690);
    EXPECT_EQ(Element()->GetTrack(2)[64].x, 50);
    EXPECT_EQ(Element()->GetTrackEntry(2, 1)->x, 610); // entry 8
    EXPECT_EQ(Element()->GetTrackEntry(2, 4)->heading, SAngle(37));
    EXPECT_EQ(Element()->GetTrackEntry(2, 9), nullptr);
    EXPECT_EQ(Element()->GetTrackEntry(4, 1), nullptr);

    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(Element()->AddDriftingObject({i, i}), i);
    EXPECT_EQ(Element()->AddDriftingObject({9, 9}), -1);
    Element()->driftMask = 0x3D;
    EXPECT_EQ(Element()->AddDriftingObject({9, 9}), 1);
    EXPECT_EQ(Element()->drifting[1], (SWorldPos{9, 9}));

    // Drifting east past the last column comes in at the first; land in the
    // way holds an object where it is.
    struct Grid : COceanMapData {
        Grid()
        {
            ResetCells();
            for (int r = 95; r <= 105; ++r)
                GetCells()[size_t(r) * kMapColumns + 2] = 14 * 16;
        }
    } grid;
    Element()->driftMask = 0x03;
    Element()->drifting[0] = {kFineWorldWidth - 10, 100 * 16 * kFineScale};
    Element()->drifting[1] = {2 * 16 * kFineScale - 1, 100 * 16 * kFineScale};
    SeedRandom(4);
    for (int i = 0; i < 20; ++i)
        Element()->MoveDriftingObjects(64, &grid);
    EXPECT_GT(Element()->drifting[0].x, 0);
    EXPECT_LT(Element()->drifting[0].x, 20 * kFineScale);
    EXPECT_EQ(Element()->drifting[1].x, 2 * 16 * kFineScale - 1);
    Element()->MoveDriftingObjects(64, nullptr);
    EXPECT_GT(Element()->drifting[1].x, 2 * 16 * kFineScale - 1);
}

TEST_F(MobileShipTest, TheFigureheadIsTakenOffForThePlayer)
{
    CMobileShip* m = Sail(10, 9, 1, SEncounterSlot::kOpponent, 2);
    const int item = GetFigureheadItem(2);
    m->durability = 60000;
    ASSERT_EQ(m->TakeFigurehead(), GetItemElement()->GetItem(item));
    EXPECT_EQ(m->GetFigurehead(), kNoFigurehead);
    EXPECT_EQ(m->durability, m->GetMaxDurability());
    EXPECT_TRUE(GetItemElement()->GetItem(item)->IsHeldByPlayer());
    EXPECT_EQ(m->TakeFigurehead(), nullptr);
    GetShipElement()->GetShip(9)->SetFigurehead(GetFigureheadNumber(121));
    EXPECT_EQ(m->TakeFigurehead(), nullptr);
    EXPECT_EQ(GetShipElement()->GetShip(9)->GetFigureheadItem(), 121);
}

TEST_F(MobileShipTest, TheElementSavesItsBytesInTheirOrder)
{
    CMobileShipElement* e = Element();
    CMobileShip* ship = e->GetShip(5);
    ship->ship = 100;
    ship->x = 0x01020304;
    ship->y = -2;
    ship->heading = SAngle(200);
    ship->durability = 0x1234;
    ship->crew = 0x0506;
    ship->state = 8;
    ship->secondState = 3;
    e->GetGun(20)->reloadCounter = 0x0A0B;
    e->GetGun(20)->reloadTime = 44;
    CShell* shell = e->GetShell(99);
    shell->gun = 3;
    shell->targetX = 0x11223344;
    shell->stepY = -9;
    shell->frame = 7;
    shell->flightFrames = 12;
    shell->value = 0x0304;
    e->fortTown = 12;
    e->fortStrength = 900;
    e->PushTrack(3, {SAngle(9), 1000, -2000});
    e->driftMask = 0x21;
    e->drifting[5] = {77, -88};
    e->battleFleet = 30;

    datakit::Bytes bytes = peopletest::RoundTrip([&](CSaveDataFile& f) { EXPECT_EQ(e->Save(f), 1); },
                                                 [&](CSaveDataFile& f) {
                                                     e->CMobileShipElement::InitNewGame(SGameSeed{});
                                                     e->FillTrack(3, {});
                                                     e->drifting[5] = {};
                                                     EXPECT_EQ(e->CMobileShipElement::Load(f), 1);
                                                 });
    ASSERT_EQ(bytes.size(), 5797u);
    ASSERT_EQ(size_t(CMobileShipElement::kSavedBytes), bytes.size());
    auto at = [&](size_t offset, std::initializer_list<int> want) {
        size_t i = offset;
        for (int b : want) {
            EXPECT_EQ(bytes[i], uint8_t(b)) << "byte " << i;
            ++i;
        }
    };
    // Ship 5: ship, x, y, heading, durability, crew, state, second state.
    at(5 * 16, {100, 4, 3, 2, 1, 0xFE, 0xFF, 0xFF, 0xFF, 200, 0x34, 0x12, 6, 5, 8, 3});
    at(4 * 16, {208, 0, 0, 0, 0});
    // Gun 20 (the fort's): counter, reload time.
    const size_t guns = 20 * 16, shells = guns + 21 * 4, fort = shells + 100 * 30, tracks = fort + 3;
    at(guns + 20 * 4, {0x0B, 0x0A, 44, 0});
    // Shell 99: target x, target y, x, y, step x, step y, frame, frames,
    // value; no gun.
    at(shells + 99 * 30, {0x44, 0x33, 0x22, 0x11, 0, 0, 0, 0});
    at(shells + 99 * 30 + 20, {0xF7, 0xFF, 0xFF, 0xFF, 7, 0, 12, 0, 4, 3});
    at(fort, {12, 0x84, 0x03});
    // Track 3's newest entry: heading, x, y.
    at(tracks + (3 * 65) * 9, {9, 0xE8, 0x03, 0, 0, 0x30, 0xF8, 0xFF, 0xFF});
    const size_t drift = tracks + 4 * 65 * 9;
    at(drift, {0x21});
    at(drift + 1 + 5 * 8, {77, 0, 0, 0, 0xA8, 0xFF, 0xFF, 0xFF});
    at(bytes.size() - 1, {30});

    EXPECT_EQ(ship->x, 0x01020304);
    EXPECT_EQ(ship->secondState, 3);
    EXPECT_EQ(e->GetGun(20)->reloadCounter, 0x0A0B);
    EXPECT_EQ(shell->targetX, 0x11223344);
    EXPECT_EQ(shell->flightFrames, 12);
    EXPECT_EQ(e->GetTrack(3)[0].y, -2000);
    EXPECT_EQ(e->drifting[5], (SWorldPos{77, -88}));
    EXPECT_EQ(e->battleFleet, 30);
    // The shell flies on, but nobody is credited with it: not ship 3, and
    // not ship 0, the player's flagship.
    EXPECT_EQ(shell->gun, CShell::kNoShooter);
    EXPECT_EQ(shell->GetShooter(), nullptr);
}

} // namespace
