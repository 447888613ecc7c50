#pragma once
// The display started on a fresh headless backend for each test, with a
// few helpers to build sprites and read frames.
#include "engine/CDisplayManager.h"
#include "engine/CInputManager.h"
#include "engine/CEnvironment.h"
#include "engine/CMainWindow.h"
#include "engine/CSurfaceSprite.h"
#include "platform/Driver.h"
#include "platform/headless/Headless.h"

#include <gtest/gtest.h>

#include <vector>

namespace displaytest {

// A surface sprite of one colour, optionally with a transparent hole of the
// key colour in its middle.
class Block : public CSurfaceSprite {
public:
    Block(int w, int h, COLORREF colour, bool holed = false)
    {
        EXPECT_TRUE(CSurface::Create(SIZE{w, h}));
        FillRect(nullptr, MakePixel(colour));
        if (holed) {
            RECT hole{w / 4, h / 4, w - w / 4, h - h / 4};
            uint32_t key = MakePixel(MakeColourRef(255, 0, 255));
            FillRect(&hole, key);
            SetColourKey(key);
        }
    }
};

inline uint32_t Pixel(COLORREF c) { return g_displayManager.GetDisplayPixelFormat().ColourToPixel(c); }

inline std::vector<uint16_t> PixelsOf(const plat::PixelSurface& s)
{
    std::vector<uint16_t> out;
    out.reserve(size_t(s.Width()) * size_t(s.Height()));
    for (int y = 0; y < s.Height(); ++y)
        out.insert(out.end(), s.Row(y), s.Row(y) + s.Width());
    return out;
}

inline uint32_t BackPixel(int x, int y)
{
    uint32_t v = 0;
    g_displayManager.GetBackBuffer()->GetPixel(x, y, &v);
    return v;
}

// The number of pixels of the area that differ from `pixel`.
inline int CountOther(const plat::PixelSurface& s, const RECT& area, uint32_t pixel)
{
    int n = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            n += s.Row(y)[x] != pixel;
    return n;
}

class DisplayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::StartDriver(plat::BackendKind::Headless);
        m_savedEnvironment = g_environment;
        g_environment.SetDefaults();
        g_environment.surfaceOnVideo = SurfaceOnVideo();
        ASSERT_TRUE(g_mainWindow.Create(0, 0));
        ASSERT_TRUE(g_displayManager.Start(&g_mainWindow, 0, nullptr));
    }
    void TearDown() override
    {
        g_inputManager.Stop();
        g_displayManager.Stop();
        g_mainWindow.Destroy();
        g_mainWindow.SetProcedure(nullptr);
        g_inputManager.SetMousePosition(POINT{0, 0});
        g_environment = m_savedEnvironment;
    }
    virtual int SurfaceOnVideo() const { return 0; }

    plat::headless::HeadlessVideo& Video() { return *plat::headless::GetVideo(); }
    // A frame with the pointer at `at`.
    int Frame(POINT at)
    {
        g_inputManager.SetMousePosition(at);
        return g_displayManager.UpdateFrame();
    }
    // The pointer parked where it covers nothing the test looks at.
    int Frame() { return Frame(POINT{-100, -100}); }

private:
    CEnvironment m_savedEnvironment;
};

} // namespace displaytest
