/*
 * Keeps at most one open disc and one mixer voice playing from it. Open must succeed before the
 * handle is accepted; PlayTrack replaces the voice, and Halt, Pause and Resume do nothing without
 * one. Shutdown has to run while the mixer still exists, as the destructor does not close the
 * voice.
 */
#include "platform/CdPlayer.h"

#include "platform/CdDrive.h"
#include "platform/Driver.h"
#include "platform/RippedTracks.h"

namespace plat {
namespace {

AudioMixer& Mixer() { return GetDriver().audio->Mixer(); }

} // namespace

CdPlayer::~CdPlayer()
{
    // The voice belongs to a mixer that may already be gone at exit; the
    // game closes it through Shutdown.
}

void CdPlayer::Shutdown() { Close(kHandle); }

int CdPlayer::Open(const char* title)
{
    // Every disc gets the same handle, so the old disc and its voice are dropped before the
    // search, even if that finds nothing.
    Close(kHandle);
    m_disc = RippedTracks::Find();
    if (!m_disc)
        m_disc = CdDrive::Find(title);
    return m_disc ? kHandle : -1;
}

void CdPlayer::CloseVoice()
{
    if (m_voice)
        Mixer().Close(m_voice);
    m_voice = 0;
}

void CdPlayer::Close(int handle)
{
    if (!Valid(handle))
        return;
    CloseVoice();
    m_disc.reset();
}

void CdPlayer::PlayTrack(int handle, int track, bool loop)
{
    if (!Valid(handle))
        return;
    CloseVoice();
    AudioMixer& mixer = Mixer();
    // The track is requested at the mixer's own rate, and the disc does any conversion.
    m_voice = mixer.OpenStream(m_disc->OpenTrack(track, mixer.Rate()), AudioBus::Music);
    if (m_voice) {
        mixer.SetVolume(m_voice, kVolumeFull);
        mixer.Play(m_voice, loop);
    }
}

void CdPlayer::Halt(int handle, int fade)
{
    if (Valid(handle) && m_voice)
        Mixer().Stop(m_voice, fade);
}

void CdPlayer::Pause(int handle)
{
    if (Valid(handle) && m_voice)
        Mixer().Pause(m_voice);
}

void CdPlayer::Resume(int handle)
{
    if (Valid(handle) && m_voice)
        Mixer().Resume(m_voice);
}

bool CdPlayer::IsPlaying(int handle) { return Valid(handle) && m_voice && Mixer().IsPlaying(m_voice); }

} // namespace plat
