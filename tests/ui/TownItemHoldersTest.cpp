// The town item holders: every entry found by its town, towns without one.
#include "ui/TownItemHolders.h"

#include <gtest/gtest.h>

#include <set>

// Checks the holder table and its lookup against each other: each entry must be found by its own
// town, and towns without an entry must give null.
TEST(TownItemHolders, EachTownFindsItsHolderAndOthersNone)
{
    const SItemHolder* holders = GetTownItemHolders();
    std::set<int> towns;
    for (int i = 0; i < kTownItemHolderCount; ++i) {
        const SItemHolder& h = holders[i];
        EXPECT_EQ(h.person, 214 + i) << "persons 214-234 in order";
        EXPECT_TRUE(towns.insert(h.town).second) << "town " << int(h.town) << " twice";
        // Compares addresses, so the lookup must hand out the table's own entry.
        EXPECT_EQ(FindTownItemHolder(h.town), &h);
    }
    const SItemHolder* seventh = FindTownItemHolder(7);
    ASSERT_TRUE(seventh);
    EXPECT_EQ(seventh->person, 214);
    EXPECT_EQ(seventh->item, 127);
    EXPECT_EQ(FindTownItemHolder(29)->item, 145);
    EXPECT_EQ(FindTownItemHolder(61)->person, 234);
    for (int town : {1, 3, 96, -1, 255, 300})
        EXPECT_EQ(FindTownItemHolder(town), nullptr) << town;
    std::set<int> items;
    for (int i = 0; i < kTownItemHolderCount; ++i)
        items.insert(holders[i].item);
    // 21 distinct values with 127 lowest and 147 highest leave no gap: each item in that range is
    // held.
    EXPECT_EQ(items.size(), 21u);
    EXPECT_EQ(*items.begin(), 127);
    EXPECT_EQ(*items.rbegin(), 147);
}
