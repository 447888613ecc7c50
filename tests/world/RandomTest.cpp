// The random generator: bounds, a known sequence, and picks from lists.
#include "world/math/Random.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<int> Draw(int count, int bound)
{
    std::vector<int> out;
    for (int i = 0; i < count; ++i)
        out.push_back(GetRandom(bound));
    return out;
}

TEST(RandomTest, KnownSeedGivesAKnownSequence)
{
    SeedRandom(42);
    // The numbers are exact, so a change of generator, or one extra draw between seeding and here,
    // breaks this test.
    EXPECT_EQ(Draw(8, 1000), (std::vector<int>{761, 418, 448, 266, 959, 409, 796, 835}));
    SeedRandom(7);
    EXPECT_EQ(Draw(8, 6), (std::vector<int>{1, 5, 2, 5, 0, 3, 1, 2}));
}

TEST(RandomTest, EmptyOrNegativeBoundsDrawNothing)
{
    SeedRandom(42);
    EXPECT_EQ(GetRandom(0), 0);
    EXPECT_EQ(GetRandom(-5), 0);
    // 761 is the first number of seed 42 in the sequence test, so neither refused bound used up a
    // draw.
    EXPECT_EQ(GetRandom(1000), 761); // the sequence did not move
    EXPECT_EQ(GetRandom(1), 0);
}

TEST(RandomTest, ValuesAreInRangeAndEven)
{
    SeedRandom(1);
    int counts[6] = {};
    for (int i = 0; i < 60000; ++i) {
        int v = GetRandom(6);
        // The range is asserted before v indexes counts, so a bad value ends the test instead of
        // writing outside the array.
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 6);
        ++counts[v];
    }
    // 60000 draws over six values give 10000 each; 500 is over five standard deviations of about
    // 91.
    for (int c : counts)
        EXPECT_NEAR(c, 10000, 500);
    for (int i = 0; i < 1000; ++i) {
        int v = GetRandom(0x7FFFFFFF);
        ASSERT_GE(v, 0);
    }
}

TEST(RandomTest, PickFromAnEmptyListIsNoPick)
{
    const int towns[] = {4, 8, 15};
    EXPECT_EQ(PickRandom(towns, 0, 98), 98);
    EXPECT_EQ(PickRandom<int>(nullptr, 3, 98), 98);
    EXPECT_EQ(PickRandom(towns, 1, 98), 4);
    for (int i = 0; i < 50; ++i) {
        int t = PickRandom(towns, 3, 98);
        EXPECT_TRUE(t == 4 || t == 8 || t == 15);
    }
}

} // namespace
