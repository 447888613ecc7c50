#pragma once
// The music and sound effects of the whole game. Music is a track of the
// game's CD when the disc is there (ripped tracks beside the game count as
// the disc), else the packed track of "BGM.tv4" (entry = track - 1).
// Effects are the entries of "SE.tv4", played on eight channels.
#include "game/CSoundHost.h"
#include "platform/CdPlayer.h"
#include "platform/SoundLibrary.h"

#include <cstdint>

class CSoundManager {
public:
    static constexpr int kChannelCount = 8;
    static constexpr int kNoTrack = 27;
    static constexpr int kNoSound = 79;
    static constexpr int kFadedVolume = -5000; // a fading sound this low counts as gone
    static constexpr int kLoopFade = 6553;     // the fade of looping sounds, in milliseconds

    enum InitResult { kReady = 0, kNoSoundLibrary = 1, kNoCdLibrary = 2 };

    CSoundManager();
    CSoundManager(const CSoundManager&) = delete;
    CSoundManager& operator=(const CSoundManager&) = delete;

    int Initialize(const char* cdTitle);
    void Terminate();

    void PlayMusic(int track, int force, int loop);
    void StopMusic(int fade);
    void PauseMusic();
    void ResumeMusic();

    // The channel that plays the effect, 8 when none could be had, 0 when
    // effects are off or unavailable.
    int PlaySound(int effect, int loopKind, int reload);
    void StopSound(int effect, int fade);
    void StopAllSounds();
    void FadeOutLoopingSounds();
    void PauseLoopingSounds();
    void ResumeLoopingSounds();
    int IsSoundPlaying(int effect);

    // Set the music and effect lines from the host's levels.
    void ApplyMusicVolume();
    void ApplySoundVolume();

    // The start volume of the music or effect line on a 0..scale scale.
    int GetInitialMusicVolume(int scale) const;
    int GetInitialSoundVolume(int scale) const;

    int GetCurrentTrack() const { return m_currentTrack; }
    bool HasCd() const { return m_cdHandle != -1; }
    int GetPauseCount() const { return m_pauseCount; }
    int GetChannelSound(int channel) const { return m_channelSound[channel]; }
    int GetChannelHandle(int channel) const { return m_channelHandle[channel]; }
    int GetMusicChannel() const { return m_musicChannel; }

    // Whether loop kind `kind` loops `effect`: 0 never, 1 always, 2 for the
    // effects from 58 on except 71 and 76.
    static bool LoopsFor(int effect, int loopKind);

private:
    enum ChannelFlag : uint8_t { kStarted = 1, kLooping = 2, kToResume = 4, kFadeStopped = 8 };

    void StopChannel(int channel, int fade);
    void CloseChannel(int channel);
    int ChooseChannel(int effect, int reload);
    void StartPackedMusic(int track, int loop);
    bool ChannelPlays(int channel);
    int ChannelVolume(int channel);

    int m_cdHandle = -1;
    int m_musicChannel = 0;
    int m_currentTrack = kNoTrack;
    int m_pauseCount = 0;
    int m_channelHandle[kChannelCount] = {};
    int m_channelSound[kChannelCount];
    uint8_t m_channelState[kChannelCount] = {};
    int m_savedCdVolume = 10000;
    int m_savedCdMute = 0;
    int m_savedWaveVolume = 10000;
    int m_savedWaveMute = 0;

    plat::CdPlayer m_cd;
    plat::SoundLibrary m_library;
};

extern CSoundManager g_soundManager;

// Set the music and effect lines from the player's levels (on g_soundManager).
void ApplyMusicVolume();
void ApplySoundVolume();

// The views' sound effects (focus moves, decisions, cancels) played through
// g_soundManager from now on; start-up calls it once.
void ConnectToolkitSounds();

// The music of a sea area (0-6; 8 = the world's current one) and of a town
// (98 = at sea).
int GetSeaAreaMusic(int area);
int GetTownMusic(int town);
