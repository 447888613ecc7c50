// Update words against the records of a new game of the sample world: every
// kind with what it changes, what the player is told, the days that pass
// step by step and stop with the game, and the words whose fields name no
// record or a value the record cannot hold, which change nothing.
#include "game/CTv4Game.h"
#include "tests/game/EventWorldFixture.h"
#include "tests/support/Installed.h"
#include "ui/Particle.h"
#include "world/CFleetElement.h"
#include "world/CForceElement.h"
#include "world/CItemElement.h"
#include "world/CPersonElement.h"
#include "world/CSchemeElement.h"
#include "world/CShipElement.h"
#include "world/CTownElement.h"
#include "world/CWorldData.h"

namespace {

using eventtest::EventWorldTest;

std::string Utf8(const char* cp949)
{
    return plat::Cp949ToUtf8(cp949);
}

// The name and the particle of a kind after it, as the messages join them.
std::string WithParticle(const char* cp949, int kind)
{
    return Utf8(cp949) + Utf8(GetParticle(cp949, kind));
}

class EventUpdateTest : public EventWorldTest {
protected:
    static CPerson* Person(int p) { return GetPersonElement()->GetPerson(p); }
    static CFleet* Fleet(int f) { return GetFleetElement()->GetFleet(f); }
    static CForce* Force(int f) { return GetForceElement()->GetForce(f); }
    static CTown* Town(int t) { return GetTownElement()->GetTown(t); }
    static CItem* Item(int i) { return GetItemElement()->GetItem(i); }
    static CPlayerFleetData* FleetData() { return GetFleetElement()->GetPlayerFleetData(); }

    // A second ship for the player's fleet, in place 1, captained by `captain`.
    static int GiveSecondShip(int captain)
    {
        CShip* ship = GetShipElement()->FindFreeShip();
        EXPECT_NE(ship, nullptr);
        ship->InitFromShip(105, kNoTown);
        ship->SetCaptain(captain);
        EXPECT_EQ(Fleet(0)->AddShip(ship->GetIndex(), 1), 1);
        return ship->GetIndex();
    }
    // A fleet of the player's force besides the hero's: fleet 63 under
    // `commander` in Lisbon with one ship of its own.
    static CFleet* FormOwnFleet(int commander)
    {
        Person(commander)->SetForce(CForceElement::GetPlayerForceIndex());
        CFleet* fleet = Fleet(63);
        fleet->Form(commander, 11);
        CShip* ship = GetShipElement()->FindFreeShip();
        ship->InitFromShip(110, kNoTown);
        fleet->AddShip(ship->GetIndex(), 0);
        return fleet;
    }
};

TEST_F(EventUpdateTest, FlagsItemsAndWhatThePlayerIsGiven)
{
    Apply("set 9");
    EXPECT_TRUE(g_eventFlags.Test(9));
    Apply("clear 9");
    EXPECT_FALSE(g_eventFlags.Test(9));

    Apply("place 40");
    EXPECT_EQ(Item(40)->IsPlaced(), 1);
    Apply("unplace 40");
    EXPECT_EQ(Item(40)->IsPlaced(), 0);

    Apply("give 41");
    EXPECT_EQ(Item(41)->IsHeldByPlayer(), 1);
    EXPECT_EQ(host.sounds, std::vector<int>{1});
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0], WithParticle(Item(41)->GetName(), kParticleObject) + " 손에 넣었다！");
    Apply("take 41");
    EXPECT_EQ(Item(41)->IsHeldByPlayer(), 0);
    EXPECT_EQ(Item(41)->GetOwner().kind, SItemOwner::kNobody);
    EXPECT_EQ(host.messages.size(), 1u); // silently

    Apply("town 11 item 42");
    EXPECT_EQ(Item(42)->GetHoldingTown(), 11);
}

TEST_F(EventUpdateTest, PersonsJoinIntoCabinsAndLeaveWhatTheyHeld)
{
    const int player = CForceElement::GetPlayerForceIndex();
    CPerson* mate = Person(8);
    mate->SetLifePoints(5);
    Apply("join 8 1"); // first mate: the flagship's cabin 15
    EXPECT_EQ(mate->GetForce(), player);
    EXPECT_EQ(mate->GetAcquaintance(), 2);
    EXPECT_EQ(FleetData()->GetCabinPerson(15), 8);
    EXPECT_EQ(mate->GetLifePoints(), mate->GetSkillBase(kSkillVitality, 0));
    EXPECT_EQ(host.sounds, std::vector<int>{48});
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0], WithParticle(mate->GetFullName(), kParticleSubject) + " 동료가 되었다！");

    // No cabin of a staff officer aboard, and no post: members all the same.
    Apply("join 9 2");
    Apply("join 10");
    EXPECT_EQ(Person(9)->GetForce(), player);
    EXPECT_EQ(FleetData()->FindCabinOfPerson(9), kNoFlagshipCabin);
    EXPECT_EQ(FleetData()->FindCabinOfPerson(10), kNoFlagshipCabin);

    // Leaving: the cabin first...
    Apply("leave 8");
    EXPECT_EQ(FleetData()->GetCabinPerson(15), kNoPerson);
    EXPECT_EQ(mate->GetForce(), kNoForce);
    // ...else the ship he captains, moored at the force's home port...
    const int ship = GiveSecondShip(9);
    Apply("leave 9");
    EXPECT_EQ(Fleet(0)->GetPlaceShipIndex(1), kNoShip);
    EXPECT_EQ(GetShipElement()->GetShip(ship)->GetCaptainIndex(), kNoPerson);
    EXPECT_EQ(GetShipElement()->GetShip(ship)->GetDockTown(), Force(player)->GetHomePort());
    EXPECT_EQ(Person(9)->GetForce(), kNoForce);
    // ...else the fleets he commands.
    CFleet* own = FormOwnFleet(10);
    Apply("leave 10");
    EXPECT_FALSE(own->IsInUse());
    EXPECT_EQ(own->GetCommanderIndex(), kNoPerson);
    // Holding none of them, he only leaves the force; leaving tells nothing.
    ASSERT_EQ(Person(18)->GetForce(), player);
    Apply("leave 18");
    EXPECT_EQ(Person(18)->GetForce(), kNoForce);
    EXPECT_EQ(host.messages.size(), 3u);
}

TEST_F(EventUpdateTest, ShipRecordsRebuiltFromBuiltInShips)
{
    CShipElement* ships = GetShipElement();
    Apply("rebuild 3 105 11");
    Apply("rebuild 2 110 20");
    EXPECT_EQ(ships->GetShip(3)->GetType(), ships->GetShip(105)->GetType());
    EXPECT_EQ(ships->GetShip(3)->GetDockTown(), 11);
    EXPECT_EQ(ships->GetCopiedFrom(3), 105);
    EXPECT_STREQ(ships->GetShip(3)->GetName(), SEventUpdateData::GetRebuiltShipName());
    EXPECT_STREQ(ships->GetShip(2)->GetName(), ships->GetShip(110)->GetName());
    EXPECT_EQ(Evaluate("origin 2 110"), 1);
}

TEST_F(EventUpdateTest, DaysPassThroughWorldStepsAndStopWithTheGame)
{
    // A day start runs the daily rules: a scheme that is due is carried out.
    GetWorld()->stepCount = 5 * kStepsPerDay - 1;
    CScheme* scheme = GetSchemeElement()->GetScheme(0);
    scheme->Set(kSchemeGoodwill, 4, 39, 9, 0, kNoTown, kNoForce);
    Apply("days 2");
    EXPECT_EQ(GetWorld()->GetStepCount(), 7u * kStepsPerDay - 1);
    EXPECT_EQ(g_calendar.count, GetWorld()->GetStepCount());
    EXPECT_FALSE(scheme->IsInUse());

    // A fleet at sea without ships is wiped out by the first step's loss
    // check, and the hero's ends the game: no step follows.
    const uint32_t before = GetWorld()->GetStepCount();
    Fleet(0)->PutToSea();
    Fleet(0)->LoseShip(0);
    Apply("days 3");
    EXPECT_EQ(g_gameState, kGameOver);
    EXPECT_EQ(GetWorld()->GetStepCount(), before + 1);
}

TEST_F(EventUpdateTest, PersonsAttributesItemsStateExperienceAndForce)
{
    CPerson* p = Person(8);
    p->ChangeAttribute(kStamina, 30 - p->GetAttribute(kStamina));
    Apply("person 8 stamina 250");
    EXPECT_EQ(p->GetAttribute(kStamina), 100);

    p->SetLifePoints(10);
    Apply("person 8 life 20");
    EXPECT_EQ(p->GetLifePoints(), 30);

    Apply("person 8 item 61");
    EXPECT_NE(p->FindEquipmentSlot(61), kNoEquipmentSlot);
    EXPECT_TRUE(host.messages.empty());
    Apply("person 0 item 62"); // the hero is told
    EXPECT_NE(Person(0)->FindEquipmentSlot(62), kNoEquipmentSlot);
    EXPECT_EQ(host.sounds, std::vector<int>{1});
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0], WithParticle(Person(0)->GetName(), kParticleSubject) + " " +
                                    WithParticle(Item(62)->GetName(), kParticleObject) + " 장비했다．");

    Apply("person 8 health 3");
    Apply("person 8 mood 5");
    EXPECT_EQ(p->GetHealth(), 3);
    EXPECT_EQ(p->GetMood(), 5);
    // No health or mood of those numbers: the record keeps its own.
    Apply("person 8 health 7");
    Apply("person 8 mood 6");
    EXPECT_EQ(p->GetHealth(), 3);
    EXPECT_EQ(p->GetMood(), 5);

    Apply("person 8 acquaintance 1");
    Apply("person 8 acquaintance 0"); // only ever raised
    EXPECT_EQ(p->GetAcquaintance(), 1);

    const uint32_t a = p->GetExperienceA(), b = p->GetExperienceB();
    Apply("person 8 experiencea 900");
    Apply("person 8 experienceb 200");
    EXPECT_EQ(p->GetExperienceA(), a + 900);
    EXPECT_EQ(p->GetExperienceB(), b + 200);
    for (int i = 0; i < 12; ++i)
        Apply("person 8 experiencea 25500");
    EXPECT_EQ(p->GetExperienceA(), kExperienceMax);

    // Between forces other than the player's the force is simply set; into
    // or out of the player's it is a joining or a leaving.
    Apply("person 8 force 9");
    EXPECT_EQ(p->GetForce(), 9);
    Apply("person 8 force 0");
    EXPECT_EQ(p->GetForce(), 0);
    EXPECT_EQ(host.sounds.back(), 48);
    Apply("person 8 force 9");
    EXPECT_EQ(p->GetForce(), kNoForce);
}

TEST_F(EventUpdateTest, ThePlayersFleetCargoStoresCrewAndHull)
{
    CShip* flagship = GetPlayerFlagship();
    CFleet* own = Fleet(0);
    for (int s = 0; s < 5; ++s)
        flagship->PutCargo(s, kNoGoods, 1, 0);
    const int holds = own->GetCargoCapacity();
    ASSERT_GT(holds, 0);
    Apply("playerfleet cargo 12 30");
    EXPECT_EQ(own->CountCargo(12), holds);
    EXPECT_EQ(flagship->GetCargo(0)->grade, 3);
    Apply("playerfleet cargo 12 -1");
    EXPECT_EQ(own->CountCargo(12), holds - 1);

    flagship->SetWater(0);
    flagship->SetFood(0);
    Apply("playerfleet provisions");
    EXPECT_EQ(flagship->GetWater() + flagship->GetFood(), own->GetProvisionCapacity());

    Apply("playerfleet crew -100");
    EXPECT_EQ(own->GetCrew(), 0);
    Apply("playerfleet crew 200");
    EXPECT_EQ(own->GetCrew(), own->GetMaxCrew());

    flagship->SetDurability(1);
    Apply("playerfleet repair 100");
    EXPECT_EQ(flagship->GetDurability(), flagship->GetMaxDurability());
}

TEST_F(EventUpdateTest, FleetsFatigueMissionsFlagsAndLosses)
{
    CFleet* nine = Fleet(9); // force 5's leader 40, in town 6
    nine->SetFatigue(10);
    Apply("fleet commander 40 fatigue 25");
    EXPECT_EQ(nine->GetFatigue(), 35);
    Apply("fleet leader 5 fatigue -100");
    EXPECT_EQ(nine->GetFatigue(), 0);

    Apply("fleet commander 40 mission 4 12");
    EXPECT_EQ(nine->GetMission(), kMissionPatrol);
    EXPECT_EQ(nine->GetMissionTarget(), 12);
    // A chase goes for the town of the player's fleet, whatever the word says.
    Apply("fleet commander 40 mission 0 55");
    EXPECT_EQ(nine->GetMission(), kMissionChase);
    EXPECT_EQ(nine->GetMissionTarget(), 11);
    // No mission 10, no town 97.
    Apply("fleet commander 40 mission 10 12");
    Apply("fleet commander 40 mission 4 97");
    EXPECT_EQ(nine->GetMission(), kMissionChase);
    EXPECT_EQ(nine->GetMissionTarget(), 11);

    Apply("fleet commander 40 flag 1 on");
    EXPECT_NE(nine->GetFlags() & CFleet::kKnown, 0);
    Apply("fleet commander 40 flag 1 off");
    EXPECT_EQ(nine->GetFlags() & CFleet::kKnown, 0);
    Apply("fleet commander 40 flag 0 on");
    EXPECT_FALSE(nine->IsInUse());
    Apply("fleet commander 40 flag 0 off"); // back in use, revived
    EXPECT_TRUE(nine->IsInUse());
    EXPECT_TRUE(nine->HasShips());

    // Fleet 10 (person 59, not his force's leader) wiped out.
    Apply("fleet commander 59 annihilate");
    EXPECT_FALSE(Fleet(10)->IsInUse());
    EXPECT_FALSE(Fleet(10)->HasShips());
}

TEST_F(EventUpdateTest, AShipReplacedByABuiltInShipOutsideTheOcean)
{
    // Scenes that only stand: the scene manager runs them and returns.
    struct SStandingScene : CScene {
        explicit SStandingScene(int kind) : kind(kind) {}
        int GetKind() const override { return kind; }
        void Run(int, int) override {}
        int kind;
    };
    struct SStandingScenes : CGameSea, CGameTown {
        CScene* MakeOceanScene() const override { return new SStandingScene(kSceneOcean); }
        CScene* MakeSeaAreaScene() const override { return new SStandingScene(kSceneSeaArea); }
        CScene* MakeTownScene() const override { return new SStandingScene(kSceneTown); }
        void DrawTownPicture(CSurfaceBase*, int, int, int, int) const override {}
    };
    const SStandingScenes scenes;
    testsupport::TInstalled<CGameSea> sea(&InstallGameSea, &scenes);
    testsupport::TInstalled<CGameTown> town(&InstallGameTown, &scenes);
    struct SDestroyScenes {
        ~SDestroyScenes() { g_game.DestroyScenes(); }
    } destroy;
    g_game.CreateScenes();
    CFleet* nine = Fleet(9);
    CFleet* own = FormOwnFleet(18);
    const int ownShip = own->GetPlaceShipIndex(0);

    // While the ocean scene runs nothing changes.
    g_game.SetCurrentDesc(SSceneDesc::Sailing(0));
    g_game.RunCurrentScene(0);
    ASSERT_EQ(g_game.GetRunningScene()->GetKind(), kSceneOcean);
    Apply("fleet commander 40 ship 0 120");
    EXPECT_EQ(nine->GetPlaceShipIndex(0), 164);

    g_game.SetCurrentDesc(SSceneDesc(11, kPlaceTownMap));
    g_game.RunCurrentScene(0);
    ASSERT_EQ(g_gameState, kGamePlaying);
    // A computer fleet sails the built-in ship itself.
    Apply("fleet commander 40 ship 0 120");
    EXPECT_EQ(nine->GetPlaceShipIndex(0), 120);
    EXPECT_EQ(nine->GetPlaceShipIndex(1), 100);
    // An empty place takes it too, and the places are packed.
    Apply("fleet commander 40 ship 4 121");
    EXPECT_EQ(nine->GetPlaceShipIndex(2), 121);
    EXPECT_EQ(nine->GetPlaceShipIndex(4), kNoShip);

    // The player's force gets a copy of its own, crewed to sail, and the old
    // ship's record is free again.
    Apply("fleet commander 18 ship 0 120");
    const int copy = own->GetPlaceShipIndex(0);
    ASSERT_LT(copy, 100);
    CShip* record = GetShipElement()->GetShip(copy);
    EXPECT_EQ(record->GetType(), GetShipElement()->GetShip(120)->GetType());
    EXPECT_EQ(record->GetCrew(), record->GetRequiredCrew());
    EXPECT_EQ(record->GetDockTown(), kNoTown);
    if (copy != ownShip) {
        EXPECT_FALSE(GetShipElement()->GetShip(ownShip)->IsInUse());
    }

    // The hero's own fleet keeps its ship.
    Apply("fleet commander 0 ship 0 120");
    EXPECT_EQ(Fleet(0)->GetPlaceShipIndex(0), 0);
}

TEST_F(EventUpdateTest, ForcesGoldDiplomacyPlansSharesAndRuin)
{
    CForce* five = Force(5);
    Apply("force 5 gold 40950000000"); // beyond 32 bits: held at the most
    EXPECT_EQ(five->GetGold(), kGoldMax);
    Apply("force 5 gold -40960000000");
    EXPECT_EQ(five->GetGold(), 0u);
    Apply("force 5 gold 1200");
    EXPECT_EQ(five->GetGold(), 1200u);

    Apply("force 5 overlord 9");
    EXPECT_EQ(five->GetOverlord(), 9);
    Apply("force 5 overlord 30");
    EXPECT_EQ(five->GetOverlord(), kNoForce);

    Apply("force 5 relation 6 war");
    EXPECT_EQ(five->GetRelation(6), kRelationAtWar);
    Apply("force 5 relation 6 5"); // no relation 5
    EXPECT_EQ(five->GetRelation(6), kRelationAtWar);
    Apply("force 0 relation 5 allied 6");
    EXPECT_EQ(five->GetRelation(0), kRelationAllied);
    EXPECT_EQ(five->GetAllianceTarget(), 6);
    Apply("force 0 relation 7 allied 30");
    EXPECT_EQ(Force(7)->GetAllianceTarget(), kNoForce);

    const int friendship = five->GetFriendship(7);
    Apply("force 5 friendship 7 -20");
    EXPECT_EQ(five->GetFriendship(7), std::max(0, friendship - 20));

    Apply("force 5 plan 2");
    Apply("force 5 target 6");
    EXPECT_EQ(five->GetAiPlan(), kPlanAttack);
    EXPECT_EQ(five->GetAiTarget(), 6);
    Apply("force 5 plan 3");
    Apply("force 5 target 25");
    EXPECT_EQ(five->GetAiPlan(), kPlanAttack);
    EXPECT_EQ(five->GetAiTarget(), 6);

    ASSERT_EQ(five->GetShare(0), 1600);
    Apply("force 5 share 0 -100");
    EXPECT_EQ(five->GetShare(0), 1500);
    Apply("force 5 share 6 40950");
    EXPECT_EQ(five->GetShare(6), kShareMax);

    Apply("force 5 ruin");
    EXPECT_FALSE(five->IsInUse());
    EXPECT_EQ(Person(40)->GetForce(), kNoForce);
    EXPECT_EQ(host.sounds.back(), 56);
    EXPECT_EQ(g_gameState, kGamePlaying);
}

TEST_F(EventUpdateTest, TownsSharesDemandsPlacesAndStatuses)
{
    CTown* lisbon = Town(11);
    Apply("town 11 share 5 10");
    EXPECT_EQ(lisbon->GetShare(5), 10);
    Apply("town 11 share 5 -10");
    EXPECT_EQ(lisbon->GetShare(5), 0);

    // Demands: the first empty pair, then the pair of the higher value.
    lisbon->ClearDemands();
    Apply("town 11 demand 30 50");
    Apply("town 11 demand 31 20");
    EXPECT_EQ(lisbon->GetDemandEntry(0)->goods, 30);
    EXPECT_EQ(lisbon->GetDemandEntry(1)->goods, 31);
    Apply("town 11 demand 32 5");
    EXPECT_EQ(lisbon->GetDemandEntry(0)->goods, 32);
    EXPECT_EQ(lisbon->GetDemandEntry(0)->value, 5);
    Apply("town 11 demand 33 9"); // 5 against 20: pair 1
    EXPECT_EQ(lisbon->GetDemandEntry(1)->goods, 33);
    Apply("town 11 demand 34 5"); // 9 is the higher: pair 1 again
    EXPECT_EQ(lisbon->GetDemandEntry(1)->goods, 34);
    Apply("town 11 demand 35 0"); // a tie of 5 and 5: pair 0
    EXPECT_EQ(lisbon->GetDemandEntry(0)->goods, 35);
    Apply("town 11 demand 36 0"); // 0 against 5: pair 1
    Apply("town 11 demand 37 0"); // both 0: pair 1
    EXPECT_EQ(lisbon->GetDemandEntry(0)->goods, 35);
    EXPECT_EQ(lisbon->GetDemandEntry(1)->goods, 37);
    Apply("town 11 nodemand 37");
    EXPECT_EQ(lisbon->GetDemandEntry(1)->goods, kNoGoods);

    Apply("town 11 facility 9 open");
    EXPECT_EQ(lisbon->HasPlace(kPlaceRuins), 1);
    Apply("town 11 facility 9 close");
    EXPECT_EQ(lisbon->HasPlace(kPlaceRuins), 0);
    Apply("town 11 inuse off");
    EXPECT_FALSE(lisbon->IsInUse());
    Apply("town 11 inuse on");
    EXPECT_TRUE(lisbon->IsInUse());

    // Statuses by town, culture, region or all, from one status or any.
    Apply("status any 2 town 11");
    EXPECT_EQ(lisbon->GetStatus(), kStatusFamine);
    EXPECT_EQ(lisbon->GetStatusAge(), 1);
    const int culture = lisbon->GetCultureIndex(), region = lisbon->GetRegion();
    Apply("status 12 1 culture " + std::to_string(culture));
    Apply("status 2 3 region " + std::to_string(region));
    int sameCulture = 0;
    for (int t = 0; t < kTownCount; ++t) {
        const CTown* town = Town(t);
        if (t == 11) {
            EXPECT_EQ(town->GetStatus(), kStatusBoom);
        } else if (town->GetCultureIndex() == culture) {
            ++sameCulture;
            EXPECT_EQ(town->GetStatus(), kStatusEpidemic) << t;
        }
    }
    EXPECT_GT(sameCulture, 0);
    Apply("status any 12 all");
    for (int t = 0; t < kTownCount; ++t)
        EXPECT_EQ(Town(t)->GetStatus(), kStatusNormal) << t;
}

TEST_F(EventUpdateTest, SchemesTakeTheEventSlotsFirst)
{
    CSchemeElement* schemes = GetSchemeElement();
    for (int i = 0; i < kSchemeCount; ++i)
        schemes->GetScheme(i)->Clear();
    const uint32_t now = GetWorld()->GetStepCount();
    Apply("scheme rumour 4 9 5 11");
    const CScheme* s = schemes->GetScheme(0);
    EXPECT_EQ(s->GetKind(), kSchemeRumour);
    EXPECT_EQ(s->GetForce(), 4);
    EXPECT_EQ(s->GetAgent(), 39);
    EXPECT_EQ(s->GetTarget(), 9);
    EXPECT_EQ(s->GetTown(), 11);
    EXPECT_EQ(s->GetThird(), kNoForce);
    EXPECT_EQ(s->GetDueStep(), now + 5 * kStepsPerDay);
    Apply("scheme agreement 4 9 3 12");
    EXPECT_EQ(schemes->GetScheme(1)->GetThird(), 12);
    EXPECT_EQ(schemes->GetScheme(1)->GetTown(), kNoTown);
    Apply("scheme goodwill 4 9 3 12"); // neither third force nor town
    EXPECT_EQ(schemes->GetScheme(2)->GetThird(), kNoForce);
    EXPECT_EQ(schemes->GetScheme(2)->GetTown(), kNoTown);
    Apply("scheme war 4 9 3");
    // The event slots taken, the next free one of all.
    schemes->GetScheme(4)->Set(kSchemeGoodwill, 1, 2, 3, 9, kNoTown, kNoForce);
    Apply("scheme ceasefire 4 9 3");
    EXPECT_EQ(schemes->GetScheme(5)->GetKind(), kSchemeCeasefire);
}

TEST_F(EventUpdateTest, CountersSetAddedAndHeldInRange)
{
    GetWorld()->stepCount = 40 * kStepsPerDay + 7;
    Apply("counter 0 + 5"); // never set: left alone
    EXPECT_EQ(g_event.GetCounter(0), CEventData::kCounterNotSet);
    Apply("counter 0 today");
    EXPECT_EQ(g_event.GetCounter(0), 40);
    SEventUpdateData{0xC0FFFFFFu}.Apply(); // today, whatever else the word holds
    EXPECT_EQ(g_event.GetCounter(0), 40);

    Apply("counter 1 = 10");
    EXPECT_EQ(g_event.GetCounter(1), 10);
    Apply("counter 1 - 20");
    EXPECT_EQ(g_event.GetCounter(1), 0);
    Apply("counter 1 = 65530");
    Apply("counter 1 + 100");
    EXPECT_EQ(g_event.GetCounter(1), 0xFFFE);
    Apply("counter 1 reset");
    EXPECT_EQ(g_event.GetCounter(1), 0);
}

TEST_F(EventUpdateTest, WordsNamingNoRecordChangeNothing)
{
    // The scene is none: fleet ship words may act.
    const char* const words[] = {
        "place 208", "place 255", "join 243", "leave 255", "give 208", "take 255",
        "rebuild 3 207 11", "rebuild 3 105 97", "days 0",
        "person 243 stamina 10", "person 255 force 9", "person 8 health 7", "person 8 mood 6",
        "person 8 item 208", "person 8 force 25", "0x60081005", // person what 16
        "playerfleet cargo 105 3", "0x75000000", // player's fleet what 5
        "fleet commander 38 annihilate", "fleet leader 25 annihilate", "fleet commander 243 fatigue 9",
        "fleet commander 40 mission 10 12", "fleet commander 40 mission 4 97", "fleet commander 40 mission 4 99",
        "fleet commander 40 flag 8 on", "fleet commander 40 ship 5 120", "fleet commander 40 ship 0 207",
        "0x8A280000", // fleet what 5
        "force 25 ruin", "force 255 gold 100", "force 5 relation 6 5", "force 5 relation 25 war",
        "force 5 friendship 25 10", "force 5 plan 3", "force 5 target 25", "force 5 share 7 100",
        "0x98050000", // force what 8
        "town 97 share 5 10", "town 11 share 25 10", "town 11 demand 105 10", "town 255 nodemand 3",
        "town 11 facility 12 open", "town 11 item 208", "0xA60B0000", // town what 6
        "status any 13 all", "status any 1 town 97", "status any 1 culture 21",
        "scheme 10 4 9 3", "scheme 15 4 9 3", "scheme rumour 25 9 3 11", "scheme rumour 4 25 3 11",
        "scheme rumour 4 9 3 99", "scheme agreement 4 9 3 27",
        "0xD0000000", "0xE1234567", "0xFFFFFFFF", // kinds 13-15
    };
    const std::vector<uint8_t> world = SavedWorld();
    for (const char* text : words) {
        Apply(text);
        EXPECT_EQ(SavedWorld(), world) << text;
        EXPECT_TRUE(g_eventFlags.IsEmpty()) << text;
        for (int n = 0; n < CEventData::kCounterCount; ++n)
            EXPECT_EQ(g_event.GetCounter(n), CEventData::kCounterNotSet) << text;
    }
    EXPECT_TRUE(host.messages.empty());
    EXPECT_TRUE(host.sounds.empty());
}

} // namespace
