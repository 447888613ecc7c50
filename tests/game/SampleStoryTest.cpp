// The sample story against the event system's own seek, for each hero on a
// new game of his own: which script each happening of the story runs, and
// which it leaves alone until the story has come that far.
#include "tests/game/EventWorldFixture.h"
#include "tools/sample/EventFiles.h"
#include "world/CFleetElement.h"
#include "world/CTown.h"

#include <algorithm>

namespace {

using eventtest::EventWorldTest;

struct SRecordingRunner : CEventScriptRunner {
    void RunScript(SEventTrigger, int script, int) override { runs.push_back(script); }
    std::vector<int> runs;
};

// The story's script numbers (the execute elements story.txt gives).
enum : int {
    kOpening = 1,
    kLead = 3,
    kDeparture = 4,
    kRivalAhead = 10,
    kRumour = 5,
    kTrial = 7,
    kEnding = 8,
    kContact = 11,
};

struct SHeroStory {
    int home, trialTown, endTown, rival;
};
const SHeroStory kStories[7] = {{11, 30, 42, 60}, {7, 6, 7, 63}, {2, 11, 2, 57}, {57, 94, 57, 71},
                                {60, 89, 60, 70}, {41, 40, 42, 67}, {67, 68, 67, 72}};

class SampleStoryTest : public EventWorldTest {
protected:
    void SetUp() override
    {
        EventWorldTest::SetUp();
        sample::SampleContext ctx(folder.Path());
        ASSERT_TRUE(sample::WriteEventFiles(ctx)) << ctx.Error();
        g_event.SetScriptRunner(&runner);
    }
    void TearDown() override
    {
        g_event.SetScriptRunner(nullptr);
        g_event.FreeEventFile();
        g_hero = 0;
        EventWorldTest::TearDown();
    }
    void NewGame(int hero)
    {
        g_hero = hero;
        ASSERT_EQ(g_world.InitNewGame(SGameSeed(hero)), 1);
        ASSERT_EQ(g_event.InitNewGame(SGameSeed(hero)), 1);
        g_gameState = kGamePlaying;
    }
    // The scripts a request runs.
    std::vector<int> Raise(const SEventRequest& request, const SSceneDesc& scene)
    {
        runner.runs.clear();
        g_event.RunEventsForScene(request, scene);
        return runner.runs;
    }
    std::vector<int> AtPlace(int kind, int town)
    {
        SEventRequest r;
        r.SetPlace(town, kind);
        return Raise(r, SSceneDesc(town, kPlaceTownMap));
    }
    std::vector<int> InFacility(int town, int facility)
    {
        SEventRequest r;
        r.SetFacility(town, facility);
        return Raise(r, SSceneDesc(town, facility));
    }
    static bool Has(const std::vector<int>& runs, int script)
    {
        return std::find(runs.begin(), runs.end(), script) != runs.end();
    }

    SRecordingRunner runner;
};

TEST_F(SampleStoryTest, EachHerosStoryRunsInItsOrder)
{
    using V = std::vector<int>;
    for (int hero = 0; hero < 7; ++hero) {
        SCOPED_TRACE(hero);
        const SHeroStory& s = kStories[hero];
        NewGame(hero);
        // Before the opening the bar has nothing to tell and the departure
        // waits.
        EXPECT_EQ(InFacility(s.home, kPlaceBar), V{});
        EXPECT_EQ(AtPlace(kTriggerLeave, s.home), V{});
        // The new game's first scene is the home port's town map: the
        // opening, once.
        EXPECT_EQ(AtPlace(kTriggerTownMap, s.home), V{kOpening});
        EXPECT_EQ(AtPlace(kTriggerTownMap, s.home), V{});
        g_eventFlags.Set(0, true); // what the opening's script sets
        EXPECT_EQ(InFacility(s.home, kPlaceBar), V{kLead});
        EXPECT_EQ(AtPlace(kTriggerLeave, s.home), V{kDeparture});
        // The trial waits for the lead; then it runs in its port, and the
        // ending waits for the trial.
        EXPECT_FALSE(Has(AtPlace(kTriggerArrival, s.trialTown), kTrial));
        g_eventFlags.Set(1, true);
        EXPECT_EQ(InFacility(s.home, kPlaceBar), V{});
        EXPECT_TRUE(Has(AtPlace(kTriggerArrival, s.trialTown), kTrial));
        EXPECT_FALSE(Has(AtPlace(kTriggerArrival, s.endTown), kEnding));
        g_eventFlags.Set(2, true);
        EXPECT_EQ(AtPlace(kTriggerArrival, s.endTown).front(), kEnding);
        // A battle about to start against the rival's fleet, and meeting
        // it at sea, which turns into a battle until he is beaten.
        const int fleet = GetFleetElement()->FindFleetByCommander(s.rival);
        ASSERT_NE(fleet, kNoFleet) << "the rival commands a fleet";
        SEventRequest meeting;
        meeting.SetFleet(fleet, kTriggerEncounter);
        EXPECT_EQ(Raise(meeting, SSceneDesc::Sailing(0)), V{kRivalAhead});
        g_eventFlags.Set(3, true);
        EXPECT_EQ(Raise(meeting, SSceneDesc::Sailing(0)), V{});
        SEventRequest contact;
        contact.SetFleet(fleet, kTriggerContact);
        EXPECT_EQ(Raise(contact, SSceneDesc::Battle(fleet)), V{kContact});
    }
}

// The rumour is heard in one port arrival in four, once.
TEST_F(SampleStoryTest, TheRumourIsHeardOnceNowAndThen)
{
    NewGame(0);
    g_eventFlags.Set(0, true);
    g_eventFlags.Set(1, true);
    int heard = 0, arrivals = 0;
    while (!heard && arrivals < 200) {
        ++arrivals;
        heard += Has(AtPlace(kTriggerArrival, 3), kRumour);
    }
    EXPECT_EQ(heard, 1);
    for (int i = 0; i < 40; ++i)
        EXPECT_FALSE(Has(AtPlace(kTriggerArrival, 3), kRumour));
}

} // namespace
