// Nim: the person's choice from every count, the table rule for the coins'
// places, and whole games by script: the player who leaves one more than a
// multiple of four wins, the one who takes one a turn loses against the
// person's line; the turn's rules (one to three coins, putting back) hold.
#include "engine/Random.h"
#include "minigames/CNimGameManager.h"
#include "tests/minigames/MiniGameFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using minitest::On;
using minitest::Player;
using minitest::SMove;

TEST(NimRules, ThePersonLeavesOneMoreThanAMultipleOfFour)
{
    SeedRandom(7);
    for (int c = 2; c <= 17; ++c) {
        for (int draw = 0; draw < 20; ++draw) {
            const int t = CNimGameManager::ChooseTake(c);
            ASSERT_GE(t, 1) << c;
            ASSERT_LE(t, 3) << c;
            if (c % 4 != 1)
                ASSERT_EQ((c - t) % 4, 1) << c;
        }
    }
    EXPECT_EQ(CNimGameManager::ChooseTake(2), 1);
    EXPECT_EQ(CNimGameManager::ChooseTake(4), 3);
    EXPECT_EQ(CNimGameManager::ChooseTake(8), 3);
}

TEST(NimRules, CoinsAreKeptOnTheTableAndTheTraysOnTheScreen)
{
    struct Case {
        POINT drawn, placed;
    };
    const Case cases[] = {
        {{200, 200}, {200, 200}}, // in both areas
        {{90, 130}, {160, 130}},  // in the wide area only
        {{500, 300}, {432, 300}}, // in the wide area only, at its right
        {{10, 10}, {80, 128}},    // outside both
        {{590, 430}, {512, 320}}, // outside both, far corner
    };
    for (const Case& c : cases) {
        POINT p = CNimGameManager::PlaceOnTable(c.drawn);
        EXPECT_EQ(p.x, c.placed.x) << c.drawn.x << "," << c.drawn.y;
        EXPECT_EQ(p.y, c.placed.y) << c.drawn.x << "," << c.drawn.y;
    }
    for (int k = 0; k < 3; ++k) {
        POINT person = CNimGameManager::TrayPlace(k, 0), player = CNimGameManager::TrayPlace(k, 1);
        EXPECT_EQ(player.x, 56 * k);
        EXPECT_EQ(player.y, 424);
        EXPECT_LE(person.x + 48, 640) << "the person's coin " << k << " on the screen";
        EXPECT_EQ(person.y, 8);
    }
}

class NimGame : public minitest::MiniGameTest {};

// The coins the turn test picked, in coin order.
std::vector<int> s_picked;

bool PlayersTurnIdle(CNimGameManager& g)
{
    if (!g.IsPlayersTurn() || !g.IsRunning())
        return false;
    for (int i = 0; i < g.GetCount(); ++i)
        if (g.GetCoin(i)->IsMoving())
            return false;
    return true;
}

// Takes `n` coins on the table and ends the turn.
void Take(CNimGameManager& g, int n)
{
    for (int i = 0; i < g.GetCount() && n > 0; ++i)
        if (g.GetCoin(i)->GetState() == CCoinView::kOnTable) {
            minitest::Press(g, g.GetCoin(i), i);
            --n;
        }
    minitest::Press(g, CNimGameManager::kEndTurnKey);
}

// A player who keeps to `choose` every turn, for as many turns as a game
// can last; `first` gets the count he met at his first turn.
std::vector<SMove> Strategy(int (*choose)(int left), int* first = nullptr)
{
    std::vector<SMove> moves;
    for (int turn = 0; turn < 17; ++turn)
        moves.push_back(On<CNimGameManager>(PlayersTurnIdle, [choose, first, turn](CNimGameManager& g) {
            const int left = g.CountInState(CCoinView::kOnTable);
            if (turn == 0 && first)
                *first = left;
            Take(g, choose(left));
        }));
    return moves;
}

// Leaves one more than a multiple of four when it can.
int Winning(int left) { return left % 4 == 1 ? 1 : (left + 3) % 4; }

TEST_F(NimGame, TheWinningLineWinsFromEveryCountButOneMoreThanAMultipleOfFour)
{
    // The seed decides the count and who begins; the person keeps to his line
    // once he has it, so the player's first count decides the game.
    int decidedBoth[2] = {0, 0};
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        SeedRandom(seed);
        int first = 0;
        Player winner(Strategy(Winning, &first));
        const int won = GetGameMiniGames().RunNimGame();
        ASSERT_GT(first, 0);
        EXPECT_EQ(won, first % 4 != 1 ? 1 : 0) << "seed " << seed << ", first count " << first;
        EXPECT_EQ(Counter3(), kUntouched) << "nim leaves the counters alone";
        ++decidedBoth[won];
        if (first % 4 == 1) {
            // One a turn from there loses too.
            SeedRandom(seed);
            Player careless(Strategy([](int) { return 1; }));
            EXPECT_EQ(GetGameMiniGames().RunNimGame(), 0) << seed;
        }
    }
    EXPECT_GT(decidedBoth[0], 0);
    EXPECT_GT(decidedBoth[1], 0);
}

TEST_F(NimGame, TakingTheLastCoinsLoses)
{
    // The player empties the table as soon as three or fewer are left.
    SeedRandom(5);
    Player greedy(Strategy([](int left) { return left <= 3 ? left : Winning(left); }));
    EXPECT_EQ(GetGameMiniGames().RunNimGame(), 0);
}

TEST_F(NimGame, ATurnTakesOneToThreeCoinsAndPuttingBackClosesTheTray)
{
    std::vector<SMove> moves = {
        On<CNimGameManager>(PlayersTurnIdle,
                            [](CNimGameManager& g) {
                                // Ending the turn with nothing taken is refused with a message.
                                minitest::Press(g, CNimGameManager::kEndTurnKey);
                                EXPECT_TRUE(g.IsRunning());
                                s_picked.clear();
                                for (int i = 0; i < g.GetCount() && s_picked.size() < 4; ++i)
                                    if (g.GetCoin(i)->GetState() == CCoinView::kOnTable)
                                        s_picked.push_back(i);
                                for (int i : s_picked)
                                    minitest::Press(g, g.GetCoin(i), i);
                                EXPECT_EQ(g.CountInState(CCoinView::kTaken), 3) << "a fourth coin cannot be picked";
                                EXPECT_EQ(g.GetCoin(s_picked[3])->GetState(), CCoinView::kOnTable);
                                minitest::Press(g, g.GetCoin(s_picked[0]), s_picked[0]);
                                EXPECT_EQ(g.GetCoin(s_picked[0])->GetState(), CCoinView::kOnTable);
                            }),
        On<CNimGameManager>(PlayersTurnIdle, [](CNimGameManager& g) {
            // The second and third closed up to tray places 0 and 1.
            EXPECT_EQ(g.GetCoin(s_picked[1])->GetOrigin().x, 0);
            EXPECT_EQ(g.GetCoin(s_picked[2])->GetOrigin().x, 56);
            EXPECT_EQ(g.GetCoin(s_picked[0])->GetOrigin().x, g.GetCoin(s_picked[0])->GetHome().x);
            minitest::Press(g, CNimGameManager::kEndTurnKey);
            EXPECT_FALSE(g.IsRunning());
        })};
    // Whoever begins, the player's turn comes; the rest of the game takes one a turn.
    for (const SMove& m : Strategy([](int) { return 1; }))
        moves.push_back(m);
    SeedRandom(3);
    Player player(moves);
    GetGameMiniGames().RunNimGame();
    EXPECT_GE(player.played, 3u);
    EXPECT_GE(player.messages, 1) << "message 2863";
}

} // namespace
