// The fade's pixel arithmetic on a few pixels: every channel shifted by the
// same share of its range, toward black or white, by the frame count or the
// clock, whichever the direction asks for.
#include "ui/CFadeEffector.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

namespace {

// A 16-bit layout: where each channel sits and how wide it is.
struct Layout {
    const char* name;
    plat::PixelFormat format;
    int shift[3];
    int bits[3];
};

plat::PixelFormat Masks(uint32_t r, uint32_t g, uint32_t b)
{
    plat::PixelFormat f = plat::Format565();
    f.redMask = r;
    f.greenMask = g;
    f.blueMask = b;
    return f;
}

const Layout kLayouts[] = {
    {"5-6-5", plat::Format565(), {11, 5, 0}, {5, 6, 5}},
    {"5-5-5", plat::Format555(), {10, 5, 0}, {5, 5, 5}},
    {"blue high 5-6-5", Masks(0x001F, 0x07E0, 0xF800), {0, 5, 11}, {5, 6, 5}},
};

uint16_t Pack(const Layout& l, const int* v)
{
    return uint16_t(v[0] << l.shift[0] | v[1] << l.shift[1] | v[2] << l.shift[2]);
}

struct StepCase {
    int toBlack, fadingOut;
    uint32_t sn, sd, tn, td;
    int d5, d6; // the shift of a channel 31 wide, and of one 63 wide
};

} // namespace

TEST(FadeEffector, EachStepShiftsEveryChannelByItsShareOfTheRange)
{
    const StepCase cases[] = {
        // Covering follows whichever of frames and clock is further along.
        {1, 1, 10, 25, 0, 825, 12, 25},
        {1, 1, 10, 25, 500, 825, 18, 38},
        {0, 1, 10, 25, 0, 825, 12, 25},
        {1, 1, 24, 25, 0, 825, 29, 60},
        // Uncovering follows whichever is less far along.
        {1, 0, 15, 25, 825, 825, 18, 37},
        {1, 0, 15, 25, 300, 825, 11, 22},
        {0, 0, 15, 25, 300, 825, 11, 22},
        // A fraction over nothing counts as whole; nothing at all moves nothing.
        {1, 1, 0, 0, 0, 825, 31, 63},
        {1, 0, 0, 25, 0, 825, 0, 0},
    };
    // Channel values (as fractions of 31 and 63) from black to white; a
    // row of 37 pixels takes the whole-block path and the rest.
    const int shades[][3] = {{0, 0, 0}, {31, 63, 31}, {10, 20, 30}, {20, 40, 5}, {12, 25, 12}, {31, 0, 15}, {1, 62, 30}};
    constexpr int kPixels = 37;
    for (const Layout& l : kLayouts)
        for (const StepCase& c : cases) {
            SCOPED_TRACE(testing::Message() << l.name << " step " << c.sn << "/" << c.sd << " time " << c.tn << "/"
                                            << c.td << (c.toBlack ? " to black" : " to white")
                                            << (c.fadingOut ? " out" : " in"));
            std::vector<uint16_t> data(kPixels);
            std::vector<std::array<int, 3>> values(kPixels);
            for (int i = 0; i < kPixels; ++i) {
                for (int ch = 0; ch < 3; ++ch)
                    values[i][ch] = shades[i % 7][ch] * ((1 << l.bits[ch]) - 1) / (ch == 1 ? 63 : 31);
                data[i] = Pack(l, values[i].data());
            }
            plat::LockedPixels locked;
            locked.bits = reinterpret_cast<uint8_t*>(data.data());
            locked.width = kPixels;
            locked.height = 1;
            locked.pitch = 2 * kPixels;
            locked.format = l.format;
            CFadeEffector fade;
            fade.Load(locked);
            fade.ComputeStep(c.toBlack, c.fadingOut, c.sn, c.sd, c.tn, c.td);
            fade.Store(locked);
            for (int i = 0; i < kPixels; ++i) {
                int want[3];
                for (int ch = 0; ch < 3; ++ch) {
                    int top = (1 << l.bits[ch]) - 1, d = top == 63 ? c.d6 : c.d5;
                    ASSERT_EQ(fade.GetMaximum(ch), uint32_t(top));
                    want[ch] = c.toBlack ? std::max(0, values[i][ch] - d) : std::min(top, values[i][ch] + d);
                }
                ASSERT_EQ(data[i], Pack(l, want)) << "pixel " << i;
            }
        }
}

TEST(FadeEffector, WidePixelsFadeTheirFirstThreeBytesAndKeepTheFourth)
{
    for (int bytes : {3, 4}) {
        std::vector<uint8_t> data = {200, 100, 10, 77, 5, 250, 128, 99};
        plat::LockedPixels locked;
        locked.bits = data.data();
        locked.width = bytes == 4 ? 2 : 1;
        locked.height = 1;
        locked.pitch = int(data.size());
        locked.format.bitCount = uint32_t(8 * bytes);
        CFadeEffector fade;
        fade.Load(locked);
        EXPECT_EQ(fade.GetMaximum(2), 255u);
        fade.ComputeStep(1, 1, 1, 4, 0, 100); // 255 / 4 = 63 down
        fade.Store(locked);
        EXPECT_EQ(data[0], 137);
        EXPECT_EQ(data[1], 37);
        EXPECT_EQ(data[2], 0);
        if (bytes == 4) {
            EXPECT_EQ(data[3], 77) << "the fourth byte is not a colour";
            EXPECT_EQ(data[4], 0);
            EXPECT_EQ(data[5], 187);
            EXPECT_EQ(data[6], 65);
            EXPECT_EQ(data[7], 99);
        } else {
            EXPECT_EQ(data[3], 77) << "a 3-byte pixel ends there";
        }
    }
}

TEST(FadeEffector, RowsFollowThePitch)
{
    // Two rows of two pixels with a gap of one pixel at each row's end.
    auto Rgb565 = [](int r, int g, int b) { return uint16_t(r << 11 | g << 5 | b); };
    std::vector<uint16_t> data = {Rgb565(31, 63, 31), Rgb565(1, 1, 1), 0xBEEF, Rgb565(0, 0, 0), Rgb565(16, 32, 16), 0xBEEF};
    plat::LockedPixels locked;
    locked.bits = reinterpret_cast<uint8_t*>(data.data());
    locked.width = 2;
    locked.height = 2;
    locked.pitch = 6;
    locked.format = plat::Format565();
    CFadeEffector fade;
    fade.Load(locked);
    EXPECT_EQ(fade.GetSource(0, 0, 1), 0);
    EXPECT_EQ(fade.GetSource(1, 1, 1), 32);
    fade.ComputeStep(0, 1, 1, 2, 0, 10); // to white by half
    fade.Store(locked);
    EXPECT_EQ(data[0], Rgb565(31, 63, 31));
    EXPECT_EQ(data[1], Rgb565(16, 32, 16));
    EXPECT_EQ(data[2], 0xBEEF);
    EXPECT_EQ(data[3], Rgb565(15, 31, 15));
    EXPECT_EQ(data[4], Rgb565(31, 63, 31));
    EXPECT_EQ(data[5], 0xBEEF);
}
