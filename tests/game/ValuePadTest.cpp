// The volume pad and the birthday pad: what each change does to the player's
// settings, the music and the mixer, and what cancel puts back; the months'
// lengths and the day kept within them; both pads worked by the mouse.
#include "game/CDatePadView.h"
#include "game/CMixerVolume.h"
#include "game/CSoundManager.h"
#include "game/CSystemSoundHost.h"
#include "game/CVolumePadView.h"
#include "tests/ui/MessageWindowFixture.h"
#include "tests/ui/WidgetFixture.h"
#include "tools/datakit/Lw2Writer.h"
#include "tools/datakit/SoundWriter.h"
#include "ui/CLampButton.h"
#include "world/save/SSystemData.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace viewtest;

namespace {

// Scripts one mouse click over three consecutive frames: move, press, release. Click(2, kOff)
// yields "2 move 120 88", "3 button down left" and "4 button up left", so the next click may start
// at frame 5 at the earliest; the tests leave at least four frames between starts.
std::string Click(int frame, POINT p)
{
    return std::to_string(frame) + " move " + std::to_string(p.x) + " " + std::to_string(p.y) + "\n" +
           std::to_string(frame + 1) + " button down left\n" + std::to_string(frame + 2) + " button up left\n";
}

// Gives each test sound archives of its own and a running sound manager. The settings and the
// sound host are process-wide, so both are saved in SetUp and put back in TearDown; otherwise one
// test's changes would reach the next.
class ValuePads : public WidgetTest {
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        m_saved = g_systemData;
        // The music list starts with one empty entry, so track 2 lands at index 1 and track n at
        // index n - 1. With tracks 2 to 25 the archive holds 25 entries.
        std::vector<datakit::Bytes> effects, music(1);
        for (int i = 0; i < 20; ++i)
            effects.push_back(datakit::BuildWav(std::vector<int16_t>(4410, int16_t(100 * (i + 1))), 1, 44100));
        for (int track = 2; track <= 25; ++track)
            music.push_back(datakit::BuildWav(std::vector<int16_t>(44100, int16_t(-100 * track)), 1, 44100));
        for (auto [name, entries] : {std::pair{"SE.tv4", &effects}, std::pair{"BGM.tv4", &music}}) {
            datakit::Bytes archive;
            ASSERT_TRUE(datakit::BuildLw2(*entries, {}, archive));
            m_folder.Write(name, archive);
        }
        m_folder.Write("mainbox.tv4", msgtest::MainboxFixture());
        // Installing null hands back the host that was in place, which TearDown needs to restore
        // it. The system host goes in afterwards, and the manager is initialized only once the
        // host and both archives are there.
        m_previousSoundHost = InstallSoundHost(nullptr);
        InstallSystemSoundHost();
        ASSERT_EQ(g_soundManager.Initialize("TV4FV"), CSoundManager::kReady);
        // The remembered track is static and outlives a pad, so a track left by an earlier test
        // must not be the one that "on" resumes here.
        CVolumePadView::SetRememberedTrack(CSoundManager::kNoTrack);
    }
    void TearDown() override
    {
        // The manager is ended while the host it was started with is still installed; only then
        // does the previous host return.
        g_soundManager.Terminate();
        InstallSoundHost(m_previousSoundHost);
        g_systemData = m_saved;
        WidgetTest::TearDown();
    }
    // Reads the level from the mixer line itself, not from the settings. The scale 0 to 7 matches
    // the eight level buttons, so the result compares directly with a button's number.
    static int MixerLevel(int line)
    {
        CMixerVolume mixer(line);
        mixer.SetScale(0, 7);
        return mixer.GetVolume();
    }
    // Which effects the sound manager's channels started.
    static std::vector<int> Effects()
    {
        // Idle channels are skipped and the rest are listed in channel order, so an effect held by
        // two channels would appear twice.
        std::vector<int> out;
        for (int c = 0; c < CSoundManager::kChannelCount; ++c)
            if (g_soundManager.GetChannelSound(c) != CSoundManager::kNoSound)
                out.push_back(g_soundManager.GetChannelSound(c));
        return out;
    }

    SSystemData m_saved;
    const CSoundHost* m_previousSoundHost = nullptr;
};

// The volume pad at (16, 16).
POINT Level(int k) { return POINT{48 + 40 * k, 48}; }
constexpr POINT kOn{56, 88}, kOff{120, 88}, kVolumeAccept{200, 88}, kVolumeCancel{280, 88};

// The date pad at (192, 16).
POINT Day(int d) { return POINT{192 + 32 + 32 * (d % 7), 16 + 41 + 18 * (d / 7)}; }
constexpr POINT kPrevious{332, 144}, kNext{364, 144}, kDateAccept{416, 144};

} // namespace

TEST_F(ValuePads, MusicSwitchedOffAndOnResumesItsTrack)
{
    g_systemData.SetBgmOn(1);
    g_systemData.SetBgmVolume(5);
    g_soundManager.PlayMusic(5, 0, 1);
    ASSERT_EQ(g_soundManager.GetCurrentTrack(), 5);
    std::vector<int> tracks;
    // EditVolume returns only when the pad closes, so what happens in between has to be sampled by
    // the watcher. The brief silence between off and on would not show in the state afterwards.
    Watcher watcher([&] { tracks.push_back(g_soundManager.GetCurrentTrack()); });
    Script(Click(2, kOff) + Click(6, Level(1)) + Click(10, kOn) + Click(14, Level(2)) + Click(18, kVolumeAccept));
    EXPECT_EQ(EditVolume(kVolumeMusic, 1), 1);
    EXPECT_EQ(tracks.front(), 5);
    EXPECT_NE(std::find(tracks.begin(), tracks.end(), CSoundManager::kNoTrack), tracks.end()) << "off stops it";
    EXPECT_EQ(g_soundManager.GetCurrentTrack(), 5) << "on resumes the remembered track";
    EXPECT_EQ(g_systemData.IsBgmOn(), 1);
    EXPECT_EQ(g_systemData.GetBgmVolume(), 2) << "the level clicked while off did nothing: its lamps were hidden";
    EXPECT_EQ(MixerLevel(CMixerVolume::kLineCompactDisc), 2);
}

TEST_F(ValuePads, OpeningTheMusicPadWithTheMusicOffStopsIt)
{
    g_systemData.SetBgmOn(1);
    g_soundManager.PlayMusic(7, 0, 1);
    // Only the setting is cleared here, after track 7 was started, so the pad opens on music that
    // is playing although the settings say off.
    g_systemData.SetBgmOn(0);
    CVolumePadView pad;
    ASSERT_EQ(pad.Create(kVolumeMusic, 1, POINT{16, 16}), 1);
    pad.SetOn(0);
    pad.SetLevel(3);
    EXPECT_EQ(g_soundManager.GetCurrentTrack(), CSoundManager::kNoTrack);
    EXPECT_EQ(CVolumePadView::GetRememberedTrack(), 7);
    for (int k = 0; k < 8; ++k)
        EXPECT_FALSE(pad.GetLevelButton(k)->IsShown()) << k;
    // The level 3 given while off was kept though no lamp showed it: switching on lights buttons 0
    // to 3 and leaves 4 to 7 dark.
    pad.SetOn(1);
    for (int k = 0; k < 8; ++k) {
        EXPECT_TRUE(pad.GetLevelButton(k)->IsShown()) << k;
        EXPECT_EQ(pad.GetLevelButton(k)->IsLit(), k <= 3) << k;
    }
    EXPECT_EQ(g_soundManager.GetCurrentTrack(), 7);
    pad.Release();
}

TEST_F(ValuePads, CancellingTheEffectsPadPutsTheOldLevelBack)
{
    g_systemData.SetSeOn(1);
    g_systemData.SetSeVolume(6);
    ApplySoundVolume();
    std::vector<int> heard;
    int levelWhileOpen = -1;
    // The two samples differ: heard keeps the first non-empty list, while levelWhileOpen is
    // overwritten each time and ends as the last level seen before the pad closed.
    Watcher watcher([&] {
        if (heard.empty())
            heard = Effects();
        levelWhileOpen = MixerLevel(CMixerVolume::kLineWaveOut);
    });
    Script(Click(2, Level(2)) + Click(6, kVolumeCancel));
    EXPECT_EQ(EditVolume(kVolumeEffects, 1), 0);
    EXPECT_EQ(heard, std::vector<int>{0}) << "opening plays effect 0 once";
    EXPECT_EQ(levelWhileOpen, 2) << "the change was heard at once";
    EXPECT_EQ(g_systemData.GetSeVolume(), 6);
    EXPECT_EQ(MixerLevel(CMixerVolume::kLineWaveOut), 6);

    // Off and on again plays effect 1; accept keeps the changes.
    g_soundManager.StopAllSounds();
    // A latch: effect 1 lasts only a tenth of a second (4410 samples at 44100 per second), so one
    // sighting counts even if the channel has moved on by the end.
    int heardOn = 0;
    Watcher ears([&] {
        std::vector<int> now = Effects();
        heardOn |= std::find(now.begin(), now.end(), 1) != now.end();
    });
    Script(Click(2, kOff) + Click(6, kOn) + Click(10, Level(7)) + Click(14, kVolumeAccept));
    EXPECT_EQ(EditVolume(kVolumeEffects, 1), 1);
    EXPECT_EQ(g_systemData.IsSeOn(), 1);
    EXPECT_EQ(g_systemData.GetSeVolume(), 7);
    EXPECT_TRUE(heardOn) << "switching effects on plays effect 1";
}

TEST_F(ValuePads, TheDayStaysWithinTheMonth)
{
    struct Case {
        const char* name;
        // Months and days count from 0, while days, the month's length, is a plain count. 31
        // January is month 0, day 30; a step to a February of 28 days brings the day down to 27.
        int leap, month, day;
        int step; // -1 previous, +1 next, 0 none
        int monthAfter, dayAfter, days;
    };
    const Case cases[] = {
        {"31 January to February", 0, 0, 30, 1, 1, 27, 28},
        {"31 January to a leap February", 1, 0, 30, 1, 1, 28, 29},
        {"January back to December", 0, 0, 4, -1, 11, 4, 31},
        {"December on to January", 0, 11, 4, 1, 0, 4, 31},
        {"31 May to June", 0, 4, 30, 1, 5, 29, 30},
        {"a day past the month", 0, 3, 40, 0, 3, 29, 30},
        {"a day below the first", 0, 3, -5, 0, 3, 0, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CDatePadView pad;
        ASSERT_EQ(pad.Create(c.leap, 1, POINT{192, 16}), 1);
        ASSERT_TRUE(pad.GetBackdrop() && pad.GetBackdrop()->IsCreated()) << "the calendar picture lies under the texts";
        EXPECT_EQ(pad.GetRect(), (RECT{192, 16, 464, 168}));
        pad.SetDay(c.day);
        pad.SetMonth(c.month);
        // The step goes through the handler with the arrows' keys, without the mouse. With step 0
        // the setters alone must bring the day into range, as 40 in month 3 becomes 29.
        if (c.step)
            pad.OnChildTrigger(nullptr, c.step < 0 ? CDatePadView::kPreviousKey : CDatePadView::kNextKey,
                               g_decideTrigger);
        EXPECT_EQ(pad.GetMonth(), c.monthAfter);
        EXPECT_EQ(pad.GetDay(), c.dayAfter);
        EXPECT_EQ(pad.GetDaysInMonth(), c.days);
        for (int d = 0; d < 31; ++d)
            EXPECT_EQ(pad.GetDayCell(d)->IsShown(), d < c.days) << d;
        pad.Release();
    }
}

TEST_F(ValuePads, ABirthdayChosenWithTheMouse)
{
    struct Case {
        const char* name;
        int month, day;
        std::string script;
        int result, monthAfter, dayAfter;
    };
    // Day(9) is the 10th: column 9 % 7 = 2 and row 9 / 7 = 1 give the point (288, 75). For 14 and
    // 45 the month comes in to 11, December, and the day to its last, 30.
    const Case cases[] = {
        {"next month, the 10th", 2, 0, Click(2, kNext) + Click(6, Day(9)) + Click(10, kDateAccept), 1, 3, 9},
        {"previous from January, the 31st", 0, 0, Click(2, kPrevious) + Click(6, Day(30)) + Click(10, kDateAccept), 1,
         11, 30},
        // February has no 30th: its cell is hidden and the click does nothing.
        {"a hidden day", 1, 3, Click(2, Day(29)) + Click(6, kDateAccept), 1, 1, 3},
        {"a month and day out of range come in", 14, 45, Click(2, kDateAccept), 1, 11, 30},
        {"a negative month and day", -2, -9, Click(2, kDateAccept), 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // EnterBirthday writes its answer through the pointers, so each case works on copies.
        int month = c.month, day = c.day;
        Script(c.script);
        EXPECT_EQ(EnterBirthday(&month, &day, 0, 0, 1), c.result);
        EXPECT_EQ(month, c.monthAfter);
        EXPECT_EQ(day, c.dayAfter);
    }
    // With the question: "no" goes back to the pad, "yes" takes the date.
    int month = 4, day = 4;
    // The first accept raises the question; down and return pick "no", and the pad is open again
    // for the clicks at 20 and 24. The second question gets return alone, which takes "yes", the
    // answer selected at the start.
    Script(Click(2, kDateAccept) + "10 key down down\n11 key up down\n13 key down return\n14 key up return\n" +
           Click(20, Day(1)) + Click(24, kDateAccept) + "32 key down return\n33 key up return\n");
    EXPECT_EQ(EnterBirthday(&month, &day, 0, 1, 1), 1);
    EXPECT_EQ(month, 4);
    EXPECT_EQ(day, 1) << "the day chosen after the first answer";

    // The game quits: nothing is written.
    month = 4, day = 4;
    QuitAfter quit(5);
    // Both values were set back to 4 beforehand, since the day still held 1 from the previous
    // call; a result of 0 must leave them as they are.
    EXPECT_EQ(EnterBirthday(&month, &day, 0, 0, 1), 0);
    EXPECT_EQ(month, 4);
    EXPECT_EQ(day, 4);
}
