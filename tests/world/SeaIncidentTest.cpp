// Sea incidents and happenings: the two tables of kinds, the conditions,
// lines and experience of the happenings, mutiny, confusion and leaks with
// their choices, how incidents age, are hunted and turn with the weather,
// the shock on the moods and the daily experience.
#include "tests/world/SeaFixture.h"
#include "ui/GameState.h"
#include "world/PlayerFleetAtSea.h"
#include "world/SeaIncidents.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

using namespace seatest;

// Drives the sea-incident code of the world through a small fixture fleet of two ships and checks
// what it leaves behind. A case puts the world into a state (weather, position, days at sea,
// posts, figureheads), then calls one step such as StartHappening, AgeIncident, RunMutiny or
// RunLeak. The outcome is read from the fleet data, the persons' experience and the host, which
// records spoken lines and menus and hands out prepared choices. Many steps draw at random, so
// such cases repeat and check either the exact set of results or loose bounds on a count. State
// carries over within a case, so the order of the calls matters.
constexpr int kLookoutCabin = 1;
constexpr int kMastCabin = 0;

// Hold must set the incident first and move the clock afterwards, because the age is the time
// passed since the incident was set. Start folds "nothing happened" into -1, so one comparison
// checks both whether a happening began and which incident it became.
class SeaIncidentTest : public TSeaFleetTest<2> {
protected:
    // The incident that has lasted `days` whole days.
    void Hold(int incident, int days)
    {
        Data()->SetIncident(incident);
        GetWorld()->stepCount += uint32_t(days * kStepsPerDay);
    }
    int Start(int kind)
    {
        int incident = -1;
        return StartHappening(kind, &incident) ? incident : -1;
    }
    std::vector<SPersonKind> OnBoard()
    {
        // ListPersonsOnBoard fills a plain array, so the vector is first made as long as the list
        // can get and then cut to the count returned.
        std::vector<SPersonKind> persons(kPlayerSideListMax);
        persons.resize(size_t(ListPersonsOnBoard(persons.data())));
        return persons;
    }
};

TEST_F(SeaIncidentTest, KindsAreDrawnByTheTablesOfTheDaysAtSea)
{
    // Running upper bounds out of 200, one row per table; a kind's share is its bound less the one
    // before. Kind 15, for example, has 191 - 185 = 6 of 200 (3%) in the first row and 191 - 171 =
    // 20 (10%) in the second.
    const int bounds[2][kHappeningKindCount] = {
        {30, 65, 153, 158, 159, 165, 166, 168, 171, 172, 173, 174, 178, 181, 185, 191, 194, 196, 198, 200},
        {20, 50, 139, 144, 145, 151, 152, 154, 157, 158, 159, 160, 164, 167, 171, 191, 194, 196, 198, 200},
    };
    // With this many draws the spread of a share stays below 0.0004, far inside the tolerance of
    // 0.0025. A bound wrong by a single step moves a share by 1/200 = 0.005, twice the tolerance,
    // and is noticed.
    constexpr int kDraws = 1600000;
    for (int table = 0; table < 2; ++table) {
        int counts[kHappeningKindCount] = {};
        // Days 29 and 30 lie on either side of the change from the first table to the second.
        for (int i = 0; i < kDraws; ++i)
            ++counts[PickHappeningKind(table ? 30 : 29)];
        for (int k = 0; k < kHappeningKindCount; ++k) {
            const double expected = (bounds[table][k] - (k ? bounds[table][k - 1] : 0)) / 200.0;
            EXPECT_NEAR(counts[k] / double(kDraws), expected, 0.0025) << table << " kind " << k;
        }
    }
}

TEST_F(SeaIncidentTest, ScurvyAndEpidemicNeedTheirConditions)
{
    Place(kMembers[3], 5, 6);  // first mate
    Place(kMembers[4], 6, 14); // doctor
    EXPECT_EQ(Start(0), -1); // scurvy needs 15 days at sea
    SailDays(15);
    EXPECT_EQ(Start(0), kIncidentScurvy);
    EXPECT_EQ(Start(1), kIncidentRats);
    // Read after the scurvy and the rats have started, so that the 30 points below come from the
    // epidemic alone.
    const uint32_t b = Person(kMembers[4])->GetExperienceB();
    EXPECT_EQ(Start(17), kIncidentEpidemic);
    EXPECT_EQ(Person(kMembers[4])->GetExperienceB(), b + 30);
    EXPECT_TRUE(host.Said(420));
    EXPECT_TRUE(host.Said(428));
    EXPECT_TRUE(host.Said(527));
    // The figurehead of health keeps both away.
    Ship(1)->SetFigurehead(9);
    // The 15 days at sea still hold, so the refusal is the figurehead's doing. It stands on the
    // second ship only and yet protects the whole fleet; the rats do not mind it.
    EXPECT_EQ(Start(0), -1);
    EXPECT_EQ(Start(17), -1);
    EXPECT_EQ(Start(1), kIncidentRats);
    // Nothing happens before the first step.
    GetWorld()->stepCount = 0;
    // The rats started twice above without special conditions, which leaves the step count of 0 as
    // the one thing that can stop them.
    EXPECT_EQ(Start(1), -1);
}

TEST_F(SeaIncidentTest, WeatherAndLatitudeDecideWhatComes)
{
    Place(kMembers[3], 5, kLookoutCabin);
    CPerson* lookout = Person(kMembers[3]);
    // The column y sets the latitude: the degrees noted in this file fit 90 less 9 for every 1000
    // rows, so 10000 is the equator, 4000 is 54 degrees and 3000 is 63. The lookoutB column is the
    // experience the lookout gains from this one happening.
    struct Case {
        int kind, weather, y, expected;
        uint32_t lookoutB;
        bool spoken;
    } cases[] = {
        {4, 0, 10000, kIncidentStorm, 0, false},     // out of clear weather: silent
        {4, 4, 10000, kIncidentStorm, 100, true},    // in stormy weather the lookout warns
        {4, 0, 3000, kIncidentBlizzard, 0, false},   // 63 degrees
        {2, 2, 10000, kIncidentRain, 0, false},
        {2, 0, 10000, -1, 0, false},                 // no rain in clear weather
        {3, 5, 10000, kIncidentLightning, 0, false},
        {5, 2, 10000, kIncidentFog, 10, true},
        {5, 1, 4000, kIncidentAurora, 150, true},    // 54 degrees
        {5, 1, 10000, -1, 0, false},                 // no aurora near the equator
        {5, 6, 4000, -1, 0, false},
        {6, 0, 10000, kIncidentMonsterFish, 300, true},
        {6, 0, 4000, kIncidentGiantSquid, 300, true},
        {14, 0, 10000, kIncidentReef, 100, true},
        {14, 0, 3000, kIncidentIceberg, 100, true},
    };
    for (const Case& c : cases) {
        GetWorld()->weather = uint8_t(c.weather);
        fleet->m_position.y = c.y;
        // Lines and experience pile up over the cases, so the lines are emptied and the experience
        // is read anew before each start.
        host.said.clear();
        const uint32_t b = lookout->GetExperienceB();
        EXPECT_EQ(Start(c.kind), c.expected) << c.kind << " " << c.weather << " " << c.y;
        EXPECT_EQ(lookout->GetExperienceB() - b, c.lookoutB) << c.kind;
        EXPECT_EQ(!host.said.empty(), c.spoken) << c.kind;
    }
    // At anchor no reef is drawn; an iceberg is.
    Data()->SetFlag(CPlayerFleetData::kFlagAtAnchor, 1);
    // The last case left the fleet at 3000, where kind 14 means an iceberg. Back at 10000 the same
    // kind gave a reef above, so only the anchor can explain the refusal.
    fleet->m_position.y = 10000;
    EXPECT_EQ(Start(14), -1);
    fleet->m_position.y = 3000;
    EXPECT_EQ(Start(14), kIncidentIceberg);
}

TEST_F(SeaIncidentTest, AHazardAheadIsNamedAndTheHeroSpeaks)
{
    Place(kMembers[3], 5, kLookoutCabin);
    EXPECT_EQ(Start(12), kIncidentWhirlwind);
    // Asserted rather than expected, since both entries are indexed next. A recorded line reads
    // speaker, ">", line number, ":" and then its arguments; the tests search for these pieces.
    ASSERT_EQ(host.said.size(), 2u);
    EXPECT_NE(host.said[0].find(std::string(":") + GetSeaIncidentName(kIncidentWhirlwind, "") + "|P0"),
              std::string::npos);
    EXPECT_EQ(host.said[1], std::to_string(GetHero()) + ">513:"); // hero 0's line
}

TEST_F(SeaIncidentTest, WhalesAndDolphinsNeedTheOpenSea)
{
    EXPECT_EQ(Start(7), -1);
    EXPECT_EQ(Start(8), -1);
    host.farFromLand = 1;
    EXPECT_EQ(Start(7), kIncidentWhale);
    EXPECT_EQ(Start(8), kIncidentDolphins);
    GetItemElement()->GetItem(117)->m_flags |= CItem::kDiscovered;
    // The whale came a moment ago in the same waters; the discovered item is the only change
    // since.
    EXPECT_EQ(Start(7), -1);
}

TEST_F(SeaIncidentTest, ALongVoyageConfusesAWeariedCrewRises)
{
    // Each limit is tried from both sides: 19 days with high fatigue and 20 days with fatigue 49
    // each miss one condition of the mutiny, while 20 and 50 meet both. At 40 days confusion comes
    // instead, whatever the fatigue.
    struct Case {
        int days, fatigue, expected;
    } cases[] = {
        {19, 90, -1}, {20, 49, -1}, {20, 50, kIncidentMutiny}, {40, 0, kIncidentConfusion}, {40, 90, kIncidentConfusion},
    };
    for (const Case& c : cases) {
        SailDays(c.days);
        fleet->SetFatigue(c.fatigue);
        EXPECT_EQ(Start(15), c.expected) << c.days << " " << c.fatigue;
    }
}

TEST_F(SeaIncidentTest, InTheSeaAreaOnlyRainOrSnowCanCome)
{
    host.scene = 1;
    GetWorld()->weather = 2;
    std::set<int> seen;
    const std::vector<SPersonKind> persons = OnBoard();
    for (int i = 0; i < 300; ++i) {
        // Without this, rain from an earlier draw would still be read after a draw that brought
        // nothing.
        Data()->ClearIncident();
        DrawHappening(persons.data(), int(persons.size()));
        seen.insert(Data()->GetIncident());
    }
    EXPECT_EQ(seen, (std::set<int>{kIncidentRain, kNoIncident}));
}

TEST_F(SeaIncidentTest, IncidentsAgeButScurvyRatsAndEpidemicLast)
{
    struct Case {
        int incident, days;
        bool ends; // always; otherwise never
    } cases[] = {
        {kIncidentStorm, 11, true},      {kIncidentFog, 11, true},     {kIncidentLightning, 11, true},
        {kIncidentRain, 11, true},       // ends before it could turn to a storm
        {kIncidentScurvy, 50, false},    {kIncidentEpidemic, 50, false}, {kIncidentFog, 2, false},
        {kIncidentLightning, 5, false},  // no three-day chance for lightning
    };
    // Ageing is partly chance, so each row is repeated: an incident said to end must do so in all
    // 60 trials, and one said to last must survive them all.
    for (const Case& c : cases)
        for (int i = 0; i < 60; ++i) {
            Hold(c.incident, c.days);
            AgeIncident();
            ASSERT_EQ(Data()->GetIncident() == kNoIncident, c.ends) << c.incident << " " << c.days;
        }
    // From the third day most incidents may end early.
    int ended = 0;
    // Whether a fog of three days ends is a matter of chance. The count must lie strictly between
    // 0 and 60 of 200, so it does happen, but in fewer than three trials of ten.
    for (int i = 0; i < 200; ++i) {
        Hold(kIncidentFog, 3);
        AgeIncident();
        ended += Data()->GetIncident() == kNoIncident;
    }
    EXPECT_GT(ended, 0);
    EXPECT_LT(ended, 60);
}

TEST_F(SeaIncidentTest, TheRatsGoOnlyWhenTheHuntIsWon)
{
    for (int won : {0, 1}) {
        host.ratWon = won;
        host.ratGames = 0;
        int days = 0;
        // The hunt comes up by chance, so days are tried until one is played. The limit keeps the
        // loop finite; if no hunt came, the count of 1 expected below would fail. Holding the rats
        // for 0 days keeps their age out of it.
        for (; days < 1000 && host.ratGames == 0; ++days) {
            Hold(kIncidentRats, 0);
            AgeIncident();
        }
        EXPECT_EQ(host.ratGames, 1);
        EXPECT_EQ(Data()->GetIncident(), won ? kNoIncident : kIncidentRats);
    }
}

TEST_F(SeaIncidentTest, RainSnowAndLightningTurn)
{
    // Rain turns to a storm one day in five, which the lookout announces, or
    // stays rain; in cold sea it is snow and blizzard.
    Place(kMembers[3], 5, kLookoutCabin);
    std::set<int> warm, cold;
    for (int i = 0; i < 200; ++i) {
        // The position is set anew for both halves of each turn, since warm and cold sea
        // alternate. An age of 0 days keeps the incidents from ending, so only the turning is
        // seen.
        fleet->m_position.y = 10000;
        Hold(kIncidentRain, 0);
        AgeIncident();
        warm.insert(Data()->GetIncident());
        fleet->m_position.y = 2000; // 72 degrees: cold all year
        Hold(kIncidentRain, 0);
        AgeIncident();
        cold.insert(Data()->GetIncident());
    }
    // Exact sets: every result named must turn up and no other may. At one day in five, 200 days
    // without a single storm are practically impossible. In cold sea even the days without a turn
    // change the rain to snow.
    EXPECT_EQ(warm, (std::set<int>{kIncidentRain, kIncidentStorm}));
    EXPECT_EQ(cold, (std::set<int>{kIncidentSnow, kIncidentBlizzard}));
    EXPECT_TRUE(host.Said(409));
    EXPECT_TRUE(host.Said(415));

    // The fair-weather figurehead keeps storms away; lightning still turns to
    // rain. Nobody on the lookout: no line.
    Data()->ClearCabin(5);
    Ship(0)->SetFigurehead(2);
    host.said.clear();
    std::set<int> seen;
    fleet->m_position.y = 10000;
    for (int i = 0; i < 200; ++i) {
        // Both kinds of weather are tried under the figurehead; a storm out of either would add a
        // third member to the set.
        Hold(kIncidentLightning, 0);
        AgeIncident();
        seen.insert(Data()->GetIncident());
        Hold(kIncidentRain, 0);
        AgeIncident();
        seen.insert(Data()->GetIncident());
    }
    EXPECT_EQ(seen, (std::set<int>{kIncidentLightning, kIncidentRain}));
    EXPECT_TRUE(host.said.empty());
}

TEST_F(SeaIncidentTest, ColdSeaByLatitudeAndMonth)
{
    // Months count from 0, so 6 is July. The rows mark the limits: from 70 degrees it is cold even
    // in July, at 60 in March but not in April, at 45 in December but not in March. The sign of
    // the latitude is ignored, so the south has the same cold months as the north.
    struct Case {
        int latitude, month;
        bool cold;
    } cases[] = {
        {70, 6, true},  {-70, 6, true}, {69, 6, false}, {60, 2, true},  {60, 3, false},
        {60, 10, true}, {45, 11, true}, {45, 2, false}, {44, 0, false}, {-45, 1, true},
    };
    for (const Case& c : cases) {
        // The extra step places the clock just inside the first day of the month.
        GetWorld()->stepCount = uint32_t(g_dateTables.firstDayOfMonth[c.month] * kStepsPerDay + 1);
        EXPECT_EQ(IsColdSea(c.latitude) != 0, c.cold) << c.latitude << " " << c.month;
    }
}

TEST_F(SeaIncidentTest, AMutinyWithoutAnAssaultLeaderAsksAgain)
{
    Place(kMembers[3], 5, 6); // first mate
    CPerson* hero = Person(0);
    // A beating takes up to 99 life points. With a full measure above 100 the loss cannot be cut
    // short at 0, and its range can be checked exactly.
    for (int which : {0, 1}) // more life than a beating takes
        hero->ChangeAttribute(GetSkillAttribute(kSkillVitality, which), 100);
    const int full = hero->GetSkillBase(kSkillVitality, 0);
    ASSERT_GT(full, 100);
    hero->SetLifePoints(full);
    const uint32_t a = hero->GetExperienceA();
    // Choice 0 is refused for want of an assault leader and the menu opens again; the third
    // answer, 2, leaves the mutiny alone. Hence three menus and two refusals.
    host.choices = {0, 0, 2};
    const std::vector<SPersonKind> persons = OnBoard();
    RunMutiny(persons.data(), int(persons.size()));
    EXPECT_EQ(host.menus.size(), 3u);
    EXPECT_EQ(std::count_if(host.said.begin(), host.said.end(),
                            [](const std::string& s) { return s.find(">588:") != std::string::npos; }),
              2);
    // Left alone: the crew beats the hero.
    EXPECT_TRUE(host.Said(604));
    EXPECT_TRUE(host.Said(605));
    EXPECT_TRUE(host.Said(612));
    EXPECT_GE(full - hero->GetLifePoints(), 50);
    EXPECT_LE(full - hero->GetLifePoints(), 99);
    EXPECT_EQ(hero->GetExperienceA(), a + 100);

    // A cancelled menu ends it with no effect; so does the game ending.
    host.said.clear();
    // The prepared answers are used up by now, so this menu counts as cancelled.
    RunMutiny(persons.data(), int(persons.size()));
    EXPECT_EQ(host.said.size(), 2u); // the sailor's and the first mate's cries only
    g_gameState = kGameQuit;
    host.choices = {0};
    RunMutiny(persons.data(), int(persons.size()));
    // Three menus from the first run and one from the cancelled run; after the game has quit no
    // further menu opens, although an answer lies ready.
    EXPECT_EQ(host.menus.size(), 4u);
}

TEST_F(SeaIncidentTest, SuppressingAndAppeasingAMutiny)
{
    Place(kMembers[3], 5, 7);  // assault leader
    Place(kMembers[4], 6, 15); // cook
    const std::vector<SPersonKind> persons = OnBoard();
    CPerson* leader = Person(kMembers[3]);
    // Both are read before the suppression, which rewards the leader and the hero by different
    // amounts.
    const uint32_t leaderA = leader->GetExperienceA(), heroA = Person(0)->GetExperienceA();
    fleet->SetFatigue(50);
    host.choices = {0};
    RunMutiny(persons.data(), int(persons.size()));
    EXPECT_TRUE(host.Said(570));
    EXPECT_TRUE(host.Said(578));
    EXPECT_TRUE(host.Said(579));
    EXPECT_GE(Ship(0)->GetCrew(), 99);
    EXPECT_GE(fleet->GetFatigue(), 51);
    EXPECT_LE(fleet->GetFatigue(), 53);
    // The lower bound is the fixed reward plus the smallest daily share: 500 + 10 for the leader,
    // 300 + 10 for the hero.
    EXPECT_GE(leader->GetExperienceA() - leaderA, 510u); // 500 and 10-19 as one on board
    EXPECT_GE(Person(0)->GetExperienceA() - heroA, 310u);

    // Appeasing gives a tenth of the crew in water and food from every ship;
    // the cook's feast calms them.
    host.said.clear();
    host.choices = {1};
    // The crews are set to 100 again after the suppression, so that a tenth is exactly 10 and both
    // stores go from 100 to 90.
    for (int s : {0, 1})
        Ship(s)->SetCrew(100);
    RunMutiny(persons.data(), int(persons.size()));
    EXPECT_EQ(Ship(1)->GetWater(), 90);
    EXPECT_EQ(Ship(1)->GetFood(), 90);
    EXPECT_TRUE(host.Said(620));
    EXPECT_TRUE(host.Said(628));
    EXPECT_FALSE(host.Said(603));

    // A store emptied by it: the appeasement fails.
    Ship(1)->SetWater(10);
    // The crew still counts 100, so the share of 10 takes the water to exactly 0. That is enough
    // to fail, even with the cook on board.
    const int full = Person(0)->GetSkillBase(kSkillVitality, 0);
    Person(0)->SetLifePoints(full);
    host.said.clear();
    host.choices = {1};
    RunMutiny(persons.data(), int(persons.size()));
    EXPECT_EQ(Ship(1)->GetWater(), 0);
    EXPECT_TRUE(host.Said(603));
    EXPECT_FALSE(host.Said(620));
    // This hero's vitality was not raised, so the loss of 30 to 49 may be cut short by the life he
    // has: with 40 points it would lie between 30 and 40.
    EXPECT_GE(full - Person(0)->GetLifePoints(), std::min(full, 30));
    EXPECT_LE(full - Person(0)->GetLifePoints(), std::min(full, 49));
}

TEST_F(SeaIncidentTest, ALeakNeedsAShipStillInTheBattle)
{
    Place(kMembers[3], 5, 13); // shipwright
    ASSERT_TRUE(GetFleetElement()->SetEncounterSlot(0, 0, SEncounterSlot::kPlayer));
    for (int p = 0; p < 2; ++p)
        fleet->GetShipPlace(p)->GetMobileShip()->state = CMobileShip::kStateBeaten;
    // A known fatigue shows that the first call, with both ships beaten, changes nothing; the
    // second call then adds 2.
    fleet->SetFatigue(10);
    RunLeak();
    EXPECT_EQ(fleet->GetFatigue(), 10);
    EXPECT_TRUE(host.said.empty());

    // Only the flagship is left in the battle: the shipwright answers.
    CMobileShip* flagship = fleet->GetShipPlace(0)->GetMobileShip();
    flagship->state = CMobileShip::kStateSetUp;
    const int before = flagship->GetDurability();
    const uint32_t b = Person(kMembers[3])->GetExperienceB();
    RunLeak();
    EXPECT_EQ(fleet->GetFatigue(), 12);
    EXPECT_GE(before - flagship->GetDurability(), 3);
    EXPECT_LE(before - flagship->GetDurability(), 7);
    EXPECT_EQ(Person(kMembers[3])->GetExperienceB(), b + 100);
    ASSERT_EQ(host.said.size(), 1u);
    // Three characters hold a two-digit person number and the ">"; a member with a shorter or
    // longer number would need another length here.
    EXPECT_EQ(host.said[0].substr(0, 3), std::to_string(kMembers[3]) + ">");
}

TEST_F(SeaIncidentTest, NewIncidentsShakeTheMoods)
{
    const std::vector<SPersonKind> persons = OnBoard();
    CPerson* p = Person(kMembers[5]);
    // A person missing from the list would keep his mood, and the checks below would fail for the
    // wrong reason.
    ASSERT_NE(std::find_if(persons.begin(), persons.end(), [](const SPersonKind& k) { return k.person == kMembers[5]; }),
              persons.end());
    for (int mood : {1, 2, 3, 4}) {
        p->SetMood(mood);
        ShockMoodsByIncident(kIncidentMermaid, persons.data(), int(persons.size()));
        EXPECT_EQ(p->GetMood(), mood - 1);
    }
    // Rain strikes only the elated here, and only by chance: they turn irritated or stay as they
    // are. The bounds of 60 and 140 are centred on half of the 200 trials. A normal mood is moved
    // by neither rain nor leak.
    int irritated = 0;
    for (int i = 0; i < 200; ++i) {
        p->SetMood(kMoodElated);
        ShockMoodsByIncident(kIncidentRain, persons.data(), int(persons.size()));
        irritated += p->GetMood() == kMoodIrritated;
        ASSERT_TRUE(p->GetMood() == kMoodElated || p->GetMood() == kMoodIrritated);
        p->SetMood(kMoodNormal);
        ShockMoodsByIncident(kIncidentRain, persons.data(), int(persons.size()));
        ASSERT_EQ(p->GetMood(), kMoodNormal);
        ShockMoodsByIncident(kIncidentLeak, persons.data(), int(persons.size()));
        ASSERT_EQ(p->GetMood(), kMoodNormal);
    }
    EXPECT_GT(irritated, 60);
    EXPECT_LT(irritated, 140);
}

TEST_F(SeaIncidentTest, EachIncidentGivesItsDailyExperience)
{
    // The person at the mast earns double in a whirlwind, 100 against 50 for another person on
    // board.
    Place(kMembers[3], 5, kMastCabin);
    const std::vector<SPersonKind> persons = OnBoard();
    const uint32_t mast = Person(kMembers[3])->GetExperienceA(), other = Person(kMembers[5])->GetExperienceA();
    GiveIncidentExperience(kIncidentWhirlwind, persons.data(), int(persons.size()));
    EXPECT_EQ(Person(kMembers[3])->GetExperienceA() - mast, 100u);
    EXPECT_EQ(Person(kMembers[5])->GetExperienceA() - other, 50u);
    // The rats teach only when the food is gone.
    GiveIncidentExperience(kIncidentRats, persons.data(), int(persons.size()));
    EXPECT_EQ(Person(kMembers[5])->GetExperienceA() - other, 50u);
    // The food must be gone from both ships. The total of 100 is then 50 from the whirlwind and 50
    // from the rats.
    for (int s : {0, 1})
        Ship(s)->SetFood(0);
    GiveIncidentExperience(kIncidentRats, persons.data(), int(persons.size()));
    EXPECT_EQ(Person(kMembers[5])->GetExperienceA() - other, 100u);
}

} // namespace
