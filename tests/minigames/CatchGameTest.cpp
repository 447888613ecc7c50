// The catch game played as the event scripts start it: a line of chaser
// steps against the runaways' fixed preferences catches both and wins with
// the cycles in counter 3; the runaways' choice of cell; the markers; retry
// and giving up.
#include "minigames/CCatchGameView.h"
#include "tests/minigames/MiniGameFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using minitest::On;
using minitest::Player;
using minitest::SMove;

bool Waiting(CCatchGameView& g) { return g.IsPlaying() && g.IsWaiting(); }

SMove Step(int chaser, int direction)
{
    return On<CCatchGameView>(Waiting, [chaser, direction](CCatchGameView& g) {
        EXPECT_EQ(g.GetTurn(), chaser);
        ASSERT_TRUE(g.GetMarker(direction)->IsShown()) << "direction " << direction;
        minitest::Press(g, g.GetMarker(direction), direction);
    });
}

class CatchGame : public minitest::MiniGameTest {};

TEST(CatchBoard, CellPointsAndRunawayPreferences)
{
    struct SPointCase {
        SCatchCell cell;
        POINT at;
    } points[] = {{{0, 0}, {152, 149}}, {{7, 0}, {496, 149}}, {{0, 7}, {127, 406}}, {{7, 7}, {525, 406}},
                  {{2, 4}, {244, 284}}, {{5, 3}, {403, 248}}};
    for (const auto& p : points) {
        const POINT at = CCatchGameView::CellPoint(p.cell);
        EXPECT_EQ(at.x, p.at.x) << p.cell.c << "," << p.cell.r;
        EXPECT_EQ(at.y, p.at.y) << p.cell.c << "," << p.cell.r;
    }
    // The diagonals that split each quarter, on both of their sides.
    struct SOrderCase {
        SCatchCell cell;
        std::array<int, 4> order;
    } orders[] = {{{2, 1}, {3, 1, 0, 2}}, {{3, 3}, {1, 3, 2, 0}}, {{0, 4}, {1, 2, 3, 0}}, {{0, 7}, {2, 1, 0, 3}},
                  {{4, 3}, {3, 0, 1, 2}}, {{7, 3}, {0, 3, 2, 1}}, {{4, 4}, {0, 2, 3, 1}}, {{4, 5}, {2, 0, 1, 3}}};
    for (const auto& o : orders)
        EXPECT_EQ(CCatchGameView::RunawayPreference(o.cell), o.order) << o.cell.c << "," << o.cell.r;
}

// The shortest catch of both (found by a search over the rules): chaser 1
// catches runaway 0, then chaser 0 alone hunts runaway 1, which alone moves
// between its steps.
TEST_F(CatchGame, TheShortestCatchWinsAndCountsItsCycles)
{
    StartSampleWorld(4);
    const int line[][2] = {{0, 1}, {1, 0}, {0, 2}, {1, 1}, {0, 1}, {1, 0}, {0, 0}, {1, 2}, {0, 3},
                           {1, 0}, {0, 1}, {1, 0}, {0, 3}, {0, 1}, {0, 3}, {0, 1}, {0, 3}};
    std::vector<SMove> moves;
    for (const auto& s : line)
        moves.push_back(Step(s[0], s[1]));
    // During the celebration the buttons do nothing.
    moves.push_back(On<CCatchGameView>([](CCatchGameView& g) { return g.IsWon() != 0; },
                                       [](CCatchGameView& g) {
                                           minitest::Press(g, CCatchGameView::kGiveUpKey);
                                           minitest::Press(g, CCatchGameView::kRetryKey);
                                           EXPECT_TRUE(g.IsPlaying());
                                           EXPECT_EQ(g.GetTurn(), -1);
                                           for (int i = 0; i < 4; ++i)
                                               EXPECT_FALSE(g.GetDoll(i).IsInPlay()) << i;
                                           const SCatchCell c0 = g.GetDoll(0).GetCell(), c1 = g.GetDoll(1).GetCell();
                                           EXPECT_TRUE(g.GetDoll(3).GetCell() == c0);
                                           EXPECT_TRUE(g.GetDoll(2).GetCell() == c1);
                                       }));
    Player player(moves);
    EXPECT_EQ(GetGameMiniGames().RunCatchGame(), 1);
    EXPECT_TRUE(player.AllPlayed());
    EXPECT_EQ(Counter3(), 12);
    // Protagonist 4's word on the win.
    EXPECT_EQ(player.messages, 1);
}

TEST_F(CatchGame, ARunawayTakesTheFirstSafeThenTheFirstThreatenedCell)
{
    // Runaway 0 in the corner (0, 0) tries right, then down.
    struct SCase {
        SCatchCell chaser0, chaser1;
        int chaser1Out;
        SCatchCell runaway1;
        SCatchCell expected;
    } cases[] = {
        {{7, 7}, {6, 6}, 0, {5, 5}, {1, 0}}, // both safe: the first
        {{2, 0}, {6, 6}, 0, {5, 5}, {0, 1}}, // right threatened, down safe
        {{1, 1}, {6, 6}, 0, {5, 5}, {1, 0}}, // both threatened: the first
        {{1, 0}, {0, 1}, 0, {5, 5}, {0, 0}}, // both chasers block: it stays
        {{7, 7}, {1, 0}, 1, {5, 5}, {0, 1}}, // a chaser out of play still blocks
        {{7, 7}, {1, 1}, 1, {5, 5}, {1, 0}}, // but threatens nothing
        {{7, 7}, {6, 6}, 0, {1, 0}, {0, 1}}, // the other runaway blocks
    };
    std::vector<SMove> moves = {On<CCatchGameView>(Waiting, [&cases](CCatchGameView& g) {
                                    for (const SCase& c : cases) {
                                        g.GetDoll(0).Place(c.chaser0);
                                        g.GetDoll(1).Place(c.chaser1);
                                        if (c.chaser1Out)
                                            g.GetDoll(1).SetOutOfPlay();
                                        g.GetDoll(2).Place(SCatchCell{0, 0});
                                        g.GetDoll(3).Place(c.runaway1);
                                        const SCatchCell to = g.ChooseRunawayStep(0);
                                        EXPECT_TRUE(to == c.expected)
                                            << c.chaser0.c << "," << c.chaser0.r << ": " << to.c << "," << to.r;
                                        minitest::Press(g, CCatchGameView::kRetryKey);
                                    }
                                }),
                                On<CCatchGameView>(Waiting, [](CCatchGameView& g) {
                                    minitest::Press(g, CCatchGameView::kGiveUpKey);
                                })};
    Player player(moves);
    EXPECT_EQ(GetGameMiniGames().RunCatchGame(), 0);
    EXPECT_TRUE(player.AllPlayed());
}

TEST_F(CatchGame, MarkersRetryAndGivingUp)
{
    auto shown = [](CCatchGameView& g) {
        int bits = 0;
        for (int d = 0; d < 4; ++d)
            bits |= g.GetMarker(d)->IsShown() << d;
        return bits;
    };
    std::vector<SMove> moves = {
        On<CCatchGameView>(Waiting,
                           [&](CCatchGameView& g) {
                               EXPECT_EQ(shown(g), 0xf);
                               EXPECT_EQ(g.GetCycle(), 1);
                               // Not onto the other chaser, even one out of play.
                               g.GetDoll(0).Place(SCatchCell{6, 4});
                               g.GetDoll(1).SetOutOfPlay();
                               g.ShowTargets(g.GetDoll(0).GetCell());
                               EXPECT_EQ(shown(g), 0xf & ~(1 << kCatchRight));
                               g.GetDoll(0).Place(SCatchCell{0, 0});
                               g.ShowTargets(g.GetDoll(0).GetCell());
                               EXPECT_EQ(shown(g), (1 << kCatchRight) | (1 << kCatchDown));
                               minitest::Press(g, CCatchGameView::kRetryKey);
                               EXPECT_TRUE(g.GetDoll(0).GetCell() == (SCatchCell{2, 4}));
                               EXPECT_TRUE(g.GetDoll(1).IsInPlay());
                               EXPECT_EQ(shown(g), 0xf);
                           }),
        // One whole round: both chasers, then both runaways.
        Step(0, kCatchUp), Step(1, kCatchLeft),
        On<CCatchGameView>(Waiting,
                           [](CCatchGameView& g) {
                               EXPECT_EQ(g.GetTurn(), 0);
                               EXPECT_EQ(g.GetCycle(), 2);
                               minitest::Press(g, CCatchGameView::kGiveUpKey);
                           })};
    Player player(moves);
    EXPECT_EQ(GetGameMiniGames().RunCatchGame(), 0);
    EXPECT_TRUE(player.AllPlayed());
    EXPECT_EQ(Counter3(), 2);
}

} // namespace
