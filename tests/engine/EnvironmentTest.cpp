// The display settings: defaults, a stored set, a partly stored set.
#include "engine/CEnvironment.h"
#include "platform/Settings.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

TEST(CEnvironment, StoredValuesReplaceTheDefaultsOneByOne)
{
    testsupport::TempFolder folder;
    plat::SetSettingsPath(folder.PathOf("settings.ini"));
    // The path is set first because Read and Write go to that settings file; the constructor
    // itself yields only defaults.
    CEnvironment env;
    EXPECT_EQ(env.surfaceOnVideo, 0);
    EXPECT_EQ(env.rendering3D, 1);
    EXPECT_EQ(env.expect8BitTexture, 1);
    EXPECT_EQ(env.only3DEmulation, 0);
    EXPECT_EQ(env.fullScreen, 1);
    EXPECT_EQ(env.useWheel, 0);
    EXPECT_EQ(env.forceAllUpdate, 0);
    EXPECT_EQ(env.Read(), 0);
    EXPECT_EQ(env.IsStored(), 0);

    // Only some values stored: those apply, the rest keep their defaults.
    plat::WriteSetting("ForceAllUpdate", 1);
    // Read returns 0 for a partly stored set even though both values are applied, so 0 does not
    // mean that nothing changed.
    plat::WriteSetting("FullScreen", 0);
    EXPECT_EQ(env.Read(), 0);
    EXPECT_EQ(env.forceAllUpdate, 1);
    EXPECT_EQ(env.fullScreen, 0);
    EXPECT_EQ(env.rendering3D, 1);

    env.surfaceOnVideo = 1;
    // Write stores the whole set, including the two values that Read merged in, which is why a
    // second object then reads 1.
    env.Write();
    EXPECT_EQ(env.IsStored(), 1);
    CEnvironment again;
    EXPECT_EQ(again.Read(), 1);
    EXPECT_EQ(again.surfaceOnVideo, 1);
    EXPECT_EQ(again.forceAllUpdate, 1);
    EXPECT_EQ(again.fullScreen, 0);
    plat::SetSettingsPath("");
}
