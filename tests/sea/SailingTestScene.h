#pragma once
// The ocean scene as the sailing rules see it, for their tests: it keeps
// the course, the flags and what the rules showed, holds a map grid made
// to order (all sea unless a test lays land) and turns the flagship by the
// panel's own turning rule. A new game of the sample world is set up
// with its flagship at sea.
#include "sea/CSailingScene.h"
#include "sea/CShipStateSprite.h"
#include "tests/support/Installed.h"
#include "tests/world/SampleWorld.h"
#include "tests/world/SeaFixture.h"
#include "ui/GameState.h"
#include "world/CFleet.h"
#include "world/CFleetElement.h"
#include "world/CMobileShipElement.h"
#include "world/COceanMapData.h"
#include "world/CShipElement.h"
#include "world/CWorld.h"
#include "world/CWorldMessagePersons.h"
#include "world/Hero.h"
#include "world/SGameSeed.h"
#include "world/math/Random.h"
#include "world/tables/ShipTables.h"
#include "game/CTv4Game.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace sailtest {

// Tile numbers of the three classes.
constexpr uint16_t kSea = 0;
constexpr uint16_t kCoast = 2 << 4;
constexpr uint16_t kLand = 14 << 4;

// Whether a recorded line ("speaker>number:arguments") is one of the
// numbers of a table.
inline bool FromTable(const std::string& line, std::initializer_list<int> table)
{
    for (int n : table)
        if (n >= 0 && line.find(">" + std::to_string(n) + ":") != std::string::npos)
            return true;
    return false;
}

class CTestGrid : public COceanMapData {
public:
    CTestGrid() { ResetCells(); }
    void Set(int column, int row, uint16_t cell) { GetCells()[size_t(row) * kMapColumns + size_t(column)] = cell; }
};

class CTestSailingScene : public CSailingScene {
public:
    void ShowShipInfo(CMobileShip*) override {}
    void SetTargetHeading(SAngle heading) override { target = heading; }
    int GetAskedTown() const override { return askedTown; }
    void SetAskedTown(int town) override { askedTown = town; }
    int GetAskedVillage() const override { return askedVillage; }
    void SetAskedVillage(int village) override { askedVillage = village; }
    SAngle GetTargetHeading() const override { return target; }
    int GetSceneFlags() const override { return flags; }
    void SetSceneFlags(int f) override { flags = f; }
    int SteerFlagship(SAngle course) override { return compass.SteerTowards(course); }
    void ShowSpeed(int s) override { speed = s; }
    void ScrollSky(int fineWest) override { sky += fineWest; }
    void RedrawMap() override { ++redraws; }
    void SetWake(int ship, const POINT* step) override
    {
        wakeShip = ship;
        wake = step ? *step : POINT{0, 0};
        hasWake = step != nullptr;
    }
    const COceanMapData& GetMapGrid() const override { return grid; }
    void StartBattle(int fleet) override { battles.push_back(fleet); }
    void ReturnToSailing() override { ++returns; }

    CTestGrid grid;
    CShipStateSprite compass;
    SAngle target;
    int flags = 0;
    int askedTown = kNoTown;
    int askedVillage = kNoVillage;
    int speed = -1;
    int sky = 0;
    int redraws = 0;
    int wakeShip = -1;
    POINT wake{0, 0};
    bool hasWake = false;
    std::vector<int> battles;
    int returns = 0;
};

// A new game sailing by hand: the hero's fleet at sea with its flagship
// as mobile ship 0, its speakers named, the world host recording.
class SailingTest : public ::testing::Test {
public:
    void SetUp() override
    {
        for (int r = 0; r < kShipCount; ++r)
            m_records.push_back(SavedRecord(r));
        sampletest::NewSampleGame(0);
        SeedRandom(20261228);
        g_game.SetCurrentDesc(SSceneDesc::Sailing(0));
        fleet = GetFleetElement()->GetFleet(GetHero());
        ASSERT_NE(fleet, nullptr);
        fleet->PutToSea();
        // The stock ship of the built-in records as the flagship when the
        // data set gives the fleet none.
        if (fleet->GetShipPlace(0)->IsEmpty())
            fleet->AddShip(kNamedShipFirst, 0);
        fleet->SetupMobileShips(0);
        flagship = fleet->GetShipPlace(0)->GetMobileShip();
        ASSERT_NE(flagship, nullptr);
        PlaceFleet(SWorldPos{20008, 10008});
    }
    void TearDown() override
    {
        fleet->ReleaseMobileShips();
        g_game.SetCurrentDesc(SSceneDesc());
        // The plain new game the other sea tests start from, no mobile
        // ship keeping a number of this test's.
        g_world.InitNewGame(SGameSeed{});
        for (int r = 0; r < kShipCount; ++r) {
            CShip* ship = GetShipElement()->GetShip(r);
            ship->SetCrew(m_records[size_t(r)].crew);
            ship->SetDurability(m_records[size_t(r)].durability);
            ship->SetWater(m_records[size_t(r)].water);
            ship->SetFood(m_records[size_t(r)].food);
        }
        for (int i = 0; i < kMobileShipCount; ++i) {
            CMobileShip* ship = GetMobileShipElement()->GetShip(i);
            ship->x = ship->y = 0;
            ship->heading = SAngle(0);
            ship->durability = ship->crew = 0;
            ship->state = ship->secondState = 0;
        }
        g_gameState = kGamePlaying;
    }
    // The fleet and its flagship at a point in map units.
    void PlaceFleet(const SWorldPos& at)
    {
        fleet->m_position = at;
        flagship->x = at.x * kFineScale;
        flagship->y = at.y * kFineScale;
    }

    // What a ship record holds that the plain new game does not set again
    // for the built-in ships, put back for the tests that follow.
    struct SRecordState {
        int crew, durability, water, food;
    };
    static SRecordState SavedRecord(int r)
    {
        const CShip* ship = GetShipElement()->GetShip(r);
        return {ship->GetCrew(), ship->GetDurability(), ship->GetWater(), ship->GetFood()};
    }
    std::vector<SRecordState> m_records;
    testsupport::TInstalled<CMessagePersons> m_persons{&InstallMessagePersons, &GetWorldMessagePersons()};
    seatest::CSeaHost host;
    CTestSailingScene scene;
    CFleet* fleet = nullptr;
    CMobileShip* flagship = nullptr;
};

} // namespace sailtest
