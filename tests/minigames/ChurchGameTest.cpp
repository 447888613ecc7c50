// Spot the differences played as the event scripts start it: exactly the
// five right places win and leave counter 3 alone, anything else judged
// loses with 1 there, giving up leaves 0; a second click clears a mark.
#include "minigames/CChurchGameView.h"
#include "tests/minigames/MiniGameFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using minitest::On;
using minitest::Player;
using minitest::SMove;

constexpr int kRight[5] = {0, 2, 5, 8, 15};

bool Playing(CChurchGameView& g) { return g.IsPlaying(); }

class ChurchGame : public minitest::MiniGameTest {};

TEST_F(ChurchGame, OnlyTheFiveRightPlacesWin)
{
    struct SCase {
        std::vector<int> clicks; // places, in order; a second click clears
        int result;
        int counter3;
    } cases[] = {
        {{0, 2, 5, 8, 15}, 1, kUntouched},
        {{0, 2, 5, 8, 15, 1}, 0, 1},       // one wrong place too many
        {{0, 2, 1, 5, 8, 15, 1}, 1, kUntouched}, // the wrong one cleared again
        {{0, 2, 5, 8}, 0, 1},              // one missing
        {{}, 0, 1},                        // nothing marked
        {{0, 0, 2, 5, 8, 15}, 0, 1},       // the first cleared by its second click
    };
    for (const SCase& c : cases) {
        StartSampleWorld(4);
        std::vector<SMove> moves = {On<CChurchGameView>(Playing, [&c](CChurchGameView& g) {
            for (int i : c.clicks)
                minitest::Press(g, g.GetPlace(i), g.GetPlace(i)->GetKey());
            int right = 0, wrong = 0;
            for (int i = 0; i < CChurchGameView::kPlaces; ++i) {
                CSelectPushButton* place = g.GetPlace(i);
                EXPECT_EQ(place->IsOutlineShown(), place->IsSelected()) << i;
                (place->GetKey() == 0 ? right : wrong) += place->IsSelected();
            }
            EXPECT_EQ(g.GetRightMarked(), right);
            EXPECT_EQ(g.GetWrongMarked(), wrong);
            minitest::Press(g, CChurchGameView::kJudgeKey);
        })};
        Player player(moves);
        EXPECT_EQ(GetGameMiniGames().RunChurchGame(), c.result) << c.clicks.size();
        EXPECT_TRUE(player.AllPlayed());
        EXPECT_EQ(Counter3(), c.counter3) << c.clicks.size();
        // Protagonist 4 speaks either way.
        EXPECT_EQ(player.messages, 1);
        g_game.DestroyScenes();
        m_started = false;
    }
}

TEST_F(ChurchGame, TheRightPlacesAreTheFiveOfKeyZero)
{
    std::vector<SMove> moves = {On<CChurchGameView>(Playing, [](CChurchGameView& g) {
        std::vector<int> right;
        for (int i = 0; i < CChurchGameView::kPlaces; ++i)
            if (g.GetPlace(i)->GetKey() == 0)
                right.push_back(i);
        EXPECT_EQ(right, std::vector<int>(std::begin(kRight), std::end(kRight)));
        // The sample picture: each right place differs from the same place
        // of the twin panel on the left.
        for (int i : kRight) {
            const RECT r = g.GetPlace(i)->GetRect();
            int differing = 0;
            for (int y = r.top; y < r.bottom; ++y)
                for (int x = r.left; x < r.right; ++x)
                    differing += g.ReadPixel(POINT{x, y}, CSurfaceBase::kNoColour) !=
                                 g.ReadPixel(POINT{x - 290, y}, CSurfaceBase::kNoColour);
            EXPECT_GT(differing, 20) << "place " << i;
        }
        minitest::Press(g, g.GetPlace(0), 0);
        minitest::Press(g, CChurchGameView::kGiveUpKey);
    })};
    Player player(moves);
    EXPECT_EQ(GetGameMiniGames().RunChurchGame(), 0);
    EXPECT_TRUE(player.AllPlayed());
    EXPECT_EQ(Counter3(), 0);
    EXPECT_EQ(player.messages, 0);
}

} // namespace
