// The sliding coins: the rules of the row (which pairs may move, how far the
// rest shifts, when it has left the table), the shortest solution the rules
// allow found by search and played through the game with its demonstration
// first, and the paths that end without a win.
#include "minigames/CCoinGameView.h"
#include "minigames/CCoinRow.h"
#include "tests/minigames/CoinGamePlay.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <utility>
#include <vector>

namespace {

using minitest::On;
using minitest::Player;
using minitest::SMove;
using coinplay::Move;
using coinplay::Play;
using coinplay::Search;
using coinplay::Slots;

TEST(CoinRow, PairsOfTwoKindsThatTouchAThirdMoveAndTheRestShiftsTwo)
{
    CCoinRow row;
    for (int pair = 0; pair < CCoinRow::kPairs; ++pair)
        EXPECT_TRUE(row.CanMove(pair)) << pair;
    // The left end has nothing on its left: one way only.
    EXPECT_EQ(row.GetLeftRun(0), 0);
    EXPECT_EQ(row.GetRightRun(0), 3);
    EXPECT_EQ(row.GetLeftRun(2), 2);
    EXPECT_EQ(row.GetRightRun(2), 1);
    EXPECT_EQ(row.Move(0, -1), -1) << "no run on the left";
    EXPECT_EQ(row.Move(0, 1), 3);
    // The pair jumped three slots, the others moved back two.
    EXPECT_EQ(Slots(row), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(row.GetCoin(0), 2);
    EXPECT_EQ(row.GetCoin(3), 0);
    EXPECT_EQ(row.GetCoin(4), 1);
    // Now coins 4 and 0 (both of one kind) neighbour each other: no pair.
    EXPECT_FALSE(row.CanMove(2));
    CCoinRow left;
    EXPECT_EQ(left.Move(3, -1), 0);
    // Three slots left for the pair, two right for the rest: the row stays put.
    EXPECT_EQ(Slots(left), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(left.GetCoin(0), 3);
    EXPECT_EQ(left.GetCoin(1), 4);
    EXPECT_EQ(left.GetCoin(2), 0);
    // From the middle the rest moves off the centre.
    CCoinRow middle;
    EXPECT_EQ(middle.Move(1, 1), 3);
    EXPECT_EQ(Slots(middle), (std::vector<int>{-2, 1, 2, 3, 4}));
    // A pair apart from every other coin does not move.
    CCoinRow apart;
    apart.SetSlot(3, 7);
    apart.SetSlot(4, 8);
    EXPECT_FALSE(apart.CanMove(3));
    EXPECT_FALSE(apart.IsOffTable());
    apart.SetSlot(4, 9);
    EXPECT_TRUE(apart.IsOffTable());
    apart.Reset();
    apart.SetSlot(0, -5);
    EXPECT_TRUE(apart.IsOffTable());
}

TEST(CoinRow, TheShortestSolutionTakesFiveMoves)
{
    std::vector<Move> best = Search([](const CCoinRow& r) { return r.IsSolved() != 0; });
    ASSERT_EQ(best.size(), 5u);
    CCoinRow row;
    for (auto [pair, way] : best)
        row.Move(pair, way);
    EXPECT_TRUE(row.IsSolved());
    EXPECT_FALSE(CCoinRow().IsSolved());
}

class CoinGame : public minitest::MiniGameTest {};

TEST_F(CoinGame, TheShortestSolutionWinsAfterTheDemonstration)
{
    Player player(Play(Search([](const CCoinRow& r) { return r.IsSolved() != 0; })));
    EXPECT_EQ(GetGameMiniGames().RunCoinGame(), 1);
    EXPECT_TRUE(player.AllPlayed());
    EXPECT_EQ(Counter3(), 5);
    // The demonstration's messages: person 23 and the protagonist take turns.
    EXPECT_GE(player.messages, 20);
}

TEST_F(CoinGame, OffTheTableStartsAgainAndCounter3CountsTheLastAttempt)
{
    std::vector<Move> off = Search([](const CCoinRow& r) { return r.IsOffTable() != 0; });
    ASSERT_FALSE(off.empty());
    std::vector<SMove> moves = Play(off);
    // The row was set back and the count with it; two more moves, a retry,
    // one move, then the player gives up.
    moves.push_back(On<CCoinGameView>(
        [](CCoinGameView& g) { return g.GetTimer() == -1 && g.GetCount() == 0 && g.GetRow().GetSlot(0) == 0; },
        [](CCoinGameView& g) {
            for (int pair = 0; pair < CCoinRow::kPairs; ++pair)
                EXPECT_TRUE(g.IsPairShown(pair)) << pair;
        }));
    for (const SMove& m : Play({{0, 1}, {1, 1}}))
        moves.push_back(m);
    moves.push_back(On<CCoinGameView>([](CCoinGameView& g) { return g.GetTimer() == -1; },
                                      [](CCoinGameView& g) {
                                          EXPECT_EQ(g.GetCount(), 2);
                                          minitest::Press(g, CCoinGameView::kRetryKey);
                                      }));
    for (const SMove& m : Play({{3, -1}}))
        moves.push_back(m);
    moves.push_back(On<CCoinGameView>([](CCoinGameView& g) { return g.GetTimer() == -1; },
                                      [](CCoinGameView& g) { minitest::Press(g, CCoinGameView::kGiveUpKey); }));
    Player player(moves);
    EXPECT_EQ(GetGameMiniGames().RunCoinGame(), 0);
    EXPECT_TRUE(player.AllPlayed());
    EXPECT_EQ(Counter3(), 1);
}

TEST_F(CoinGame, CancelPutsBackThePairsAndOnlyArrowsWithARunShow)
{
    Player player({On<CCoinGameView>([](CCoinGameView& g) { return g.IsPlaying(); },
                                     [](CCoinGameView& g) {
                                         minitest::Press(g, 0);
                                         EXPECT_FALSE(g.IsKeyShown(CCoinGameView::kLeftKey));
                                         EXPECT_TRUE(g.IsKeyShown(CCoinGameView::kRightKey));
                                         for (int pair = 0; pair < CCoinRow::kPairs; ++pair)
                                             EXPECT_FALSE(g.IsPairShown(pair));
                                         // The cancel key presses "취소".
                                         ASSERT_NE(g.GetCancelTarget(), nullptr);
                                         minitest::Press(g, CCoinGameView::kCancelKey);
                                         EXPECT_EQ(g.GetCancelTarget(), nullptr);
                                         for (int pair = 0; pair < CCoinRow::kPairs; ++pair)
                                             EXPECT_TRUE(g.IsPairShown(pair));
                                         EXPECT_EQ(g.GetChosen(), -1);
                                         minitest::Press(g, CCoinGameView::kGiveUpKey);
                                     })});
    EXPECT_EQ(GetGameMiniGames().RunCoinGame(), 0);
    EXPECT_EQ(Counter3(), 0);
}

} // namespace
