#pragma once
// The player's fleet at sea for the tests of its losses, its days and its
// incidents: hero 0 of force 0 with a few force members, the fleet of
// ships made to order on the equator, and a host that records what is said
// and answers menus, questions and screens from a script.
#include "tests/support/Installed.h"
#include "tests/world/PeopleFixture.h"
#include "ui/GameState.h"
#include "world/CPlayerPerson.h"
#include "world/CWorld.h"
#include "world/CWorldMessagePersons.h"
#include "world/CWorldMiniGames.h"
#include "world/CWorldScreens.h"
#include "world/CWorldSea.h"
#include "world/math/Random.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace seatest {

constexpr int kPlayerForce = 0;
constexpr int kOtherForce = 5;
constexpr int kMembers[] = {20, 21, 22, 23, 24, 25};
constexpr int kOtherLeader = 40;
constexpr int kSupplyStore = 9;

// Records each line as "speaker>number:arguments"; menus and questions take
// their answers in order (then cancel and no), the screens, the rat hunt
// and the sea theirs (installed with the host).
class CSeaHost : public peopletest::CRecordingHost, public CWorldScreens, public CWorldMiniGames, public CWorldSea {
public:
    void ShowSpeakerMessage(const CPerson* speaker, const char* text) const override
    {
        said.push_back(std::to_string(speaker ? speaker->GetIndex() : -1) + ">" + text);
    }
    int AskSpeakerYesNo(const CPerson* speaker, const char* text) const override
    {
        asked.push_back(std::to_string(speaker ? speaker->GetIndex() : -1) + ">" + text);
        return Take(yes, 0);
    }
    int RunStringMenu(const char* const*, int count) const override
    {
        menus.push_back(count);
        return Take(choices, -1);
    }
    const char* GetPostName(int) const override { return nullptr; }
    int RunCrewView(int sailors, uint32_t layer) const override
    {
        crewViews.push_back(sailors * 1000 + int(layer));
        return crewView ? crewView() : 0;
    }
    int RunRatGame() const override
    {
        ++ratGames;
        return ratWon;
    }
    int IsFarFromLand() const override { return farFromLand; }

    // Whether some line said (or asked) starts with "number:".
    bool Said(int message) const
    {
        for (const std::string& s : said)
            if (s.find(">" + std::to_string(message) + ":") != std::string::npos)
                return true;
        return false;
    }

    mutable std::deque<int> choices, yes;
    std::function<int()> crewView;
    int ratWon = 0;
    int farFromLand = 0;
    mutable std::vector<std::string> said, asked;
    mutable std::vector<int> menus, crewViews;
    mutable int ratGames = 0;

private:
    testsupport::TInstalled<CWorldScreens> m_screens{&InstallWorldScreens, this};
    testsupport::TInstalled<CWorldMiniGames> m_games{&InstallWorldMiniGames, this};
    testsupport::TInstalled<CWorldSea> m_sea{&InstallWorldSea, this};
    static int Take(std::deque<int>& queue, int otherwise)
    {
        if (queue.empty())
            return otherwise;
        int v = queue.front();
        queue.pop_front();
        return v;
    }
};

class SeaTest : public ::testing::Test {
protected:
    // The speakers' names and the officers who speak for the posts.
    testsupport::TInstalled<CMessagePersons> m_persons{&InstallMessagePersons, &GetWorldMessagePersons()};
    void SetUp() override
    {
        data.persons[0].force = kPlayerForce;
        for (int p : kMembers)
            data.persons[p].force = kPlayerForce;
        data.persons[kOtherLeader].force = kOtherForce;
        data.forces[kPlayerForce].leader = 0;
        data.forces[kOtherForce].leader = kOtherLeader;
        data.forces[kOtherForce].homePort = 3;
        data.forces[kOtherForce].gold = 0;
        peopletest::NewGame(data, 0);
        GetWorld()->stepCount = 48 * 100;
        g_gameState = kGamePlaying;
        host.scene = 0;
        SeedRandom(20240601);
    }
    void TearDown() override
    {
        g_gameState = kGamePlaying;
        g_world.InitNewGame(SGameSeed{});
    }

    CFleet* Fleet(int f) { return GetFleetElement()->GetFleet(f); }
    CShip* Ship(int r) { return GetShipElement()->GetShip(r); }
    CPerson* Person(int p) { return GetPersonElement()->GetPerson(p); }
    CPlayerFleetData* Data() { return GetFleetElement()->GetPlayerFleetData(); }
    CForce* Force(int f) { return GetForceElement()->GetForce(f); }

    // Ship record r: a copy of built-in ship 100, full durability, 100 crew,
    // two supply stores with 100 water and 100 food.
    int MakeShip(int r)
    {
        CShip* s = Ship(r);
        s->InitFromShip(100, kNoTown);
        s->SetCabinKind(0, kSupplyStore);
        s->SetCabinKind(1, kSupplyStore);
        s->SetDurability(s->GetMaxDurability());
        s->SetCrew(100);
        s->SetWater(100);
        s->SetFood(100);
        return r;
    }
    // A fleet in use at sea on the equator under the commander, with ships
    // made to order in places 0, 1, ...
    CFleet* MakeFleet(int f, int commander, std::initializer_list<int> ships)
    {
        CFleet* fleet = Fleet(f);
        fleet->Form(commander, kNoTown);
        fleet->m_position = {20000, 10000};
        fleet->m_town = 3;
        int place = 0;
        for (int s : ships)
            fleet->AddShip(MakeShip(s), place++);
        fleet->PutToSea();
        return fleet;
    }
    // The player's fleet: ship 0 the flagship under the hero, then ships 1,
    // 2, ... under force members 20, 21, ...
    CFleet* MakePlayerFleet(int ships)
    {
        std::vector<int> records;
        CFleet* fleet = MakeFleet(0, 0, {});
        for (int i = 0; i < ships; ++i) {
            fleet->AddShip(MakeShip(i), i);
            Ship(i)->SetCaptain(i == 0 ? 0 : kMembers[i - 1]);
        }
        Data()->ClearCabins();
        Data()->SetDeparture(3);
        return fleet;
    }
    // The fleet left port `days` whole days ago.
    void SailDays(int days)
    {
        Data()->SetDeparture(3);
        GetWorld()->stepCount += uint32_t(days * kStepsPerDay);
    }
    // The person placed in a flagship cabin of the kind.
    void Place(int person, int cabin, int kind)
    {
        Ship(0)->SetCabinKind(cabin, kind);
        Data()->SetCabinPerson(cabin, person);
    }

    peopletest::CTestFixedData data;
    CSeaHost host;
};

// With the player's fleet of `Ships` ships made at the start.
template <int Ships>
class TSeaFleetTest : public SeaTest {
protected:
    void SetUp() override
    {
        SeaTest::SetUp();
        fleet = MakePlayerFleet(Ships);
    }

    CFleet* fleet = nullptr;
};

} // namespace seatest
