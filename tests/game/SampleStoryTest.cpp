// The sample story's triggers against the event system's own seek, for each
// hero on a new game of his own: which script each happening of the story
// runs, and which it leaves alone until the story has come that far. The
// story's scripts are swapped for ones that only leave a mark of their run.
#include "tests/game/EventWorldFixture.h"
#include "tools/datakit/EventFileCompiler.h"
#include "tools/sample/EventFiles.h"
#include "world/CFleetElement.h"
#include "world/CTown.h"

#include <algorithm>
#include <sstream>

namespace {

using eventtest::EventWorldTest;

// The hero's story with its triggers, messages and words, and for every
// execute element s a script that sets event flag 100 + s.
std::string StoryTriggers(int hero)
{
    std::string story, error;
    EXPECT_TRUE(sample::StorySource(hero, &story, &error)) << error;
    std::istringstream lines(story);
    std::string kept;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("script ", 0) == 0 || line.rfind("archive ", 0) == 0)
            break; // the scripts come last
        if (line.rfind("exec ", 0) != 0)
            kept += line + "\n";
    }
    for (int s = 1; s <= 14; ++s)
        kept += "exec " + std::to_string(s) + " script " + std::to_string(s) + "\nscript " + std::to_string(s) +
                "\n applyword set " + std::to_string(100 + s) + "\n end\n";
    return kept;
}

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
    kOpeningAtSea = 13,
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
    }
    void TearDown() override
    {
        g_event.FreeEventFile();
        g_hero = 0;
        EventWorldTest::TearDown();
    }
    void NewGame(int hero)
    {
        g_hero = hero;
        ASSERT_EQ(g_world.InitNewGame(SGameSeed(hero)), 1);
        g_event.ResetFlagsAndCounters();
        datakit::Bytes bytes;
        std::string error;
        ASSERT_TRUE(datakit::CompileEventFile(StoryTriggers(hero), bytes, &error)) << error;
        ASSERT_EQ(g_event.LoadEventBlock(std::move(bytes), &error), CEventData::kLoaded) << error;
        g_gameState = kGamePlaying;
    }
    // The scripts a request runs, in their numbers' order.
    std::vector<int> Raise(const SEventRequest& request, const SSceneDesc& scene)
    {
        g_event.RunEventsForScene(request, scene);
        std::vector<int> runs;
        for (int s = 1; s <= 14; ++s)
            if (g_eventFlags.Test(100 + s)) {
                runs.push_back(s);
                g_eventFlags.Set(100 + s, false);
            }
        return runs;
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
};

TEST_F(SampleStoryTest, EachHerosStoryRunsInItsOrder)
{
    using V = std::vector<int>;
    for (int hero = 0; hero < 7; ++hero) {
        SCOPED_TRACE(hero);
        const SHeroStory& s = kStories[hero];
        NewGame(hero);
        // Before the opening the bar has nothing to tell.
        EXPECT_EQ(InFacility(s.home, kPlaceBar), V{});
        // The new game's first scene is the home port's town map: the
        // opening, once.
        EXPECT_EQ(AtPlace(kTriggerTownMap, s.home), V{kOpening});
        EXPECT_EQ(AtPlace(kTriggerTownMap, s.home), V{});
        g_eventFlags.Set(0, true); // what the opening's script sets
        EXPECT_EQ(InFacility(s.home, kPlaceBar), V{kLead});
        // The opening seen, leaving home is the departure, not the opening
        // at sea.
        EXPECT_EQ(AtPlace(kTriggerLeave, s.home), V{kDeparture});
        // The trial waits for the lead; then it runs in its port, and the
        // ending waits for the trial.
        EXPECT_FALSE(Has(AtPlace(kTriggerArrival, s.trialTown), kTrial));
        g_eventFlags.Set(1, true);
        EXPECT_EQ(InFacility(s.home, kPlaceBar), V{});
        EXPECT_TRUE(Has(AtPlace(kTriggerArrival, s.trialTown), kTrial));
        EXPECT_FALSE(Has(AtPlace(kTriggerArrival, s.endTown), kEnding));
        g_eventFlags.Set(2, true);
        EXPECT_TRUE(Has(AtPlace(kTriggerArrival, s.endTown), kEnding));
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

// A game that starts at sea has its opening at the first departure's
// request, from wherever the fleet lies (no town yet: 98); once it was seen
// the home port's town map has no other.
TEST_F(SampleStoryTest, AGameStartedAtSeaOpensThere)
{
    using V = std::vector<int>;
    for (int hero = 0; hero < 7; ++hero) {
        SCOPED_TRACE(hero);
        NewGame(hero);
        EXPECT_EQ(AtPlace(kTriggerLeave, kNoTown), V{kOpeningAtSea});
        EXPECT_EQ(AtPlace(kTriggerLeave, kNoTown), V{});
        g_eventFlags.Set(0, true);
        EXPECT_EQ(AtPlace(kTriggerTownMap, kStories[hero].home), V{});
        EXPECT_EQ(InFacility(kStories[hero].home, kPlaceBar), V{kLead});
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
