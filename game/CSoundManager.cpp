/*
 * Plays one piece of music and several effects at a time, and sets the mixer levels. Music goes to
 * the CD if one was opened and otherwise to a packed entry in m_musicChannel; m_currentTrack
 * records what was asked for on either path. Effects share a fixed set of channels, each with a
 * library handle, an effect number and state flags that must change together. Initialize comes
 * first and saves the mixer settings, which Terminate puts back. Preferences and the world's facts
 * are asked of the installed host at each use.
 */
#include "game/CSoundManager.h"

#include "engine/LW2.h"
#include "game/CMixerVolume.h"
#include "platform/Driver.h"
#include "platform/Service.h"
#include "ui/CViewManager.h"

#include <cstdio>
#include <set>
#include <string>
#include <utility>
#include <vector>

CSoundManager g_soundManager;

namespace {

plat::TService<const CSoundHost> s_host("sound host");

constexpr const char* kMusicArchive = "BGM.tv4";
constexpr const char* kEffectArchive = "SE.tv4";
constexpr uint32_t kStopWaitMs = 1000;

// Reads one entry whole; false for a missing, empty or damaged one, so that
// a number from a script or a data file that the archive lacks plays nothing.
bool ReadSoundEntry(LW2& archive, int index, std::vector<uint8_t>& out)
{
    // The buffer is sized before reading, and a read of fewer bytes than announced counts as
    // failure.
    if (!archive.HasEntry(index))
        return false;
    uint32_t size = archive.GetEntrySize(index);
    if (size == 0)
        return false;
    out.resize(size);
    return archive.ReadEntry(index, out.data()) == size;
}

// A sound the library refuses plays nothing, as a missing one does; the
// reason is told once for each entry, for whoever put the sound there.
void TellRefused(const char* archive, int entry, const std::string& why)
{
    static std::set<std::pair<std::string, int>> s_told;
    // An empty reason is neither printed nor remembered; insert reports true only for a pair not
    // yet in the set.
    if (!why.empty() && s_told.insert({archive, entry}).second)
        std::fprintf(stderr, "%s: entry %d not played: %s\n", archive, entry, why.c_str());
}

// Music by culture 0-20; any other culture (and none) gives 11.
constexpr int kCultureMusic[] = {11, 11, 11, 11, 12, 12, 12, 12, 13, 13, 14, 14, 13, 15, 16, 16, 17, 17, 18, 19, 19};
constexpr int kAtSea = 98;
constexpr int kCurrentRegion = 8;

} // namespace

const CSoundHost& GetSoundHost() { return s_host.Get(); }
const CSoundHost* InstallSoundHost(const CSoundHost* host) { return s_host.Install(host); }

CSoundManager::CSoundManager()
{
    // Effect 0 is a valid number, so an empty channel has to be marked with kNoSound.
    for (int& s : m_channelSound)
        s = kNoSound;
}

bool CSoundManager::LoopsFor(int effect, int loopKind)
{
    // Kind 1 loops whatever the effect, kind 2 goes by the effect's number, and any other kind
    // plays once.
    switch (loopKind) {
    case 1: return true;
    case 2: return effect >= 58 && effect != 71 && effect != 76;
    default: return false;
    }
}

int CSoundManager::Initialize(const char* cdTitle)
{
    struct Line {
        int type;
        int* volume;
        int* mute;
    };
    const Line lines[] = {{CMixerVolume::kLineCompactDisc, &m_savedCdVolume, &m_savedCdMute},
                          {CMixerVolume::kLineWaveOut, &m_savedWaveVolume, &m_savedWaveMute}};
    // The levels found are kept on a scale of 10000 for Terminate and the GetInitial methods, then
    // the line is unmuted. A line whose mixer does not open keeps its members unchanged.
    for (const Line& l : lines) {
        CMixerVolume line(l.type);
        if (!line.IsMixerOpen())
            continue;
        line.SetScale(0, 10000);
        *l.volume = line.GetVolume();
        *l.mute = line.IsMuted();
        line.SetMute(0);
    }
    // Without the CD library the method ends here and the sound library is not started, so effects
    // and packed music stay silent.
    if (!m_cd.Start())
        return kNoCdLibrary;
    // A handle of -1 is no error: it sends the music methods to the packed archive.
    m_cdHandle = m_cd.Open(cdTitle);
    if (m_library.IsStarted())
        return kReady;
    return m_library.Start() ? kReady : kNoSoundLibrary;
}

void CSoundManager::Terminate()
{
    // The handles are given back before the library that issued them shuts down, for the CD as for
    // the channels and the music.
    if (m_cdHandle != -1)
        m_cd.Close(m_cdHandle);
    m_cdHandle = -1;
    m_cd.Shutdown();
    for (int ch = 0; ch < kChannelCount; ++ch)
        CloseChannel(ch);
    if (m_musicChannel)
        m_library.Unload(m_musicChannel);
    m_musicChannel = 0;
    m_currentTrack = kNoTrack;
    if (m_library.IsStarted())
        m_library.Shutdown();
    const int volumes[] = {m_savedCdVolume, m_savedWaveVolume};
    const int mutes[] = {m_savedCdMute, m_savedWaveMute};
    const int types[] = {CMixerVolume::kLineCompactDisc, CMixerVolume::kLineWaveOut};
    // Same line types and scale as in Initialize, so the saved numbers mean the same level.
    for (int i = 0; i < 2; ++i) {
        CMixerVolume line(types[i]);
        if (!line.IsMixerOpen())
            continue;
        line.SetScale(0, 10000);
        line.SetVolume(volumes[i]);
        line.SetMute(mutes[i]);
    }
}

// ---- music ----

void CSoundManager::PlayMusic(int track, int force, int loop)
{
    // The level applies to the music whatever plays it, and the check for
    // the track already playing holds for packed music as for the CD.
    ApplyMusicVolume();
    if (!force && track == m_currentTrack)
        return;
    // This also resets the current track, which is why the new one is recorded only at the end.
    // The old music stops even when music is switched off.
    StopMusic(0);
    if (GetSoundHost().IsBgmOn()) {
        if (m_cdHandle != -1)
            m_cd.PlayTrack(m_cdHandle, track, loop != 0);
        else
            StartPackedMusic(track, loop);
    }
    // Recorded also while music is off, so switching it on can restart it.
    m_currentTrack = track;
}

void CSoundManager::StartPackedMusic(int track, int loop)
{
    if (!m_library.IsStarted())
        return;
    LW2 archive;
    std::vector<uint8_t> image;
    // Tracks count from 1 and entries from 0: track 2 is entry 1. If the entry cannot be read, the
    // previous music stays loaded but has already been halted by PlayMusic.
    if (!archive.Open(kMusicArchive) || !ReadSoundEntry(archive, track - 1, image))
        return;
    archive.Close();
    if (m_musicChannel)
        m_library.Unload(m_musicChannel);
    std::string why;
    m_musicChannel = m_library.Load(image.data(), image.size(), plat::AudioBus::Music, &why);
    if (!m_musicChannel)
        TellRefused(kMusicArchive, track - 1, why);
    if (m_musicChannel) {
        // Full volume on the channel; the player's level is set separately by ApplyMusicVolume.
        m_library.SetVolume(m_musicChannel, plat::kVolumeFull);
        m_library.Play(m_musicChannel, loop != 0);
    }
}

void CSoundManager::StopMusic(int fade)
{
    // Packed music is halted but stays loaded; the next StartPackedMusic or Terminate unloads it.
    if (m_cdHandle != -1)
        m_cd.Halt(m_cdHandle, fade);
    else if (m_musicChannel)
        m_library.Halt(m_musicChannel, fade);
    m_currentTrack = kNoTrack;
}

void CSoundManager::PauseMusic()
{
    // Pauses nest: after two pauses the first resume only lowers the count and the second restarts
    // the music.
    if (m_pauseCount++ != 0)
        return;
    if (m_cdHandle != -1)
        m_cd.Pause(m_cdHandle);
    else if (m_musicChannel)
        m_library.Pause(m_musicChannel);
}

void CSoundManager::ResumeMusic()
{
    // A resume without a pause must not leave the count below zero, or
    // every later pause would be swallowed.
    if (m_pauseCount == 0)
        return;
    if (--m_pauseCount != 0)
        return;
    if (m_cdHandle != -1)
        m_cd.Resume(m_cdHandle);
    else if (m_musicChannel)
        m_library.Resume(m_musicChannel);
}

// ---- effects ----

bool CSoundManager::ChannelPlays(int channel)
{
    return m_channelHandle[channel] != 0 && m_library.IsPlaying(m_channelHandle[channel]);
}

int CSoundManager::ChannelVolume(int channel) { return m_library.GetVolume(m_channelHandle[channel]); }

void CSoundManager::CloseChannel(int channel)
{
    // The state flags are left as they are; PlaySound overwrites them when it takes the channel.
    if (m_channelHandle[channel])
        m_library.Unload(m_channelHandle[channel]);
    m_channelHandle[channel] = 0;
    m_channelSound[channel] = kNoSound;
}

int CSoundManager::ChooseChannel(int effect, int reload)
{
    // Returns a channel by falling preference: one that already holds the effect (without reload),
    // one that is silent, a fading one with the same effect, then any fading one. kChannelCount
    // means that none may be taken.
    if (!reload) {
        for (int ch = 0; ch < kChannelCount; ++ch)
            if (m_channelSound[ch] == effect)
                return ch;
    }
    for (int ch = 0; ch < kChannelCount; ++ch) {
        // Covers finished sounds as well as empty channels; closing unloads what the finished one
        // still held.
        if (!ChannelPlays(ch)) {
            CloseChannel(ch);
            return ch;
        }
    }
    // Every channel sounds: only one that is fading out may be taken.
    for (int ch = 0; ch < kChannelCount; ++ch) {
        if (m_channelSound[ch] == effect && ChannelVolume(ch) <= kFadedVolume)
            return ch; // kept as it is: replayed, or reloaded below

    }
    for (int ch = 0; ch < kChannelCount; ++ch) {
        if (m_channelSound[ch] != kNoSound && ChannelVolume(ch) <= kFadedVolume) {
            CloseChannel(ch);
            return ch;
        }
    }
    return kChannelCount;
}

int CSoundManager::PlaySound(int effect, int loopKind, int reload)
{
    // Returns 0 while effects are off, kChannelCount when the effect cannot be read or finds no
    // channel, and otherwise the channel taken, even if the library then refuses the sound.
    if (!GetSoundHost().IsSeOn() || !m_library.IsStarted())
        return 0;
    if (effect < 0 || effect == kNoSound)
        return kChannelCount;

    // The entry is read before a channel is chosen, so that an effect the
    // archive lacks takes no channel from a sound that plays.
    bool reuse = false;
    if (!reload) {
        // The handle is tested too, because a channel whose load failed keeps the effect's number
        // with handle 0.
        for (int ch = 0; ch < kChannelCount && !reuse; ++ch)
            reuse = m_channelSound[ch] == effect && m_channelHandle[ch] != 0;
    }
    std::vector<uint8_t> image;
    if (!reuse) {
        LW2 archive;
        if (!archive.Open(kEffectArchive) || !ReadSoundEntry(archive, effect, image))
            return kChannelCount;
    }

    int ch = ChooseChannel(effect, reload);
    if (ch == kChannelCount)
        return kChannelCount;

    bool looping = LoopsFor(effect, loopKind);
    // Plain assignment, so the fade and resume marks of the channel's earlier use are dropped.
    m_channelState[ch] = kStarted | (looping ? kLooping : 0);
    m_channelSound[ch] = effect;

    int& handle = m_channelHandle[ch];
    // The loaded sound is played again without reading the archive; its volume is reset because a
    // fade may have lowered it.
    if (!reload && handle != 0) {
        m_library.SetVolume(handle, plat::kVolumeFull);
        m_library.Play(handle, looping);
        return ch;
    }
    // Happens when a channel with a failed load precedes a loaded one for the same effect: the
    // test above found the second, ChooseChannel returns the first.
    if (image.empty()) {
        // Taken for reuse, but its sound was never loaded: read it now.
        LW2 archive;
        if (!archive.Open(kEffectArchive) || !ReadSoundEntry(archive, effect, image))
            return ch;
    }
    if (handle != 0)
        m_library.Unload(handle); // a fading channel taken over
    std::string why;
    handle = m_library.Load(image.data(), image.size(), plat::AudioBus::Effects, &why);
    if (handle == 0)
        TellRefused(kEffectArchive, effect, why);
    if (handle != 0) {
        m_library.SetVolume(handle, plat::kVolumeFull);
        m_library.Play(handle, looping);
    }
    return ch;
}

void CSoundManager::StopChannel(int channel, int fade)
{
    int handle = m_channelHandle[channel];
    if (handle == 0)
        return;
    uint8_t& state = m_channelState[channel];
    // The first stop halts the sound, fading if asked, and remembers whether it was a fade. The
    // looping and resume marks survive it.
    if (state & kStarted) {
        m_library.Halt(handle, fade);
        state = uint8_t((state & ~(kStarted | kFadeStopped)) | (fade > 0 ? kFadeStopped : 0));
        return;
    }
    // A second stop acts only if it is immediate and the earlier fade is still sounding; further
    // fades change nothing.
    if (fade != 0 || !(state & kFadeStopped) || !m_library.IsPlaying(handle))
        return;
    m_library.Halt(handle, 0);
    state &= uint8_t(~kFadeStopped);
    // Waits for silence, but for no longer than kStopWaitMs. The unsigned difference stays right
    // when the tick counter wraps.
    uint32_t start = plat::GetTicks();
    while (m_library.IsPlaying(handle) && plat::GetTicks() - start < kStopWaitMs)
        plat::Sleep(1);
}

void CSoundManager::StopSound(int effect, int fade)
{
    // Every channel that plays it: an effect started twice with reload
    // holds two channels, and both are to stop.
    for (int ch = 0; ch < kChannelCount; ++ch)
        if (m_channelSound[ch] == effect && ChannelPlays(ch))
            StopChannel(ch, fade);
}

void CSoundManager::StopAllSounds()
{
    // Fade 0 also cuts channels that were already fading, through the second half of StopChannel.
    for (int ch = 0; ch < kChannelCount; ++ch)
        if (m_channelSound[ch] != kNoSound && ChannelPlays(ch))
            StopChannel(ch, 0);
}

void CSoundManager::FadeOutLoopingSounds()
{
    for (int ch = 0; ch < kChannelCount; ++ch)
        if (m_channelSound[ch] != kNoSound && (m_channelState[ch] & kLooping) && ChannelPlays(ch))
            StopChannel(ch, kLoopFade);
}

void CSoundManager::PauseLoopingSounds()
{
    for (int ch = 0; ch < kChannelCount; ++ch) {
        // The mark is decided anew for every channel at each call, so ResumeLoopingSounds restarts
        // only what sounded at the latest pause.
        if (m_channelSound[ch] != kNoSound && (m_channelState[ch] & kLooping) && ChannelPlays(ch)) {
            m_channelState[ch] |= kToResume;
            StopChannel(ch, kLoopFade);
        } else {
            m_channelState[ch] &= uint8_t(~kToResume);
        }
    }
}

void CSoundManager::ResumeLoopingSounds()
{
    // Loop kind 1, because an effect below 58 that was started looping would play just once under
    // kind 2. Without reload the sound still in the channel is used, and PlaySound clears the mark
    // as it starts.
    for (int ch = 0; ch < kChannelCount; ++ch)
        if (m_channelState[ch] & kToResume)
            PlaySound(m_channelSound[ch], 1, 0);
}

int CSoundManager::IsSoundPlaying(int effect)
{
    for (int ch = 0; ch < kChannelCount; ++ch)
        if (m_channelSound[ch] == effect && ChannelPlays(ch))
            return 1;
    return 0;
}

// ---- volumes ----

int CSoundManager::GetInitialMusicVolume(int scale) const
{
    // Rounded down: scale 7 with a saved 5000 gives 35000 / 10000 = 3. The product is made in 64
    // bits so that a large scale cannot overflow.
    return scale <= 0 ? 0 : int(int64_t(scale) * m_savedCdVolume / 10000);
}

int CSoundManager::GetInitialSoundVolume(int scale) const
{
    return scale <= 0 ? 0 : int(int64_t(scale) * m_savedWaveVolume / 10000);
}

namespace {

void ApplyLevel(int lineType, int level)
{
    CMixerVolume line(lineType);
    if (!line.IsMixerOpen())
        return;
    // The scale matches the host's levels 0-7, so the preference goes in unconverted.
    line.SetScale(0, 7);
    line.SetVolume(level);
}

} // namespace

void CSoundManager::ApplyMusicVolume() { ApplyLevel(CMixerVolume::kLineCompactDisc, GetSoundHost().GetBgmVolume()); }
void CSoundManager::ApplySoundVolume() { ApplyLevel(CMixerVolume::kLineWaveOut, GetSoundHost().GetSeVolume()); }

void ApplyMusicVolume() { g_soundManager.ApplyMusicVolume(); }
void ApplySoundVolume() { g_soundManager.ApplySoundVolume(); }

void ConnectToolkitSounds()
{
    // The hooks are read, changed in one place and put back, so the others stay installed.
    SViewManagerHooks hooks = g_viewManager.GetHooks();
    hooks.playSound = [](int effect) { g_soundManager.PlaySound(effect, 2, 1); };
    g_viewManager.SetHooks(hooks);
}

// ---- track choice ----

int GetSeaAreaMusic(int area)
{
    // Areas 0-6 give tracks 4-10, so area 3 plays 7. If the host too answers 8 for none, the range
    // test falls back to 4.
    if (area == kCurrentRegion)
        area = GetSoundHost().GetCurrentRegion();
    return area >= 0 && area <= 6 ? area + 4 : 4;
}

int GetTownMusic(int town)
{
    // The value for the sea is not a town, so the host is not asked; culture 22 lies past the
    // table and gives 11. A town of culture 9 gives 13.
    int culture = town == kAtSea ? CSoundHost::kNoCulture : GetSoundHost().GetTownCulture(town);
    constexpr int count = int(sizeof kCultureMusic / sizeof *kCultureMusic);
    return culture >= 0 && culture < count ? kCultureMusic[culture] : 11;
}
