// The 3D layer of the display: the device it finds and takes, the device
// list as the settings dialog reads it, the texture format, the states every
// 3D sprite relies on, the viewport, and the sea view's matrices.
#include "engine/D3DMatrix.h"
#include "tests/engine/DisplayFixture.h"

#include <cmath>

using namespace displaytest;

TEST_F(DisplayTest, TheSoftwareDeviceIsTakenInTheFirstSoftwareSlot)
{
    EXPECT_EQ(g_displayManager.GetDeviceKind(), kDeviceMmx);
    EXPECT_EQ(g_displayManager.IsGouraud(), 1);
    EXPECT_EQ(g_displayManager.IsMono(), 0);
    EXPECT_EQ(g_displayManager.IsHardwareDevice(), 0);
    ASSERT_NE(g_displayManager.GetDevice(), nullptr);
    EXPECT_EQ(&g_displayManager.GetDevice()->GetTarget(), g_displayManager.GetBackBuffer());

    // Listed, usable, not hardware: nothing is chosen, but the dialog can
    // show the device in use.
    const auto& list = g_displayManager.GetDeviceList();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].usable, 1);
    EXPECT_EQ(list[0].hardware, 0);
    EXPECT_EQ(list[0].name, "Software Rasterizer");
    EXPECT_EQ(g_displayManager.GetChosenDevice(), nullptr);
    EXPECT_EQ(g_displayManager.GetDeviceInUse(), &list[0]);

    // Textures in the display's own format.
    EXPECT_TRUE(g_displayManager.GetTexturePixelFormat().GetFormat() == g_displayManager.GetDisplayPixelFormat().GetFormat());

    plat::Device3D& d = *g_displayManager.GetDevice();
    using plat::RenderState;
    EXPECT_EQ(d.GetRenderState(RenderState::ShadeMode), uint32_t(plat::kShadeFlat));
    EXPECT_EQ(d.GetRenderState(RenderState::CullMode), uint32_t(plat::kCullCounterClockwise));
    EXPECT_EQ(d.GetRenderState(RenderState::ColourKeyEnable), 1u);
    EXPECT_EQ(d.GetRenderState(RenderState::ZEnable), 0u);
    EXPECT_EQ(d.GetRenderState(RenderState::ZWriteEnable), 0u);
    EXPECT_EQ(d.GetRenderState(RenderState::TexturePerspective), 0u);
    EXPECT_EQ(d.GetRenderState(RenderState::AlphaBlendEnable), 0u);
    EXPECT_EQ(d.GetRenderState(RenderState::SourceBlend), uint32_t(plat::kBlendBothSourceAlpha));
    EXPECT_EQ(d.GetStageState(0, plat::StageState::ColourOp), uint32_t(plat::kStageModulate));
    EXPECT_EQ(d.GetStageState(0, plat::StageState::ColourArg1), uint32_t(plat::kArgTexture));
    EXPECT_EQ(d.GetStageState(0, plat::StageState::ColourArg2), uint32_t(plat::kArgDiffuse));

    g_displayManager.Stop();
    EXPECT_EQ(g_displayManager.GetDeviceKind(), kDeviceNone);
    EXPECT_EQ(g_displayManager.GetDevice(), nullptr);
    EXPECT_TRUE(g_displayManager.GetDeviceList().empty());
}

TEST_F(DisplayTest, EmulationOnlyKeepsTheListEmpty)
{
    g_environment.only3DEmulation = 1;
    g_environment.expect8BitTexture = 0;
    Video().SetFrameFormat(plat::Format555());
    ASSERT_TRUE(g_displayManager.Start(&g_mainWindow, 0, nullptr));
    EXPECT_TRUE(g_displayManager.GetDeviceList().empty());
    EXPECT_EQ(g_displayManager.GetDeviceKind(), kDeviceMmx);
    EXPECT_EQ(g_displayManager.GetDeviceInUse(), nullptr);
    EXPECT_TRUE(g_displayManager.GetTexturePixelFormat().GetFormat() == plat::Format555());
}

TEST_F(DisplayTest, TheViewportIsWhereTheDeviceDraws)
{
    RECT part{10, 20, 110, 70};
    EXPECT_EQ(g_displayManager.SetViewportRect(&part), 1);
    EXPECT_TRUE(g_displayManager.GetViewport() == part);
    EXPECT_TRUE(g_displayManager.GetDevice()->GetViewport() == part);
    RECT empty{50, 50, 50, 60}, outside{600, 0, 700, 10};
    EXPECT_EQ(g_displayManager.SetViewportRect(&empty), 0);
    EXPECT_EQ(g_displayManager.SetViewportRect(&outside), 0);
    EXPECT_TRUE(g_displayManager.GetViewport() == part);
    EXPECT_EQ(g_displayManager.SetViewportRect(nullptr), 1);
    EXPECT_TRUE(g_displayManager.GetDevice()->GetViewport() == (RECT{0, 0, 640, 480}));

    // Only vertices of the one vertex type are drawn, and only in a scene.
    plat::TLVertex v[3] = {{0, 0, 0, 1, 0xFFFFFFFF, 0, 0, 0}, {10, 0, 0, 1, 0xFFFFFFFF, 0, 0, 0},
                           {0, 10, 0, 1, 0xFFFFFFFF, 0, 0, 0}};
    EXPECT_EQ(g_displayManager.DrawPrimitive(int(plat::PrimitiveType::TriangleList), kVertexTypeTL, v, 3), 0);
    ASSERT_TRUE(g_displayManager.GetDevice()->BeginScene());
    EXPECT_EQ(g_displayManager.DrawPrimitive(int(plat::PrimitiveType::TriangleList), 0x144, v, 3), 0);
    EXPECT_EQ(g_displayManager.DrawPrimitive(int(plat::PrimitiveType::TriangleList), kVertexTypeTL, v, 3), 1);
    g_displayManager.GetDevice()->EndScene();
}

TEST(D3DMatrix, ProjectionAndView)
{
    D3DMatrix p;
    MakeProjectionMatrix(&p, 1.0f, 100.0f, 90.0f);
    EXPECT_NEAR(p._11, 0.70710678f, 1e-6);
    EXPECT_NEAR(p._22, 0.70710678f, 1e-6);
    EXPECT_NEAR(p._34, 0.70710678f, 1e-6);
    float q = 0.70710678f / (1.0f - 1.0f / 100.0f);
    EXPECT_NEAR(p._33, q, 1e-6);
    EXPECT_NEAR(p._43, -q, 1e-6);
    EXPECT_EQ(p._12, 0.0f);
    EXPECT_EQ(p._44, 0.0f);

    // Looking from 10 in front of the origin along +z: no turn, pushed 10 away.
    D3DMatrix v;
    MakeViewMatrix(&v, D3DVector{0, 0, -10}, D3DVector{0, 0, 0}, D3DVector{0, 1, 0});
    const float expected[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 10, 1};
    const float* got = &v._11;
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(got[i], expected[i], 1e-6) << i;
    // Looking along +x from the origin: the right axis is −z.
    MakeViewMatrix(&v, D3DVector{0, 0, 0}, D3DVector{5, 0, 0}, D3DVector{0, 1, 0});
    EXPECT_NEAR(v._31, -1.0f, 1e-6);
    EXPECT_NEAR(v._13, 1.0f, 1e-6);
    EXPECT_NEAR(v._22, 1.0f, 1e-6);
}
