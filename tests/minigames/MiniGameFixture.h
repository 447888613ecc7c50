#pragma once
// The mini-games over the headless backend: the message window, the
// catalogue, the sounds and the games' pictures of the sample set, the
// game's own answers and the mini-games installed as the event scripts'.
// A player plays a list of moves, each once its game is ready for it, and
// closes every message that opens by a click on an empty corner.
#include "game/CEvent.h"
#include "game/CTv4Game.h"
#include "minigames/CMiniGameServices.h"
#include "tests/game/ExtraModesFixture.h"
#include "tests/game/GameAnswersFixture.h"
#include "tests/support/Installed.h"
#include "tools/sample/SampleContext.h"
#include "tools/worlddata/BuiltInWorldData.h"
#include "ui/CWaitTriggerView.h"
#include "world/CFixedDataSource.h"

#include <functional>
#include <string>
#include <vector>

namespace sample {
bool WriteEventItems(SampleContext& ctx);
}

namespace minitest {

struct SMove {
    std::function<bool(CView* game)> ready;
    std::function<void(CView* game)> play;
};

// Plays the moves on the game at the top of the views, once each is ready;
// a message that opens is closed by a click at (4, 4).
class Player : public CVivizad {
public:
    explicit Player(std::vector<SMove> moves) : m_moves(std::move(moves)) { Register(); }
    ~Player() override { Unregister(); }
    void Run() override
    {
        ++frames;
        if (plat::headless::GetInput()->GetPendingCount() != 0)
            return;
        CView* top = g_viewManager.GetFirstChild();
        if (dynamic_cast<CWaitTriggerView*>(top)) {
            if (++m_waited < messageFrames)
                return;
            m_waited = 0;
            ++messages;
            std::string error;
            EXPECT_TRUE(plat::headless::GetInput()->LoadScript(
                "1 move 4 4\n2 button down left\n3 button up left\n", &error))
                << error;
            return;
        }
        if (played < m_moves.size() && top && m_moves[played].ready(top))
            m_moves[played++].play(top);
    }
    size_t played = 0;
    int messages = 0;
    // Frames drawn so far (each runs this once before it is drawn).
    int frames = 0;
    // Frames a message stays open before it is closed.
    int messageFrames = 2;
    bool AllPlayed() const { return played == m_moves.size(); }

private:
    std::vector<SMove> m_moves;
    int m_waited = 0;
};

// A move ready at once on a game of that kind.
template <class View>
SMove On(std::function<bool(View&)> ready, std::function<void(View&)> play)
{
    return SMove{[ready](CView* v) {
                     auto* g = dynamic_cast<View*>(v);
                     return g && ready(*g);
                 },
                 [play](CView* v) { play(*dynamic_cast<View*>(v)); }};
}

inline void Press(CView& game, int key) { game.OnChildTrigger(nullptr, key, STriggerState(0, 0, POINT{0, 0})); }
inline void Press(CView& game, CView* child, int key) { game.OnChildTrigger(child, key, STriggerState(0, 0, POINT{0, 0})); }

class MiniGameTest : public extratest::ExtraModeTest {
protected:
    void SetUp() override
    {
        ExtraModeTest::SetUp();
        sample::SampleContext ctx(m_folder.Path());
        ASSERT_TRUE(sample::WriteEventItems(ctx));
        g_gameState = kGamePlaying;
        g_event.SetCounter(3, kUntouched);
    }
    void TearDown() override
    {
        if (m_started)
            g_game.DestroyScenes();
        g_gameState = kGameTitle;
        ExtraModeTest::TearDown();
    }
    static int Counter3() { return g_event.GetCounter(3); }
    // A new game of the sample world (its persons speak in the games).
    void StartSampleWorld(int protagonist)
    {
        SetFixedDataOpener(worlddata::OpenBuiltInWorldData);
        ASSERT_EQ(g_game.StartNewGame(SGameSeed{protagonist, 0}), 1);
        SetFixedDataOpener(nullptr);
        m_started = true;
        g_gameState = kGamePlaying;
        g_event.SetCounter(3, kUntouched);
    }

    static constexpr uint16_t kUntouched = 4321;
    bool m_started = false;
    CGameAnswers m_answers;
    CMiniGameServices m_games;
    testsupport::TInstalled<CGameMiniGames> m_installed{&InstallGameMiniGames, &m_games};
};

} // namespace minitest
