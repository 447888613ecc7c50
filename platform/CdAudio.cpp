/*
 * Plays one track at a time from the game's disc on the music bus. Open chooses the disc,
 * PlayTrack turns a track into a mixer voice, and the remaining calls act on that voice once the
 * handle has passed its check. The mixer is fetched through the driver at each use, which also
 * brings its clock up to date.
 */
#include "platform/CdAudio.h"

#include "platform/CdDrive.h"
#include "platform/Driver.h"
#include "platform/RippedTracks.h"

namespace plat {
namespace {

AudioMixer& Mixer() { return GetDriver().audio->Mixer(); }

} // namespace

CdAudio::~CdAudio()
{
    // The voice belongs to a mixer that may already be gone at exit; the
    // game closes it through Shutdown.
}

void CdAudio::Shutdown() { Close(kHandle); }

int CdAudio::Open(const char* title)
{
    Close(kHandle);
    m_disc = RippedTracks::Find();
    if (!m_disc)
        m_disc = CdDrive::Find(title);
    return m_disc ? kHandle : -1;
}

void CdAudio::CloseVoice()
{
    if (m_voice)
        Mixer().Close(m_voice);
    m_voice = 0;
}

void CdAudio::Close(int handle)
{
    if (!Valid(handle))
        return;
    // The voice goes first, because it streams from a track of the disc released next.
    CloseVoice();
    m_disc.reset();
}

void CdAudio::PlayTrack(int handle, int track, bool loop)
{
    if (!Valid(handle))
        return;
    CloseVoice();
    AudioMixer& mixer = Mixer();
    m_voice = mixer.OpenStream(m_disc->OpenTrack(track, mixer.Rate()), AudioBus::Music);
    // Voice 0 stands for "nothing playing", and the calls below then leave the mixer alone.
    if (m_voice) {
        mixer.SetVolume(m_voice, kVolumeFull);
        mixer.Play(m_voice, loop);
    }
}

void CdAudio::Halt(int handle, int fade)
{
    if (Valid(handle) && m_voice)
        Mixer().Stop(m_voice, fade);
}

void CdAudio::Pause(int handle)
{
    if (Valid(handle) && m_voice)
        Mixer().Pause(m_voice);
}

void CdAudio::Resume(int handle)
{
    if (Valid(handle) && m_voice)
        Mixer().Resume(m_voice);
}

bool CdAudio::IsPlaying(int handle) { return Valid(handle) && m_voice && Mixer().IsPlaying(m_voice); }

} // namespace plat
