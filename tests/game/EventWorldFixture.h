#pragma once
// A new game of the sample world (hero 0, from the world data libraries'
// records) for the tests of condition and update words, which are written
// as text and compiled as the event files' are. The game's own host answers
// the world, formatting messages from the sample catalogue; only what the
// player would see and hear is recorded.
#include "game/CEvent.h"
#include "game/CGameWorldHost.h"
#include "game/SEventReferenceData.h"
#include "game/SEventUpdateData.h"
#include "tests/game/GameAnswersFixture.h"
#include "platform/text/Cp949.h"
#include "tests/support/Installed.h"
#include "tests/support/TempFolder.h"
#include "tools/datakit/EventWordCompiler.h"
#include "tools/sample/MessageCatalogueGenerator.h"
#include "tools/sample/SampleContext.h"
#include "tools/worlddata/BuiltInWorldData.h"
#include "ui/GameState.h"
#include "world/CWorld.h"
#include "world/Hero.h"
#include "world/save/CSaveDataFile.h"
#include "world/SGameSeed.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace eventtest {

struct SRecordingHost : CGameWorldHost {
    void ShowMessage(const char* text) const override { messages.push_back(plat::Cp949ToUtf8(text)); }
    void PlaySound(int effect, int, int) const override { sounds.push_back(effect); }
    mutable std::vector<std::string> messages;
    mutable std::vector<int> sounds;
};

inline const datakit::Bytes& SampleCatalogue()
{
    static const datakit::Bytes bytes = [] {
        testsupport::TempFolder scratch;
        sample::SampleContext ctx(scratch.Path());
        return sample::WriteMessageCatalogue(ctx) ? scratch.Read("mesfile.tv4") : datakit::Bytes{};
    }();
    return bytes;
}

// Over a plain test, or over a fixture of the display and the views (for
// the scripts' messages and menus).
template <class Base = testing::Test>
class TEventWorldTest : public Base {
protected:
    void SetUp() override
    {
        Base::SetUp();
        ASSERT_FALSE(SampleCatalogue().empty());
        folder.Write("mesfile.tv4", SampleCatalogue());
        SetFixedDataOpener(worlddata::OpenBuiltInWorldData);
        g_hero = 0;
        ASSERT_EQ(g_world.InitNewGame(SGameSeed(0)), 1);
        g_gameState = kGamePlaying;
        g_event.ResetFlagsAndCounters();
    }
    void TearDown() override
    {
        g_gameState = kGameTitle;
        SetFixedDataOpener(nullptr);
        Base::TearDown();
    }

    static uint32_t Condition(const std::string& text)
    {
        uint32_t word = 0;
        std::string error;
        EXPECT_TRUE(datakit::CompileConditionWord(text, &word, &error)) << text << ": " << error;
        return word;
    }
    static uint32_t Update(const std::string& text)
    {
        uint32_t word = 0;
        std::string error;
        EXPECT_TRUE(datakit::CompileUpdateWord(text, &word, &error)) << text << ": " << error;
        return word;
    }
    static int Evaluate(const std::string& text) { return SEventReferenceData{Condition(text)}.Evaluate(); }
    static void Apply(const std::string& text) { SEventUpdateData{Update(text)}.Apply(); }

    // The whole world as a save writes it.
    static std::vector<uint8_t> SavedWorld()
    {
        CSaveDataFile file;
        file.BeginFields(CSaveDataFile::kWriting, 0);
        g_world.SaveAll(file);
        return file.GetBody();
    }

    testsupport::TempFolder folder;
    CGameAnswers answers; // the game's own, the recording host over them
    SRecordingHost host;
    testsupport::TInstalled<CWorldHost> installed{&InstallWorldHost, &host};
};

using EventWorldTest = TEventWorldTest<>;

} // namespace eventtest
