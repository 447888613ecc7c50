// Water measuring: pouring runs until the source is empty or the target
// full; the shortest solution wins with its count in counter 3; giving up
// without the adviser loses, with him aboard it brings his demonstrations
// of 5, 7 and then 9 pourings, after which one pouring solves it.
#include "game/CTv4Game.h"
#include "minigames/CWaterGameView.h"
#include "tests/minigames/MiniGameFixture.h"
#include "tools/worlddata/BuiltInWorldData.h"
#include "world/CFixedDataSource.h"
#include "world/CForceElement.h"
#include "world/CPerson.h"
#include "world/CPersonElement.h"

#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

namespace {

using minitest::On;
using minitest::Player;
using minitest::SMove;

std::array<int, 3> Volumes(const CWaterGameView& g)
{
    return {g.GetBucket(0)->GetVolume(), g.GetBucket(1)->GetVolume(), g.GetBucket(2)->GetVolume()};
}

bool Idle(CWaterGameView& g) { return g.IsPlaying() && g.GetTimer() == -1; }

// Pick the source, then click the target, once the last pouring has ended.
SMove PourMove(int from, int to)
{
    return On<CWaterGameView>(Idle, [from, to](CWaterGameView& g) {
        minitest::Press(g, g.GetBucket(from), from);
        EXPECT_EQ(g.GetPicked(), from);
        minitest::Press(g, g.GetBucket(to), to);
    });
}

SMove Expect(std::array<int, 3> volumes, int pourings)
{
    return On<CWaterGameView>(Idle, [volumes, pourings](CWaterGameView& g) {
        EXPECT_EQ(Volumes(g), volumes);
        EXPECT_EQ(g.GetCount(), pourings);
    });
}

SMove PressKey(int key)
{
    return On<CWaterGameView>(Idle, [key](CWaterGameView& g) { minitest::Press(g, key); });
}

const std::vector<std::pair<int, int>> kShortest = {{0, 1}, {1, 2}, {2, 0}, {1, 2}, {2, 0},
                                                    {1, 2}, {0, 1}, {1, 2}, {2, 0}};

class WaterGame : public minitest::MiniGameTest {
protected:
    // A new game of the sample world, the adviser aboard or not.
    void StartWorld(bool adviser)
    {
        SetFixedDataOpener(worlddata::OpenBuiltInWorldData);
        ASSERT_EQ(g_game.StartNewGame(SGameSeed{0, 0}), 1);
        SetFixedDataOpener(nullptr);
        g_gameState = kGamePlaying;
        GetPersonElement()->GetPerson(37)->SetForce(adviser ? CForceElement::GetPlayerForceIndex() : -1);
        ASSERT_EQ(GetPersonElement()->GetPerson(37)->IsWithPlayerFleet(), adviser ? 1 : 0);
    }
    void TearDown() override
    {
        g_game.DestroyScenes();
        MiniGameTest::TearDown();
    }
};

TEST_F(WaterGame, PouringStopsWhenTheSourceIsEmptyOrTheTargetFull)
{
    std::vector<SMove> moves = {PourMove(0, 1), Expect({30, 70, 0}, 1),
                                // Into a full bucket nothing happens and the pick stays.
                                On<CWaterGameView>(Idle,
                                                   [](CWaterGameView& g) {
                                                       minitest::Press(g, g.GetBucket(0), 0);
                                                       minitest::Press(g, g.GetBucket(1), 1);
                                                       EXPECT_EQ(g.GetPicked(), 0);
                                                       EXPECT_EQ(g.GetCount(), 1);
                                                       // The cancel key puts it down; an empty bucket is
                                                       // never picked.
                                                       g.OnCancel();
                                                       EXPECT_EQ(g.GetPicked(), -1);
                                                       minitest::Press(g, g.GetBucket(2), 2);
                                                       EXPECT_EQ(g.GetPicked(), -1);
                                                   }),
                                PourMove(1, 2), Expect({30, 40, 30}, 2), PourMove(2, 0), Expect({60, 40, 0}, 3),
                                // A retry sets everything back, the count too.
                                PressKey(CWaterGameView::kRetryKey), Expect({100, 0, 0}, 0), PourMove(0, 2),
                                PressKey(CWaterGameView::kGiveUpKey)};
    Player player(moves);
    EXPECT_EQ(GetGameMiniGames().RunWaterGame(), 0);
    EXPECT_TRUE(player.AllPlayed());
    EXPECT_EQ(Counter3(), 1);
}

TEST_F(WaterGame, TheShortestSolutionTakesNinePourings)
{
    for (bool adviser : {false, true}) {
        StartWorld(adviser);
        std::vector<SMove> moves;
        for (auto [from, to] : kShortest)
            moves.push_back(PourMove(from, to));
        Player player(moves);
        EXPECT_EQ(GetGameMiniGames().RunWaterGame(), 1) << adviser;
        EXPECT_TRUE(player.AllPlayed());
        EXPECT_EQ(Counter3(), 9);
        // The protagonist's words, and with the adviser aboard his praise of
        // a solution in fewer than ten.
        EXPECT_EQ(player.messages, adviser ? 3 : 1) << adviser;
        g_game.DestroyScenes();
    }
}

TEST_F(WaterGame, TheAdviserDemonstratesInsteadOfLettingThePlayerGiveUp)
{
    StartWorld(true);
    const int give = CWaterGameView::kGiveUpKey;
    std::vector<SMove> moves = {PourMove(0, 1),  PressKey(give), Expect({10, 60, 30}, 5),
                                PressKey(give),  Expect({80, 0, 20}, 7), PressKey(give), Expect({50, 20, 30}, 9),
                                // The fourth repeats the third.
                                PressKey(give),  Expect({50, 20, 30}, 9), PourMove(2, 1)};
    Player player(moves);
    EXPECT_EQ(GetGameMiniGames().RunWaterGame(), 1);
    EXPECT_TRUE(player.AllPlayed());
    // Ten pourings counted, the shown ones too: no praise.
    EXPECT_EQ(Counter3(), 10);
    // Two messages for each demonstration, then the protagonist's.
    EXPECT_EQ(player.messages, 4 * 2 + 1);
}

} // namespace
