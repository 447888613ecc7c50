/*
 * Drives a CSoundManager over the headless audio driver and judges it by the samples that come out
 * and by the log of driver calls. The fixture packs effects and tracks that nearly all hold one
 * constant level, so a single rendered sample tells which sound is playing, and a sum tells that
 * two overlap. Time moves through plat::Sleep, which is how the tests reach the end of a sound or
 * a chosen point in a fade. Levels and switches come from a Host whose fields a test changes as it
 * goes. The last two tests need no fixture, since choosing a track only asks the installed host.
 */
#include "game/CMixerVolume.h"
#include "game/CSoundManager.h"
#include "platform/Driver.h"
#include "platform/headless/Headless.h"

#include "tests/support/TempFolder.h"
#include "tools/datakit/SoundWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using plat::AudioCall;
using plat::AudioCallKind;
using testsupport::TempFolder;

namespace {

constexpr int kRate = 44100;
// Valid effect numbers run from 0 to 77, so 78 is the first one past the end. The loudest level is
// 7800, and two of those still fit in 16 bits.
constexpr int kEffects = 78;

// Effect n is a tenth of a second of the constant 100 × (n + 1); packed
// track t is a second of -(100 × t), track 22 a tone in Ogg Vorbis.
int16_t EffectLevel(int effect) { return int16_t(100 * (effect + 1)); }
// Music is negative and effects are positive, so the sign alone tells them apart: track 10 is
// -1000, effect 5 is 600.
int16_t TrackLevel(int track) { return int16_t(-100 * track); }

// Starts with both switches on and both levels at 7, at which the samples come through unscaled.
struct Host : CSoundHost {
    bool bgmOn = true, seOn = true;
    int bgm = 7, se = 7, region = kNoRegion, culture = kNoCulture;
    bool IsBgmOn() const override { return bgmOn; }
    bool IsSeOn() const override { return seOn; }
    int GetBgmVolume() const override { return bgm; }
    int GetSeVolume() const override { return se; }
    int GetCurrentRegion() const override { return region; }
    // The town number is ignored, so every town has the culture the test has set.
    int GetTownCulture(int) const override { return culture; }
};

class SoundTest : public ::testing::Test {
protected:
    // The archives must be written and the host installed before Initialize. The call log is
    // emptied last, so that a test counts only its own calls.
    void SetUp() override
    {
        plat::StartDriver(plat::BackendKind::Headless);
        std::vector<datakit::Bytes> effects;
        for (int i = 0; i < kEffects; ++i)
            effects.push_back(datakit::BuildWav(std::vector<int16_t>(kRate / 10, EffectLevel(i)), 1, kRate));
        effects[40].clear(); // an empty entry plays nothing
        WriteArchive("SE.tv4", effects);
        // Track t sits at index t - 1: the loop puts track 2 at index 1, and index 21 below is
        // track 22. The archive ends with track 25.
        std::vector<datakit::Bytes> music(1); // entry 0 stands for the data track
        for (int track = 2; track <= 25; ++track)
            music.push_back(datakit::BuildWav(std::vector<int16_t>(kRate, TrackLevel(track)), 1, kRate));
        std::vector<int16_t> tone;
        for (int i = 0; i < kRate; ++i)
            tone.push_back(int16_t(8000 * std::sin(i * 0.05)));
        // Vorbis is lossy and does not give back exact samples, so this track is tested only for
        // not being silent.
        ASSERT_TRUE(datakit::EncodeVorbis(tone, 1, kRate, 0.3f, music[21]));
        WriteArchive("BGM.tv4", music);
        m_previousHost = InstallSoundHost(&host);
        ASSERT_EQ(sm.Initialize("TV4FV"), CSoundManager::kReady);
        // Without track files in the folder there is no CD, and music has to come from BGM.tv4.
        ASSERT_FALSE(sm.HasCd());
        Audio()->TakeCalls();
    }
    void TearDown() override
    {
        // The manager is shut down while its host is still installed. The old host is then put
        // back because this one dies with the fixture.
        sm.Terminate();
        InstallSoundHost(m_previousHost);
    }

    void WriteArchive(const char* name, const std::vector<datakit::Bytes>& entries)
    {
        datakit::Bytes archive;
        ASSERT_TRUE(datakit::BuildLw2(entries, {}, archive));
        dir.Write(name, archive);
    }
    static plat::headless::HeadlessAudio* Audio() { return plat::headless::GetAudio(); }
    // Renders eight stereo frames and returns the first sample of the last one (2 × 7 = 14). With
    // constant levels the exact moment of listening does not matter.
    static int16_t Heard()
    {
        std::vector<int16_t> out(2 * 8);
        Audio()->Mixer(); // catch up with the clock first
        Audio()->Render(out.data(), 8);
        return out[14];
    }
    static int Count(const std::vector<AudioCall>& calls, AudioCallKind kind)
    {
        return int(std::count_if(calls.begin(), calls.end(), [&](const AudioCall& c) { return c.kind == kind; }));
    }
    // Eight looping effects (58-65) fill every channel.
    void FillChannels()
    {
        // PlaySound returns the channel it used. Later tests rely on this layout: effect 60 is in
        // channel 2 and effect 61 in channel 3.
        for (int i = 0; i < CSoundManager::kChannelCount; ++i)
            ASSERT_EQ(sm.PlaySound(58 + i, 1, 1), i);
    }

    TempFolder dir;
    Host host;
    CSoundManager sm;
    const CSoundHost* m_previousHost = nullptr;
};

} // namespace

// With a last argument of 0, an effect that is still sounding is started again in its own channel.
// One Open with two Plays shows this, and a level of 600 rather than 1200 shows that only one copy
// sounds.
TEST_F(SoundTest, SameEffectReusesItsChannelAndRestarts)
{
    EXPECT_EQ(sm.PlaySound(5, 2, 0), 0);
    int handle = sm.GetChannelHandle(0);
    plat::Sleep(50);
    EXPECT_EQ(sm.PlaySound(5, 2, 0), 0);
    EXPECT_EQ(sm.GetChannelHandle(0), handle); // not loaded again
    EXPECT_EQ(sm.GetChannelSound(1), CSoundManager::kNoSound);
    auto calls = Audio()->TakeCalls();
    EXPECT_EQ(Count(calls, AudioCallKind::Open), 1);
    EXPECT_EQ(Count(calls, AudioCallKind::Play), 2);
    EXPECT_EQ(Heard(), EffectLevel(5));
}

TEST_F(SoundTest, ReloadTakesASecondChannelWhileTheFirstSounds)
{
    EXPECT_EQ(sm.PlaySound(5, 2, 1), 0);
    EXPECT_EQ(sm.PlaySound(5, 2, 1), 1);
    EXPECT_EQ(sm.GetChannelSound(0), 5);
    EXPECT_EQ(sm.GetChannelSound(1), 5);
    // Both copies are mixed: 600 + 600 = 1200.
    EXPECT_EQ(Heard(), 2 * EffectLevel(5));
    // Once both have ended, the first free channel is used again.
    plat::Sleep(200);
    EXPECT_EQ(sm.PlaySound(6, 2, 1), 0);
    EXPECT_EQ(sm.GetChannelSound(0), 6);
}

TEST_F(SoundTest, NinthEffectIsDroppedUnlessOneIsFadedOut)
{
    FillChannels();
    // A return value of kChannelCount means no channel was found, and the effects already playing
    // must stay untouched.
    EXPECT_EQ(sm.PlaySound(3, 2, 1), CSoundManager::kChannelCount);
    for (int i = 0; i < CSoundManager::kChannelCount; ++i)
        EXPECT_EQ(sm.GetChannelSound(i), 58 + i);

    // A fade of 1000 ms runs evenly from 0 to -10000, or 10 units per millisecond. A channel may
    // be taken over once it is below -5000, well before the fade ends.
    sm.StopSound(61, 1000);
    EXPECT_TRUE(sm.IsSoundPlaying(61)); // fading, still audible
    plat::Sleep(300);                   // at -3000: not yet faded
    EXPECT_EQ(sm.PlaySound(3, 2, 1), CSoundManager::kChannelCount);
    plat::Sleep(250); // past -5000
    // Being quiet enough to be replaced does not stop the effect; it counts as playing until
    // another one takes its channel.
    EXPECT_TRUE(sm.IsSoundPlaying(61));
    EXPECT_EQ(sm.PlaySound(3, 2, 1), 3);
    EXPECT_EQ(sm.GetChannelSound(3), 3);
    EXPECT_EQ(sm.IsSoundPlaying(61), 0);
}

TEST_F(SoundTest, FadingChannelOfTheSameEffectIsTakenOver)
{
    FillChannels();
    sm.StopSound(60, 1000);
    plat::Sleep(600);
    // With reload: that channel, its old sound closed and loaded afresh.
    int old = sm.GetChannelHandle(2);
    EXPECT_EQ(sm.PlaySound(60, 1, 1), 2);
    EXPECT_NE(sm.GetChannelHandle(2), old);
    // After 600 ms the fade stood near -6000. Volume 0 is full level, so the new sound must not
    // inherit the fade.
    EXPECT_EQ(plat::GetDriver().audio->Mixer().GetVolume(sm.GetChannelHandle(2)), 0);
}

// Kind 1 loops whatever the effect, and kinds 0 and 3 do not loop here. Kind 2 leaves it to the
// effect number: 58, 59 and 77 loop, while 5, 57, 71 and 76 play once. Each case is checked both
// in the rule itself and by what is still playing later.
TEST_F(SoundTest, LoopKinds)
{
    struct Case {
        int effect, kind;
        bool loops;
    } cases[] = {
        {58, 2, true},  {59, 2, true},  {77, 2, true},  {71, 2, false}, {76, 2, false}, {57, 2, false},
        {5, 2, false},  {5, 1, true},   {71, 1, true},  {58, 0, false}, {77, 0, false}, {58, 3, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CSoundManager::LoopsFor(c.effect, c.kind), c.loops) << c.effect << " kind " << c.kind;
        // Loops from earlier cases would otherwise hold their channels and in time leave none for
        // the next case.
        sm.StopAllSounds();
        int ch = sm.PlaySound(c.effect, c.kind, 1);
        ASSERT_LT(ch, CSoundManager::kChannelCount);
        plat::Sleep(250); // the effect lasts 100 ms
        EXPECT_EQ(sm.IsSoundPlaying(c.effect), c.loops ? 1 : 0) << c.effect << " kind " << c.kind;
    }
}

TEST_F(SoundTest, LoopFadeReachesFadedAndStopAllCutsIt)
{
    sm.PlaySound(60, 1, 1);
    sm.PlaySound(5, 0, 1);
    sm.FadeOutLoopingSounds(); // only the looping one
    int loop = sm.GetChannelHandle(0);
    // Half the fade brings the volume to about -5000, and the extra 10 ms carries it past the
    // threshold.
    plat::Sleep(CSoundManager::kLoopFade / 2 + 10);
    EXPECT_LE(plat::GetDriver().audio->Mixer().GetVolume(loop), CSoundManager::kFadedVolume);
    EXPECT_TRUE(sm.IsSoundPlaying(60));
    uint32_t before = plat::GetTicks();
    sm.StopAllSounds();
    EXPECT_FALSE(sm.IsSoundPlaying(60));
    // Stopping everything may take time on the driver's clock, but no more than a second.
    EXPECT_LE(plat::GetTicks() - before, 1000u);
    // Without StopAllSounds a fade runs out on its own.
    sm.PlaySound(61, 1, 1);
    sm.StopSound(61, CSoundManager::kLoopFade);
    plat::Sleep(CSoundManager::kLoopFade + 20);
    EXPECT_FALSE(sm.IsSoundPlaying(61));
}

TEST_F(SoundTest, StopSoundStopsEveryChannelOfTheEffect)
{
    sm.PlaySound(62, 2, 1);
    sm.PlaySound(62, 2, 1);
    sm.PlaySound(63, 2, 1);
    // A fade time of 0 stops at once. No time passes in this test, so both copies would still be
    // sounding if only one channel were stopped.
    sm.StopSound(62, 0);
    EXPECT_FALSE(sm.IsSoundPlaying(62));
    EXPECT_TRUE(sm.IsSoundPlaying(63));
}

TEST_F(SoundTest, LoopingSoundsPauseAndResume)
{
    sm.PlaySound(64, 2, 0); // looping
    sm.PlaySound(5, 2, 1);  // once
    sm.PauseLoopingSounds(); // as a title screen does before its own sound
    // Channel 0 is still fading and channel 1 holds effect 5, so the new effect gets channel 2.
    EXPECT_EQ(sm.PlaySound(51, 2, 1), 2);
    plat::Sleep(CSoundManager::kLoopFade + 20);
    EXPECT_FALSE(sm.IsSoundPlaying(64));
    sm.StopSound(51, 0);
    sm.ResumeLoopingSounds();
    EXPECT_TRUE(sm.IsSoundPlaying(64));
    EXPECT_EQ(sm.GetChannelSound(0), 64);
    // The loop comes back in its old channel at full level, with nothing left of the fade.
    EXPECT_EQ(plat::GetDriver().audio->Mixer().GetVolume(sm.GetChannelHandle(0)), 0);
    // Resuming again plays nothing new: the marks are gone.
    sm.StopSound(64, 0);
    sm.ResumeLoopingSounds();
    EXPECT_FALSE(sm.IsSoundPlaying(64));
}

TEST_F(SoundTest, NumbersTheArchiveLacksPlayNothing)
{
    // 40 is the empty entry and 78 the first number past the end. All of these return
    // kChannelCount, as when no channel is free.
    for (int effect : {-1, 40, 78, 79, 127, 5000})
        EXPECT_EQ(sm.PlaySound(effect, 2, 1), CSoundManager::kChannelCount) << effect;
    for (int ch = 0; ch < CSoundManager::kChannelCount; ++ch)
        EXPECT_EQ(sm.GetChannelSound(ch), CSoundManager::kNoSound);
    // Track 5 is playing first, so the silence below shows that asking for a missing track also
    // stops the current one.
    sm.PlayMusic(5, 0, 1);
    // Track 1 is the empty entry and 26 the first one past the end.
    for (int track : {1, 26, 27, 0, -3, 1000}) {
        sm.PlayMusic(track, 1, 1);
        EXPECT_EQ(Heard(), 0) << track;
    }
}

TEST_F(SoundTest, SwitchesOffPlayNothing)
{
    host.seOn = false;
    // With effects switched off the result is 0, not kChannelCount, so a channel number alone does
    // not prove that something was started.
    EXPECT_EQ(sm.PlaySound(5, 2, 1), 0);
    EXPECT_FALSE(sm.IsSoundPlaying(5));
    host.seOn = true;
    sm.PlayMusic(3, 0, 1);
    EXPECT_EQ(Heard(), TrackLevel(3));
    // Music off silences what plays and keeps the track to restart later.
    host.bgmOn = false;
    sm.PlayMusic(4, 0, 1);
    EXPECT_EQ(Heard(), 0);
    EXPECT_EQ(sm.GetCurrentTrack(), 4);
    host.bgmOn = true;
    // Track 4 is already the current one, so the 1 is passed to force a start.
    sm.PlayMusic(sm.GetCurrentTrack(), 1, 1);
    EXPECT_EQ(Heard(), TrackLevel(4));
}

TEST_F(SoundTest, PackedMusicRecordsItsTrack)
{
    sm.PlayMusic(22, 0, 1);
    EXPECT_EQ(sm.GetCurrentTrack(), 22);
    plat::Sleep(300);
    sm.PlayMusic(22, 0, 1); // the title asks again after each menu: no restart
    auto calls = Audio()->TakeCalls();
    EXPECT_EQ(Count(calls, AudioCallKind::Open), 1);
    EXPECT_EQ(Count(calls, AudioCallKind::Play), 1);
    EXPECT_NE(Heard(), 0); // the Ogg tone
    sm.PlayMusic(22, 1, 1); // forced: restarts
    EXPECT_EQ(Count(Audio()->TakeCalls(), AudioCallKind::Play), 1);
    sm.PlayMusic(23, 0, 1);
    EXPECT_EQ(sm.GetCurrentTrack(), 23);
    EXPECT_EQ(Heard(), TrackLevel(23));
}

TEST_F(SoundTest, StopPauseAndResumeReachPackedMusic)
{
    sm.PlayMusic(10, 0, 1);
    sm.StopMusic(0);
    EXPECT_EQ(sm.GetCurrentTrack(), CSoundManager::kNoTrack);
    EXPECT_EQ(Heard(), 0);

    // Pauses are counted: two raise the count to 2, and the music returns only when the second
    // resume brings it to 0.
    sm.PlayMusic(10, 0, 1);
    sm.PauseMusic();
    sm.PauseMusic();
    EXPECT_EQ(Heard(), 0);
    sm.ResumeMusic();
    EXPECT_EQ(Heard(), 0); // one pause still holds
    sm.ResumeMusic();
    EXPECT_EQ(Heard(), TrackLevel(10));
    // A resume without a pause leaves the count at 0, so the next pause works.
    sm.ResumeMusic();
    EXPECT_EQ(sm.GetPauseCount(), 0);
    sm.PauseMusic();
    EXPECT_EQ(Heard(), 0);
    sm.ResumeMusic();

    sm.StopMusic(1000); // a fade: still audible for a while
    EXPECT_NE(Heard(), 0);
    plat::Sleep(1010);
    EXPECT_EQ(Heard(), 0);
}

TEST_F(SoundTest, MusicLevelAppliesToTheMusicAndEffectLevelToEffects)
{
    host.bgm = 3;
    host.se = 7;
    sm.PlayMusic(10, 0, 1);
    // Level 3 of 7 scales -1000 to about -428.6; the tolerance of 2 leaves room for rounding.
    EXPECT_NEAR(Heard(), TrackLevel(10) * 3.0 / 7.0, 2);
    sm.PlaySound(5, 2, 1);
    sm.StopMusic(0);
    EXPECT_EQ(Heard(), EffectLevel(5));
    host.se = 0;
    // The new level has to reach an effect that is already sounding, not just the next one
    // started.
    sm.ApplySoundVolume();
    EXPECT_EQ(Heard(), 0);
}

// The argument is the top of the scale to report on. The lines start at full, so the answer equals
// that top, and a top of 0 or below gives 0.
TEST_F(SoundTest, InitialVolumesAreTheLinesAtStart)
{
    EXPECT_EQ(sm.GetInitialMusicVolume(7), 7);
    EXPECT_EQ(sm.GetInitialSoundVolume(7), 7);
    EXPECT_EQ(sm.GetInitialMusicVolume(10000), 10000);
    EXPECT_EQ(sm.GetInitialSoundVolume(0), 0);
    EXPECT_EQ(sm.GetInitialSoundVolume(-5), 0);
    // The lines are given back as they were found.
    CMixerVolume line(CMixerVolume::kLineWaveOut);
    line.SetScale(0, 7);
    line.SetVolume(2);
    line.SetMute(1);
    // Terminate must undo the lower volume and the mute set above. TearDown calls it again, so a
    // second call has to be harmless.
    sm.Terminate();
    // Reading back on a scale of 10000 shows small differences that seven steps would hide.
    line.SetScale(0, 10000);
    EXPECT_EQ(line.GetVolume(), 10000);
    EXPECT_EQ(line.IsMuted(), 0);
}

TEST_F(SoundTest, WithoutTheSoundLibraryEffectsAndPackedMusicAreSilent)
{
    CSoundManager other; // never initialised: its library has not started
    EXPECT_EQ(other.PlaySound(5, 2, 1), 0);
    other.PlayMusic(3, 0, 1);
    // The track is recorded even though nothing can play it. The fixture's own manager is idle, so
    // any sound heard would come from this one.
    EXPECT_EQ(other.GetCurrentTrack(), 3);
    EXPECT_EQ(Heard(), 0);
}

TEST_F(SoundTest, RippedTracksAreTheCd)
{
    // Whether there is a CD is settled in Initialize, so the manager is started afresh once the
    // track files exist.
    sm.Terminate();
    dir.Write("track02.wav", datakit::BuildWav(std::vector<int16_t>(kRate, 777), 1, kRate));
    dir.Write("track04.wav", datakit::BuildWav(std::vector<int16_t>(kRate, 888), 1, kRate));
    ASSERT_EQ(sm.Initialize("TV4FV"), CSoundManager::kReady);
    ASSERT_TRUE(sm.HasCd());
    sm.PlayMusic(2, 0, 1);
    // The packed track 2 would sound as -200, so 777 proves that the ripped file is preferred.
    EXPECT_EQ(Heard(), 777);
    sm.PlayMusic(2, 0, 1);
    EXPECT_EQ(Count(Audio()->TakeCalls(), AudioCallKind::Play), 1);
    sm.PauseMusic();
    EXPECT_EQ(Heard(), 0);
    sm.ResumeMusic();
    EXPECT_EQ(Heard(), 777);
    // The archive does hold a track 3, at -300. With a CD present it must not be used as a
    // substitute.
    sm.PlayMusic(3, 0, 1); // not on the disc: silence, like a missing CD track
    EXPECT_EQ(Heard(), 0);
    EXPECT_EQ(sm.GetCurrentTrack(), 3);
    host.bgm = 0;
    sm.PlayMusic(4, 0, 1);
    EXPECT_EQ(Heard(), 0);
    host.bgm = 7;
    sm.PlayMusic(4, 1, 1);
    EXPECT_EQ(Heard(), 888);
}

TEST(SoundTracks, SeaAreas)
{
    struct H : Host {
        H() { region = 3; }
    } host;
    const CSoundHost* previous = InstallSoundHost(&host);
    // Areas 0 to 6 map to tracks 4 to 10, and other numbers fall back to 4. Area 8 follows the
    // current region instead: region 3 gives track 7, just as area 3 does.
    const int cases[][2] = {{0, 4}, {1, 5}, {2, 6}, {3, 7}, {4, 8}, {5, 9}, {6, 10}, {7, 4}, {-1, 4}, {9, 4}, {8, 7}};
    for (const auto& c : cases)
        EXPECT_EQ(GetSeaAreaMusic(c[0]), c[1]) << c[0];
    host.region = 8;
    // A region of 8 names no area with its own track, so the fallback applies.
    EXPECT_EQ(GetSeaAreaMusic(8), 4);
    InstallSoundHost(previous);
}

TEST(SoundTracks, TownsByCulture)
{
    Host host;
    const CSoundHost* previous = InstallSoundHost(&host);
    // The numbers do not rise evenly: culture 12 goes back to track 13 after 10 and 11 gave 14.
    // Cultures past 20 and negative ones get track 11.
    const int cases[][2] = {{0, 11},  {3, 11},  {4, 12},  {7, 12},  {8, 13},  {9, 13},  {10, 14}, {11, 14},
                            {12, 13}, {13, 15}, {14, 16}, {15, 16}, {16, 17}, {17, 17}, {18, 18}, {19, 19},
                            {20, 19}, {21, 11}, {22, 11}, {-1, 11}, {255, 11}};
    for (const auto& c : cases) {
        host.culture = c[0];
        EXPECT_EQ(GetTownMusic(5), c[1]) << "culture " << c[0];
    }
    host.culture = 4;
    // Culture 4 would give track 12 in an ordinary town; number 98 overrides the culture.
    EXPECT_EQ(GetTownMusic(98), 11); // at sea
    InstallSoundHost(previous);
}
