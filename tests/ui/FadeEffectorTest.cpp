// The fade's pixel arithmetic on a few pixels: every channel shifted by the
// same share of its range, toward black or white, by the frame count or the
// clock, whichever the direction asks for.
#include "ui/CFadeEffector.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// A little 5-6-5 picture held as locked pixels.
struct Pixels565 {
    explicit Pixels565(std::vector<uint16_t> values) : data(std::move(values))
    {
        locked.bits = reinterpret_cast<uint8_t*>(data.data());
        locked.width = int(data.size());
        locked.height = 1;
        locked.pitch = int(2 * data.size());
        locked.format = plat::Format565();
    }
    std::vector<uint16_t> data;
    plat::LockedPixels locked;
};

uint16_t Rgb565(int r, int g, int b) { return uint16_t(r << 11 | g << 5 | b); }

struct StepCase {
    int toBlack, fadingOut;
    uint32_t sn, sd, tn, td;
    int dr, dg; // the shift of red and blue (31 wide), and of green (63 wide)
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
    const std::vector<uint16_t> values = {Rgb565(0, 0, 0),    Rgb565(31, 63, 31), Rgb565(10, 20, 30),
                                          Rgb565(20, 40, 5),  Rgb565(12, 25, 12), Rgb565(31, 0, 15)};
    for (const StepCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "step " << c.sn << "/" << c.sd << " time " << c.tn << "/" << c.td
                                        << (c.toBlack ? " to black" : " to white") << (c.fadingOut ? " out" : " in"));
        Pixels565 p(values);
        CFadeEffector fade;
        fade.Load(p.locked);
        ASSERT_EQ(fade.GetMaximum(0), 31u);
        ASSERT_EQ(fade.GetMaximum(1), 63u);
        fade.ComputeStep(c.toBlack, c.fadingOut, c.sn, c.sd, c.tn, c.td);
        fade.Store(p.locked);
        for (size_t i = 0; i < values.size(); ++i) {
            int r = values[i] >> 11, g = values[i] >> 5 & 63, b = values[i] & 31;
            int want[3] = {c.toBlack ? std::max(0, r - c.dr) : std::min(31, r + c.dr),
                           c.toBlack ? std::max(0, g - c.dg) : std::min(63, g + c.dg),
                           c.toBlack ? std::max(0, b - c.dr) : std::min(31, b + c.dr)};
            EXPECT_EQ(p.data[i], Rgb565(want[0], want[1], want[2])) << "pixel " << i;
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
