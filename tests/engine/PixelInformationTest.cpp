/*
 * Checks how a pixel format's colour masks are turned into shifts, and how those place a colour's
 * red, green and blue in a 16-bit or 32-bit pixel.
 */
#include "engine/CPixelInformation.h"

#include <gtest/gtest.h>

TEST(CPixelInformation, ShiftsAreTheLeadingZerosOfTheMasks)
{
    CPixelInformation p565(plat::Format565()), p555(plat::Format555()), none;
    EXPECT_EQ((std::vector<int>{p565.GetRedShift(), p565.GetGreenShift(), p565.GetBlueShift()}),
              (std::vector<int>{16, 21, 27}));
    EXPECT_EQ((std::vector<int>{p555.GetRedShift(), p555.GetGreenShift(), p555.GetBlueShift()}),
              (std::vector<int>{17, 22, 27}));
    // Without a format there are no masks; the shift stays at 31 and even white becomes pixel 0.
    EXPECT_EQ(none.GetRedShift(), 31);
    EXPECT_EQ(none.ColourToPixel(MakeColourRef(255, 255, 255)), 0u);
}

TEST(CPixelInformation, ColourToPixelForBothDisplayFormats)
{
    // Low bits are cut, not rounded. For (128, 64, 32) in 565: 128 >> 3 is 16, 64 >> 2 is 16 and
    // 32 >> 3 is 4, giving 0x8000 + 0x0200 + 0x0004 = 0x8204.
    struct Case {
        COLORREF colour;
        uint32_t p565, p555;
    } cases[] = {
        {MakeColourRef(255, 255, 255), 0xFFFF, 0x7FFF}, {MakeColourRef(255, 0, 0), 0xF800, 0x7C00},
        {MakeColourRef(0, 255, 0), 0x07E0, 0x03E0},     {MakeColourRef(0, 0, 255), 0x001F, 0x001F},
        {MakeColourRef(255, 0, 255), 0xF81F, 0x7C1F},   {MakeColourRef(128, 64, 32), 0x8204, 0x4104},
        {MakeColourRef(0xD0, 0xD0, 0xD0), 0xD69A, 0x6B5A},
    };
    CPixelInformation p565(plat::Format565()), p555(plat::Format555());
    for (const Case& c : cases) {
        EXPECT_EQ(p565.ColourToPixel(c.colour), c.p565) << std::hex << c.colour;
        EXPECT_EQ(p555.ColourToPixel(c.colour), c.p555) << std::hex << c.colour;
    }
}

TEST(CPixelInformation, ThirtyTwoBitFormatKeepsWholeBytes)
{
    plat::PixelFormat f;
    f.flags = plat::kPixelRgb;
    f.bitCount = 32;
    f.redMask = 0xFF0000;
    f.greenMask = 0x00FF00;
    f.blueMask = 0x0000FF;
    // Eight-bit masks lose nothing: 0x12 lands in bits 16 to 23.
    EXPECT_EQ(CPixelInformation(f).ColourToPixel(MakeColourRef(0x12, 0x34, 0x56)), 0x123456u);
}
