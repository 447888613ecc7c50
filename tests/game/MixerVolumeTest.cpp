#include "game/CMixerVolume.h"
#include "platform/Driver.h"

#include <gtest/gtest.h>

TEST(MixerVolume, LevelsToTheControlAndBack)
{
    struct Case {
        int level, scaleMin, scaleMax;
        uint32_t controlMin, controlMax, value;
    } cases[] = {
        {7, 0, 7, 0, 65535, 65535},          // the top level is the control's maximum
        {0, 0, 7, 0, 65535, 0},              // the bottom its minimum
        {9, 0, 7, 0, 65535, 65535},          // clamped to the scale
        {-2, 0, 7, 0, 65535, 0},
        {3, 0, 7, 0, 65535, 28086},          // rounded to the nearest step
        {4, 0, 7, 0, 65535, 37449},
        {5000, 0, 10000, 0, 65535, 32768},
        {7, 0, 7, 1000, 2000, 2000},         // a control that does not start at 0
        {0, 0, 7, 1000, 2000, 1000},
        {10000, 0, 10000, 0, 0xFFFFFFFFu, 0xFFFFFFFFu}, // wide: needs 64 bits
        {3, 0, 7, 0, 0xFFFFFFFFu, 1840700269u},
        {5, 5, 5, 0, 65535, 0},              // a scale without a range
    };
    for (const Case& c : cases)
        EXPECT_EQ(CMixerVolume::ScaleToControl(c.level, c.scaleMin, c.scaleMax, c.controlMin, c.controlMax), c.value)
            << "level " << c.level << " of " << c.scaleMin << "-" << c.scaleMax;
}

TEST(MixerVolume, ControlToTheScale)
{
    struct Case {
        uint32_t value, controlMin, controlMax;
        int scaleMin, scaleMax, level;
    } cases[] = {
        {65535, 0, 65535, 0, 7, 7},
        {0, 0, 65535, 0, 7, 0},
        {28086, 0, 65535, 0, 7, 3},
        {32768, 0, 65535, 0, 10000, 5000},
        {1500, 1000, 2000, 0, 10000, 5000}, // the control's minimum is taken off first
        {1000, 1000, 2000, 0, 7, 0},
        {500, 1000, 2000, 0, 7, 0},         // below the control's range
        {700, 700, 700, 0, 7, 0},           // no span: the scale's minimum, never a division by 0
        {700, 700, 700, 3, 7, 3},
        {0xFFFFFFFFu, 0, 0xFFFFFFFFu, 0, 10000, 10000},
        {0x80000000u, 0, 0xFFFFFFFFu, 0, 10000, 5000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CMixerVolume::ControlToScale(c.value, c.controlMin, c.controlMax, c.scaleMin, c.scaleMax), c.level)
            << "value " << c.value;
    for (int level = 0; level <= 7; ++level)
        EXPECT_EQ(CMixerVolume::ControlToScale(CMixerVolume::ScaleToControl(level, 0, 7, 0, 65535), 0, 65535, 0, 7),
                  level);
}

TEST(MixerVolume, LinesAreTheBuses)
{
    plat::StartDriver(plat::BackendKind::Headless);
    CMixerVolume music(CMixerVolume::kLineCompactDisc);
    CMixerVolume effects(CMixerVolume::kLineWaveOut);
    CMixerVolume other(4102);
    music.SetScale(0, 7);
    music.SetVolume(3);
    EXPECT_EQ(music.GetVolume(), 3);
    EXPECT_EQ(plat::GetDriver().audio->Mixer().GetBusValue(plat::AudioBus::Music), 28086u);
    effects.SetScale(0, 10000);
    EXPECT_EQ(effects.GetVolume(), 10000);
    effects.SetMute(1);
    EXPECT_EQ(effects.IsMuted(), 1);
    EXPECT_EQ(music.IsMuted(), 0);
    other.SetVolume(0); // a line that does not exist changes nothing and reads 0
    EXPECT_EQ(other.GetVolume(), 0);
    EXPECT_EQ(effects.GetVolume(), 10000);
}
