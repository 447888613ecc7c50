// The display settings and their dialog: what the dialog opens on, what OK,
// "back to the values at open" and "forget the stored set" do to the
// settings file, and the file's own rules (a partial set keeps the
// defaults, a damaged value counts as missing, a missing file is made).
#include "engine/CEnvironment.h"
#include "game/CSettingsDialog.h"
#include "platform/Settings.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using D = CSettingsDialog;

class SettingsDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        path = folder.PathOf("config/tv4fv/settings.ini");
        plat::SetSettingsPath(path);
        g_environment.SetDefaults();
    }
    void TearDown() override
    {
        plat::SetSettingsPath("");
        g_environment.SetDefaults();
    }
    // The controls' ticks in the order of kTicked.
    std::vector<int> Ticks(const D& d) const
    {
        std::vector<int> out;
        for (int id : kTicked)
            out.push_back(d.IsChecked(id));
        return out;
    }
    static bool Stored(const char* name)
    {
        uint32_t v;
        return plat::ReadSetting(name, &v);
    }

    static constexpr int kTicked[] = {D::kTypeV, D::kTypeS,     D::k3D,         D::kPseudo3D, D::kEmulation,
                                      D::kTexture8, D::kFullScreen, D::kFullRedraw, D::kWheel};
    testsupport::TempFolder folder;
    std::string path;
};

TEST_F(SettingsDialog, OpensOnTheDefaultsWithForgetDisabledWhenNothingIsStored)
{
    D dialog;
    dialog.Open();
    //                                V  S  3D ps em 8b fs fr wh
    EXPECT_EQ(Ticks(dialog), (std::vector<int>{0, 1, 1, 0, 0, 1, 1, 0, 0}));
    EXPECT_EQ(dialog.IsEnabled(D::kForget), 0);
    // Hidden controls: the forget button, full screen, the wheel, the devices.
    for (int id : {int(D::kForget), int(D::kFullScreen), int(D::kWheel), int(D::kDevices)})
        EXPECT_EQ(dialog.IsShownControl(id), 0) << id;
    for (int id : {int(D::kOk), int(D::kCancel), int(D::kAtOpen), int(D::kTypeV), int(D::kFullRedraw)})
        EXPECT_EQ(dialog.IsShownControl(id), 1) << id;
    // A hidden check box cannot be ticked by a click.
    dialog.Click(D::kFullScreen);
    EXPECT_EQ(dialog.IsChecked(D::kFullScreen), 1);
}

TEST_F(SettingsDialog, OkMakesTheFileAndStoresTheControlsWithTheMark)
{
    D dialog;
    dialog.Open();
    dialog.Click(D::kTypeV);     // the radio pair follows
    dialog.Click(D::kPseudo3D);
    dialog.Click(D::kEmulation);
    dialog.Click(D::kTexture8);
    dialog.Click(D::kFullRedraw);
    EXPECT_EQ(Ticks(dialog), (std::vector<int>{1, 0, 0, 1, 1, 0, 1, 1, 0}));
    EXPECT_FALSE(plat::SettingsExist());
    dialog.Click(D::kOk);
    ASSERT_TRUE(plat::SettingsExist());
    CEnvironment read;
    read.SetDefaults();
    EXPECT_EQ(read.Read(), 1);
    EXPECT_EQ(read.IsStored(), 1);
    EXPECT_EQ(read.surfaceOnVideo, 1);
    EXPECT_EQ(read.rendering3D, 0);
    EXPECT_EQ(read.only3DEmulation, 1);
    EXPECT_EQ(read.expect8BitTexture, 0);
    EXPECT_EQ(read.fullScreen, 1);
    EXPECT_EQ(read.useWheel, 0);
    EXPECT_EQ(read.forceAllUpdate, 1);

    // Opened again it shows the stored set, with forget enabled.
    D again;
    again.Open();
    EXPECT_EQ(Ticks(again), (std::vector<int>{1, 0, 0, 1, 1, 0, 1, 1, 0}));
    EXPECT_EQ(again.IsEnabled(D::kForget), 1);
}

TEST_F(SettingsDialog, BackToTheValuesAtOpenAndForgettingTheStoredSet)
{
    g_environment.surfaceOnVideo = 1;
    g_environment.useWheel = 1;
    g_environment.Write();
    D dialog;
    dialog.Open();
    const std::vector<int> atOpen = Ticks(dialog);
    dialog.Click(D::kTypeS);
    dialog.Click(D::kFullRedraw);
    dialog.Click(D::kAtOpen);
    EXPECT_EQ(Ticks(dialog), atOpen);

    // Forget: the controls show the defaults, the file holds none of the
    // eight values, and the button is disabled.
    // The button is hidden: the player never reaches it, only the code.
    plat::WriteSetting("Other", 7);
    dialog.Click(D::kForget);
    EXPECT_EQ(Ticks(dialog), atOpen);
    dialog.OnControl(D::kForget);
    EXPECT_EQ(Ticks(dialog), (std::vector<int>{0, 1, 1, 0, 0, 1, 1, 0, 0}));
    EXPECT_EQ(dialog.IsEnabled(D::kForget), 0);
    for (const char* name : {"Environment", "SurfaceOnVideo", "3dRendering", "Expect8BitTexture", "3dOnlyEmulation",
                             "FullScreen", "UseWheel", "ForceAllUpdate"})
        EXPECT_FALSE(Stored(name)) << name;
    EXPECT_TRUE(Stored("Other"));
    // OK stores the controls again.
    dialog.Click(D::kOk);
    EXPECT_EQ(g_environment.IsStored(), 1);
    EXPECT_TRUE(Stored("ForceAllUpdate"));

    // Cancel keeps what the record holds and stores nothing.
    D other;
    other.Open();
    other.Click(D::kTypeV);
    other.Click(D::kCancel);
    CEnvironment read;
    read.Read();
    EXPECT_EQ(read.surfaceOnVideo, 0);
}

TEST_F(SettingsDialog, APartOrDamagedStoredSetKeepsTheDefaultsForWhatIsMissing)
{
    struct Case {
        const char* file;
        int complete;
        int32_t surfaceOnVideo, fullScreen, forceAllUpdate;
    } cases[] = {
        // Six values, ForceAllUpdate missing.
        {"SurfaceOnVideo=1\n3dRendering=0\nExpect8BitTexture=0\n3dOnlyEmulation=1\nFullScreen=0\nUseWheel=1\n", 0, 1,
         0, 0},
        {"SurfaceOnVideo=1\n3dRendering=0\nExpect8BitTexture=0\n3dOnlyEmulation=1\nFullScreen=0\nUseWheel=1\n"
         "ForceAllUpdate=1\n",
         1, 1, 0, 1},
        // Values that are no 32-bit number count as missing.
        {"SurfaceOnVideo=yes\nFullScreen=99999999999\nForceAllUpdate=\n", 0, 0, 1, 0},
        // A value stored from a negative field reads back as it was.
        {"FullScreen=4294967295\n", 0, 0, -1, 0},
        {"", 0, 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        std::filesystem::create_directories(folder.PathOf("config/tv4fv"));
        std::ofstream(path) << c.file;
        CEnvironment env;
        env.SetDefaults();
        EXPECT_EQ(env.KeyExists(), 1);
        EXPECT_EQ(env.Read(), c.complete);
        EXPECT_EQ(env.surfaceOnVideo, c.surfaceOnVideo);
        EXPECT_EQ(env.fullScreen, c.fullScreen);
        EXPECT_EQ(env.forceAllUpdate, c.forceAllUpdate);
        EXPECT_EQ(env.rendering3D, c.complete || c.surfaceOnVideo ? 0 : 1);
    }
    // No file: nothing read, nothing to delete.
    std::filesystem::remove(path);
    CEnvironment env;
    EXPECT_EQ(env.KeyExists(), 0);
    EXPECT_EQ(env.Read(), 0);
    env.Delete();
    EXPECT_FALSE(plat::SettingsExist());
}

} // namespace
