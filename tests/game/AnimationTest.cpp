// The animations on the headless display and the virtual clock: the parser
// against damaged entries; every picture command and caption effect at
// chosen frames against reference pictures; the timing of the tracks (start
// frames waited for, copies at once, one record a frame, captions that end);
// the opening's and endings' player (skip, quit, its wait for the music);
// and the game's own sample animations.
#include "game/CEventAnimOP.h"
#include "game/CSoundManager.h"
#include "tests/game/GameAnswersFixture.h"
#include "tests/game/WatchedAnimation.h"
#include "tests/support/ReferenceImage.h"
#include "tests/support/TempFolder.h"
#include "tests/ui/ViewFixture.h"
#include "tools/datakit/AnimationCompiler.h"
#include "tools/datakit/Canvas.h"
#include "tools/datakit/PictureWriter.h"
#include "tools/datakit/SoundWriter.h"

#include <functional>
#include <map>

using namespace viewtest;

namespace {

datakit::Bytes Compile(const std::string& source)
{
    datakit::Bytes out;
    std::string error;
    EXPECT_TRUE(datakit::CompileAnimation(source, out, &error)) << error;
    return out;
}

// A header with the four counts and offsets, then `body`.
datakit::Bytes Entry(std::array<int16_t, 4> counts, std::array<uint32_t, 4> offsets, const datakit::Bytes& body)
{
    datakit::Bytes e = {0x45, 0x41, 0x00, 0x01, 0, 0, 0, 0};
    for (int16_t c : counts)
        e.push_back(uint8_t(c)), e.push_back(uint8_t(uint16_t(c) >> 8));
    for (uint32_t o : offsets)
        for (int i = 0; i < 4; ++i)
            e.push_back(uint8_t(o >> (8 * i)));
    e.insert(e.end(), body.begin(), body.end());
    return e;
}

TEST(AnimationData, EveryTrackIsCutIntoRecordsInsideTheEntry)
{
    // Two groups of two words each at 32, then a text record of three words.
    const datakit::Bytes body = {2, 0, 1, 0, 0xFF, 0xFF, 0, 0, 2, 0, 14, 0, 0, 0, 9, 0,
                                 3, 0, 0, 0, 1, 0, 2, 0, 0, 0, 0, 0};
    struct Case {
        const char* name;
        datakit::Bytes entry;
        int loaded;
        std::array<int, 4> counts;
    } cases[] = {
        {"whole", Entry({2, 1, 0, 0}, {32, 48, 0, 0}, body), 1, {2, 1, 0, 0}},
        {"fewer counted than there are", Entry({1, 1, 0, 0}, {32, 48, 0, 0}, body), 1, {1, 1, 0, 0}},
        {"more counted than there are", Entry({9, 9, 0, 0}, {32, 48, 0, 0}, body), 1, {3, 1, 0, 0}},
        {"a negative count", Entry({-3, 1, 0, 0}, {32, 48, 0, 0}, body), 1, {0, 1, 0, 0}},
        {"an offset past the end", Entry({2, 1, 0, 0}, {32, 4000, 0xFFFFFFFF, 0}, body), 1, {2, 0, 0, 0}},
        {"a record running past the end", Entry({0, 1, 0, 0}, {0, 56, 0, 0}, body), 1, {0, 0, 0, 0}},
        {"a record of length 0", Entry({0, 0, 4, 0}, {0, 0, 4, 0}, body), 1, {0, 0, 0, 0}},
        {"a header cut short", [] { auto e = Entry({0, 0, 0, 0}, {0, 0, 0, 0}, {}); e.pop_back(); return e; }(), 0,
         {0, 0, 0, 0}},
        {"the wrong magic", [&] { auto e = Entry({2, 1, 0, 0}, {32, 48, 0, 0}, body); e[3] = 2; return e; }(), 0,
         {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CEventAnimData data;
        EXPECT_EQ(data.Parse(c.entry), c.loaded);
        for (int t = 0; t < 4; ++t)
            EXPECT_EQ(data.GetCount(t), c.counts[size_t(t)]) << "track " << t;
    }
    // A field beyond its record reads as 0, never from the next record.
    CEventAnimData data;
    ASSERT_TRUE(data.Parse(Entry({2, 1, 0, 0}, {32, 48, 0, 0}, body)));
    const CEventAnimRecord first = data.GetRecord(0, 0);
    EXPECT_EQ(first.Size(), 8u);
    EXPECT_EQ(first.S16(4), -1);
    EXPECT_EQ(first.U16(8), 0);
    EXPECT_EQ(data.GetRecord(0, 1).U16(2), 14);
}

// The animation's screens at chosen frames, and what the sound manager did
// at every frame.
using RecordingAnimation = TWatchedAnimation<CEventAnimOP>;

// Event pictures 0 (a ship on the sea) and 1 (a town on the shore), 64 × 48;
// one second of sound for every effect, and every track.
class Animation : public ViewTest {
protected:
    CGameAnswers m_answers; // the sound host among them
    void SetUp() override
    {
        ViewTest::SetUp();
        g_displayManager.GetMouse()->SetShown(0);
        datakit::Canvas sea(64, 48, datakit::Rgb{120, 180, 230});
        sea.FillRect(0, 30, 64, 48, datakit::Rgb{20, 60, 140});
        sea.FillPolygon({{18, 32}, {46, 32}, {42, 38}, {22, 38}}, datakit::Rgb{110, 60, 20});
        sea.FillPolygon({{31, 8}, {31, 30}, {48, 28}}, datakit::Rgb{250, 250, 240});
        datakit::Canvas town(64, 48, datakit::Rgb{250, 210, 150});
        town.FillRect(0, 34, 64, 48, datakit::Rgb{40, 110, 170});
        for (int i = 0; i < 4; ++i) {
            town.FillRect(4 + 15 * i, 18, 16 + 15 * i, 34, datakit::Rgb{235, 225, 205});
            town.FillPolygon({{2 + 15 * i, 18}, {10 + 15 * i, 10}, {18 + 15 * i, 18}}, datakit::Rgb{180, 60, 40});
        }
        Archive("EVENTBG1.TV4", {datakit::BuildBmp24(sea), datakit::BuildBmp24(town)});
        std::vector<datakit::Bytes> effects, tracks(1);
        for (int e = 0; e < 78; ++e)
            effects.push_back(datakit::BuildWav(std::vector<int16_t>(44100, 1000), 1, 44100));
        for (int t = 2; t <= 25; ++t)
            tracks.push_back(datakit::BuildWav(std::vector<int16_t>(44100, 500), 1, 44100));
        Archive("SE.tv4", effects);
        Archive("BGM.tv4", tracks);
        ASSERT_EQ(g_soundManager.Initialize("TV4FV"), CSoundManager::kReady);
        ASSERT_TRUE(m_target.Create(SIZE{640, 480}));
        m_target.FillRect(nullptr, m_target.MakePixel(0));
        m_target.Show(RECT{0, 0, 0, 0}, 1, nullptr);
    }
    void TearDown() override
    {
        m_target.Hide();
        m_target.Release();
        g_soundManager.Terminate();
        g_displayManager.GetMouse()->SetShown(1);
        ViewTest::TearDown();
    }
    void Archive(const char* name, const std::vector<datakit::Bytes>& entries)
    {
        datakit::Bytes archive;
        ASSERT_TRUE(datakit::BuildLw2(entries, {}, archive));
        m_folder.Write(name, archive);
    }
    // Plays the source; `at` is called at every frame shown.
    void Play(const std::string& source, const std::function<void(int)>& at, int skippable = 0)
    {
        m_animation.SetSkippable(skippable);
        m_animation.onFrame = at;
        ASSERT_TRUE(m_animation.LoadData(&m_target, Compile(source)));
        m_animation.Play();
        m_animation.Unload();
    }
    // The frames of the screen at the frames asked for.
    std::map<int, std::shared_ptr<plat::PixelSurface>> Screens(const std::string& source, std::vector<int> frames)
    {
        std::map<int, std::shared_ptr<plat::PixelSurface>> shots;
        Play(source, [&](int f) {
            if (std::find(frames.begin(), frames.end(), f) == frames.end() || shots.count(f))
                return;
            const plat::PixelSurface& back = *g_displayManager.GetBackBuffer();
            auto shot = plat::PixelSurface::Create(back.Width(), back.Height(), back.Format());
            plat::CopySurface(*shot, back);
            shots[f] = shot;
        });
        return shots;
    }

    testsupport::TempFolder m_folder;
    CSurfaceSprite m_target;
    RecordingAnimation m_animation;
};

// Every picture command, one after the other, each looked at in the middle
// of its run.
const char kEveryCommand[] = R"(
-1 colour 200 40 40
-1 load 0 0
-1 load 1 1
0..7 fill dissolve 0 0 640 480
8..15 picture 0 push-left 0 0 64 48 0 0 640 480
16..23 picture 1 iris-open 0 0 64 48 160 120 480 360
24 colour 30 30 60
24..31 panzoom 0 0 0 64 48 0 0 640 480 16 12 48 36 160 120 480 360
32..39 panzoom 1 0 0 32 24 0 0 320 240 32 24 64 48 320 240 640 480
40..47 wave 0 40 32 0 0 64 48 0 0 640 480
48..55 wave 1 -30 16 0 0 64 48 0 0 640 480
56..63 scroll 0 top 240 0 0 64 24 0 0 640 480
64..71 scroll 1 right 1280 0 0 64 48 0 0 640 480
72..79 sweep 0 across 0 100
80..89 wait
)";

TEST_F(Animation, EveryPictureCommandAtItsChosenFrameMatchesItsReference)
{
    const struct {
        int frame;
        const char* name;
    } shots[] = {{4, "fill"},        {12, "picture0"},  {20, "picture1"}, {28, "panzoom0"}, {36, "panzoom1"},
                 {44, "wave0"},      {52, "wave1"},     {60, "scroll0"},  {68, "scroll1"},  {76, "sweep"},
                 {85, "wait"}};
    std::vector<int> frames;
    for (const auto& s : shots)
        frames.push_back(s.frame);
    auto screens = Screens(kEveryCommand, frames);
    for (const auto& s : shots) {
        SCOPED_TRACE(s.name);
        ASSERT_TRUE(screens.count(s.frame)) << "frame " << s.frame << " was not shown";
        EXPECT_TRUE(testsupport::MatchesReference(*screens[s.frame], std::string("game/data/anim_") + s.name + ".png"));
    }
}

// Captions over a dark field: each effect in and out, looked at halfway.
const char kCaptions[] = R"(
-1 colour 20 40 70
-1..-1 fill copy 0 0 640 480
text 0..20 40 60 24 slide-left 10 slide-bottom 10 "닻을 올려라．"
text 21..41 40 200 32 dissolve 10 dissolve 10 "바람이 분다．"
text 42..62 40 200 48 wipe-top 10 wipe-right 10 "항구가 보인다．"
0..69 wait
)";

TEST_F(Animation, EveryCaptionEffectInAndOutMatchesItsReference)
{
    const struct {
        int frame;
        const char* name;
    } shots[] = {{9, "slide_in"}, {16, "slide_out"}, {26, "dissolve_in"}, {37, "dissolve_out"},
                 {47, "wipe_in"}, {52, "caption"},   {54, "wipe_out"}};
    std::vector<int> frames;
    for (const auto& s : shots)
        frames.push_back(s.frame);
    auto screens = Screens(kCaptions, frames);
    for (const auto& s : shots) {
        SCOPED_TRACE(s.name);
        ASSERT_TRUE(screens.count(s.frame));
        EXPECT_TRUE(testsupport::MatchesReference(*screens[s.frame], std::string("game/data/anim_text_") + s.name + ".png"));
    }
}

TEST_F(Animation, TheSideTracksRunOneRecordAFrameWhileThePicturesWait)
{
    struct SState {
        int track, paused, effect10, effect11, textShown;
        bool operator==(const SState&) const = default;
    };
    std::map<int, SState> seen;
    Play(R"(
music 3 play 4
music 3 play 5
music 6 pause
music 8 resume
music 10 stop 0
sound 2 play 10
sound 2 play 11
sound 5 stop 10 0
sound 7 stopall
text 2..4 0 0 16 none 0 none 0 "한 줄"
0..12 wait
)",
         [&](int f) {
             seen[f] = SState{g_soundManager.GetCurrentTrack(), g_soundManager.GetPauseCount(),
                              g_soundManager.IsSoundPlaying(10), g_soundManager.IsSoundPlaying(11),
                              m_animation.GetTextLayer()->IsVisible()};
         });
    // Two records of one frame are carried out a frame apart; a caption
    // without an out phase is gone right after its end frame.
    const std::map<int, SState> expected = {
        {1, {27, 0, 0, 0, 0}},  {2, {27, 0, 1, 0, 1}},  {3, {4, 0, 1, 1, 1}},  {4, {5, 0, 1, 1, 1}},
        {5, {5, 0, 0, 1, 0}},   {6, {5, 1, 0, 1, 0}},   {7, {5, 1, 0, 0, 0}},  {8, {5, 0, 0, 0, 0}},
        {10, {27, 0, 0, 0, 0}},
    };
    for (const auto& [frame, state] : expected) {
        SCOPED_TRACE(frame);
        ASSERT_TRUE(seen.count(frame));
        EXPECT_EQ(seen[frame], state);
    }
}

TEST_F(Animation, GroupsWaitForTheirStartFramesButCopiesComeAtOnce)
{
    // The set-up groups run while the animation loads.
    ASSERT_TRUE(m_animation.LoadData(&m_target, Compile("-1 colour 1 2 3\n-2 load 1 0\n0..3 wait\n")));
    EXPECT_EQ(m_animation.GetFillColour(), MakeColourRef(1, 2, 3));
    EXPECT_FALSE(m_animation.GetSlot(1).IsEmpty());
    EXPECT_EQ(m_animation.GetCursor(CEventAnimData::kPictureTrack), 2);
    m_animation.Unload();

    // A copy right after a wait that ends at frame 10, though it starts at
    // 30; a dissolve that waits for its start frame 40.
    std::map<int, uint32_t> corner, middle;
    const uint32_t red = m_target.MakePixel(MakeColourRef(200, 40, 40));
    Play("-1 colour 200 40 40\n-1 load 0 0\n0..9 wait\n30..31 picture 0 copy 0 0 64 48 0 0 320 240\n"
         "40..49 fill dissolve 320 240 640 480\n50..52 wait\n",
         [&](int f) {
             corner[f] = m_target.GetPixels()->Row(10)[10];
             middle[f] = m_target.GetPixels()->Row(400)[400];
         });
    EXPECT_EQ(corner[9], 0u);
    EXPECT_NE(corner[11], 0u) << "the copy did not come at once";
    EXPECT_EQ(middle[39], 0u) << "the dissolve did not wait for its start";
    EXPECT_EQ(middle[51], red);
    const int frame = m_animation.CurrentFrame();
    EXPECT_GE(frame, 52);
}

TEST_F(Animation, TheOpeningsPlayerSkipsOnAPressAndWaitsForItsMusicOtherwise)
{
    const char source[] = "music 0 play 3\n0..9 wait\nmusic 30 stop 0\n";
    struct Case {
        const char* name;
        int skippable;
        const char* script; // input, frames from the start
        int endsBy, endsAfter;
        int track; // the music afterwards
    } cases[] = {
        {"played whole, to its last music record", 0, "", 31, 29, 27},
        {"a key held, not skippable", 0, "2 key down space\n40 key up space\n", 31, 29, 27},
        {"skipped at the first press", 1, "4 key down space\n5 key up space\n", 7, 4, 27},
        {"skippable, nothing pressed", 1, "", 31, 29, 27},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingAnimation animation;
        Script(c.script);
        const uint32_t start = Now();
        animation.SetSkippable(c.skippable);
        ASSERT_TRUE(animation.LoadData(&m_target, Compile(source)));
        animation.Play();
        const int frames = int((Now() - start) / 33);
        EXPECT_LE(frames, c.endsBy);
        EXPECT_GE(frames, c.endsAfter);
        EXPECT_EQ(animation.IsPlaying(), c.skippable && *c.script ? 0 : 1);
        EXPECT_EQ(g_soundManager.GetCurrentTrack(), c.track);
        animation.Unload();
        WaitForInputRelease();
        Script("");
    }
}

TEST_F(Animation, AQuitEndsTheGameOrOnlyTheOpeningsWindow)
{
    // The game's own player: the quit is the game's.
    Script("3 window close\n");
    CEventAnimation event;
    ASSERT_TRUE(event.LoadData(&m_target, Compile("0..99 wait\n")));
    event.Play();
    EXPECT_EQ(g_gameState, kGameQuit);
    EXPECT_LT(event.CurrentFrame(), 10);
    event.Unload();
}

TEST_F(Animation, TheOpeningsPlayerLeavesTheGameStateToItsCaller)
{
    Script("3 window close\n");
    g_gameState = kGameTitle;
    RecordingAnimation op;
    ASSERT_TRUE(op.LoadData(&m_target, Compile("0..99 wait\nmusic 200 stop 0\n")));
    op.Play();
    EXPECT_EQ(g_gameState, kGameTitle);
    EXPECT_FALSE(g_mainWindow.IsAlive());
    EXPECT_LT(op.CurrentFrame(), 10);
    op.Unload();
}

} // namespace
