// The scene descriptors, the first scene of a game and the change protocol
// of the scene manager: which events each request raises, what the events
// may rewrite, and the fleet's passage at the commit.
#include "game/CEvent.h"
#include "tests/game/NewGameFixture.h"
#include "game/CSceneManager.h"
#include "game/CTv4Game.h"
#include "tools/worlddata/BuiltInWorldData.h"
#include "ui/GameState.h"
#include "world/CFleetElement.h"
#include "world/CForceElement.h"
#include "world/CMobileShipElement.h"
#include "world/CPerson.h"
#include "world/CShipElement.h"
#include "world/CTownElement.h"
#include "world/CWorldData.h"

#include <gtest/gtest.h>
#include <functional>
#include <vector>

namespace {

SSceneDesc WithArgs(SSceneDesc d, int force, int commander, int creature)
{
    d.args[2] = force;
    d.args[3] = commander;
    d.args[4] = creature;
    return d;
}

class SceneManagerTest : public gametest::NewGameTest {
protected:
    void SetUp() override
    {
        NewGameTest::SetUp();
        fleet = GetFleetElement()->GetFleet(0);
    }
    // The game in `desc`, the previous scene the same.
    void Be(const SSceneDesc& desc)
    {
        g_game.SetCurrentDesc(desc);
        g_game.ChooseFirstScene(); // resets the second descriptor...
        g_game.SetCurrentDesc(desc);
        ASSERT_EQ(g_game.ChangeScene(desc), 0); // ...and makes the two alike
    }

    CFleet* fleet = nullptr;
};

TEST(SceneDescTest, EqualityComparesOnlyWhatTellsScenesApart)
{
    struct Case {
        SSceneDesc a, b;
        bool equal;
    };
    SSceneDesc flagged = SSceneDesc(5, 1);
    flagged.eventsRan = 1;
    const Case cases[] = {
        {SSceneDesc(), SSceneDesc(), true},
        {SSceneDesc(), SSceneDesc::SeaArea(0), false},
        {SSceneDesc::SeaArea(2), SSceneDesc::SeaArea(2), true},
        {SSceneDesc::SeaArea(2), SSceneDesc::SeaArea(3), false},
        {SSceneDesc(5, 1), SSceneDesc(5, 1), true},
        {SSceneDesc(5, 1), SSceneDesc(5, 13), false},
        {SSceneDesc(5, 1), SSceneDesc(6, 1), false},
        {SSceneDesc(5, 1), flagged, true},
        {SSceneDesc::Sailing(0), SSceneDesc::Sailing(0), true},
        {SSceneDesc::Sailing(0), SSceneDesc::Sailing(1), false},
        {SSceneDesc::Sailing(0), SSceneDesc::Battle(kNoFleet), false},
        {WithArgs(SSceneDesc::Battle(12), 3, 40, 7), WithArgs(SSceneDesc::Battle(12), 3, 41, 2), true},
        {WithArgs(SSceneDesc::Battle(12), 3, 40, 7), WithArgs(SSceneDesc::Battle(12), 4, 40, 7), false},
        {SSceneDesc::Battle(12), SSceneDesc::Battle(13), false},
        // A town and a sea area with the same numbers are still apart.
        {SSceneDesc(2, 0), SSceneDesc::SeaArea(2), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a.Equals(c.b), c.equal) << c.a.kind << "/" << c.a.args[0] << " vs " << c.b.kind;
        EXPECT_EQ(c.b.Equals(c.a), c.equal);
    }
}

TEST_F(SceneManagerTest, ABattleDescriptorTakesTheFleetsForceCommanderAndCreature)
{
    SSceneDesc none = SSceneDesc::Battle(kNoFleet);
    EXPECT_EQ(none.GetForce(), kNoForce);
    EXPECT_EQ(none.GetCommander(), kNoPerson);
    EXPECT_EQ(none.GetCreatureKind(), kNoCreature);

    CFleet* other = GetFleetElement()->GetFleet(12);
    SSceneDesc battle = SSceneDesc::Battle(12);
    EXPECT_EQ(battle.GetCommander(), other->GetCommanderIndex());
    EXPECT_EQ(battle.GetForce(), other->GetForceIndex());
    EXPECT_EQ(battle.GetCreatureKind(), kNoCreature);

    // The sea creature: its first ship's type tells the kind; a type that is
    // no creature's gives none rather than a kind outside their table.
    other->m_commander = kSeaCreaturePerson;
    other->GetShipPlace(0)->SetShip(30);
    CShip* ship = GetShipElement()->GetShip(30);
    struct Case {
        int type, kind;
    };
    // Ship 30 becomes a copy of a built-in ship of the type; type 40 is a
    // cleared record, which the rule's subtraction still maps into the table.
    auto makeOfType = [&](int type) {
        for (int source = kOwnShipCount; source < kShipCount; ++source) {
            const CShip* from = GetShipElement()->GetShip(source);
            if (from && from->GetType() == type) {
                ship->InitFromShip(source, kNoTown);
                return true;
            }
        }
        ship->Clear();
        return false;
    };
    for (Case c : {Case{34, 0}, Case{36, 2}, Case{10, 7}, Case{33, 7}, Case{kNoShipType, 6}}) {
        bool made = makeOfType(c.type);
        if (c.type != kNoShipType)
            ASSERT_TRUE(made) << "no built-in ship of type " << c.type;
        EXPECT_EQ(SSceneDesc::Battle(12).GetCreatureKind(), c.kind) << "type " << c.type;
        SEventRequest request;
        request.SetFleet(12, kTriggerContact);
        EXPECT_EQ(request.creatureKind, c.kind) << "type " << c.type;
    }
}

TEST_F(SceneManagerTest, TheFirstSceneFollowsWhereThePlayersFleetIs)
{
    CFleetElement* fleets = GetFleetElement();
    CMobileShipElement* battle = GetMobileShipElement();
    struct Case {
        const char* what;
        std::function<void()> set;
        SSceneDesc expected;
    };
    const Case cases[] = {
        {"in port", [&] { fleet->EnterTown(20); }, SSceneDesc(20, kPlaceTownMap)},
        {"at sea, not met",
         [&] {
             fleet->PutToSea();
             GetWorld()->currentArea = 3;
         },
         SSceneDesc::SeaArea(3)},
        {"sailing by hand",
         [&] { ASSERT_EQ(fleets->SetEncounterSlot(0, 0, SEncounterSlot::kPlayer), 1); }, SSceneDesc::Sailing(0)},
        {"sailing a route",
         [&] {
             ASSERT_EQ(fleets->SetEncounterSlot(0, 0, SEncounterSlot::kPlayer), 1);
             fleet->GetTownNavigator()->route = 33;
         },
         SSceneDesc::Sailing(1)},
        {"a battle with no opponent left",
         [&] {
             ASSERT_EQ(fleets->SetEncounterSlot(0, 0, SEncounterSlot::kPlayer), 1);
             battle->battleFleet = 12;
         },
         SSceneDesc::Battle(kNoFleet)},
        {"a battle",
         [&] {
             ASSERT_EQ(fleets->SetEncounterSlot(0, 0, SEncounterSlot::kPlayer), 1);
             ASSERT_EQ(fleets->SetEncounterSlot(2, 12, SEncounterSlot::kPlayerSide), 1);
             ASSERT_EQ(fleets->SetEncounterSlot(3, 14, SEncounterSlot::kOpponent), 1);
             battle->battleFleet = 14;
         },
         SSceneDesc::Battle(14)},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(g_game.StartNewGame(SGameSeed{0}), 1);
        fleet = fleets->GetFleet(0);
        c.set();
        g_game.ChooseFirstScene();
        EXPECT_TRUE(g_game.GetCurrentDesc().Equals(c.expected)) << c.what << ": kind " << g_game.GetCurrentDesc().kind;
        EXPECT_EQ(g_game.GetCurrentDesc().kind, c.expected.kind) << c.what;
        EXPECT_TRUE(g_game.GetSecondDesc().Equals(c.expected)) << c.what;
    }
}

TEST_F(SceneManagerTest, RequestsRaiseTheirEventsAndTakeWhatTheEventsLeave)
{
    fleet->EnterTown(20);
    const SSceneDesc battle12 = SSceneDesc::Battle(12);
    struct Case {
        const char* what;
        SSceneDesc current, requested;
        int outcome;
        int kind; // the event kind raised, 10 none
        int subject, second;
    };
    const Case cases[] = {
        {"town map", SSceneDesc(20, 1), SSceneDesc(20, 13), kNoOutcome, kTriggerTownMap, 20, 0},
        {"a facility", SSceneDesc(20, 13), SSceneDesc(20, 4), kNoOutcome, kTriggerFacility, 20, 4},
        {"contact", SSceneDesc::Sailing(0), battle12, kNoOutcome, kTriggerContact, 12, 0},
        {"a battle against nobody", SSceneDesc::Sailing(0), SSceneDesc::Battle(kNoFleet), kNoOutcome, kTriggerNone,
         0, 0},
        {"a battle's end", battle12, SSceneDesc::Sailing(0), 3, kTriggerBattleEnd, 12, 3},
        {"leaving a battle against nobody", SSceneDesc::Battle(kNoFleet), SSceneDesc::Sailing(0), 3, kTriggerNone, 0,
         0},
        {"sailing on", SSceneDesc::Sailing(0), SSceneDesc::Sailing(1), kNoOutcome, kTriggerNone, 0, 0},
        {"the sea area", SSceneDesc::SeaArea(1), SSceneDesc::SeaArea(2), kNoOutcome, kTriggerNone, 0, 0},
    };
    for (const Case& c : cases) {
        g_game.SetCurrentDesc(c.current);
        events.requests.clear();
        EXPECT_EQ(g_game.RequestScene(c.requested, c.outcome), 1) << c.what;
        EXPECT_TRUE(g_game.GetCurrentDesc().Equals(c.requested)) << c.what;
        if (c.kind == kTriggerNone) {
            EXPECT_TRUE(events.requests.empty()) << c.what;
            continue;
        }
        ASSERT_EQ(events.requests.size(), 1u) << c.what;
        const SEventRequest& r = events.requests[0];
        EXPECT_EQ(r.kind, c.kind) << c.what;
        EXPECT_EQ(r.subject, c.subject) << c.what;
        if (c.kind == kTriggerFacility || c.kind == kTriggerBattleEnd)
            EXPECT_EQ(r.second, c.second) << c.what;
        if (c.kind == kTriggerContact || c.kind == kTriggerBattleEnd) {
            EXPECT_EQ(r.commander, battle12.GetCommander()) << c.what;
            EXPECT_EQ(r.force, battle12.GetForce()) << c.what;
        }
    }
    // The events' descriptor becomes current, of whatever kind.
    g_game.SetCurrentDesc(SSceneDesc(20, 13));
    events.rewrite = [](const SEventRequest&, const SSceneDesc&) { return SSceneDesc::Sailing(0); };
    g_game.RequestScene(SSceneDesc(20, 1), kNoOutcome);
    EXPECT_EQ(g_game.GetCurrentDesc().kind, kSceneOcean);
    // Not playing: the events do not run.
    events.requests.clear();
    g_gameState = kGameTitle;
    EXPECT_EQ(g_game.RequestScene(SSceneDesc(20, 1), kNoOutcome), 0);
    EXPECT_TRUE(events.requests.empty());
    EXPECT_TRUE(g_game.GetCurrentDesc().Equals(SSceneDesc(20, 1)));
}

TEST_F(SceneManagerTest, AChangeOfKindWaitsForTheCommit)
{
    Be(SSceneDesc::Sailing(0));
    // The same kind goes on at once.
    EXPECT_EQ(g_game.ChangeScene(SSceneDesc::Battle(kNoFleet)), 0);
    EXPECT_TRUE(g_game.GetCurrentDesc().IsBattle());
    EXPECT_TRUE(events.requests.empty());
    // Arriving from the sea raises the arrival for the town and ends the
    // ocean scene; an event may send the fleet elsewhere.
    EXPECT_EQ(g_game.ChangeScene(SSceneDesc(20, 13)), 1);
    ASSERT_EQ(events.requests.size(), 1u);
    EXPECT_EQ(events.requests[0].kind, kTriggerArrival);
    EXPECT_EQ(events.requests[0].subject, 20);
    EXPECT_TRUE(g_game.GetSecondDesc().Equals(SSceneDesc(20, 13)));
    EXPECT_TRUE(g_game.GetCurrentDesc().IsBattle());
    events.rewrite = [](const SEventRequest&, const SSceneDesc&) { return SSceneDesc(21, 13); };
    EXPECT_EQ(g_game.ChangeScene(SSceneDesc(20, 13)), 1);
    EXPECT_EQ(g_game.GetSecondDesc().GetTown(), 21);
    // An event that keeps the fleet at sea: the ocean scene goes on.
    events.rewrite = [](const SEventRequest&, const SSceneDesc&) { return SSceneDesc::Sailing(1); };
    EXPECT_EQ(g_game.ChangeScene(SSceneDesc(20, 13)), 0);
    EXPECT_EQ(g_game.GetCurrentDesc().GetSailingMode(), 1);
    // From a town to the sea area raises nothing.
    events.rewrite = nullptr;
    events.requests.clear();
    Be(SSceneDesc(20, 1));
    EXPECT_EQ(g_game.ChangeScene(SSceneDesc::SeaArea(2)), 1);
    EXPECT_TRUE(events.requests.empty());
}

TEST_F(SceneManagerTest, TheCommitTakesTheFleetFromSceneToScene)
{
    CFleetElement* fleets = GetFleetElement();
    // A town some force shares, whose leader does not know the player yet.
    int town = -1;
    CPerson* leader = nullptr;
    for (int t = 0; t < kTownCount && !leader; ++t)
        for (int i = 0; i < kTownShareSlots && !leader; ++i)
            if (const STownShare* s = GetTownElement()->GetTown(t)->GetShareEntry(i))
                if (CForce* f = GetForceElement()->GetForce(s->force))
                    if (f->GetLeader() && f->GetLeader()->GetAcquaintance() <= 0 &&
                        f->GetLeaderIndex() != kPlayerPersonIndex) {
                        town = t;
                        leader = f->GetLeader();
                    }
    ASSERT_NE(leader, nullptr) << "no shared town in the sample world";

    // Ocean to town: out of the encounter, fatigue cut, wind calmed, into
    // port, the town visited and its shareholders' leaders met.
    fleet->PutToSea();
    ASSERT_EQ(fleets->SetEncounterSlot(0, 0, SEncounterSlot::kPlayer), 1);
    fleet->SetFatigue(55);
    fleets->GetPlayerFleetData()->SetIncident(kIncidentRain);
    GetWorld()->windDrift = 17;
    GetWorld()->gust = 1;
    GetTownElement()->GetTown(town)->SetVisited(0);
    Be(SSceneDesc::Sailing(0));
    ASSERT_EQ(g_game.ChangeScene(SSceneDesc(town, 13)), 1);
    g_game.CommitSceneChange();
    EXPECT_EQ(g_game.GetCurrentDesc().GetTown(), town);
    EXPECT_EQ(g_game.GetSecondDesc().kind, kSceneOcean);
    EXPECT_EQ(fleets->GetEncounterSlot(0)->fleet, kNoFleet);
    EXPECT_EQ(fleet->GetFatigue(), 44);
    EXPECT_EQ(GetWorld()->windDrift, kCalmWindDrift);
    EXPECT_EQ(GetWorld()->gust, 0);
    EXPECT_EQ(fleets->GetPlayerFleetData()->GetIncident(), kNoIncident);
    EXPECT_EQ(fleet->GetTown(), town);
    EXPECT_TRUE(GetTownElement()->GetTown(town)->IsVisited());
    EXPECT_EQ(GetWorld()->currentArea, GetTownElement()->GetTown(town)->GetRegion());
    EXPECT_EQ(leader->GetAcquaintance(), 1);

    // Town to ocean: to sea, into encounter place 0, the departure recorded.
    GetWorld()->stepCount = 4800;
    ASSERT_EQ(g_game.ChangeScene(SSceneDesc::Sailing(0)), 1);
    g_game.CommitSceneChange();
    EXPECT_EQ(fleet->GetTown(), kNoTown);
    EXPECT_EQ(fleets->GetEncounterSlot(0)->fleet, 0);
    EXPECT_EQ(fleets->GetPlayerFleetData()->GetDeparturePort(), town);
    EXPECT_EQ(fleets->GetPlayerFleetData()->GetDepartureTime(), 4800u);
    EXPECT_EQ(g_game.GetSecondDesc().GetTown(), town);

    // Sea area to town: into port, but the fatigue and the wind stay.
    fleets->ClearEncounterSlot(0);
    fleet->SetFatigue(50);
    GetWorld()->windDrift = 3;
    Be(SSceneDesc::SeaArea(1));
    ASSERT_EQ(g_game.ChangeScene(SSceneDesc(town, 13)), 1);
    g_game.CommitSceneChange();
    EXPECT_EQ(fleet->GetTown(), town);
    EXPECT_EQ(fleet->GetFatigue(), 50);
    EXPECT_EQ(GetWorld()->windDrift, 3);
    // Town to the sea area: to sea, no encounter.
    ASSERT_EQ(g_game.ChangeScene(SSceneDesc::SeaArea(1)), 1);
    g_game.CommitSceneChange();
    EXPECT_EQ(fleet->GetTown(), kNoTown);
    EXPECT_EQ(fleets->GetEncounterSlot(0)->fleet, kNoFleet);
    // Sea area to ocean: into the encounter.
    ASSERT_EQ(g_game.ChangeScene(SSceneDesc::Sailing(0)), 1);
    g_game.CommitSceneChange();
    EXPECT_EQ(fleets->GetEncounterSlot(0)->fleet, 0);
    EXPECT_EQ(g_game.GetCurrentDesc().kind, kSceneOcean);
}

TEST_F(SceneManagerTest, StartEventsThatChangeTheSceneLeadToTheSceneTheyAskFor)
{
    // A town raises its town map, the ocean the leaving of the town in the
    // fleet record, the sea area nothing.
    fleet->EnterTown(20);
    struct Case {
        SSceneDesc starting;
        int kind; // 10 none
    };
    for (const Case& c : {Case{SSceneDesc(20, 13), kTriggerTownMap}, Case{SSceneDesc::Sailing(0), kTriggerLeave},
                          Case{SSceneDesc::SeaArea(0), kTriggerNone}}) {
        events.requests.clear();
        Be(c.starting);
        EXPECT_EQ(g_game.RunSceneStartEvents(), 1) << c.starting.kind;
        ASSERT_EQ(events.requests.size(), c.kind == kTriggerNone ? 0u : 1u) << c.starting.kind;
        if (c.kind != kTriggerNone) {
            EXPECT_EQ(events.requests[0].kind, c.kind);
            EXPECT_EQ(events.requests[0].subject, 20);
        }
    }

    // A town-map event sends the fleet to sea at once: the town returns, and
    // the commit takes the fleet from the town to the ocean scene the event
    // asked for.
    Be(SSceneDesc(20, 13));
    events.rewrite = [](const SEventRequest&, const SSceneDesc&) { return SSceneDesc::Sailing(0); };
    EXPECT_EQ(g_game.RunSceneStartEvents(), 0);
    g_game.CommitSceneChange();
    EXPECT_EQ(g_game.GetCurrentDesc().kind, kSceneOcean);
    EXPECT_EQ(g_game.GetSecondDesc().kind, kSceneTown);
    EXPECT_EQ(fleet->GetTown(), kNoTown);
    EXPECT_EQ(GetFleetElement()->GetEncounterSlot(0)->fleet, 0);
    // The same kind with other arguments goes on with them.
    events.rewrite = [](const SEventRequest&, const SSceneDesc&) { return SSceneDesc::Sailing(1); };
    EXPECT_EQ(g_game.RunSceneStartEvents(), 1);
    EXPECT_EQ(g_game.GetCurrentDesc().GetSailingMode(), 1);
    // Not playing: the scene must return.
    events.rewrite = nullptr;
    g_gameState = kGameTitle;
    EXPECT_EQ(g_game.RunSceneStartEvents(), 0);
}

} // namespace
