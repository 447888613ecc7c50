// Fleets: names and standing, ship places, the two cargo models, the
// lookups with their none-results, set-up and tear-down; the player's fleet
// data with posts, speakers, person lists, layouts and days at sea; the
// encounter places; the fleet element's save, byte for byte.
#include "engine/Cp949.h"
#include "tests/world/PeopleFixture.h"
#include "world/CFleetElement.h"
#include "world/CForceElement.h"
#include "world/CMobileShipElement.h"
#include "world/CPersonElement.h"
#include "world/CShipElement.h"
#include "world/CWorld.h"
#include "world/CWorldData.h"
#include "world/SCabinKind.h"
#include "world/ShipReference.h"

#include <gtest/gtest.h>
#include <cstring>
#include <string>

namespace {

using peopletest::CTestFixedData;

constexpr int kPlayerForce = 0; // hero 0's
constexpr int kOtherForce = 5;
constexpr int kThirdForce = 6;
constexpr int kSailor = 167;
constexpr int kCargoHold = 10;

// Hero 0's force, two other forces with leaders; fleets all empty.
class FleetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        data.persons[0].force = kPlayerForce;
        for (int p : {20, 21, 22, 27, 30, 31, 50})
            data.persons[p].force = kPlayerForce;
        data.persons[40].force = kOtherForce;
        data.persons[41].force = kOtherForce;
        data.persons[45].force = kThirdForce;
        data.persons[41].personType = 2;
        data.forces[kPlayerForce].leader = 0;
        data.forces[kOtherForce].leader = 40;
        data.forces[kThirdForce].leader = 45;
        peopletest::NewGame(data, 0);
        GetWorld()->stepCount = 1000;
    }
    void TearDown() override { g_world.InitNewGame(SGameSeed{}); }

    CFleet* Fleet(int f) { return GetFleetElement()->GetFleet(f); }
    CPlayerFleetData* Data() { return GetFleetElement()->GetPlayerFleetData(); }
    // Ship record r, a copy of built-in ship 100, with `holds` cargo holds
    // first and no other cabin.
    int MakeShip(int r, int holds)
    {
        CShip* s = GetShipElement()->GetShip(r);
        s->InitFromShip(100, kNoTown);
        for (int c = 0; c < kShipCabinCount; ++c)
            s->SetCabinKind(c, c < holds ? kCargoHold : kNoCabin);
        return r;
    }
    // A fleet in use under the commander with the ships in places 0, 1, ...
    CFleet* MakeFleet(int f, int commander, std::initializer_list<int> ships)
    {
        CFleet* fleet = Fleet(f);
        fleet->Form(commander, kNoTown);
        int place = 0;
        for (int s : ships)
            fleet->AddShip(s, place++);
        return fleet;
    }

    // The hero's flagship: masts 0-2, first mate 3, staff officer 4, doctor
    // 5, cook 6, two private rooms 7 and 8 (anyone), the captain's cabin 14.
    void MakeFlagship()
    {
        MakeShip(0, 0);
        CShip* s = GetShipElement()->GetShip(0);
        const int kinds[][2] = {{0, 0}, {1, 0}, {2, 0}, {3, 6}, {4, 19}, {5, 14}, {6, 15}, {7, 12}, {8, 12}, {14, 5}};
        for (const auto& k : kinds)
            s->SetCabinKind(k[0], k[1]);
        Fleet(0)->m_commander = 0;
        Fleet(0)->m_flags = 0;
        Fleet(0)->AddShip(0, 0);
    }

    CTestFixedData data;
};

// ---- names, standing, lookups

TEST_F(FleetTest, NamesFollowTheForceTheCommanderAndTheRank)
{
    MakeFleet(10, 41, {});
    MakeFleet(12, 40, {});
    MakeFleet(11, 45, {}); // another force's fleet between them does not count
    MakeFleet(20, 20, {});
    MakeFleet(21, 60, {}); // person 60 serves nobody
    MakeFleet(22, kNoPerson, {});
    auto name = [&](int f) { return std::string(Fleet(f)->GetName()); };
    const std::string force = GetForceElement()->GetForce(kOtherForce)->GetName();
    EXPECT_EQ(name(12), force + " " + Cp949("제２함대"));
    EXPECT_EQ(name(10), force + " " + Cp949("제１함대"));
    EXPECT_EQ(name(20), std::string(GetPersonElement()->GetPerson(20)->GetFirstName()) + Cp949("함대"));
    EXPECT_EQ(name(21), std::string(Cp949("해적 ")) + GetPersonElement()->GetPerson(60)->GetFamilyName());
    EXPECT_EQ(name(22), Cp949("소속 불명함대"));
    // A fleet out of use is not counted either.
    Fleet(10)->Disband(kNoTown);
    EXPECT_EQ(name(12), force + " " + Cp949("제１함대"));
    EXPECT_STREQ(Fleet(12)->GetMissionName(), Cp949("불명")); // newly formed
    Fleet(12)->SetMission(kMissionWander, 3);
    EXPECT_STREQ(Fleet(12)->GetMissionName(), Cp949("배회"));
}

TEST_F(FleetTest, RelationToThePlayerIsTestedInItsOrder)
{
    CForceElement* forces = GetForceElement();
    MakeFleet(0, 0, {});
    MakeFleet(10, 20, {});
    MakeFleet(11, 40, {});
    MakeFleet(12, 45, {});
    MakeFleet(13, 60, {});
    EXPECT_EQ(Fleet(0)->GetRelationToPlayer(), kFleetOwn);
    EXPECT_EQ(Fleet(10)->GetRelationToPlayer(), kFleetOfPlayerForce);
    EXPECT_EQ(Fleet(11)->GetRelationToPlayer(), kFleetNeutral);
    EXPECT_EQ(Fleet(13)->GetRelationToPlayer(), kFleetWithoutForce);
    forces->GetForce(kOtherForce)->SetRelation(kPlayerForce, kRelationAtWar, kNoForce);
    forces->GetForce(kThirdForce)->SetRelation(kPlayerForce, kRelationAllied, kNoForce);
    EXPECT_EQ(Fleet(11)->GetRelationToPlayer(), kFleetAtWar);
    EXPECT_EQ(Fleet(12)->GetRelationToPlayer(), kFleetAllied);
    // A vassal at war is still a vassal; the overlord comes next.
    forces->GetForce(kOtherForce)->SetOverlord(kPlayerForce);
    EXPECT_EQ(Fleet(11)->GetRelationToPlayer(), kFleetVassal);
    forces->GetForce(kPlayerForce)->SetOverlord(kThirdForce);
    EXPECT_EQ(Fleet(12)->GetRelationToPlayer(), kFleetOverlord);
}

TEST_F(FleetTest, LookupsAnswerNoneWhenNothingFits)
{
    CFleetElement* e = GetFleetElement();
    EXPECT_EQ(e->FindFreeProxyFleet(), 63);
    for (int f = 63; f <= 67; ++f)
        MakeFleet(f, 30, {});
    EXPECT_EQ(e->FindFreeProxyFleet(), 68);
    // Fleet 68 under a hired commander is not free, even out of use.
    Fleet(68)->m_commander = 50;
    EXPECT_EQ(e->FindFreeProxyFleet(), kNoFleet);
    Fleet(68)->m_commander = 38;
    EXPECT_EQ(e->FindFreeProxyFleet(), 68);

    EXPECT_EQ(e->FindFleetByCommander(kNoPerson), kNoFleet);
    EXPECT_EQ(e->FindFleetByCommander(99), kNoFleet);
    EXPECT_EQ(e->FindFleetInUseByCommander(99), kNoFleet);
    MakeFleet(30, 99, {})->Disband(kNoTown);
    Fleet(30)->m_commander = 99; // a wiped-out fleet keeps its commander
    EXPECT_EQ(e->FindFleetByCommander(99), 30);
    EXPECT_EQ(e->FindFleetInUseByCommander(99), kNoFleet);

    int list[kFleetCount];
    EXPECT_EQ(e->ListFleetsOfForce(kOtherForce, list), 0);
    EXPECT_EQ(e->ListFleetsOfForce(kNoForce, list), 0);
    EXPECT_EQ(e->CountFleetsOfForce(kPlayerForce), 5);
    EXPECT_EQ(Fleet(30)->GetNumberInForce(), -1);
    EXPECT_EQ(Fleet(30)->GetProxyReport(), nullptr);
    EXPECT_EQ(Fleet(63)->GetProxyReport(), e->GetProxyFleetReport(0));
}

TEST_F(FleetTest, FormingMakesTheLeaderKnownAndClearsTheReport)
{
    CPerson* leader = GetPersonElement()->GetPerson(40);
    ASSERT_EQ(leader->GetAcquaintance(), 0);
    SProxyFleetReport* report = GetFleetElement()->GetProxyFleetReport(2);
    report->sales = 500;
    report->expenses = 100;
    report->CloseMonth();
    EXPECT_EQ(report->lastSales, 500);
    EXPECT_EQ(report->GetLastResult(), 400);
    EXPECT_EQ(report->sales, 0);
    MakeFleet(65, 41, {});
    EXPECT_EQ(report->lastSales, 0);
    EXPECT_TRUE(Fleet(65)->IsInUse());
    EXPECT_TRUE(Fleet(65)->GetFlags() & CFleet::kKnown);
    EXPECT_EQ(Fleet(65)->GetMission(), kMissionNewlyFormed);
    EXPECT_EQ(leader->GetAcquaintance(), 1);
    GetFleetElement()->ForgetAllFleets();
    EXPECT_FALSE(Fleet(65)->GetFlags() & CFleet::kKnown);
}

// ---- ship places

TEST_F(FleetTest, PlacesFillPackAndEmpty)
{
    CFleet* f = MakeFleet(10, 41, {});
    EXPECT_EQ(f->AddShip(MakeShip(8, 0), 6), 1);
    EXPECT_EQ(f->GetPlaceShipIndex(0), 8);
    EXPECT_EQ(f->AddShip(MakeShip(9, 0), 0), 0); // taken
    // (empty, A, empty, B, empty) packs to (A, B, ...).
    f->RemoveShip(0, 7);
    EXPECT_EQ(GetShipElement()->GetShip(8)->GetDockTown(), 7);
    f->AddShip(9, 1);
    f->AddShip(150, 3);
    EXPECT_EQ(f->FindFreePlace(), 0);
    EXPECT_EQ(f->FindLastShipPlace(), 3);
    EXPECT_EQ(f->PackShips(), 2);
    EXPECT_EQ(f->GetPlaceShipIndex(0), 9);
    EXPECT_EQ(f->GetPlaceShipIndex(1), 150);
    EXPECT_EQ(f->GetPlaceShipIndex(2), kNoShip);
    for (int s : {10, 11, 12})
        f->AddShip(MakeShip(s, 0), 6);
    EXPECT_EQ(f->AddShip(13, 6), 0); // full: nothing changes
    EXPECT_EQ(f->FindFreePlace(), 6);
    // Losing a ship frees a ship record, never a built-in ship.
    f->LoseShip(0);
    f->LoseShip(1);
    EXPECT_FALSE(GetShipElement()->GetShip(9)->IsInUse());
    EXPECT_TRUE(GetShipElement()->GetShip(150)->IsInUse());
    EXPECT_GT(f->SellShip(2), 0);
    EXPECT_EQ(f->SellShip(2), 0);
    // Disbanding at sea moors at the given town.
    f->PutToSea();
    f->Disband(4);
    EXPECT_EQ(GetShipElement()->GetShip(11)->GetDockTown(), 4);
    EXPECT_FALSE(f->IsInUse());
    EXPECT_EQ(f->GetCommanderIndex(), kNoPerson);
    // The event fleet: one built-in ship, in use.
    EXPECT_EQ(Fleet(62)->SetEventShip(2), 0);
    EXPECT_EQ(Fleet(62)->GetPlaceShipIndex(0), 204);
    EXPECT_EQ(Fleet(62)->SetEventShip(0), 1);
    Fleet(62)->SetEventShip(5); // no ship 207
    EXPECT_FALSE(Fleet(62)->HasShips());
}

// ---- cargo

TEST_F(FleetTest, ComputerFleetsKeepOneSummaryLoad)
{
    CFleet* f = MakeFleet(10, 41, {MakeShip(8, 3)});
    SCargoEntry list[60];
    f->m_cargo.goods = kNoGoods;
    f->m_loadCount = 4;
    EXPECT_EQ(f->ListCargo(list), 0);
    f->LoadCargo(12, 3, 700, 4);
    EXPECT_EQ(f->ListCargo(list), 4);
    EXPECT_EQ(list[3].price, 700);
    EXPECT_EQ(f->CountCargo(12), 4);
    EXPECT_EQ(f->CountCargo(13), 0);
    f->LoadCargo(12, 3, 700, 200); // no list grows beyond five ships' slots
    EXPECT_EQ(f->ListCargo(list), kMaxFleetLoads);
    // Removing more than it holds empties the hold, never wraps.
    struct Case {
        int loads;
        int change; // ChangeCargo of goods 12, or RemoveLoads of -change
        bool remove;
        int left;
        int goods;
    };
    const Case cases[] = {
        {2, -3, false, 0, kNoGoods}, {5, -3, false, 2, 12}, {2, -2, false, 0, kNoGoods},
        {2, 30, false, 25, 12},      {2, -3, true, 0, kNoGoods}, {5, -3, true, 2, 12},
    };
    for (const Case& c : cases) {
        f->LoadCargo(12, 2, 0, c.loads);
        if (c.remove)
            f->RemoveLoads(-c.change);
        else
            f->ChangeCargo(12, 2, c.change);
        EXPECT_EQ(f->GetLoadCount(), c.left) << c.loads << " " << c.change;
        EXPECT_EQ(f->GetSummaryCargo().goods, c.goods) << c.loads << " " << c.change;
    }
    f->LoadCargo(12, 2, 0, 3);
    f->ChangeCargo(13, 2, -1); // other goods: nothing
    EXPECT_EQ(f->GetLoadCount(), 3);
    f->ClearCargo();
    EXPECT_EQ(f->GetSummaryCargo().goods, kNoGoods);
    EXPECT_EQ(f->GetLoadCount(), 3); // the count is left
}

TEST_F(FleetTest, PlayerForceFleetsKeepCargoInTheirHolds)
{
    // Three holds and seven (five usable: a ship has five slots).
    CFleet* f = MakeFleet(10, 20, {MakeShip(8, 3), MakeShip(9, 7)});
    CShip* a = GetShipElement()->GetShip(8);
    CShip* b = GetShipElement()->GetShip(9);
    EXPECT_EQ(f->GetCargoCapacity(), 8);
    f->LoadCargo(40, 1, 90, 2);
    EXPECT_EQ(f->CountCargo(40), 2);
    EXPECT_EQ(f->GetSummaryCargo().goods, kNoGoods); // the summary is not used
    // 30 loads asked: only the six free holds take new loads, and the two
    // loads already carried stay.
    f->ChangeCargo(41, 2, 30);
    EXPECT_EQ(f->CountCargo(41), 6);
    EXPECT_EQ(f->CountCargo(40), 2);
    SCargoEntry list[60];
    ASSERT_EQ(f->ListCargo(list), 8);
    // Written back from the list's end: the old loads land last.
    EXPECT_EQ(a->GetCargo(0)->goods, 41);
    EXPECT_EQ(b->GetCargo(4)->goods, 40);
    EXPECT_EQ(b->GetCargo(4)->price, 90);
    // Full: nothing is pushed out, and the order turns round again.
    f->ChangeCargo(41, 2, 5);
    EXPECT_EQ(f->CountCargo(40), 2);
    EXPECT_EQ(f->CountCargo(41), 6);
    EXPECT_EQ(a->GetCargo(0)->goods, 40);
    // Removing goes by ships in place order: a's one load, then three of b's.
    f->ChangeCargo(41, 2, -4);
    EXPECT_EQ(f->CountCargo(41), 2);
    EXPECT_EQ(a->CountCargo(), 2);
    EXPECT_EQ(b->CountCargo(), 2);
    f->RemoveLoads(7); // a's five slots, empty ones counting too, and b's first two
    EXPECT_EQ(a->CountCargo(), 0);
    EXPECT_EQ(b->GetCargo(3)->goods, 41);
    EXPECT_EQ(b->GetCargo(4)->goods, 41);
    f->ClearCargo();
    EXPECT_EQ(f->ListCargo(list), 0);
}

// ---- save

TEST_F(FleetTest, TheFleetElementSavesEveryFieldByteForByte)
{
    CFleetElement* e = GetFleetElement();
    CFleet* f = MakeFleet(7, 41, {MakeShip(8, 2), 150});
    f->m_position = {39997, 19999};
    f->m_fatigue = 77;
    f->SetMission(kMissionPiracy, 96);
    f->LoadCargo(104, 4, 65535, 9);
    f->GetShipPlace(1)->SetMobileShip(19);
    f->GetTownNavigator()->route = 199;
    Data()->SetCabinPerson(3, 30);
    Data()->SetIncident(25);
    Data()->SetFlag(CPlayerFleetData::kFlagInBattle, 1);
    Data()->SetSailAngle(SAngle(200));
    Data()->StoreLayout(kLayoutNormal);
    Data()->StampLayoutTime();
    e->GetProxyFleetReport(5)->investments = -2;
    e->GetEncounterSlot(3)->SetFleet(7);
    e->GetEncounterSlot(3)->side = SEncounterSlot::kOpponentSide;

    datakit::Bytes fleet = peopletest::RoundTrip([&](CSaveDataFile& s) { f->Save(s); },
                                                 [&](CSaveDataFile& s) { Fleet(8)->Load(s); });
    ASSERT_EQ(fleet.size(), size_t(CFleet::kSavedBytes + 35));
    const datakit::Bytes head = {41, 8, kNoMobileShip, 150, 19, kNoShip, kNoMobileShip, kNoShip, kNoMobileShip,
                                 kNoShip, kNoMobileShip, 0x3D, 0x9C, 0, 0, 0x1F, 0x4E, 0, 0, kNoTown, 77, 9, 96,
                                 104, 4, 0xFF, 0xFF, 9, CFleet::kKnown, 199};
    EXPECT_EQ(datakit::Bytes(fleet.begin(), fleet.begin() + 30), head);
    datakit::Bytes record = peopletest::RoundTrip([&](CSaveDataFile& s) { Data()->Save(s); },
                                                [&](CSaveDataFile& s) { Data()->Load(s); });
    EXPECT_EQ(record.size(), size_t(CPlayerFleetData::kSavedBytes));

    // The element's own operations: the world answers new game and load as
    // a whole.
    datakit::Bytes saved = peopletest::RoundTrip([&](CSaveDataFile& s) { EXPECT_EQ(e->CFleetElement::Save(s), 1); },
                                                 [&](CSaveDataFile& s) {
                                                     e->CFleetElement::InitNewGame(SGameSeed{});
                                                     EXPECT_EQ(e->CFleetElement::Load(s), 1);
                                                 });
    ASSERT_EQ(saved.size(), size_t(69 * 64 + 295 + 6 * 24 + 4 * 4));
    // Fleets, player data, reports, then the encounter places.
    EXPECT_EQ(saved[saved.size() - 4], 7);
    EXPECT_EQ(saved[saved.size() - 3], SEncounterSlot::kOpponentSide);
    EXPECT_EQ(saved[saved.size() - 4 * 4 - 4], 0xFE); // the last report's investments, -2
    CSaveDataFile again;
    again.BeginFields(CSaveDataFile::kWriting, 0);
    e->CFleetElement::Save(again);
    EXPECT_EQ(again.GetBody(), saved);
    EXPECT_EQ(Data()->GetCabinPerson(3), 30);
    EXPECT_EQ(Data()->GetIncident(), 25);
    EXPECT_EQ(Data()->GetIncidentTime(), 1000u);
    EXPECT_EQ(Data()->GetLayoutTime(), 1000u);
    EXPECT_EQ(Fleet(7)->GetPosition(), (SWorldPos{39997, 19999}));
    EXPECT_EQ(Fleet(7)->GetSummaryCargo().price, 65535);
    EXPECT_EQ(e->GetEncounterSlot(3)->behaviour1, 3); // person type 2
}

TEST_F(FleetTest, ANewGameEmptiesTheEncounterAndResetsThePlayerData)
{
    CPlayerFleetData* d = Data();
    EXPECT_EQ(d->GetCabinPerson(kHeroCabin), 0);
    EXPECT_TRUE(d->TestFlag(CPlayerFleetData::kFlagFullSail));
    EXPECT_EQ(d->GetIncident(), kNoIncident);
    EXPECT_EQ(d->GetDeparturePort(), 11); // the hero's fleet lies nowhere
    EXPECT_EQ(d->GetDaysAtSea(), 0);      // no departure recorded
    for (int s = 0; s < kEncounterPlaces; ++s) {
        const SEncounterSlot* slot = GetFleetElement()->GetEncounterSlot(s);
        EXPECT_EQ(slot->fleet, kNoFleet);
        EXPECT_TRUE(slot->IsAbsent());
        EXPECT_EQ(slot->behaviour1, 6);
        EXPECT_EQ(slot->behaviour2, 4);
    }
    EXPECT_STREQ(GetSeaIncidentName(25, "x"), Cp949("상어"));
    EXPECT_STREQ(GetSeaIncidentName(26, "x"), "x");
}

TEST_F(FleetTest, SailsStartFullAndTheirAngleStaysWithinAQuarterTurn)
{
    CPlayerFleetData* d = Data();
    EXPECT_FALSE(d->IsHalfSail());
    EXPECT_EQ(d->GetSailAngleRef(), 0);
    d->ToggleFlag(CPlayerFleetData::kFlagFullSail);
    EXPECT_TRUE(d->IsHalfSail());
    // Signed bytes: 63 steps to either side of the hull at most.
    const int cases[][2] = {{0, 0}, {63, 63}, {64, 63}, {128, 193}, {192, 193}, {193, 193}, {255, 255}, {100, 63}};
    for (const auto& c : cases) {
        d->SetSailAngle(SAngle(c[0]));
        EXPECT_EQ(d->GetSailAngleRef(), c[1]) << c[0];
    }
}

// ---- the player's fleet data

TEST_F(FleetTest, ThePostSpeakerFallsBackInItsOrder)
{
    MakeFlagship();
    CPlayerFleetData* d = Data();
    struct Case {
        const char* what;
        std::initializer_list<std::pair<int, int>> cabins; // cabin, person
        int post;
        int speaker;
    };
    const Case cases[] = {
        {"the hero alone speaks as captain", {}, 0, 0},
        {"the hero alone as first mate: the sailor", {{3, 0}}, 1, kSailor},
        {"a first mate beside the hero", {{3, 0}, {14, 0}}, 1, kSailor},
        {"the first mate", {{3, 20}}, 1, 20},
        {"no cook: posts after 12 first, then 1", {{3, 20}, {5, 21}}, 12, 20},
        {"no cook, no first mate: the doctor", {{5, 21}}, 12, 21},
        {"person 27 never speaks for another post", {{5, 27}}, 12, kSailor},
        {"nobody: the sailor", {}, 12, kSailor},
        {"an empty captain's post is not looked past", {{3, 20}}, 0, 0},
    };
    for (const Case& c : cases) {
        d->ClearCabins();
        for (auto [cabin, person] : c.cabins)
            d->SetCabinPerson(cabin, person);
        EXPECT_EQ(d->FindPostSpeaker(c.post), c.speaker) << c.what;
    }
    // Post holders and their skills.
    d->ClearCabins();
    d->SetCabinPerson(3, 20);
    EXPECT_EQ(d->FindPostHolder(1), 20);
    EXPECT_EQ(d->FindPostHolder(2), kNoPerson);
    EXPECT_EQ(d->GetPostHolder(2), nullptr);
    EXPECT_EQ(d->GetPostSkill(2, 0, -7), -7);
    EXPECT_EQ(d->GetPostSkill(1, 7, -7), GetPersonElement()->GetPerson(20)->GetSkillIn(7, 6));
    EXPECT_EQ(d->GetPostAttribute(2, 0), 0);
    EXPECT_EQ(d->GivePostExperience(2, 10, 10), 0);
    EXPECT_EQ(d->GivePostExperience(1, 10, 0), 1);
    EXPECT_EQ(GetPersonElement()->GetPerson(20)->GetExperienceA(), 10u);
    EXPECT_EQ(d->GetPostOfPerson(20), 1);
    EXPECT_EQ(d->GetPostOfPerson(21), kNoPost);
    EXPECT_EQ(d->FindCabinOfPerson(21), kNoFlagshipCabin);
}

TEST_F(FleetTest, CabinsNeedAFlagshipAndCabinFourteenIsTheHeros)
{
    CPlayerFleetData* d = Data();
    int person = 0, kind = 0;
    EXPECT_EQ(d->GetCabinAndKind(3, &person, &kind), 0);
    EXPECT_EQ(d->FindFreeCabinOfKind(12), kNoFlagshipCabin);
    EXPECT_EQ(d->GetCabinKindOfPerson(0), kNoCabinKind);
    MakeFlagship();
    EXPECT_EQ(d->FindFreeCabinOfKind(12), 7);
    EXPECT_EQ(d->FindFreeCabinOfKind(kNoCabinKind), kNoFlagshipCabin);
    EXPECT_EQ(d->GetCabinKindOfPerson(0), 5);
    EXPECT_EQ(d->CanPlaceInCabin(7, 20), 1);
    EXPECT_EQ(d->CanPlaceInCabin(20, 20), 0); // no such cabin on the flagship
    for (int p : {1, 20, 27, 99})
        EXPECT_EQ(d->CanPlaceInCabin(kHeroCabin, p), 0) << p;
    EXPECT_EQ(d->ClearCabin(7), 7);
}

TEST_F(FleetTest, PersonListsFollowTheirBitsInOrder)
{
    MakeFlagship();
    CPlayerFleetData* d = Data();
    d->SetCabinPerson(3, 20);
    MakeShip(8, 0);
    GetShipElement()->GetShip(8)->SetCaptain(21);
    Fleet(0)->AddShip(8, 1);
    MakeFleet(30, 22, {}); // commands a fleet of the player's force
    GetPersonElement()->GetPerson(31)->SetHealth(kDead);
    int persons[kPlayerSideListMax], kinds[kPlayerSideListMax];
    // 15: the hero in his cabin, the first mate, then the other members
    // with no cabin kind; the captain is one of them, 22 and the dead are
    // not.
    int n = d->ListPersons(15, persons, kinds);
    ASSERT_EQ(n, 6);
    const int expected[][2] = {{0, 5}, {20, 6}, {21, 24}, {27, 24}, {30, 24}, {50, 24}};
    for (int i = 0; i < n; ++i) {
        EXPECT_EQ(persons[i], expected[i][0]) << i;
        EXPECT_EQ(kinds[i], expected[i][1]) << i;
    }
    // Bit 4 lists the captain as a captain, before the other members.
    SPersonKind pairs[kPlayerSideListMax];
    n = d->ListPersonPairs(kListShipCaptains | kListForceMembers, pairs);
    ASSERT_GE(n, 2);
    EXPECT_EQ(pairs[0].person, 21);
    EXPECT_EQ(pairs[0].kind, kCaptainCabinKind);
    EXPECT_EQ(d->ListPersonIndexes(kListHeroWithoutCabin, persons), 0);
}

TEST_F(FleetTest, ARestoredLayoutPlacesOnlyThoseStillAvailable)
{
    MakeFlagship();
    CPlayerFleetData* d = Data();
    d->SetCabinPerson(7, 20);
    d->SetCabinPerson(8, 21);
    d->SetCabinPerson(3, 27);
    d->StoreLayout(kLayoutTrade);
    EXPECT_TRUE(d->IsLayoutStored(kLayoutTrade));
    EXPECT_FALSE(d->IsLayoutStored(kLayoutBattle));
    EXPECT_EQ(d->GetLayoutEntry(kLayoutTrade, 8).person, 21);
    EXPECT_EQ(d->GetLayoutEntry(kLayoutTrade, 8).kind, 12);
    EXPECT_EQ(d->GetLayoutEntry(kLayoutTrade, 9).person, kNoPerson);
    // 21 left the force; 27 no longer fits the first mate's cabin.
    GetPersonElement()->GetPerson(21)->SetForce(kNoForce);
    d->ClearCabins();
    d->SetCabinPerson(3, 30);
    d->RestoreLayout(kLayoutTrade);
    EXPECT_EQ(d->GetCabinPerson(7), 20);
    EXPECT_EQ(d->GetCabinPerson(8), kNoPerson);
    EXPECT_EQ(d->GetCabinPerson(kHeroCabin), 0);
    EXPECT_EQ(d->GetCabinPerson(3), GetPersonElement()->GetPerson(27)->CanTakeCabin(6) ? 27 : kNoPerson);
    EXPECT_EQ(d->FindCabinOfPerson(30), kNoFlagshipCabin);
    // The hero keeps his cabin even when a cabin of its kind comes first.
    GetShipElement()->GetShip(0)->SetCabinKind(2, 5);
    d->StoreLayout(kLayoutBattle);
    d->RestoreLayout(kLayoutBattle);
    EXPECT_EQ(d->GetCabinPerson(kHeroCabin), 0);
    EXPECT_EQ(d->GetCabinPerson(2), kNoPerson);
}

TEST_F(FleetTest, DaysAtSeaCountWholeDaysFromTheDeparture)
{
    CPlayerFleetData* d = Data();
    d->SetDeparture(12);
    EXPECT_EQ(d->GetDeparturePort(), 12);
    EXPECT_EQ(d->GetDepartureTime(), 1000u);
    const int cases[][2] = {{0, 0}, {47, 0}, {48, 1}, {480, 10}};
    for (const auto& c : cases) {
        GetWorld()->stepCount = 1000 + uint32_t(c[0]);
        EXPECT_EQ(d->GetDaysAtSea(), c[1]) << c[0];
    }
    d->ClearDepartureTime();
    EXPECT_EQ(d->GetDaysAtSea(), 0); // not a day count from step 2^32 - 1
    d->RestartDepartureTime();
    EXPECT_EQ(d->GetDepartureTime(), 1480u);
    EXPECT_EQ(d->GetDeparturePort(), 12);
    d->SetIncident(kIncidentBlizzard);
    EXPECT_TRUE(d->IsStormIncident());
    EXPECT_STREQ(d->GetIncidentName(""), Cp949("눈보라"));
    GetWorld()->stepCount = 2000;
    EXPECT_EQ(d->ClearIncident(), 2000);
    EXPECT_FALSE(d->IsStormIncident());
    EXPECT_EQ(d->ToggleFlag(CPlayerFleetData::kFlagFullSail), 0);
    // The player's fleet putting to sea records its departure.
    MakeFlagship();
    Fleet(0)->m_town = 9;
    Fleet(0)->PutToSea();
    EXPECT_EQ(d->GetDeparturePort(), 9);
    EXPECT_EQ(Fleet(0)->GetTown(), kNoTown);
    EXPECT_EQ(Fleet(0)->GetTownIndex(), 9);
}

// ---- the encounter

class EncounterTest : public FleetTest {
protected:
    void SetUp() override
    {
        FleetTest::SetUp();
        GetForceElement()->GetForce(kOtherForce)->SetRelation(kPlayerForce, kRelationAtWar, kNoForce);
    }
    // A fleet of one ship (a ship record of its own) in port.
    int ArmedFleet(int f, int commander, int mission = kMissionTrade)
    {
        CFleet* fleet = MakeFleet(f, commander, {MakeShip(8 + f, 0)});
        fleet->m_town = 5;
        fleet->SetMission(mission, 5);
        return f;
    }
    SEncounterSlot* Slot(int s) { return GetFleetElement()->GetEncounterSlot(s); }
    CFleetElement* E() { return GetFleetElement(); }
};

TEST_F(EncounterTest, APlaceTakesAFleetWithShipsAndWritesItsShipsBack)
{
    // No ship: refused, the place unchanged, the fleet at sea all the same.
    MakeFleet(10, 41, {})->m_town = 5;
    EXPECT_EQ(E()->SetEncounterSlot(1, 10, SEncounterSlot::kOpponent), 0);
    EXPECT_TRUE(Slot(1)->IsEmpty());
    EXPECT_TRUE(Fleet(10)->IsAtSea());
    // A fleet of the player's force keeps its ships' figures; the mobile
    // ships of group 2 stand for them.
    ArmedFleet(20, 20);
    CShip* ship = GetShipElement()->GetShip(28);
    ship->SetDurability(40);
    ship->SetCrew(7);
    Fleet(20)->m_position = {100, 200};
    ASSERT_EQ(E()->SetEncounterSlot(2, 20, SEncounterSlot::kPlayerSide), 1);
    EXPECT_EQ(E()->FindEncounterSlot(20), 2);
    EXPECT_TRUE(Fleet(20)->IsInEncounter());
    EXPECT_EQ(Fleet(20)->GetShipPlace(0)->mobileShip, 10);
    CMobileShip* mobile = GetMobileShipElement()->GetShip(10);
    EXPECT_EQ(mobile->ship, 28);
    EXPECT_EQ(mobile->durability, 40);
    EXPECT_EQ(mobile->state, CMobileShip::kStateSetUp);
    EXPECT_EQ(mobile->x, 100 * kFineScale);
    EXPECT_EQ(Fleet(20)->GetExactPosition(), (SWorldPos{100, 200}));
    EXPECT_EQ(Fleet(20)->GetShipPlace(0)->GetShipObject(), mobile);
    EXPECT_EQ(Fleet(20)->GetShipPlace(0)->GetShipReference(), MakeShipReference(kShipReferenceMobile, 10));
    mobile->durability = 33;
    // The same fleet again changes only the side.
    EXPECT_EQ(E()->SetEncounterSlot(2, 20, SEncounterSlot::kAbsent), 1);
    EXPECT_EQ(mobile->durability, 33);
    E()->ClearEncounterSlot(2);
    EXPECT_EQ(ship->GetDurability(), 33);
    EXPECT_FALSE(mobile->IsInUse());
    EXPECT_EQ(Fleet(20)->GetShipPlace(0)->mobileShip, kNoMobileShip);
    // A computer fleet's ships are made ready for battle.
    ArmedFleet(11, 41);
    GetShipElement()->GetShip(19)->SetDurability(1);
    ASSERT_EQ(E()->SetEncounterSlot(3, 11, SEncounterSlot::kOpponent), 1);
    EXPECT_EQ(GetMobileShipElement()->GetShip(15)->durability, GetMobileShipElement()->GetShip(15)->GetMaxDurability());
    EXPECT_EQ(Slot(3)->behaviour1, 3); // person type 2
    EXPECT_EQ(E()->FindOpponentSlot(), 3);
}

TEST_F(EncounterTest, RevivingKeepsAFleetWhoseShipsStillFight)
{
    ArmedFleet(11, 41);
    ASSERT_EQ(E()->SetEncounterSlot(1, 11, SEncounterSlot::kOpponent), 1);
    Fleet(11)->m_flags |= CFleet::kNotInUse;
    Fleet(11)->Revive();
    EXPECT_TRUE(Fleet(11)->IsInUse());
    EXPECT_EQ(Fleet(11)->GetCommanderIndex(), 41);
    // Beaten ships do not count: the fleet comes back as its fixed record.
    GetMobileShipElement()->GetShip(5)->state = CMobileShip::kStateBeaten;
    int ships[kFleetShipPlaces];
    EXPECT_EQ(Fleet(11)->ListShipIndexes(ships, 0, 1), 0);
    EXPECT_EQ(Fleet(11)->ListShipIndexes(ships, 0, 0), 1);
    Fleet(11)->Revive();
    EXPECT_TRUE(Fleet(11)->IsInUse());
    EXPECT_EQ(Fleet(11)->GetCommanderIndex(), kNoPerson);
    EXPECT_FALSE(Fleet(11)->HasShips());
}

TEST_F(EncounterTest, AFleetDisbandedWhilePlacedLeavesItsGroupFree)
{
    ArmedFleet(11, 41);
    ASSERT_EQ(E()->SetEncounterSlot(1, 11, SEncounterSlot::kOpponent), 1);
    Fleet(11)->Disband(kNoTown);
    E()->ClearEncounterSlot(1);
    EXPECT_EQ(GetMobileShipElement()->FindFreeShip(1), 5);
    ArmedFleet(12, 41);
    ASSERT_EQ(E()->SetEncounterSlot(1, 12, SEncounterSlot::kOpponent), 1);
    EXPECT_EQ(Fleet(12)->GetShipPlace(0)->mobileShip, 5);
}

TEST_F(EncounterTest, HostilityNeedsTwoPresentFleetsOnOppositeSides)
{
    ArmedFleet(10, 41);
    ArmedFleet(11, 41);
    E()->SetEncounterSlot(1, 10, SEncounterSlot::kPlayer);
    E()->SetEncounterSlot(2, 11, SEncounterSlot::kPlayer);
    const int cases[][3] = {{0, 1, 0}, {1, 0, 0}, {0, 3, 1}, {1, 2, 1}, {2, 3, 0}, {5, 2, 0}, {0, 5, 0}};
    for (const auto& c : cases) {
        Slot(1)->side = uint8_t(c[0]);
        Slot(2)->side = uint8_t(c[1]);
        EXPECT_EQ(E()->AreSlotsHostile(1, 2), c[2]) << c[0] << " " << c[1];
        EXPECT_EQ(E()->AreSlotsHostile(2, 1), c[2]) << c[0] << " " << c[1];
    }
    EXPECT_EQ(E()->AreSlotsHostile(1, 3), 0); // an empty place
    EXPECT_EQ(E()->AreSlotsHostile(1, 4), 0);
    EXPECT_EQ(E()->GetEncounterFleet(3), nullptr);
    EXPECT_EQ(E()->RemoveFromEncounter(30), 0);
    EXPECT_EQ(E()->RemoveFromEncounter(11), 1);
    EXPECT_TRUE(Slot(2)->IsEmpty());
}

TEST_F(EncounterTest, MeetingAFleetClearsTheOthers)
{
    ArmedFleet(10, 41);
    ArmedFleet(11, 41);
    ArmedFleet(12, 41);
    E()->SetEncounterSlot(2, 11, SEncounterSlot::kOpponent);
    EXPECT_EQ(E()->MeetFleet(10, SEncounterSlot::kOpponent), 1);
    EXPECT_EQ(Slot(1)->fleet, 10);
    EXPECT_TRUE(Slot(2)->IsEmpty());
    EXPECT_EQ(GetMobileShipElement()->GetTrack(1)[64].x, Fleet(10)->GetPosition().x * kFineScale);
    // Met again: the side changes, the track stays.
    Fleet(10)->m_position = {77, 77};
    EXPECT_EQ(E()->MeetFleet(10, SEncounterSlot::kPlayerSide), 1);
    EXPECT_EQ(Slot(1)->side, SEncounterSlot::kPlayerSide);
    EXPECT_NE(GetMobileShipElement()->GetTrack(1)[0].x, 77 * kFineScale);
    EXPECT_EQ(E()->MeetFleet(13, SEncounterSlot::kOpponent), 0); // no fleet with ships
}

TEST_F(EncounterTest, TheLastPlaceIsForChasersFleeingOrWanderingFleets)
{
    ArmedFleet(10, 41);
    ArmedFleet(11, 41);
    E()->SetEncounterSlot(1, 10, SEncounterSlot::kOpponent);
    E()->SetEncounterSlot(2, 11, SEncounterSlot::kOpponent);
    struct Case {
        int mission;
        int replaceAbsent;
        int joined;
    };
    const Case cases[] = {{kMissionTrade, 0, 0}, {kMissionPatrol, 0, 0}, {kMissionChase, 0, 1},
                          {kMissionFlee, 0, 1},  {kMissionWander, 0, 1}, {kMissionTrade, 1, 1}};
    for (const Case& c : cases) {
        E()->ClearEncounterSlot(3);
        ArmedFleet(12, 41, c.mission);
        EXPECT_EQ(E()->JoinEncounter(12, SEncounterSlot::kOpponentSide, c.replaceAbsent), c.joined) << c.mission;
        EXPECT_EQ(Slot(3)->fleet, c.joined ? 12 : kNoFleet) << c.mission;
    }
    // Present already: the side changes.
    EXPECT_EQ(E()->JoinEncounter(10, SEncounterSlot::kOpponentSide, 0), 1);
    EXPECT_EQ(Slot(1)->side, SEncounterSlot::kOpponentSide);
    // An absent fleet's place goes to a newcomer only with replaceAbsent.
    Slot(2)->side = SEncounterSlot::kAbsent;
    E()->ClearEncounterSlot(3);
    ArmedFleet(13, 41);
    E()->SetEncounterSlot(3, 13, SEncounterSlot::kOpponent);
    ArmedFleet(14, 41, kMissionChase);
    EXPECT_EQ(E()->JoinEncounter(14, SEncounterSlot::kOpponent, 0), 0);
    EXPECT_EQ(E()->JoinEncounter(14, SEncounterSlot::kOpponent, 1), 1);
    EXPECT_EQ(Slot(2)->fleet, 14);
}

TEST_F(EncounterTest, BringingIntoContactMakesRoomInItsOrder)
{
    ArmedFleet(10, 41);
    ArmedFleet(11, 41);
    ArmedFleet(12, 20);
    E()->SetEncounterSlot(1, 10, SEncounterSlot::kOpponent);
    E()->SetEncounterSlot(2, 11, SEncounterSlot::kOpponent);
    E()->SetEncounterSlot(3, 12, SEncounterSlot::kPlayerSide);
    // Present on a side other than absent: nothing changes.
    EXPECT_EQ(E()->BringIntoContact(11), 1);
    EXPECT_EQ(Slot(2)->side, SEncounterSlot::kOpponent);
    // At war with an opponent present: side 3; no place is absent or on
    // side 3, so the fleets on sides 1 and 3 make room.
    ArmedFleet(13, 41);
    Fleet(13)->m_flags |= CFleet::kNotInUse;
    EXPECT_EQ(E()->BringIntoContact(13), 1);
    EXPECT_EQ(Slot(3)->fleet, 13);
    EXPECT_EQ(Slot(3)->side, SEncounterSlot::kOpponentSide);
    EXPECT_TRUE(Fleet(13)->IsInUse());
    // A force not at war joins the player's side; the absent place goes
    // first, and the last of several is taken.
    Slot(1)->side = SEncounterSlot::kAbsent;
    Slot(2)->side = SEncounterSlot::kAbsent;
    ArmedFleet(14, 45);
    Slot(3)->side = SEncounterSlot::kOpponent;
    EXPECT_EQ(E()->BringIntoContact(14), 1);
    EXPECT_EQ(Slot(2)->fleet, 14);
    EXPECT_EQ(Slot(2)->side, SEncounterSlot::kPlayerSide);
    EXPECT_TRUE(Slot(1)->IsEmpty());
    // An absent fleet brought back keeps its place.
    Slot(2)->side = SEncounterSlot::kAbsent;
    EXPECT_EQ(E()->BringIntoContact(14), 1);
    EXPECT_EQ(Slot(2)->side, SEncounterSlot::kPlayerSide);
    // A fleet without ships finds no place and stays out of use.
    MakeFleet(15, 41, {})->Disband(kNoTown);
    EXPECT_EQ(E()->BringIntoContact(15), 0);
    EXPECT_FALSE(Fleet(15)->IsInUse());
}

} // namespace
