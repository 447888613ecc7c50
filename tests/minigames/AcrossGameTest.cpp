// The river crossing for each cast: the shortest ferrying wins with its
// crossings in counter 3; who may board with whom, when the boat may leave
// and which banks fail follow the protagonist; a failure speaks, sets the
// game back and counts afresh.
#include "minigames/CAcrossGameView.h"
#include "tests/minigames/MiniGameFixture.h"
#include "tools/sample/CharaSample.h"
#include "ui/FigureTables.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using minitest::On;
using minitest::Player;
using minitest::SMove;
using Trip = std::vector<int>;

bool Idle(CAcrossGameView& g) { return g.IsPlaying() && g.IsIdle(); }

// The figures board (each clickable when it is clicked), then "ＧＯ" is
// pressed once it shows.
void AddTrip(std::vector<SMove>& moves, Trip trip)
{
    moves.push_back(On<CAcrossGameView>(Idle, [trip](CAcrossGameView& g) {
        for (int i : trip) {
            EXPECT_TRUE(g.GetFigure(i)->IsShown()) << "figure " << i;
            minitest::Press(g, g.GetFigure(i), i);
        }
    }));
    moves.push_back(On<CAcrossGameView>(Idle, [](CAcrossGameView& g) {
        EXPECT_TRUE(g.IsGoShown());
        minitest::Press(g, CAcrossGameView::kGoKey);
    }));
}

std::vector<SMove> Trips(const std::vector<Trip>& trips)
{
    std::vector<SMove> moves;
    for (const Trip& t : trips)
        AddTrip(moves, t);
    return moves;
}

SMove GiveUp()
{
    return On<CAcrossGameView>(Idle, [](CAcrossGameView& g) { minitest::Press(g, CAcrossGameView::kGiveUpKey); });
}

class AcrossGame : public minitest::MiniGameTest {
protected:
    void StartWorld(int protagonist)
    {
        StartSampleWorld(protagonist);
        // The figures of the casts (person 5's depends on the protagonist).
        sample::SampleContext ctx(m_folder.Path());
        for (int kind : {4, 5, 6, 31, 32, 33, 34, 35, 36, 49, 53})
            ASSERT_TRUE(sample::WriteFigureArchive(ctx, GetFigureFileNumber(kind))) << kind;
    }
};

TEST_F(AcrossGame, TheShortestFerryingOfEachCastWins)
{
    struct Case {
        int protagonist;
        std::vector<Trip> trips;
    };
    const Case cases[] = {
        // Six figures, any pair: one ferries the others.
        {0, {{0, 1}, {0}, {0, 2}, {0}, {0, 3}, {0}, {0, 4}, {0}, {0, 5}}},
        {3, {{0, 1}, {0}, {0, 2}, {0}, {0, 3}, {0}, {0, 4}, {0}, {0, 5}}},
        // Only the two old men ride together.
        {4, {{0, 1}, {0}, {2}, {1}, {0, 1}, {0}, {3}, {1}, {0, 1}}},
        // The women (2-4) are never outnumbered by the men where they stand.
        {5, {{0, 1}, {0}, {0, 5}, {0}, {2, 3}, {2, 1}, {2, 4}, {5}, {0, 1}, {0}, {0, 5}}},
        // The old man rows every time and never leaves a man alone with the
        // woman: she has to go over, back and over again.
        {6, {{0, 2}, {0}, {0, 1}, {0, 2}, {0, 3}, {0}, {0, 2}}},
    };
    for (const Case& c : cases) {
        StartWorld(c.protagonist);
        Player player(Trips(c.trips));
        EXPECT_EQ(GetGameMiniGames().RunAcrossGame(), 1) << c.protagonist;
        EXPECT_TRUE(player.AllPlayed()) << c.protagonist;
        EXPECT_EQ(player.messages, 0) << c.protagonist;
        EXPECT_EQ(Counter3(), int(c.trips.size())) << c.protagonist;
        g_game.DestroyScenes();
    }
}

TEST_F(AcrossGame, BadBanksOfEachProtagonist)
{
    struct Case {
        int protagonist, men, women, oldMen, bad;
    };
    const Case cases[] = {
        {5, 3, 2, 0, 1}, {5, 3, 0, 0, 0}, {5, 1, 1, 0, 0}, {5, 2, 1, 0, 1}, {5, 0, 3, 0, 0},
        {6, 1, 1, 0, 1}, {6, 1, 1, 1, 0}, {6, 2, 1, 0, 0}, {6, 1, 0, 0, 0}, {0, 3, 1, 0, 0},
        {4, 2, 0, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CAcrossGameView::IsBadBank(c.protagonist, c.men, c.women, c.oldMen), c.bad)
            << c.protagonist << " " << c.men << " " << c.women << " " << c.oldMen;
}

TEST_F(AcrossGame, AFailureSpeaksAndStartsAgainFromNothing)
{
    struct Case {
        int protagonist;
        std::vector<Trip> trips;
        // Crossings after the failure, then given up.
        std::vector<Trip> after;
    };
    const Case cases[] = {
        // Two women and three men left behind.
        {5, {{2}}, {{0, 1}}},
        {5, {{0, 1}, {0}, {2, 3}}, {}},
        // A man left with the woman, at once or once the old man rows back.
        {6, {{0, 1}}, {{0, 2}, {0}}},
        {6, {{0, 2}, {0}, {0, 1}, {0}}, {}},
    };
    for (const Case& c : cases) {
        StartWorld(c.protagonist);
        std::vector<SMove> moves = Trips(c.trips);
        moves.push_back(On<CAcrossGameView>(Idle, [](CAcrossGameView& g) {
            EXPECT_EQ(g.GetCrossings(), 0);
            EXPECT_FALSE(g.IsGoShown());
            EXPECT_EQ(g.GetBoat().side, 0);
            for (int i = 0; i < g.GetFigureCount(); ++i) {
                const auto* f = g.GetFigure(i);
                EXPECT_EQ(f->side, 0);
                EXPECT_EQ(f->seat, -1);
                EXPECT_TRUE(f->IsShown());
                EXPECT_EQ(f->GetRect().left, g.GetBankX() + 20 * i);
            }
        }));
        for (const Trip& t : c.after)
            AddTrip(moves, t);
        moves.push_back(GiveUp());
        Player player(moves);
        EXPECT_EQ(GetGameMiniGames().RunAcrossGame(), 0) << c.protagonist;
        EXPECT_TRUE(player.AllPlayed()) << c.protagonist;
        EXPECT_EQ(player.messages, 1) << c.protagonist;
        EXPECT_EQ(Counter3(), int(c.after.size())) << c.protagonist;
        g_game.DestroyScenes();
    }
}

TEST_F(AcrossGame, BoardingRulesAndSeats)
{
    StartWorld(4);
    auto visible = [](CAcrossGameView& g) {
        std::vector<int> out;
        for (int i = 0; i < g.GetFigureCount(); ++i)
            out.push_back(g.GetFigure(i)->IsShown());
        return out;
    };
    std::vector<SMove> moves = {
        // An old man aboard lets only the other old man follow.
        On<CAcrossGameView>(Idle,
                            [&](CAcrossGameView& g) {
                                minitest::Press(g, g.GetFigure(0), 0);
                                EXPECT_EQ(visible(g), (std::vector<int>{1, 1, 0, 0}));
                                minitest::Press(g, g.GetFigure(0), 0);
                                EXPECT_EQ(visible(g), (std::vector<int>{1, 1, 1, 1}));
                                // A man aboard lets nobody follow.
                                minitest::Press(g, g.GetFigure(2), 2);
                                EXPECT_EQ(visible(g), (std::vector<int>{0, 0, 1, 0}));
                                minitest::Press(g, g.GetFigure(2), 2);
                                // Two old men: the first off, the second moves up.
                                minitest::Press(g, g.GetFigure(0), 0);
                                minitest::Press(g, g.GetFigure(1), 1);
                                EXPECT_EQ(visible(g), (std::vector<int>{1, 1, 0, 0}));
                                minitest::Press(g, g.GetFigure(0), 0);
                                EXPECT_EQ(g.GetFigure(1)->seat, 0);
                                EXPECT_EQ(g.GetBoat().passengers, 1);
                            }),
        On<CAcrossGameView>(Idle,
                            [](CAcrossGameView& g) {
                                EXPECT_TRUE(g.IsGoShown());
                                EXPECT_EQ(g.GetFigure(1)->GetRect().left, 462);
                                EXPECT_EQ(g.GetFigure(1)->GetRect().top, 203);
                                EXPECT_EQ(g.GetFigure(0)->GetRect().left, 464);
                                EXPECT_EQ(g.GetFigure(0)->GetRect().top, 168);
                                minitest::Press(g, CAcrossGameView::kGoKey);
                            }),
        // Landed on the left bank, the boat there; a retry brings all back.
        On<CAcrossGameView>(Idle,
                            [](CAcrossGameView& g) {
                                EXPECT_EQ(g.GetCrossings(), 1);
                                EXPECT_EQ(g.GetBoat().GetDestRect().left, 100);
                                EXPECT_EQ(g.GetFigure(1)->GetRect().left, 96 + 20);
                                EXPECT_EQ(g.GetFigure(1)->seat, -1);
                                EXPECT_EQ(g.GetFigure(1)->IsMirrored(), 1);
                                EXPECT_TRUE(g.GetFigure(1)->IsShown());
                                EXPECT_FALSE(g.GetFigure(0)->IsShown()) << "not on the boat's side";
                                minitest::Press(g, CAcrossGameView::kRetryKey);
                            }),
        On<CAcrossGameView>(Idle,
                            [](CAcrossGameView& g) {
                                EXPECT_EQ(g.GetCrossings(), 0);
                                EXPECT_EQ(g.GetBoat().GetDestRect().left, 444);
                                EXPECT_EQ(g.GetFigure(1)->GetRect().left, 464 + 20);
                                EXPECT_EQ(g.GetFigure(1)->IsMirrored(), 0);
                                for (int i = 0; i < 4; ++i)
                                    EXPECT_TRUE(g.GetFigure(i)->IsShown());
                            }),
        GiveUp()};
    Player player(moves);
    EXPECT_EQ(GetGameMiniGames().RunAcrossGame(), 0);
    EXPECT_TRUE(player.AllPlayed());
    EXPECT_EQ(Counter3(), 0);
}

TEST_F(AcrossGame, WithoutTheOldManTheBoatStays)
{
    StartWorld(6);
    std::vector<SMove> moves = {
        On<CAcrossGameView>(Idle, [](CAcrossGameView& g) { minitest::Press(g, g.GetFigure(1), 1); }),
        On<CAcrossGameView>(Idle,
                            [](CAcrossGameView& g) {
                                EXPECT_FALSE(g.IsGoShown());
                                minitest::Press(g, g.GetFigure(0), 0);
                            }),
        On<CAcrossGameView>(Idle, [](CAcrossGameView& g) { EXPECT_TRUE(g.IsGoShown()); }), GiveUp()};
    Player player(moves);
    EXPECT_EQ(GetGameMiniGames().RunAcrossGame(), 0);
    EXPECT_TRUE(player.AllPlayed());
}

// "ＧＯ" shows in the ninth frame after a boarding, the figures become
// clickable in the fiftieth after the boat left.
TEST_F(AcrossGame, TimersEndOnTheirFrame)
{
    StartWorld(0);
    int boarded = 0, goShown = 0, left = 0, landed = 0;
    Player* self = nullptr;
    auto anyShown = [](CAcrossGameView& g) {
        for (int i = 0; i < g.GetFigureCount(); ++i)
            if (g.GetFigure(i)->IsShown())
                return true;
        return false;
    };
    std::vector<SMove> moves = {
        On<CAcrossGameView>(Idle,
                            [&](CAcrossGameView& g) {
                                boarded = self->frames;
                                minitest::Press(g, g.GetFigure(0), 0);
                            }),
        On<CAcrossGameView>([](CAcrossGameView& g) { return g.IsGoShown() != 0; },
                            [&](CAcrossGameView& g) {
                                goShown = self->frames;
                                left = self->frames;
                                minitest::Press(g, CAcrossGameView::kGoKey);
                            }),
        On<CAcrossGameView>(anyShown, [&](CAcrossGameView&) { landed = self->frames; }), GiveUp()};
    Player player(moves);
    self = &player;
    EXPECT_EQ(GetGameMiniGames().RunAcrossGame(), 0);
    EXPECT_TRUE(player.AllPlayed());
    EXPECT_EQ(goShown - boarded, 9);
    EXPECT_EQ(landed - left, 50);
}

} // namespace
