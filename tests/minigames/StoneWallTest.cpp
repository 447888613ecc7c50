// The stone wall played as the event scripts start it: the nine stones in
// their order win, any other stone loses at once, giving up and quitting
// end it without a win; counter 3 tells a stone sequence from giving up.
#include "minigames/CStoneWallGameView.h"
#include "tests/minigames/MiniGameFixture.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

using minitest::On;
using minitest::Player;
using minitest::SMove;

SMove PressStone(int key)
{
    return On<CStoneWallGameView>([](CStoneWallGameView& g) { return g.IsPlaying(); },
                                  [key](CStoneWallGameView& g) { minitest::Press(g, key); });
}

class StoneWall : public minitest::MiniGameTest {};

TEST_F(StoneWall, TheNinePressesInTheirOrderWin)
{
    std::vector<SMove> moves;
    for (int k : CStoneWallGameView::kOrder)
        moves.push_back(PressStone(k));
    // After the eighth press the wall shows stones 7, 6, 0, 3, 1 and 5; stone
    // 4 was shown by the first press and hidden again by the fourth.
    moves.insert(moves.begin() + 8, On<CStoneWallGameView>(
                                        [](CStoneWallGameView& g) { return g.GetPresses() == 8; },
                                        [](CStoneWallGameView& g) {
                                            for (int i = 0; i < CStoneWallGameView::kStones; ++i)
                                                EXPECT_EQ(g.GetStone(i)->IsStoneShown(),
                                                          i == 7 || i == 6 || i == 0 || i == 3 || i == 1 || i == 5)
                                                    << i;
                                        }));
    Player player(moves);
    EXPECT_EQ(GetGameMiniGames().RunStoneWallGame(), 1);
    EXPECT_TRUE(player.AllPlayed());
    EXPECT_EQ(Counter3(), 1);
}

TEST_F(StoneWall, AWrongStoneLosesAtOnceAndGivingUpLeavesNought)
{
    struct Case {
        const char* what;
        std::vector<int> keys;
        int counter;
    };
    const Case cases[] = {
        {"stone 8 first", {8}, 1},
        {"stone 8 after three right", {4, 7, 6, 8}, 1},
        {"stone 4 again at the third press", {4, 7, 4}, 1},
        {"the button after two right", {4, 7, CStoneWallGameView::kQuitKey}, 0},
    };
    for (const Case& c : cases) {
        g_event.SetCounter(3, kUntouched);
        std::vector<SMove> moves;
        for (int k : c.keys)
            moves.push_back(PressStone(k));
        Player player(moves);
        EXPECT_EQ(GetGameMiniGames().RunStoneWallGame(), 0) << c.what;
        EXPECT_TRUE(player.AllPlayed()) << c.what;
        EXPECT_EQ(Counter3(), c.counter) << c.what;
    }
}

TEST_F(StoneWall, HiddenStonesArePressedByTheMouse)
{
    // A point inside each stone, near its top-left corner.
    const POINT at[CStoneWallGameView::kStones] = {{153, 47},  {333, 55},  {471, 37},  {209, 127}, {357, 125},
                                                   {461, 119}, {169, 175}, {294, 178}, {468, 196}};
    std::string script;
    int frame = 4;
    for (int k : CStoneWallGameView::kOrder) {
        script += Click(frame, at[k]);
        frame += 4;
    }
    std::string error;
    ASSERT_TRUE(plat::headless::GetInput()->LoadScript(script, &error)) << error;
    EXPECT_EQ(GetGameMiniGames().RunStoneWallGame(), 1);
    EXPECT_EQ(Counter3(), 1);
}

TEST_F(StoneWall, QuittingTheProgramEndsTheRunWithMinusOne)
{
    viewtest::QuitAfter quit(10);
    EXPECT_EQ(GetGameMiniGames().RunStoneWallGame(), -1);
    EXPECT_EQ(Counter3(), kUntouched);
}

} // namespace

namespace {

// Without the games' pictures no game is set up: each is taken as lost and
// counter 3 is left alone.
class MissingPictures : public minitest::MiniGameTest {};

TEST_F(MissingPictures, NoGameRunsAndCounter3IsLeftAlone)
{
    std::remove((m_folder.Path() + "EvItem.tv4").c_str());
    const CGameMiniGames& games = GetGameMiniGames();
    EXPECT_EQ(games.RunCoinGame(), 0);
    EXPECT_EQ(games.RunNimGame(), 0);
    EXPECT_EQ(games.RunWaterGame(), 0);
    EXPECT_EQ(games.RunStoneWallGame(), 0);
    EXPECT_EQ(Counter3(), kUntouched);
    EXPECT_EQ(g_viewManager.GetFirstChild(), nullptr) << "nothing of a game is left behind";
}

} // namespace
