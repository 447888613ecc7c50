// Condition words against the records of a new game of the sample world:
// every subject as rows of what the world holds and what the word answers,
// the comparison kinds, gold beyond 32 bits, and the words that name records
// beyond their tables.
#include "tests/game/EventWorldFixture.h"
#include "world/CCultureElement.h"
#include "world/CFleetElement.h"
#include "world/CForceElement.h"
#include "world/CItemElement.h"
#include "world/CPersonElement.h"
#include "world/CRemainsElement.h"
#include "world/CSchemeElement.h"
#include "world/CShipElement.h"
#include "world/CTownElement.h"
#include "world/CWorldData.h"

namespace {

using eventtest::EventWorldTest;

struct SRow {
    const char* text;
    int result;
};

class EventConditionTest : public EventWorldTest {
protected:
    void ExpectRows(std::initializer_list<SRow> rows)
    {
        for (const SRow& row : rows)
            EXPECT_EQ(Evaluate(row.text), row.result) << row.text;
    }
    static CPerson* Person(int p) { return GetPersonElement()->GetPerson(p); }
    static CFleet* Fleet(int f) { return GetFleetElement()->GetFleet(f); }
    static CForce* Force(int f) { return GetForceElement()->GetForce(f); }
    static CTown* Town(int t) { return GetTownElement()->GetTown(t); }
};

TEST(ComparisonKindTest, EachKindCountsItsResults)
{
    // Rows: kind; true for results 0, 1, 2.
    const int table[7][4] = {{0, 1, 0, 0}, {1, 0, 1, 0}, {2, 0, 0, 1}, {3, 1, 1, 0},
                             {4, 1, 0, 1}, {5, 0, 1, 1}, {9, 1, 1, 1}};
    for (const auto& row : table)
        for (int r = 0; r < 3; ++r)
            EXPECT_EQ(IsComparisonTrue(r, row[0]), row[1 + r]) << "kind " << row[0] << " result " << r;
}

TEST_F(EventConditionTest, RandomDrawsAgainstItsOddsEveryTime)
{
    int below = 0;
    for (int i = 0; i < 400; ++i) {
        EXPECT_FALSE(IsComparisonTrue(Evaluate("random 0"), 0));
        EXPECT_TRUE(IsComparisonTrue(Evaluate("random 1000"), 0));
        EXPECT_TRUE(IsComparisonTrue(Evaluate("random 1023"), 0));
        below += IsComparisonTrue(Evaluate("random 500"), 0);
    }
    // A new draw each time: about half of them below 500.
    EXPECT_GT(below, 120);
    EXPECT_LT(below, 280);
}

TEST_F(EventConditionTest, FlagsItemsAndSites)
{
    g_eventFlags.Set(7, true);
    GetItemElement()->GetItem(40)->SetPlaced(1);
    GetItemElement()->GetItem(41)->SetOwner(SItemOwner(SItemOwner::kPlayer), CItem::kAnySlot, 0);
    // Worn by the hero, who sails with his fleet; worn by a stranger.
    ASSERT_EQ(GetItemElement()->GetItem(60)->SetOwner(SItemOwner::ForPerson(0), CItem::kAnySlot, 0), 1);
    ASSERT_EQ(GetItemElement()->GetItem(61)->SetOwner(SItemOwner::ForPerson(8), CItem::kAnySlot, 0), 1);
    GetRemainsElement()->GetRemains(3)->m_flags = 1;
    ExpectRows({
        {"flag 7", 1}, {"flag 8", 0},
        {"placed 40", 1}, {"placed 41", 0}, {"placed 208", 1}, {"placed 255", 1},
        {"holds 41", 1}, {"holds 60", 1}, {"holds 61", 0}, {"holds 40", 0}, {"holds 208", 1},
        {"site 3", 1}, {"site 4", 0}, {"site 25", 1}, {"site 31", 1},
        {"true", 1}, {"0xFFFFFFFF", 1},
    });
}

TEST_F(EventConditionTest, CrewPostsAndMembership)
{
    // The hero in the captain's cabin 14; person 18 of his force made first
    // mate in cabin 15; person 8 belongs to nobody.
    CPlayerFleetData* data = GetFleetElement()->GetPlayerFleetData();
    ASSERT_EQ(data->FindFreeCabinOfKind(6), 15);
    data->SetCabinPerson(15, 18);
    ExpectRows({
        {"post 0 0", 1}, {"post 18 1", 1}, {"post 18 2", 0}, {"post 18 none", 0}, {"post 8 none", 1},
        {"post any 0", 1}, {"post any 1", 1}, {"post any 2", 0}, {"post any none", 0},
        {"aboard 18", 1}, {"aboard 8", 0}, {"member 18", 1}, {"member 8", 0}, {"member 0", 1},
        {"aboard 243", 0}, {"member 255", 0},
        {"0x30001100", 0}, // post 17, which no word may ask for
        {"0x3000FD12", 0}, // post 253
    });
}

TEST_F(EventConditionTest, ShipOriginAndDate)
{
    ASSERT_EQ(GetShipElement()->GetShip(3)->InitFromShip(105, 11), 1);
    // Year 1, 10 April (month 3, day 9), step 20; the hero born on that day.
    GetWorld()->stepCount = kStepsPerYear + (g_dateTables.firstDayOfMonth[3] + 9) * kStepsPerDay + 20;
    GetPersonElement()->GetPlayerPerson()->SetBirthday(3, 9);
    ExpectRows({
        {"origin 3 105", 1}, {"origin 3 106", 0}, {"origin 0 194", 1}, {"origin 8 105", 1}, {"origin 255 100", 1},
        {"date 1 3 9 20", 1}, {"date 1 3 9 19", 2}, {"date 1 3 9 21", 0}, {"date 1 4 0 0", 0},
        {"date 0 11 30 47", 2}, {"date 2 0 0 0", 0}, {"date * * 9 *", 1}, {"date * * 8 47", 2},
        {"date * birth birth *", 1}, {"date * 5 birth 20", 0}, {"date 1 * 9 *", 1},
    });
}

TEST_F(EventConditionTest, PersonsAttributesSkillsAndExperience)
{
    CPerson* p = Person(8);
    p->ChangeAttribute(kStamina, -100);
    p->ChangeAttribute(kStamina, 40);
    p->SetLifePoints(60);
    p->SetHealth(kLightlyWounded);
    p->SetMood(kMoodIrritated);
    p->RaiseAcquaintance(1, 0);
    p->SetForce(9);
    ASSERT_EQ(GetItemElement()->GetItem(61)->SetOwner(SItemOwner::ForPerson(8), CItem::kAnySlot, 0), 1);
    // The hero starts without experience: 900 in pool A is level 5, 120 in
    // pool B level 2.
    CPerson* hero = Person(0);
    ASSERT_EQ(hero->GetTotalExperience(), 0u);
    hero->AddExperienceALevels(900);
    hero->AddExperienceBLevels(120);
    const int vitality = p->GetSkill(kSkillVitality);
    const std::string v5 = std::to_string(vitality / 5 * 5);
    ExpectRows({
        {"person 8 stamina 40", 1}, {"person 8 stamina 39", 2}, {"person 8 stamina 41", 0},
        {"person 8 life 60", 1}, {"person 8 life 61", 0},
        {"person 8 equips 61", 1}, {"person 8 equips 62", 0}, {"person 8 equips 208", 1},
        {"person 8 health 2", 1}, {"person 8 health 0", 0},
        {"person 8 mood 4", 1}, {"person 8 mood 3", 0},
        {"person 8 acquaintance 1", 1}, {"person 8 acquaintance 2", 0},
        {"person 0 level 7", 1}, {"person 0 levela 5", 1}, {"person 0 levelb 3", 0}, {"person 0 levelb 2", 1},
        {"person 0 level 6", 2}, {"person 0 experience 255", 2}, {"person 0 experiencea 255", 2},
        {"person 0 experienceb 120", 1}, {"person 0 experienceb 121", 0},
        {"person 8 force 9", 1}, {"person 8 force 26", 0},
        {"person 0 force 0", 1}, // the hero's own record
        {"person 243 stamina 0", 1}, {"person 511 life 0", 1},
        {"0x7008FF00", 1}, // a question no table lists
    });
    EXPECT_EQ(Evaluate("person 8 vitality " + v5), vitality % 5 ? 2 : 1);
    EXPECT_EQ(Evaluate("person 8 vitality " + std::to_string(vitality / 5 * 5 + 5)), 0);
}

TEST_F(EventConditionTest, ThePlayersFleet)
{
    CShip* flagship = GetPlayerFlagship();
    for (int s = 0; s < 5; ++s)
        flagship->PutCargo(s, kNoGoods, 1, 0);
    flagship->PutCargo(0, 12, 3, 100);
    flagship->PutCargo(1, 12, 3, 100);
    flagship->SetWater(30);
    flagship->SetFood(45);
    flagship->SetCrew(17);
    flagship->SetDurability(flagship->GetMaxDurability());
    ExpectRows({
        {"playerfleet cargo 12 2", 1}, {"playerfleet cargo 12 3", 0}, {"playerfleet cargo 13 0", 1},
        {"playerfleet cargo 105 99", 1},
        {"playerfleet water 30", 1}, {"playerfleet food 40", 2},
        {"playerfleet crew 17", 1}, {"playerfleet crew 18", 0},
        {"playerfleet durability 100", 1}, {"playerfleet durability 99", 2},
        {"0x85000000", 1}, // a question beyond the five
    });
    flagship->SetDurability(0);
    EXPECT_EQ(Evaluate("playerfleet durability 0"), 1);
}

TEST_F(EventConditionTest, FleetsFoundByCommanderOrLeader)
{
    // Fleet 9 of force 5 under its leader 40 in town 6; fleet 10 of force 5
    // under 59 in town 5. Fleet 12 (person 60) is at sea.
    CFleet* nine = Fleet(9);
    ASSERT_EQ(nine->GetCommanderIndex(), 40);
    ASSERT_EQ(nine->GetTown(), 6);
    ASSERT_EQ(Fleet(10)->GetTown(), 5);
    ASSERT_EQ(Fleet(12)->GetTown(), kNoTown);
    nine->SetFatigue(30);
    nine->SetMission(kMissionPatrol, 6);
    nine->m_flags |= CFleet::kKnown;
    const CTown* six = Town(6);
    const std::string culture = std::to_string(six->GetCultureIndex()), region = std::to_string(six->GetRegion());
    ExpectRows({
        {"fleet commander 40 inuse", 1}, {"fleet commander 38 inuse", 0}, {"fleet commander 243 inuse", 0},
        {"fleet commander 40 intown 6", 1}, {"fleet commander 40 intown 5", 0},
        {"fleet commander 60 inport", 0}, {"fleet commander 40 inport", 1},
        {"fleet commander 40 fatigue 30", 1}, {"fleet commander 40 fatigue 31", 0},
        {"fleet commander 40 mission 4", 1}, {"fleet commander 40 mission 3", 0},
        {"fleet commander 40 flag 1", 1}, {"fleet commander 40 flag 3", 0}, // known, not at sea
        {"fleet leader 5 inuse", 1}, {"fleet leader 25 inuse", 0}, {"fleet leader 255 inuse", 0},
        // By the leader: any fleet of his force will do.
        {"fleet leader 5 intown 5", 1}, {"fleet leader 5 intown 7", 0},
        {"0x9E280000", 1}, // what 7
        {"0x9A280000", 1}, // what 5
    });
    EXPECT_EQ(Evaluate("fleet commander 40 inculture " + culture), 1);
    EXPECT_EQ(Evaluate("fleet commander 40 inregion " + region), 1);
    EXPECT_EQ(Evaluate("fleet commander 40 inregion 7"), region == "7" ? 1 : 0);
    // A leader whose own fleet is gone finds none, whatever else is in port.
    nine->m_commander = kNoPerson;
    EXPECT_EQ(Evaluate("fleet leader 5 intown 5"), 0);
}

TEST_F(EventConditionTest, ForcesGoldRelationsPlansAndShares)
{
    CForce* five = Force(5);
    five->AddGold(150000 - int64_t(five->GetGold()));
    ASSERT_EQ(five->GetGold(), 150000u);
    five->SetOverlord(9);
    five->SetRelation(6, kRelationAtWar, kNoForce);
    five->AddFriendship(7, 40 - five->GetFriendship(7));
    // Force 5 allied with the player's force 0 against force 6.
    Force(0)->SetRelation(5, kRelationAllied, 6);
    Force(9)->SetRelation(10, kRelationAllied, 3);
    // Last: relations and friendships make a force choose its plan again.
    five->SetAiPlan(kPlanAttack);
    five->SetAiTarget(6);
    const int region = 0, leader = GetForceElement()->FindLeadingForce(region);
    const std::string share = std::to_string(five->GetShare(region));
    ExpectRows({
        {"force 5 exists", 1}, {"force 25 exists", 1}, {"force 31 gold 0", 1},
        {"force 5 gold 150000", 1}, {"force 5 gold 140000", 2}, {"force 5 gold 160000", 0},
        // Operands beyond 32 bits: 4295 x 10^6 would wrap to 32704.
        {"force 5 gold 4295000000", 0}, {"force 5 gold 81910000000", 0},
        {"force 5 overlord 9", 1}, {"force 5 overlord 8", 0}, {"force 5 overlord 25", 1},
        {"force 6 overlord 25", 0}, // independent
        {"force 5 relation 6 war", 1}, {"force 5 relation 6 normal", 0}, {"force 5 relation 7 normal", 1},
        {"force 5 relation 31 war", 1},
        // An alliance with the player's force is against a target.
        {"force 5 relation 0 allied 6", 1}, {"force 5 relation 0 allied 7", 0}, {"force 5 relation 0 allied", 1},
        {"force 0 relation 5 allied 6", 0}, // the player's side keeps no target
        {"force 9 relation 10 allied 4", 1}, // neither is the player's force
        {"force 5 relation 9 allied", 0},
        {"force 5 friendship 7 40", 1}, {"force 5 friendship 7 41", 0}, {"force 5 friendship 25 0", 1},
        {"force 5 plan 2", 1}, {"force 5 plan 1", 0}, {"force 5 target 6", 1}, {"force 5 target 7", 0},
        {"force 5 leadsregion 7", 1}, {"force 5 leadsculture 21", 1},
        {"0xA8050000", 1}, // what 8
    });
    EXPECT_EQ(Evaluate("force " + std::to_string(leader) + " leadsregion 0"), 1);
    EXPECT_EQ(Evaluate("force " + std::to_string(leader == 5 ? 6 : 5) + " leadsregion 0"), 0);
    EXPECT_EQ(Evaluate("force 5 share 0 " + share), 1);
    EXPECT_EQ(Evaluate("force 5 share 0 " + std::to_string(five->GetShare(0) + 10)), 0);
    EXPECT_EQ(Evaluate("force 5 totalshare " + std::to_string(five->GetTotalShare() / 10 * 10)),
              five->GetTotalShare() % 10 ? 2 : 1);
    // Culture c leads by its region.
    const CCulture* culture = GetCultureElement()->GetCulture(Town(11)->GetCultureIndex());
    const int cultureLeader = GetForceElement()->FindLeadingForce(culture->GetRegion());
    EXPECT_EQ(Evaluate("force " + std::to_string(cultureLeader) + " leadsculture " +
                       std::to_string(Town(11)->GetCultureIndex())),
              1);
}

TEST_F(EventConditionTest, TownsSharesDemandsAndStatus)
{
    CTown* lisbon = Town(11);
    ASSERT_EQ(lisbon->GetShare(0), 35);
    // A status other than normal empties the demands: it comes first.
    lisbon->SetStatus(kStatusBoom, 1);
    lisbon->SetDemandEntry(0, 30, 50);
    ExpectRows({
        {"town 11 share 0 35", 1}, {"town 11 share 0 36", 0}, {"town 11 share 1 0", 1}, {"town 11 share 25 99", 1},
        {"town 11 demand 30 50", 1}, {"town 11 demand 30 60", 0}, {"town 11 demand 31 0", 1},
        {"town 11 demand 105 9", 1}, {"town 11 demands", 1}, {"town 11 fewdemands", 1},
        {"town 11 status 3", 1}, {"town 11 status 12", 0}, {"town 11 status 13", 1},
        {"town 12 demands", 0},
        {"town 97 share 0 0", 1}, {"town 255 status 0", 1},
        {"0xB30B0000", 1}, // what 3
    });
    lisbon->SetSecondDemand(31, 10);
    EXPECT_EQ(Evaluate("town 11 fewdemands"), 0);
}

TEST_F(EventConditionTest, SchemesAndFreeSlots)
{
    CSchemeElement* schemes = GetSchemeElement();
    schemes->GetScheme(5)->Set(kSchemeRumour, 4, 39, 9, 3, 11, kNoForce);
    schemes->GetScheme(6)->Set(kSchemeAgreement, 4, 39, 9, 3, kNoTown, 12);
    schemes->GetScheme(7)->Set(kSchemeGoodwill, 7, 42, 8, 3, 20, 3);
    ExpectRows({
        {"scheme rumour 4 9 11", 1}, {"scheme rumour 4 9 12", 0}, {"scheme rumour 9 4 11", 0},
        {"scheme agreement 4 9 12", 1}, {"scheme agreement 4 9 13", 0},
        // Neither third force nor town is asked of a goodwill scheme.
        {"scheme goodwill 7 8", 1}, {"scheme goodwill 7 8 99", 1}, {"scheme ceasefire 7 8", 0},
        {"scheme free", 1}, {"scheme 11 0 0", 1}, {"scheme 15 0 0", 1},
        // A force beyond the table answers 1 for every kind.
        {"scheme rumour 25 9 0", 1}, {"scheme 10 4 31", 1},
    });
    for (int i = 0; i < kSchemeCount; ++i)
        if (!schemes->GetScheme(i)->IsInUse())
            schemes->GetScheme(i)->Set(kSchemeGoodwill, 1, 2, 3, 9, kNoTown, kNoForce);
    EXPECT_EQ(Evaluate("scheme free"), 0);
    EXPECT_EQ(Evaluate("scheme 10 4 9"), 0);
}

TEST_F(EventConditionTest, CountersSetAndNot)
{
    GetWorld()->stepCount = 40 * kStepsPerDay + 7;
    g_event.SetCounter(1, 10);
    g_event.SetCounter(2, 37);
    ExpectRows({
        {"counter 1 10", 1}, {"counter 1 9", 2}, {"counter 1 11", 0},
        {"counter 2 days 3", 1}, {"counter 2 days 2", 2}, {"counter 2 days 4", 0},
    });
    // Never set: below everything, so "at least" never holds.
    for (const char* text : {"counter 0 0", "counter 0 65535", "counter 3 days 0"}) {
        EXPECT_EQ(Evaluate(text), 0) << text;
        EXPECT_TRUE(IsComparisonTrue(Evaluate(text), 0));
        EXPECT_FALSE(IsComparisonTrue(Evaluate(text), 5));
    }
}

TEST(EventConditionScaledTest, ScaledNumbersReachBeyondThirtyTwoBits)
{
    EXPECT_EQ((SEventReferenceData{8191u << 3 | 7}.GetScaledNumber()), 81910000000ll);
    EXPECT_EQ((SEventReferenceData{4295u << 3 | 6}.GetScaledNumber()), 4295000000ll);
    EXPECT_EQ((SEventReferenceData{12u << 3}.GetScaledNumber()), 12);
    EXPECT_EQ((SEventUpdateData{0x1FFFu << 3 | 7}.GetSignedScaledNumber()), -10000000ll);
    EXPECT_EQ((SEventUpdateData{0x1000u << 3 | 7}.GetSignedScaledNumber()), -40960000000ll);
    EXPECT_EQ((SEventUpdateData{4095u << 3 | 7}.GetSignedScaledNumber()), 40950000000ll);
}

} // namespace
