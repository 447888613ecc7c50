// The views' sound effects reach the game's sound manager once connected:
// each one a new start of its effect (reload), a silent code none.
#include "game/CSoundManager.h"
#include "platform/Driver.h"
#include "tests/game/GameAnswersFixture.h"
#include "tests/support/TempFolder.h"
#include "tools/datakit/Lw2Writer.h"
#include "tools/datakit/SoundWriter.h"
#include "ui/CViewManager.h"

#include <gtest/gtest.h>

TEST(ToolkitSound, TheViewsPlayTheirEffectsThroughTheSoundManager)
{
    plat::StartDriver(plat::BackendKind::Headless);
    CGameAnswers answers; // the sound host and the toolkit's sounds among them
    testsupport::TempFolder dir;
    std::vector<datakit::Bytes> effects;
    for (int i = 0; i < 20; ++i)
        effects.push_back(datakit::BuildWav(std::vector<int16_t>(4410, int16_t(100 * (i + 1))), 1, 44100));
    datakit::Bytes archive;
    ASSERT_TRUE(datakit::BuildLw2(effects, {}, archive));
    dir.Write("SE.tv4", archive);
    ASSERT_EQ(g_soundManager.Initialize("TV4FV"), CSoundManager::kReady);

    g_viewManager.PlaySound(kSoundDecide);
    g_viewManager.PlaySound(kSoundDecide);
    g_viewManager.PlaySound(kSoundNone);
    EXPECT_EQ(g_soundManager.GetChannelSound(0), kSoundDecide);
    EXPECT_EQ(g_soundManager.GetChannelSound(1), kSoundDecide) << "a second start, not the first one again";
    EXPECT_EQ(g_soundManager.GetChannelSound(2), CSoundManager::kNoSound);

    g_soundManager.Terminate();
}
