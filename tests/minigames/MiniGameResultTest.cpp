// What a mini-game's end means to the script that started it.
#include "minigames/MiniGameResult.h"

#include <gtest/gtest.h>

namespace {

TEST(MiniGameResultTest, OnlyAWinCountsAsWon)
{
    EXPECT_EQ(IsMiniGameWon(kMiniGameWon), 1);
    EXPECT_EQ(IsMiniGameWon(kMiniGameLost), 0);
    EXPECT_EQ(IsMiniGameWon(kMiniGameQuit), 0); // nonzero, yet no win
}

} // namespace
