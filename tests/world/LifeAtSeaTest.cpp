// The player's fleet day by day: a day in port, the day's water and food
// with its rounding and sharing, fatigue, the shipwright, the persons' life,
// health and mood, the officers' growth, storm wear and damaged ships, and
// when the fleet's step runs each of them.
#include "tests/world/SeaFixture.h"
#include "world/PlayerFleetAtSea.h"
#include "world/SeaIncidents.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace seatest;

// Cabin kinds, used as the last argument of Place and as the kind that the health and mood rules
// look at. A private room counts as resting, deck and lookout do not.
constexpr int kDeck = 2;
constexpr int kLookout = 1;
constexpr int kPrivateRoom = 12;

// The fixture starts with one ship; tests about sharing, repairs, growth or a second captain call
// MakePlayerFleet(2) first and assign its result to fleet.
class LifeAtSeaTest : public TSeaFleetTest<1> {
protected:
    // Runs one day's consumption and reads back what is left on ship 0. The call fills shortfall
    // with water at index 0 and food at index 1, the order AddFatigueAtSea takes as well.
    void Consume(int* water, int* food, int shortfall[2])
    {
        Data()->ConsumeProvisions(shortfall);
        *water = Ship(0)->GetWater();
        *food = Ship(0)->GetFood();
    }
};

TEST_F(LifeAtSeaTest, ADayInPortOnlyRestsTheCrew)
{
    fleet->EnterTown(3);
    // Both extremes start outside the expected 2 to 6, so the first draws replace them. The test
    // compares them exactly, so the 200 days have to hit both ends of the range.
    int least = 100, most = 0;
    for (int i = 0; i < 200; ++i) {
        // Set back each round: without it the rest would add up and the measured difference would
        // no longer be one day's.
        fleet->SetFatigue(50);
        fleet->OnPlayerFleetDay();
        least = std::min(least, 50 - fleet->GetFatigue());
        most = std::max(most, 50 - fleet->GetFatigue());
    }
    EXPECT_EQ(least, 2);
    EXPECT_EQ(most, 6);
    // A day in port uses no provisions and starts no incident, even after 200 of them.
    EXPECT_EQ(Ship(0)->GetWater(), 100);
    EXPECT_EQ(Ship(0)->GetFood(), 100);
    EXPECT_EQ(Data()->GetIncident(), kNoIncident);
}

TEST_F(LifeAtSeaTest, EachShipUsesATenthOfItsCrewRoundedByItsTenths)
{
    // Low and high are what remains of 100 after one day. They differ where the tenths leave a
    // remainder: a crew of 15 needs 1.5, so 1 or 2 are used and 99 or 98 remain.
    struct Case {
        int crew, incident, figurehead;
        int waterLow, waterHigh, foodLow, foodHigh;
    } cases[] = {
        {100, kNoIncident, kNoFigurehead, 90, 90, 90, 90},
        {100, kIncidentStorm, kNoFigurehead, 95, 95, 90, 90}, // water lasts twice as long in the rain
        {100, kIncidentRats, kNoFigurehead, 90, 90, 85, 85},  // 5 of 100 food eaten by the rats
        {100, kNoIncident, 1, 90, 90, 91, 92},                // food / 12: 83 tenths, 8 or 9
        {15, kNoIncident, kNoFigurehead, 98, 99, 98, 99},     // 15 tenths: 1 or 2
        {0, kIncidentRats, kNoFigurehead, 100, 100, 95, 95},  // nobody eats
    };
    for (const Case& c : cases) {
        // Row 0 is water and row 1 food, each as lowest and highest remainder seen. The starting
        // values 1000 and -1 lie outside the possible stock, so the first day sets both.
        int seen[2][2] = {{1000, -1}, {1000, -1}};
        // Everything the rule reads or changes is set again each round, so each result is a single
        // day's use from a full 100. The repeats let both roundings turn up.
        for (int i = 0; i < 100; ++i) {
            Ship(0)->SetCrew(c.crew);
            Ship(0)->SetWater(100);
            Ship(0)->SetFood(100);
            Ship(0)->SetFigurehead(c.figurehead);
            Data()->SetIncident(c.incident);
            int water, food, shortfall[2];
            Consume(&water, &food, shortfall);
            EXPECT_EQ(shortfall[0], 0);
            EXPECT_EQ(shortfall[1], 0);
            seen[0][0] = std::min(seen[0][0], water);
            seen[0][1] = std::max(seen[0][1], water);
            seen[1][0] = std::min(seen[1][0], food);
            seen[1][1] = std::max(seen[1][1], food);
        }
        SCOPED_TRACE(c.crew * 100 + c.incident);
        EXPECT_EQ(seen[0][0], c.waterLow);
        EXPECT_EQ(seen[0][1], c.waterHigh);
        EXPECT_EQ(seen[1][0], c.foodLow);
        EXPECT_EQ(seen[1][1], c.foodHigh);
    }
}

TEST_F(LifeAtSeaTest, OtherShipsCoverADeficitAndTheFirstMateTellsWhenAllIsGone)
{
    // Two ships, each needing 10 water a day. Ship 0 has none, so ship 1 gives for both: 100 - 10
    // - 10 = 80.
    fleet = MakePlayerFleet(2);
    Ship(0)->SetWater(0);
    int shortfall[2];
    Data()->ConsumeProvisions(shortfall);
    EXPECT_EQ(Ship(0)->GetWater(), 0);
    EXPECT_EQ(Ship(1)->GetWater(), 80); // its own 10 and the first ship's 10
    EXPECT_EQ(shortfall[0], 10);        // covered, but short all the same
    EXPECT_EQ(shortfall[1], 0);
    EXPECT_TRUE(host.said.empty());

    Ship(0)->SetWater(0);
    Ship(1)->SetWater(15);
    Data()->ConsumeProvisions(shortfall);
    EXPECT_EQ(shortfall[0], 5); // the 20 needed less the 15 there were
    int totals[2];
    EXPECT_EQ(fleet->GetProvisions(totals), 0);
    // The first day, when the other ship could still cover the deficit, brought no message; it
    // comes on the day the fleet's last water goes.
    ASSERT_EQ(host.said.size(), 1u);
    EXPECT_NE(host.said[0].find(std::string(":") + GetSupplyName(0) + "|P0"), std::string::npos);
    Data()->ConsumeProvisions(shortfall); // nothing left to run out of
    EXPECT_EQ(host.said.size(), 1u);
}

TEST_F(LifeAtSeaTest, FatigueAddsUpTheDaysTheShortfallsTheIncidentAndThePoles)
{
    // Most rows switch on one cause from a zero base, so its share stands alone. Missing water
    // alone gives 1, water and food together 3. The last rows fix where the southern or northern
    // reach begins: 17221 adds nothing, 17222 adds 1.
    struct Case {
        int days, water, food, incident, y, low, high;
    } cases[] = {
        {0, 0, 0, kNoIncident, 10000, 0, 0},
        {10, 0, 0, kNoIncident, 10000, 1, 2}, // ten days: unrest is certain without officers
        {0, 1, 0, kNoIncident, 10000, 1, 1},
        {0, 1, 1, kNoIncident, 10000, 3, 3},
        {0, 0, 0, kIncidentScurvy, 10000, 2, 2},
        {0, 0, 0, kIncidentStorm, 10000, 1, 1},
        {0, 0, 0, kIncidentMermaid, 10000, -1, -1},
        {0, 0, 0, kNoIncident, 2777, 1, 1},
        {0, 0, 0, kNoIncident, 17222, 1, 1},
        {0, 0, 0, kNoIncident, 17221, 0, 0},
    };
    Ship(0)->SetCabinKind(14, kPrivateRoom); // the hero holds no post: no officer calms the crew
    for (const Case& c : cases) {
        // The change can be negative, as with the mermaid's -1, so high cannot start at 0.
        int low = 100, high = -100;
        for (int i = 0; i < 50; ++i) {
            SailDays(c.days);
            fleet->m_position.y = c.y;
            Data()->SetIncident(c.incident);
            // Starting at 60 also leaves room on both sides, so neither a fall of 1 nor a rise of
            // 3 runs into the limit of 100.
            fleet->SetFatigue(60); // not rowing
            const int shortfall[2] = {c.water, c.food};
            AddFatigueAtSea(*fleet, shortfall);
            low = std::min(low, fleet->GetFatigue() - 60);
            high = std::max(high, fleet->GetFatigue() - 60);
        }
        EXPECT_EQ(low, c.low) << c.days << " " << c.incident << " " << c.y;
        EXPECT_EQ(high, c.high) << c.days << " " << c.incident << " " << c.y;
    }
}

TEST_F(LifeAtSeaTest, AtFullFatigueTheCrewFallsAwayAndTheStarvingSailorComplains)
{
    Ship(0)->SetWater(0);
    Ship(0)->SetFood(0);
    fleet->SetFatigue(97);
    // The shortfall is handed in directly, so the fatigue rule is tested without a day's
    // consumption before it.
    const int both[2] = {1, 1};
    AddFatigueAtSea(*fleet, both); // +3: from 97 to 100
    EXPECT_EQ(fleet->GetFatigue(), 100);
    EXPECT_EQ(Ship(0)->GetCrew(), 90); // without a doctor a tenth goes each day
    ASSERT_EQ(host.said.size(), 1u);
    EXPECT_EQ(host.said[0], std::to_string(fleet->GetDefaultSpeaker()) + ">668:");
    AddFatigueAtSea(*fleet, both); // already at 100: no second complaint
    // The tenth is taken from the crew still there: 100 loses 10, then 90 loses 9.
    EXPECT_EQ(Ship(0)->GetCrew(), 81);
    EXPECT_EQ(host.said.size(), 1u);
}

TEST_F(LifeAtSeaTest, TheOarsWorkWhileTheCrewIsFresh)
{
    Ship(0)->SetCabinKind(2, 11); // an oar cabin
    int high = 0;
    for (int i = 0; i < 200; ++i) {
        // Back to 0 each round, because fatigue carried over would add to the measured rise and in
        // the end stop the rowing.
        fleet->SetFatigue(0);
        const int none[2] = {0, 0};
        AddFatigueAtSea(*fleet, none);
        high = std::max(high, fleet->GetFatigue());
    }
    // The draw reaches 34 at most, and (34 + 5) / 10 is 3 in whole numbers; a draw below 5 gives
    // 0.
    EXPECT_EQ(high, 3); // (random(35) + 5) / 10
    EXPECT_TRUE(fleet->IsRowing());
    fleet->SetFatigue(50);
    EXPECT_FALSE(fleet->IsRowing());
}

TEST_F(LifeAtSeaTest, TheShipwrightMendsEveryShipAlikeAndLearnsByIt)
{
    fleet = MakePlayerFleet(2);
    Place(kMembers[3], 5, 13);
    CPerson* wright = Person(kMembers[3]);
    const int most = Ship(0)->GetMaxDurability();
    // The largest possible repair: the draw ends at skill + 149. A skill of 80 gives 229 / 100 =
    // 2.
    const int reach = (wright->GetSkillIn(kSkillSurveying, 13) + 149) / 100; // random(skill + 150) / 100
    int best = 0;
    for (int i = 0; i < 50; ++i) {
        // Ship 0 starts at half, so its rise shows the full repair f. Ship 1 is already whole and
        // shows that a repair stops at the most.
        Ship(0)->SetDurability(most / 2);
        Ship(1)->SetDurability(Ship(1)->GetMaxDurability());
        const uint32_t a = wright->GetExperienceA(), b = wright->GetExperienceB();
        RepairByShipwright(*fleet);
        const int f = Ship(0)->GetDurability() - most / 2;
        ASSERT_GE(f, 0);
        ASSERT_LE(f, reach);
        EXPECT_EQ(Ship(1)->GetDurability(), Ship(1)->GetMaxDurability());
        // Experience follows the points drawn, once for the fleet and not once per ship: f = 1
        // gives 40 and 20, f = 2 gives 80 and 80.
        EXPECT_EQ(wright->GetExperienceA() - a, uint32_t(40 * f));
        EXPECT_EQ(wright->GetExperienceB() - b, uint32_t(20 * f * f));
        best = std::max(best, f);
    }
    // Without this a rule that repairs nothing would pass, since f = 0 meets all the checks above.
    EXPECT_GT(best, 0);
}

TEST_F(LifeAtSeaTest, HealthRecoversAboveItsShareOfTheMost)
{
    CPerson* p = Person(kMembers[3]);
    const int most = p->GetSkillBase(kSkillVitality, 0);
    // The rows lie on either side of the limits for recovery. One call lifts a wounded person a
    // single level, from dying to seriously, then lightly wounded, then healthy.
    struct Case {
        int health, percent, kind, expected;
    } cases[] = {
        {kTired, 96, kDeck, kHealthy},
        {kTired, 94, kDeck, kTired},
        {kLightlyWounded, 96, kDeck, kHealthy},
        {kSeriouslyWounded, 71, kDeck, kLightlyWounded},
        {kSeriouslyWounded, 69, kDeck, kSeriouslyWounded},
        {kDying, 41, kDeck, kSeriouslyWounded},
        {kDying, 0, kPrivateRoom, kDying}, // resting, but (0 + 0) / 4 never wins the draw
        {kIll, 100, kDeck, kIll},          // the sick heal only by resting
    };
    for (const Case& c : cases) {
        p->SetHealth(c.health);
        // The division rounds down, and the extra point lifts the value back over the row's
        // percentage: with a most of 80, 96 percent gives 76, then 77. At 0 percent nothing is
        // added, so the person has no life points.
        p->SetLifePoints(most * c.percent / 100 + (c.percent > 0 ? 1 : 0));
        // Set again after the life points, so the rule starts from the row's health whatever the
        // two calls before have left.
        p->SetHealth(c.health);
        UpdateHealthOnBoard(*p, nullptr, 0, c.kind);
        EXPECT_EQ(p->GetHealth(), c.expected) << c.health << " " << c.percent;
    }
}

TEST_F(LifeAtSeaTest, WorseningNeverReachesTheResting)
{
    CPerson* p = Person(kMembers[3]);
    int dying = 0, sick = 0, tired = 0;
    for (int i = 0; i < 200; ++i) {
        // One life point keeps the wounded person near the bottom, where worsening to dying can
        // happen.
        p->SetLifePoints(1);
        p->SetHealth(kSeriouslyWounded);
        WorsenHealthOnBoard(*p, kPrivateRoom, kNoIncident);
        ASSERT_EQ(p->GetHealth(), kSeriouslyWounded);
        // Needs no reset: the resting call before was just shown to leave him seriously wounded.
        WorsenHealthOnBoard(*p, kDeck, kNoIncident);
        dying += p->GetHealth() == kDying;
        p->SetHealth(kHealthy);
        WorsenHealthOnBoard(*p, kDeck, kIncidentScurvy);
        sick += p->GetHealth() == kIll;
        p->SetHealth(kHealthy);
        WorsenHealthOnBoard(*p, kDeck, kIncidentStorm);
        tired += p->GetHealth() == kTired;
        // A storm may tire a healthy person but must not make him ill; illness is counted under
        // scurvy above.
        ASSERT_NE(p->GetHealth(), kIll);
    }
    EXPECT_GT(dying, 0);
    EXPECT_GT(sick, 0);
    EXPECT_GT(tired, 0);
}

TEST_F(LifeAtSeaTest, MoodsDriftOutsideTheRoomsOnly)
{
    CPerson* p = Person(kMembers[3]);
    p->ChangeAttribute(kSpirit, -100);
    // Moods change by chance, so each case is repeated, and a single wrong result in any round
    // ends the test.
    for (int i = 0; i < 200; ++i) {
        // Confused, without a captain to calm him and without spirit: no
        // recovery, and no drift that day either.
        p->SetMood(kMoodConfused);
        UpdateMoodOnBoard(*p, kLookout, nullptr, 0, 0);
        ASSERT_EQ(p->GetMood(), kMoodConfused);
        // Elated and healthy in a private room: kept.
        p->SetMood(kMoodElated);
        UpdateMoodOnBoard(*p, kPrivateRoom, nullptr, 0, 0);
        ASSERT_EQ(p->GetMood(), kMoodElated);
        // Normal on the lookout: 2, 3 or 4 by the drift table.
        p->SetMood(kMoodNormal);
        UpdateMoodOnBoard(*p, kLookout, nullptr, 0, 0);
        ASSERT_TRUE(p->GetMood() >= kMoodAtEase && p->GetMood() <= kMoodIrritated);
    }
}

TEST_F(LifeAtSeaTest, OfficersGrowByTheirPostsAndTheDaysAtSea)
{
    fleet = MakePlayerFleet(2); // ship 1 under force member 20
    Place(kMembers[2], 2, 5);   // captain's post
    Place(kMembers[3], 3, 19);  // staff officer
    Place(kMembers[4], 4, kDeck);
    SailDays(10);
    // The expected gains in the two experience pools. In the sums c is the days at sea, here 10,
    // so 2c - 1 is 19 and 4c - 2 is 38.
    struct Case {
        int person;
        uint32_t a, b;
    } cases[] = {
        {kMembers[2], 10, 39},  // 10·1/1 − 0, 10·4/1 − 1
        {kMembers[3], 0, 35},   // a1 = 0; 10·7/2 − 0
        {kMembers[4], 67, 0},   // 10·7/1 − 3; b1 = 0
        {kMembers[0], 19, 38},  // the other ship's captain: 2c − 1, 4c − 2
    };
    // All six are recorded before the one growth call, as that call changes them together.
    uint32_t before[6][2];
    for (int i = 0; i < 6; ++i) {
        before[i][0] = Person(kMembers[i])->GetExperienceA();
        before[i][1] = Person(kMembers[i])->GetExperienceB();
    }
    // For the member without a cabin, random(10) gives at most 9, and half of that is 4 in whole
    // numbers.
    GrowOfficersAtSea();
    for (const Case& c : cases) {
        const int i = int(std::find(std::begin(kMembers), std::end(kMembers), c.person) - std::begin(kMembers));
        EXPECT_EQ(Person(c.person)->GetExperienceA() - before[i][0], c.a) << c.person;
        EXPECT_EQ(Person(c.person)->GetExperienceB() - before[i][1], c.b) << c.person;
    }
    // A member without a cabin: half of random(c) in each pool.
    EXPECT_LE(Person(kMembers[5])->GetExperienceA() - before[5][0], 4u);

    // At anchor nobody grows.
    Data()->SetFlag(CPlayerFleetData::kFlagAtAnchor, 1);
    // Read anew, because the first growth call has already raised it.
    const uint32_t a = Person(kMembers[2])->GetExperienceA();
    GrowOfficersAtSea();
    EXPECT_EQ(Person(kMembers[2])->GetExperienceA(), a);
}

TEST_F(LifeAtSeaTest, StormsWearTheShipsBySail)
{
    // The last column is the largest loss one day may bring; the ship is made whole before each
    // draw so that losses don't add up.
    struct Case {
        int anchor, fullSail, incident, most;
    } cases[] = {
        {1, 0, kIncidentStorm, 1}, {0, 1, kIncidentBlizzard, 1}, {0, 0, kIncidentStorm, 3}, {0, 0, kIncidentFog, 0},
    };
    const int full = Ship(0)->GetMaxDurability();
    for (const Case& c : cases) {
        Data()->SetFlag(CPlayerFleetData::kFlagAtAnchor, c.anchor);
        Data()->SetFlag(CPlayerFleetData::kFlagFullSail, c.fullSail);
        Data()->SetIncident(c.incident);
        int most = 0;
        for (int i = 0; i < 200; ++i) {
            Ship(0)->SetDurability(full);
            WearShipsInStorm();
            most = std::max(most, full - Ship(0)->GetDurability());
        }
        EXPECT_EQ(most, c.most) << c.anchor << c.fullSail << c.incident;
    }
    host.scene = 1; // not sailing in the ocean scene
    // The last row left fog, which wears nothing. The storm has to be set again, or the check
    // would pass without testing the scene.
    Data()->SetIncident(kIncidentStorm);
    WearShipsInStorm();
    EXPECT_EQ(Ship(0)->GetDurability(), full);
}

TEST_F(LifeAtSeaTest, ADamagedShipIsBroughtBackByItsCaptain)
{
    fleet = MakePlayerFleet(2);
    Ship(1)->SetName("C");
    ASSERT_TRUE(GetFleetElement()->SetEncounterSlot(0, 0, SEncounterSlot::kPlayer));
    CMobileShip* mobile = fleet->GetShipPlace(1)->GetMobileShip();
    ASSERT_NE(mobile, nullptr);
    // State 0 is the damaged state that the rule works on.
    mobile->state = 0;
    const int start = mobile->GetDurability();
    const uint32_t a = Person(kMembers[0])->GetExperienceA();
    int calls = 0;
    // Recovery is a matter of chance, so the number of calls varies. The cap ends the loop if it
    // never comes, and the state check after it then fails.
    while (mobile->state == 0 && calls < 1000) {
        RecoverDamagedShips();
        ++calls;
    }
    EXPECT_EQ(mobile->state, CMobileShip::kStateSetUp);
    // Each call may cost the ship up to 2 points of durability: after 5 calls at most 10 are gone.
    EXPECT_LE(start - mobile->GetDurability(), 2 * calls);
    ASSERT_EQ(host.said.size(), 1u);
    EXPECT_EQ(host.said[0].substr(0, 3), std::to_string(kMembers[0]) + ">");
    EXPECT_NE(host.said[0].find(":C"), std::string::npos);
    // The captain gains 20 once, on recovery, however many calls it took.
    EXPECT_EQ(Person(kMembers[0])->GetExperienceA(), a + 20);

    host.scene = 2; // the rule belongs to the ocean scene
    mobile->state = 0;
    for (int i = 0; i < 50; ++i)
        RecoverDamagedShips();
    EXPECT_EQ(mobile->state, 0);
}

TEST_F(LifeAtSeaTest, TheFleetStepRunsEachRuleAtItsSteps)
{
    // A day has 48 steps. 48 * 130 begins day 130, which 3 does not divide; 144 * 45 begins day
    // 135, which it does, so growth is due too.
    struct Case {
        uint32_t count;
        bool day, growth;
    } cases[] = {
        {48 * 130, true, false},      // the first step of a day
        {48 * 130 + 1, false, false}, // any other step
        {144 * 45, true, true},       // every third day the officers grow as well
    };
    Place(kMembers[4], 4, kDeck);
    for (const Case& c : cases) {
        // The clock goes back 480 steps, ten days of 48, while the departure is recorded, then
        // forward to the row's step. With no days at sea there would be no growth to see.
        GetWorld()->stepCount = c.count - 480;
        Data()->SetDeparture(3); // ten days out
        GetWorld()->stepCount = c.count;
        Data()->SetIncident(kIncidentFog); // holds: no happening, nothing for a deck hand
        Ship(0)->SetWater(100);
        const uint32_t a = Person(kMembers[4])->GetExperienceA();
        GetFleetElement()->OnCalendarStep(SCalendar(c.count));
        // Water below 100 shows that the day's rules ran; the deck hand's experience shows the
        // same for the growth rule.
        EXPECT_EQ(Ship(0)->GetWater() < 100, c.day) << c.count;
        EXPECT_EQ(Person(kMembers[4])->GetExperienceA() > a, c.growth) << c.count;
    }
}

} // namespace
