// The port's offer of water and food as a table: nothing when the stores
// are full or there are none, the full top-up with its cost and the
// question about a store over its share, the partial purchase when the gold
// runs short (free water filling what food leaves), and the silent end when
// the gold buys no more than is held.
#include "town/CPort.h"

#include <gtest/gtest.h>

TEST(PortSupplies, TheOfferByStoresGoldAndPrices)
{
    using K = SSupplyPlan;
    struct Case {
        int capacity, ratio, water, food, waterPrice, foodPrice, gold;
        int kind, cost, newWater, newFood, surplus;
    } const cases[] = {
        {200, 50, 100, 100, 2, 2, 1000, K::kNothing, 0, 0, 0, 0},   // both at their share
        {0, 50, 0, 0, 2, 2, 1000, K::kNothing, 0, 0, 0, 0},         // no supply stores
        {200, 50, 50, 100, 2, 2, 1000, K::kFull, 100, 100, 100, 0}, // water only
        {200, 50, 50, 150, 2, 2, 1000, K::kFull, 100, 100, 100, 951}, // more food than its share
        {200, 50, 150, 50, 0, 2, 1000, K::kFull, 100, 100, 100, 957}, // more water than its share
        {200, 50, 0, 0, 1, 5, 1000, K::kFull, 600, 100, 100, 0},     // famine food, city water
        {200, 50, 0, 0, 0, 2, 1000, K::kFull, 200, 100, 100, 0},     // free water
        {200, 50, 100, 99, 0, 2, 0, K::kPartial, 0, 101, 99, 0},     // no gold: free water fills the rest
        {200, 50, 0, 0, 2, 2, 200, K::kPartial, 200, 50, 50, 0},     // half the gold, half the stores
        {200, 50, 0, 0, 0, 2, 100, K::kPartial, 100, 150, 50, 0},    // free water fills what food leaves
        {200, 50, 60, 0, 2, 2, 100, K::kNothing, 0, 0, 0, 0},        // the gold buys no more water
        {200, 80, 0, 0, 2, 2, 1000, K::kFull, 400, 160, 40, 0},      // the ratio's shares
    };
    for (const Case& c : cases) {
        const SSupplyPlan plan = PlanSupplies(c.capacity, c.ratio, c.water, c.food, c.waterPrice, c.foodPrice, c.gold);
        const std::string what = std::to_string(c.water) + "/" + std::to_string(c.food) + " of " +
                                 std::to_string(c.capacity) + " with " + std::to_string(c.gold);
        EXPECT_EQ(plan.kind, c.kind) << what;
        if (plan.kind == K::kNothing)
            continue;
        EXPECT_EQ(plan.cost, c.cost) << what;
        EXPECT_EQ(plan.water, c.newWater) << what;
        EXPECT_EQ(plan.food, c.newFood) << what;
        EXPECT_EQ(plan.surplus, c.surplus) << what;
    }
}
