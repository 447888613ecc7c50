// The seek of the event system: which records of a request's list hold for
// the request and the world, the script each chooses, and the occurred,
// one-shot and repeat marks it leaves; over compiled event files on a new
// game of the sample world.
#include "tests/game/EventWorldFixture.h"
#include "tests/game/ScriptedMiniGames.h"
#include "tools/datakit/EventFileCompiler.h"
#include "world/CTownElement.h"
#include "world/CPersonElement.h"
#include "world/math/SDate.h"

#include <functional>

namespace {

using eventtest::EventWorldTest;

// Scripts that leave a mark of their run: script s sets event flag 100 + s
// when its record's conditions held, 150 + s when they did not.
std::string Recorders(std::initializer_list<int> scripts)
{
    std::string src;
    int f = 0;
    for (int s : scripts) {
        const std::string n = std::to_string(f++);
        src += "exec " + std::to_string(s) + " script " + n + "\nscript " + n + "\n jump0 failed\n applyword set " +
               std::to_string(100 + s) + "\n end\nfailed:\n applyword set " + std::to_string(150 + s) + "\n end\n";
    }
    return src;
}

// The runs the marks show, in script order, and the marks cleared.
std::vector<std::pair<int, int>> TakeRuns()
{
    std::vector<std::pair<int, int>> runs;
    for (int s = 1; s < 50; ++s) {
        if (g_eventFlags.Test(100 + s))
            runs.push_back({s, 1});
        if (g_eventFlags.Test(150 + s))
            runs.push_back({s, 0});
        g_eventFlags.Set(100 + s, false);
        g_eventFlags.Set(150 + s, false);
    }
    return runs;
}


class EventSeekTest : public EventWorldTest {
protected:
    void TearDown() override
    {
        g_event.FreeEventFile();
        EventWorldTest::TearDown();
    }
    void Load(const std::string& source)
    {
        datakit::Bytes bytes;
        std::string error;
        ASSERT_TRUE(datakit::CompileEventFile(source, bytes, &error)) << error;
        ASSERT_EQ(g_event.LoadEventBlock(std::move(bytes), &error), CEventData::kLoaded) << error;
    }
    // Record 0 of the request's list against the request at the date.
    int Match(const std::string& source, const SEventRequest& request, const SDate& now)
    {
        Load(source);
        const SEventTriggerLayout* layout = g_event.GetTriggerLayout(request.kind, 0);
        EXPECT_NE(layout, nullptr) << source;
        return layout ? g_event.MatchTrigger(g_event.GetTriggerInList(request.kind, 0), *layout, request, now) : -1;
    }
    static SEventRequest Place(int kind, int town)
    {
        SEventRequest r;
        r.SetPlace(town, kind);
        return r;
    }
    static uint32_t State(int kind, int i) { return g_event.GetTriggerInList(kind, i).GetState(); }
    SSceneDesc Arrive(int town) { return g_event.RunEventsForScene(Place(kTriggerArrival, town), SSceneDesc(town, 0)); }
};

TEST_F(EventSeekTest, SubjectsByKindAndPlaceMode)
{
    const CTown* lisbon = GetTownElement()->GetTown(3);
    const std::string culture = std::to_string(lisbon->GetCultureIndex());
    const std::string region = std::to_string(lisbon->GetRegion());
    SEventRequest found, landing, contact, battle, facility;
    found.SetFound(40);
    landing.SetLanding(6);
    contact.kind = kTriggerContact;
    contact.commander = 12;
    contact.force = 4;
    contact.creatureKind = 2;
    battle = contact;
    battle.kind = kTriggerBattleEnd;
    battle.second = 1;
    facility.SetFacility(3, 5);
    struct SCase {
        std::string source;
        SEventRequest request;
        int matched;
    } cases[] = {
        {"trigger found\n place 40\n", found, 1},
        {"trigger found\n place 41\n", found, 0},
        {"trigger landing\n place 6\n", landing, 1},
        {"trigger contact\n place 12 commander\n", contact, 1},
        {"trigger contact\n place 4 commander\n", contact, 0},
        {"trigger contact\n place 4 force\n", contact, 1},
        {"trigger contact\n place 2 creature\n", contact, 1},
        {"trigger contact\n place 99 any\n", contact, 1},
        {"trigger arrive\n place 3 town\n", Place(kTriggerArrival, 3), 1},
        {"trigger arrive\n place 4 town\n", Place(kTriggerArrival, 3), 0},
        {"trigger arrive\n place 255 town\n", Place(kTriggerArrival, 3), 1},
        {"trigger arrive\n place " + culture + " culture\n", Place(kTriggerArrival, 3), 1},
        {"trigger leave\n place " + region + " region\n", Place(kTriggerLeave, 3), 1},
        {"trigger townmap\n place 0 towns\n towns 1 3 90\n", Place(kTriggerTownMap, 3), 1},
        {"trigger townmap\n place 0 towns\n towns 1 90\n", Place(kTriggerTownMap, 3), 0},
        {"trigger facility\n place 3 town\n facility 5\n", facility, 1},
        {"trigger facility\n place 3 town\n facility 6\n", facility, 0},
        // No port yet: only "any town" holds, and no town record is read.
        {"trigger leave\n place 255 town\n", Place(kTriggerLeave, 98), 1},
        {"trigger leave\n place 98 town\n", Place(kTriggerLeave, 98), 0},
        {"trigger leave\n place 0 culture\n", Place(kTriggerLeave, 98), 0},
        {"trigger leave\n place 0 towns\n towns 3\n", Place(kTriggerLeave, 200), 0},
        // Battle outcomes: no bit accepts any outcome.
        {"trigger battle\n place 0 any\n outcome 1 2\n", battle, 1},
        {"trigger battle\n place 0 any\n outcome 0\n", battle, 0},
        {"trigger battle\n place 0 any\n", battle, 1},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(Match(c.source, c.request, SDate(0, 0, 0, 0)), c.matched) << c.source;
}

TEST_F(EventSeekTest, DatesCompareFieldByField)
{
    const CPlayerPerson* player = GetPersonElement()->GetPlayerPerson();
    const SDate april(2, 3, 10, 20), may(2, 4, 0, 0);
    const SDate birth(5, player->GetBirthMonth(), player->GetBirthDay(), 7);
    struct SCase {
        const char* date;
        SDate now;
        int matched;
    } cases[] = {
        {"on * 3 * *", april, 1},
        {"on * 3 * *", SDate(9, 3, 30, 47), 1},
        {"on * 3 * *", may, 0},
        {"on * 12 * *", birth, 1},
        {"on * 12 31 *", birth, 1},
        {"on * 12 * *", SDate(5, (player->GetBirthMonth() + 1) % 12, 0, 0), 0},
        // Until: each field on its own, so the month holds in every year.
        {"until * 3 * *", SDate(8, 2, 30, 0), 1},
        {"until * 3 * *", may, 0},
        {"until 2 3 5 *", april, 0}, // the day is past though the month is not
        {"from 1 3 * *", april, 1},
        {"from 3 * * *", april, 0},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(Match(std::string("trigger arrive\n place 255 town\n date ") + c.date + "\n",
                        Place(kTriggerArrival, 3), c.now),
                  c.matched)
            << c.date;
}

TEST_F(EventSeekTest, FlagsOutcomeListsAndConditions)
{
    g_eventFlags.Set(7, true);
    g_eventFlags.Set(9, true);
    struct SCase {
        const char* parts;
        int matched;
    } cases[] = {
        {"allof 7 9", 1},  {"allof 7 8", 0},    {"anyof 8 9", 1},    {"anyof 8 10", 0},
        {"noneof 8 10", 1}, {"noneof 7", 0},    {"notallof 7 8", 1}, {"notallof 7 9", 0},
        // Words of 255 bytes only: the empty set.
        {"allof", 1},      {"anyof", 0},        {"noneof", 1},       {"notallof", 0},
        {"after @done", 1}, {"after @fresh", 0}, {"notafter @done", 0}, {"notafter @fresh", 1},
        {"require eq 0", 1}, {"require ne 0", 0}, {"require eq 0 1", 0},
        // A condition beyond the table answers 1.
        {"require eq 99", 1},
        {"oneof ne:0 eq:1", 0}, {"oneof ne:0 eq:0", 1}, {"oneof eq:1\n oneof eq:0", 0},
    };
    for (const SCase& c : cases) {
        const std::string source = std::string("condition 0 flag 7\ncondition 1 flag 8\n") +
                                   "trigger found @done\n state occurred\n trigger found @fresh\n" +
                                   "trigger arrive\n place 255 town\n " + c.parts + "\n";
        EXPECT_EQ(Match(source, Place(kTriggerArrival, 3), SDate(0, 0, 0, 0)), c.matched) << c.parts;
    }
}

TEST_F(EventSeekTest, OneShotRepeatAndLowScripts)
{
    g_eventFlags.Set(1, true);
    Load("trigger arrive\n place 3 town\n high 10\n low 11\n once\n"
         "trigger arrive\n place 3 town\n high 20\n low 21\n repeat\n allof 1\n"
         "trigger arrive\n place 3 town\n high 30\n"
         "trigger arrive\n place 4 town\n high 40\n low 41\n" +
         Recorders({10, 11, 20, 21, 30, 40, 41}));
    using R = std::vector<std::pair<int, int>>;
    EXPECT_EQ(Arrive(3).eventsRan, 1);
    EXPECT_EQ(TakeRuns(), (R{{10, 1}, {20, 1}, {30, 1}, {41, 0}}));
    EXPECT_EQ(State(kTriggerArrival, 0) & (TriggerState::kOccurred | TriggerState::kDisabled),
              TriggerState::kOccurred | TriggerState::kDisabled);
    EXPECT_TRUE(State(kTriggerArrival, 1) & TriggerState::kRepeat);
    EXPECT_FALSE(State(kTriggerArrival, 3) & TriggerState::kOccurred);

    // The one-shot is gone; the repeating record runs its low script unmarked.
    Arrive(3);
    EXPECT_EQ(TakeRuns(), (R{{21, 0}, {30, 1}, {41, 0}}));

    // A failed match clears the repeat and re-arms the high script.
    g_eventFlags.Set(1, false);
    Arrive(3);
    EXPECT_EQ(TakeRuns(), (R{{21, 0}, {30, 1}, {41, 0}}));
    EXPECT_FALSE(State(kTriggerArrival, 1) & TriggerState::kRepeat);
    g_eventFlags.Set(1, true);
    Arrive(3);
    EXPECT_EQ(TakeRuns(), (R{{20, 1}, {30, 1}, {41, 0}}));
}

TEST_F(EventSeekTest, ScriptsRewriteTheirRecordAndStopTheSeek)
{
    // Script 5 ends with the game-over number as its record's next script,
    // sends the player to his port's town map, which ends the seek, and
    // raises a request of its own, which is refused.
    Load("trigger arrive\n place 255 town\n high 5\n"
         "trigger arrive\n place 255 town\n high 6\n"
         "exec 5 script 0\nexec 6 script 1\n"
         "script 0\n minigame 0\n gototown\n end 16383\n"
         "script 1\n applyword set 106\n end\n");
    int ranAgain = -1;
    SScriptedMiniGames games;
    games.play = [&](int) {
        SEventRequest again;
        again.SetPlace(3, kTriggerArrival);
        ranAgain = g_event.RunEventsForScene(again, SSceneDesc(3, 1)).eventsRan;
        return 1;
    };
    testsupport::TInstalled<CGameMiniGames> installed{&InstallGameMiniGames, &games};
    const SSceneDesc left = Arrive(3);
    EXPECT_EQ(ranAgain, 0);
    EXPECT_EQ(left.GetKind(), kSceneTown);
    EXPECT_EQ(left.GetPlace(), kPlaceTownMap);
    EXPECT_FALSE(g_eventFlags.Test(106));
    EXPECT_EQ(State(kTriggerArrival, 0), TriggerState::kOccurred | 0x3FFFu << TriggerState::kHighScriptShift);
    EXPECT_EQ(State(kTriggerArrival, 1), 6u << TriggerState::kHighScriptShift);

    // Not playing: nothing is sought.
    g_gameState = kGameTitle;
    EXPECT_EQ(Arrive(3).eventsRan, 0);
    EXPECT_EQ(State(kTriggerArrival, 1), 6u << TriggerState::kHighScriptShift);
}

TEST(EventTriggerStateTest, ScriptsChangeTheStateWord)
{
    uint8_t bytes[8] = {};
    SEventTrigger t(bytes, sizeof bytes);
    t.SetStateBit(30, true);
    t.SetStateField(4, 7, 0x1F); // cut to the field's four bits
    EXPECT_EQ(t.GetState(), TriggerState::kOccurred | 0xF0u);
    t.SetStateField(0, 31, 5);
    EXPECT_EQ(t.GetState(), 5u);
    t.SetStateField(8, 40, 1); // outside the word: nothing
    t.SetStateBit(32, true);
    EXPECT_EQ(t.GetState(), 5u);
    t.SetHighScript(9);
    EXPECT_EQ(t.GetHighScript(), 9);
    EXPECT_FALSE(t.IsDisabled());
    t.SetHighScript(0);
    EXPECT_TRUE(t.IsDisabled());
    EXPECT_EQ(t.GetLowScript(), 5);
}

} // namespace
