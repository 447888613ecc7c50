// Positions, distances, headings and square roots on the wrapping map.
#include "world/math/IntSqrt.h"
#include "world/math/SAngle.h"
#include "world/math/SWorldPos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// Pins down the integer geometry of a map 40000 units wide and 20000 high, in world units and in
// fine units of 1/128, with y growing southwards. Angles have 256 steps to the turn, starting at 0
// for north and running clockwise through 64 for east. Tables of cases sit on the edges where
// wrapping, truncation or a quadrant changes the result, and many expected values are one off what
// rounding would give.
TEST(WorldPosTest, DeltasTakeTheShortWayAcrossTheDateLine)
{
    struct Case {
        SWorldPos from, to, delta;
    } cases[] = {
        {{39999, 0}, {1, 0}, {2, 0}},
        {{1, 0}, {39999, 0}, {-2, 0}},
        {{0, 0}, {20000, 0}, {20000, 0}},  // exactly half way stays
        {{20000, 0}, {0, 0}, {-20000, 0}},
        {{100, 50}, {300, 20}, {200, -30}},
        {{0, 0}, {20001, 0}, {-19999, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetDelta(c.from, c.to), c.delta) << c.from.x << "->" << c.to.x;
        // The same case in fine units must give the same answer times 128, which checks that the
        // wrap width is scaled as well.
        SWorldPos fine = GetFineDelta({c.from.x * 128, c.from.y * 128}, {c.to.x * 128, c.to.y * 128});
        EXPECT_EQ(fine, (SWorldPos{c.delta.x * 128, c.delta.y * 128}));
    }
    // 5 - 39990 is -39985, and adding the map width gives 15. Swapping the points changes nothing
    // once the signs are dropped.
    EXPECT_EQ(GetAbsDelta({39990, 10}, {5, 4}), (SWorldPos{15, 6}));
    EXPECT_EQ(GetAbsDelta({5, 4}, {39990, 10}), (SWorldPos{15, 6}));
}

TEST(WorldPosTest, WrapsOncePerAxis)
{
    EXPECT_EQ(WrapWorldPos({-1, -1}), (SWorldPos{39999, 19999}));
    EXPECT_EQ(WrapWorldPos({40000, 20000}), (SWorldPos{0, 0}));
    EXPECT_EQ(WrapWorldPos({39999, 19999}), (SWorldPos{39999, 19999}));
    SWorldPos fine{5119990, 100};
    EXPECT_EQ(fine.OffsetFine({20, -200}), (SWorldPos{10, -100})); // y is not wrapped
    // Continues from the previous call, because OffsetFine changes the position itself: 10 - 20
    // wraps back to 5119990, and y is still -100.
    EXPECT_EQ(fine.OffsetFine({-20, 0}), (SWorldPos{5119990, -100}));
}

TEST(WorldPosTest, ProximityClasses)
{
    struct Case {
        SWorldPos a, b;
        int cls;
    } cases[] = {
        {{1000, 1000}, {1095, 1095}, 0}, {{1000, 1000}, {1096, 1000}, 1}, {{1000, 1000}, {1192, 1000}, 3},
        {{1000, 1000}, {1192, 1500}, 3}, {{1000, 1000}, {1000, 1150}, 2}, {{1000, 1000}, {1000, 1191}, 2},
        {{1000, 1000}, {1000, 1192}, 3}, {{1000, 1000}, {1000, 1127}, 1}, {{39990, 500}, {40, 500}, 0},
    };
    // The larger axis distance decides, not the straight line: (95, 95) is about 134 long yet
    // stays in class 0, while (96, 0) is already class 1. Class 3 begins at 192 on either axis.
    for (const Case& c : cases)
        EXPECT_EQ(GetProximityClass(c.a, c.b), c.cls) << c.b.x - c.a.x << "," << c.b.y - c.a.y;
    int distance = -1;
    GetProximityClass({39998, 0}, {1, 4}, &distance);
    // The steps are 3 across the date line and 4 down, so the straight distance is 5.
    EXPECT_EQ(distance, 5);
    EXPECT_EQ(GetSquaredLength({-3, 4}), 25u);
    // -511 / 128 truncates to -3 and 639 / 128 to 4, giving 9 + 16. Rounding down would turn the
    // first into -4 and the sum into 32.
    EXPECT_EQ(GetFineSquaredLength({-3 * 128 - 127, 4 * 128 + 127}), 25u); // truncated toward zero
}

TEST(WorldPosTest, LatitudeAndLongitude)
{
    struct Case {
        SWorldPos pos;
        int latitude, longitude;
        const char* text;
    } cases[] = {
        // "북위   0°서경   0°"
        {{20000, 10000}, 0, 0, "\xBA\xCF\xC0\xA7   0\xA1\xC6\xBC\xAD\xB0\xE6   0\xA1\xC6"},
        // "북위  90°서경 180°"
        {{0, 0}, -90, -180, "\xBA\xCF\xC0\xA7  90\xA1\xC6\xBC\xAD\xB0\xE6 180\xA1\xC6"},
        // "남위  89°동경 179°"
        {{39999, 19999}, 89, 179, "\xB3\xB2\xC0\xA7  89\xA1\xC6\xB5\xBF\xB0\xE6 179\xA1\xC6"},
        // Lisbon: "북위  38°서경   9°"
        {{18984, 5698}, -38, -9, "\xBA\xCF\xC0\xA7  38\xA1\xC6\xBC\xAD\xB0\xE6   9\xA1\xC6"},
        {{20111, 10111}, 0, 0, nullptr}, // 0.999 degrees truncate to 0
    };
    for (const Case& c : cases) {
        // Latitude is negative in the north and longitude negative in the west, at 0.009 degrees a
        // unit: Lisbon's y gives (5698 - 10000) * 0.009 = -38.7, cut to -38. Zero is written as
        // north and west.
        SLatLong ll = GetLatLong(c.pos);
        EXPECT_EQ(ll.latitude, c.latitude);
        EXPECT_EQ(ll.longitude, c.longitude);
        if (c.text) {
            EXPECT_STREQ(FormatLatLong(c.pos), c.text);
        }
    }
    // Texts stay valid while later ones are made.
    const char* first = FormatLatLong({0, 0});
    // A single shared buffer would by now hold the text for the map's centre instead of the first
    // one.
    for (int i = 0; i < 100; ++i)
        FormatLatLong({20000, 10000});
    EXPECT_STREQ(first, cases[1].text);
}

TEST(AngleTest, SineTableAndItsQuadrants)
{
    const int keys[][2] = {{0, 0}, {1, 6}, {2, 13}, {3, 19}, {4, 25}, {32, 181}, {60, 255}, {61, 255}, {62, 256}, {64, 256}};
    // The table covers one quarter turn, with sines scaled to 256 and rounded to nearest: entry 2
    // is 12.56, stored as 13. Other quadrants mirror or negate it, so 160 = 128 + 32 gives -181.
    for (const auto& k : keys)
        EXPECT_EQ(g_sineTable[k[0]], k[1]) << k[0];
    const int sines[][2] = {{0, 0}, {64, 256}, {96, 181}, {128, 0}, {160, -181}, {192, -256}, {200, -251}, {255, -6}};
    for (const auto& s : sines)
        EXPECT_EQ(SAngle(s[0]).Sin(), s[1]) << s[0];
    EXPECT_EQ(SAngle(0).Cos(), 256);
    EXPECT_EQ(SAngle(128).Cos(), -256);
    EXPECT_EQ(SAngle(224).Cos(), 181);
}

TEST(AngleTest, HeadingsOfVectors)
{
    const int cases[][3] = {
        {0, -5, 0},   {0, 5, 128},  {5, 0, 64},    {-5, 0, 192}, {1000, -1000, 32}, {5, -5, 31},
        {3, 4, 101},  {-3, 4, 154}, {-3, -4, 230}, {3, -4, 26},  {-1000, -1000, 224}, {1, -100, 2},
        {-1, -100, 254}, {100, 1, 64}, {-7, 3, 174}, {0, 0, 0},
    };
    // Short vectors are coarse: (5, -5) gives 31 where (1000, -1000) reaches the true 32. The null
    // vector has no direction and gives 0.
    for (const auto& c : cases)
        EXPECT_EQ(GetVectorHeading({c[0], c[1]}).value, c[2]) << c[0] << "," << c[1];
    // A long heading vector comes back to its angle, within a step where the
    // cosine table is steep and within three near north and south, where it
    // is flat.
    for (int a = 0; a < 256; ++a) {
        int back = GetVectorHeading(GetHeadingVector(SAngle(a), 10000)).value;
        int diff = std::abs(back - a);
        int nearPole = std::min({a, std::abs(a - 128), 256 - a}) < 16;
        // Angles wrap, so the smaller way round counts: 255 coming back as 0 differs by 255, which
        // is a single step.
        EXPECT_LE(std::min(diff, 256 - diff), nearPole ? 3 : 1) << a;
    }
    EXPECT_EQ(GetFineVectorHeading({2560000, 0}).value, 64);
    // Each component is 3840000, whose square is far beyond 32 bits, so the length needs scaling
    // down or wider arithmetic.
    EXPECT_EQ(GetFineVectorHeading({-128 * 30000, -128 * 30000}).value, 224);
}

TEST(AngleTest, HeadingVectorsAndRotation)
{
    EXPECT_EQ(GetHeadingVector(SAngle(64), 100), (SWorldPos{100, 0}));
    EXPECT_EQ(GetHeadingVector(SAngle(0), 100), (SWorldPos{0, -100}));
    // 100 * 181 / 256 is 70.7, cut to 70.
    EXPECT_EQ(GetHeadingVector(SAngle(32), 100), (SWorldPos{70, -70}));
    EXPECT_EQ(GetHeadingVector(SAngle(160), 100), (SWorldPos{-70, 70})); // truncated toward zero
    EXPECT_EQ(GetFineHeadingVector(SAngle(64), 5120000), (SWorldPos{5120000, 0}));
    // With y pointing south, a quarter turn takes east to south, which is clockwise on the map.
    EXPECT_EQ(RotatePoint({10, 0}, {0, 0}, SAngle(64)), (SWorldPos{0, 10}));
    EXPECT_EQ(RotatePoint({110, 50}, {100, 50}, SAngle(128)), (SWorldPos{90, 50}));
}

TEST(SquareRootTest, IntegerAndFixedPointRoots)
{
    const uint32_t roots[][3] = {{0, 1, 0}, {1, 1, 1}, {1, 7, 1}, {2, 1, 1}, {4, 1, 2}, {99, 1, 9},
                                 {100, 1, 10}, {25, 0, 5}, {2, 3, 4}, {0xFFFFFFFFu, 1, 65535}, {0xFFFE0001u, 1, 65535}};
    // Roots are rounded down, so 99 gives 9. 0xFFFE0001 is 65535 squared, and every larger 32-bit
    // value has that same root.
    for (const auto& r : roots)
        EXPECT_EQ(IntSqrt(r[0], r[1]), r[2]) << r[0] << " x " << r[1];
    const uint32_t fixed[][2] = {{0, 0}, {1, 256}, {2, 362}, {30, 1402}, {65536, 65536}, {0xFFFFFFFFu, 16777215}};
    // The result carries eight fraction bits: the root of 2 times 256 is 362.04, stored as 362.
    for (const auto& f : fixed)
        EXPECT_EQ(FixedSqrt(f[0]), f[1]) << f[0];
    for (uint64_t v : {uint64_t(0), uint64_t(1), uint64_t(1) << 52, (uint64_t(1) << 62) + 12345, ~uint64_t(0)}) {
        uint64_t r = IntSqrt64(v);
        EXPECT_LE(r * r, v);
        // The largest root is tested first because its successor squared is 2 to the 64th, which
        // wraps to 0 and would fail the comparison.
        EXPECT_TRUE(r == 0xFFFFFFFFu || (r + 1) * (r + 1) > v);
    }
}

} // namespace
