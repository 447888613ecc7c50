// The sample event files: every hero's file loads sound, holds the story's
// first triggers for the hero's home port, names scripts and messages that
// exist, and is written the same way every time.
#include "game/CEventData.h"
#include "tests/support/TempFolder.h"
#include "tools/sample/SampleContext.h"
#include "world/CWorldHost.h"

#include <gtest/gtest.h>

namespace sample {
bool WriteEventFiles(SampleContext& ctx);
}

namespace {

const int kHomeTowns[7] = {11, 7, 2, 57, 60, 41, 67};

TEST(EventSampleTest, EveryHeroHasTheFirstStepsOfTheStory)
{
    testsupport::TempFolder folder;
    sample::SampleContext ctx(folder.Path());
    ASSERT_TRUE(sample::WriteEventFiles(ctx)) << ctx.Error();
    for (int hero = 0; hero < 7; ++hero) {
        const std::string name = "ev" + std::to_string(hero) + ".tv4";
        const datakit::Bytes first = folder.Read(name);
        CEventData data;
        ASSERT_EQ(data.LoadEventFile(hero), 1) << hero;
        // The stamp a save expects of a game without its own host.
        EXPECT_EQ(data.GetLoadedVersion(), CWorldHost::kDefaultEventStamp);
        const int counts[9] = {0, 0, 0, 0, 1, 1, 1, 1, 0};
        for (int k = 0; k < 9; ++k)
            EXPECT_EQ(data.GetTriggerCount(k), counts[k]) << hero << " kind " << k;
        // The prologue on the home port's town map, once.
        SEventTrigger prologue = data.GetTriggerInList(kTriggerTownMap, 0);
        EXPECT_EQ(prologue.GetPlaceValue(), kHomeTowns[hero]);
        EXPECT_EQ(prologue.GetPlaceMode(), 0);
        EXPECT_NE(prologue.GetDescription() & TriggerDesc::kOneShot, 0u);
        // The lead in the home port's bar.
        SEventTrigger lead = data.GetTriggerInList(kTriggerFacility, 0);
        EXPECT_EQ(lead.GetPlaceValue(), kHomeTowns[hero]);
        EXPECT_EQ(lead.GetFacility(), 4);
        // The departure waits for the prologue (global number 1).
        const SEventTriggerLayout* departure = data.GetTriggerLayout(kTriggerLeave, 0);
        ASSERT_NE(departure, nullptr);
        EXPECT_EQ(departure->occurredCount, 1);
        EXPECT_EQ(data.GetTriggerInList(kTriggerLeave, 0).U16At(size_t(departure->outcomeList) + 2), 1);

        // Every script a trigger names runs a script of the file.
        for (int k = 4; k <= 7; ++k) {
            SEventTrigger t = data.GetTriggerInList(k, 0);
            uint16_t element = 0;
            ASSERT_EQ(data.GetExecuteElement(t.GetHighScript(), &element), 1) << hero << " kind " << k;
            EXPECT_EQ(element >> 12 & 3, 1);
            EXPECT_FALSE(data.GetScript(element & 0xFFF).empty());
        }
        SEventMessage m;
        ASSERT_EQ(data.GetMessage(0, &m), 1);
        EXPECT_EQ(m.GetSpeaker(), hero);
        EXPECT_GT(std::string(m.text).size(), 20u);
        EXPECT_EQ(data.GetMessage(2, &m), 1);
        EXPECT_EQ(m.GetSpeakerKind(), 1); // the first mate's post
        uint32_t chance = 0;
        ASSERT_EQ(data.GetConditionWord(0, &chance), 1);
        EXPECT_EQ(chance, 250u);

        ASSERT_TRUE(sample::WriteEventFiles(ctx));
        EXPECT_EQ(folder.Read(name), first) << hero;
    }
}

} // namespace
