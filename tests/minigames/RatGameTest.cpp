// The rat hunt as the rats' sea incident starts it, through the installed
// answer: catching every rat ends the incident, letting the thirty counted
// seconds run out keeps it; the rats' number, cabins and moves, and the
// tick clock that may wrap.
#include "minigames/CRatGameView.h"
#include "tests/minigames/MiniGameFixture.h"
#include "tools/sample/CharaSample.h"
#include "tools/sample/DeckShipPictures.h"
#include "tools/sample/UiPictures.h"
#include "world/CFleetElement.h"
#include "world/CPlayerFleetData.h"
#include "world/CWorldMiniGames.h"
#include "world/SCabinKind.h"
#include "world/SeaIncidents.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <vector>

namespace {

using minitest::On;
using minitest::Player;
using minitest::SMove;

TEST(RatClock, TicksReachedAcrossTheWrap)
{
    struct SCase {
        uint32_t now, at;
        bool reached;
    } cases[] = {{100, 100, true}, {101, 100, true}, {99, 100, false},
                 // The count wrapped between setting the time and now.
                 {5, 0xfffffff0u, true}, {0xfffffff0u, 5, false}, {0xffffffffu, 0xfffffc18u, true}};
    for (const SCase& c : cases)
        EXPECT_EQ(TicksReached(c.now, c.at), c.reached) << c.now << " " << c.at;
}

class RatGame : public minitest::MiniGameTest {
protected:
    void SetUp() override
    {
        MiniGameTest::SetUp();
        StartSampleWorld(0);
        sample::SampleContext ctx(m_folder.Path());
        ASSERT_TRUE(sample::WriteDeckScreenPictures(ctx));
        ASSERT_TRUE(sample::WriteDeckShipPictures(ctx));
        ASSERT_TRUE(sample::WriteFigureArchive(ctx, GetFigureFileNumber(kRatFigureKind)));
        m_world.emplace(&InstallWorldMiniGames, &m_games);
        Data()->SetIncident(kIncidentRats);
    }
    void TearDown() override
    {
        m_world.reset();
        MiniGameTest::TearDown();
    }
    static CPlayerFleetData* Data() { return GetFleetElement()->GetPlayerFleetData(); }
    // The sea's daily update until it started the hunt (one day in ten).
    int AgeUntilTheHunt(const Player& player)
    {
        for (int day = 0; day < 200 && player.frames == 0; ++day)
            AgeIncident();
        return player.frames > 0;
    }
    std::optional<testsupport::TInstalled<CWorldMiniGames>> m_world;
};

// Catches a rat that shows.
SMove CatchOne(std::vector<int>* cabins)
{
    return On<CRatGameView>(
        [](CRatGameView& g) {
            if (!g.IsHunting())
                return false;
            for (int i = 0; i < g.GetRatCount(); ++i)
                if (g.IsRatShown(i))
                    return true;
            return false;
        },
        [cabins](CRatGameView& g) {
            for (int i = 0; i < g.GetRatCount(); ++i)
                if (g.IsRatShown(i)) {
                    const int slot = g.GetRatCabin(i);
                    cabins->push_back(slot);
                    const int free = g.GetFreeRats();
                    minitest::Press(g, &g.GetDeck(), kFirstCabinKey + slot);
                    EXPECT_EQ(g.GetFreeRats(), free - 1);
                    EXPECT_EQ(g.GetRatCabin(i), kNoCabinSlot);
                    return;
                }
        });
}

TEST_F(RatGame, CatchingEveryRatEndsTheIncident)
{
    std::vector<int> caught;
    int rats = 0;
    std::vector<SMove> moves = {On<CRatGameView>(
        [](CRatGameView& g) { return g.IsHunting() != 0; },
        [&rats](CRatGameView& g) {
            // A quarter of the usable cabins, each rat in one of its own.
            const std::vector<int>& usable = g.GetUsableCabins();
            rats = g.GetRatCount();
            EXPECT_EQ(rats, std::max(1, int(usable.size()) / 4));
            std::set<int> held;
            for (int i = 0; i < rats; ++i) {
                EXPECT_NE(std::find(usable.begin(), usable.end(), g.GetRatCabin(i)), usable.end());
                held.insert(g.GetRatCabin(i));
            }
            EXPECT_EQ(int(held.size()), rats);
            // An empty cabin, or a hidden rat's, neither catches nor costs.
            for (int slot : usable)
                if (held.count(slot) == 0) {
                    minitest::Press(g, &g.GetDeck(), kFirstCabinKey + slot);
                    break;
                }
            for (int i = 0; i < rats; ++i)
                if (!g.IsRatShown(i))
                    minitest::Press(g, &g.GetDeck(), kFirstCabinKey + g.GetRatCabin(i));
            EXPECT_EQ(g.GetFreeRats(), rats);
        })};
    for (int i = 0; i < CRatGameView::kMaxRats; ++i)
        moves.push_back(CatchOne(&caught));
    Player player(moves);
    ASSERT_TRUE(AgeUntilTheHunt(player));
    EXPECT_GT(rats, 0);
    EXPECT_EQ(int(caught.size()), rats);
    EXPECT_NE(Data()->GetIncident(), kIncidentRats);
    // The intro's two messages, a word on each catch and the last word.
    EXPECT_GE(player.messages, 2);
}

TEST_F(RatGame, ThirtyCountedSecondsRunOutAndTheRatsStay)
{
    int seconds = 0;
    std::vector<SMove> moves = {
        On<CRatGameView>([](CRatGameView& g) { return g.IsHunting() && g.GetSecondsLeft() == 1; },
                         [&seconds](CRatGameView&) { seconds = 1; })};
    Player player(moves);
    ASSERT_TRUE(AgeUntilTheHunt(player));
    EXPECT_TRUE(player.AllPlayed());
    EXPECT_EQ(Data()->GetIncident(), kIncidentRats);
    // The hunt's frames: the thirty seconds and the intro's four, at the
    // frame's 34 ms.
    EXPECT_GT(player.frames, 30 * 1000 / 34);
    EXPECT_LT(player.frames, 40 * 1000 / 33);
}

TEST_F(RatGame, AQuitHuntIsNoWin)
{
    std::vector<SMove> moves = {On<CRatGameView>([](CRatGameView& g) { return g.IsHunting() != 0; },
                                                 [](CRatGameView&) { g_gameState = kGameQuit; })};
    Player player(moves);
    EXPECT_EQ(GetWorldMiniGames().RunRatGame(), 0);
    EXPECT_TRUE(player.AllPlayed());
}

// A catch's word held open for two seconds costs none of the thirty.
constexpr int kFirstMate = 4;
TEST_F(RatGame, TheCountdownStandsWhileACatchIsTold)
{
    std::vector<int> caught;
    int pressedAt = 0, secondsAtPress = 0;
    Player* self = nullptr;
    SMove catchOne = CatchOne(&caught);
    std::vector<SMove> moves = {
        SMove{catchOne.ready,
              [&, play = catchOne.play](CView* v) {
                  auto* g = dynamic_cast<CRatGameView*>(v);
                  ASSERT_GT(g->GetFreeRats(), 1);
                  pressedAt = self->frames;
                  secondsAtPress = g->GetSecondsLeft();
                  play(v);
              }},
        On<CRatGameView>([&](CRatGameView&) { return self->frames > pressedAt + 64 + 6; },
                         [&](CRatGameView& g) {
                             // Just after the word the second that ran when
                             // the rat was caught is still running: without
                             // the stop the word would have ended it (the
                             // fixed draws catch the rat early in a second).
                             EXPECT_EQ(secondsAtPress - g.GetSecondsLeft(), 0);
                             g_gameState = kGameQuit;
                         })};
    // A first mate, who has words for a catch (the stock sailor has none).
    const int cabin = Data()->FindFreeCabinOfKind(GetCabinKindOfPost(kPostFirstMate));
    ASSERT_NE(cabin, kNoCabinSlot);
    Data()->SetCabinPerson(cabin, kFirstMate);
    Player player(moves);
    self = &player;
    player.messageFrames = 60;
    EXPECT_EQ(GetWorldMiniGames().RunRatGame(), 0);
    EXPECT_TRUE(player.AllPlayed());
    EXPECT_EQ(caught.size(), 1u);
    EXPECT_GE(player.messages, 1);
}

} // namespace
