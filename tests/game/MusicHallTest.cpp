// The music hall worked by the mouse: browsing and playing the items and the
// effect numbers, what each button plays (and that the board's own buttons
// make no button sound), the music put back on leaving, and the board's look.
#include "game/CBackupMusic.h"
#include "game/CSoundBoard.h"
#include "tests/game/ExtraModesFixture.h"
#include "tests/support/ReferenceImage.h"

using namespace extratest;
using plat::AudioCall;
using plat::AudioCallKind;

namespace {

// The board lies at (148, 192); its buttons' middles on the screen.
constexpr POINT kPrevItem{304, 208}, kNextItem{336, 208}, kPlayItem{392, 208}, kStop{456, 208};
constexpr POINT kPrevNumber{304, 232}, kNextNumber{336, 232}, kPlayNumber{392, 232}, kClose{460, 256};

class MusicHall : public ExtraModeTest {};

// Whether the last voice started looped.
int LastPlayLooped(const std::vector<AudioCall>& calls)
{
    for (auto c = calls.rbegin(); c != calls.rend(); ++c)
        if (c->kind == AudioCallKind::Play)
            return c->value;
    return -1;
}

} // namespace

TEST_F(MusicHall, TheButtonsBrowseAndPlay)
{
    struct Case {
        const char* name;
        std::vector<POINT> clicks;
        int item, number, playing;
        int track;               // the music track playing at the end
        std::vector<int> sounds; // the effects sounding once a fade would have ended
        int looped;              // the last voice started looped (-1: none started)
    };
    const Case cases[] = {
        {"previous item from the first is the last", {kPrevItem}, 41, 0, 0, 27, {}, -1},
        {"next item only changes the name", {kNextItem}, 1, 0, 0, 27, {}, -1},
        {"play the second track", {kNextItem, kPlayItem}, 1, 0, 1, 3, {}, 1},
        {"the item changed while it plays plays at once", {kPlayItem, kNextItem, kNextItem}, 2, 0, 1, 4, {}, 1},
        {"stop", {kPlayItem, kStop}, 0, 0, 0, 27, {}, 1},
        {"the last item is a looping effect", {kPrevItem, kPlayItem}, 41, 0, 1, 27, {77}, 1},
        {"from an effect back to a track", {kPrevItem, kPlayItem, kNextItem}, 0, 0, 1, 2, {}, 1},
        {"number 60 plays effect 76 once", {kPrevNumber, kPlayNumber}, 0, 59, 0, 27, {}, 0},
        {"number 59 plays effect 71 once", {kPrevNumber, kPrevNumber, kPlayNumber}, 0, 58, 0, 27, {}, 0},
        {"number 58 plays effect 57 once", {kPrevNumber, kPrevNumber, kPrevNumber, kPlayNumber}, 0, 57, 0, 27, {}, 0},
        {"the next number after 60 is 1", {kPrevNumber, kNextNumber, kNextNumber, kPlayNumber}, 0, 1, 0, 27, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_soundManager.StopMusic(0);
        g_soundManager.StopAllSounds();
        plat::Sleep(8000); // faded looping sounds die away
        plat::headless::GetAudio()->TakeCalls();
        viewtest::Sounds().clear();
        CSoundBoard board;
        ASSERT_EQ(board.Create(), 1);
        std::vector<POINT> clicks = c.clicks;
        clicks.push_back(kClose);
        std::string script;
        int frame = 2;
        for (POINT p : clicks) {
            script += Click(frame, p);
            frame += 4;
        }
        Script(script);
        EXPECT_EQ(board.RunModal(-1), CSoundBoard::kCloseKey);
        board.Hide();
        EXPECT_EQ(board.GetItem(), c.item);
        EXPECT_EQ(board.GetNumber(), c.number);
        EXPECT_EQ(board.IsPlaying(), c.playing);
        auto* stop = dynamic_cast<CSurfaceSpriteModelButton*>(board.FindChild(CSoundBoard::kStopKey));
        ASSERT_TRUE(stop);
        EXPECT_EQ(stop->IsEnabled(), c.playing) << "stop is usable exactly while an item plays";
        EXPECT_EQ(g_soundManager.GetCurrentTrack(), c.track);
        auto calls = plat::headless::GetAudio()->TakeCalls();
        EXPECT_EQ(LastPlayLooped(calls), c.looped);
        // Repeat buttons sound; the play and stop buttons do not.
        int arrows = 0;
        for (POINT p : c.clicks)
            arrows += p.x < 350;
        EXPECT_EQ(int(viewtest::Sounds().size()), arrows + 1) << "the arrows and the close button";
        plat::Sleep(7000);
        EXPECT_EQ(Sounding(), c.sounds);
        board.Release();
    }
}

TEST_F(MusicHall, WhatPlayedBeforeIsPlayedAgain)
{
    struct Case {
        const char* name;
        int track;  // playing on entry (27 none)
        int effect; // sounding on entry (-1 none)
        int rememberedItem;
        int trackAfter;
        std::vector<int> soundsAfter;
    };
    const Case cases[] = {
        {"the title's track", 22, -1, -1, 22, {}},
        {"a looping effect of the list", 27, 60, 26, 27, {60}},
        {"the first of two looping effects in the list's order", 27, 72, 37, 27, {72}},
        {"nothing: the hall's music plays on", 27, -1, -1, 2, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_soundManager.StopMusic(0);
        g_soundManager.StopAllSounds();
        plat::Sleep(8000);
        if (c.track != CSoundManager::kNoTrack)
            g_soundManager.PlayMusic(c.track, 0, 1);
        if (c.effect >= 0)
            g_soundManager.PlaySound(c.effect, 2, 1);
        if (c.rememberedItem == 37)
            g_soundManager.PlaySound(74, 2, 1); // later in the list than 72
        {
            CBackupMusic probe;
            EXPECT_EQ(probe.GetItem(), c.rememberedItem);
            EXPECT_EQ(probe.GetTrack(), c.track);
        }
        // The hall: play track 2 (the first item), then close.
        Script(Clicks({kPlayItem, kClose}));
        RunMusicHall();
        EXPECT_EQ(g_soundManager.GetCurrentTrack(), c.trackAfter);
        plat::Sleep(7000); // the hall's looping sounds have faded
        std::vector<int> sounding = Sounding();
        for (int e : c.soundsAfter)
            EXPECT_NE(std::find(sounding.begin(), sounding.end(), e), sounding.end()) << e;
        EXPECT_EQ(g_viewManager.GetFirstChild(), nullptr);
    }
}

TEST_F(MusicHall, LooksAsTheReferenceShowsIt)
{
    // The second item playing, number 3 chosen: the stop button usable.
    viewtest::FrameGrabber grab(24, RECT{148, 192, 492, 288});
    Script(Clicks({kNextItem, kPlayItem, kNextNumber, kNextNumber}) + Click(44, kClose));
    RunMusicHall();
    ASSERT_TRUE(grab.picture);
    EXPECT_TRUE(testsupport::MatchesReference(*grab.picture, "game/data/music_hall.png"));
}
