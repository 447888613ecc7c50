#pragma once
// The CD player the game plays its music through. The game's disc
// is found either as ripped tracks beside the game (the usual way on
// current machines) or as an audio disc in a drive; its tracks play on the
// music bus of the backend's mixer. Having no drive or no disc is not a
// failure: Open reports "no such disc" and the game uses its packed music.
#include "platform/audio/AudioSource.h"

#include <memory>

namespace plat {

// Where the tracks of an open disc come from.
class CdDisc {
public:
    virtual ~CdDisc() = default;
    // Track `track` as a stream at `rate`; null when the disc has no such
    // audio track.
    virtual std::unique_ptr<AudioSource> OpenTrack(int track, int rate) = 0;
};

class CdPlayer {
public:
    ~CdPlayer();

    bool Start() { return true; }
    void Shutdown();

    // Looks for the game's disc: ripped tracks in the program folder first,
    // then a disc in a drive whose data track carries `title` as its volume
    // name. A handle (1), or -1 when neither is there.
    int Open(const char* title);
    void Close(int handle);

    void PlayTrack(int handle, int track, bool loop);
    // fade > 0: fades out over that many milliseconds.
    void Halt(int handle, int fade);
    void Pause(int handle);
    void Resume(int handle);
    bool IsPlaying(int handle);

private:
    bool Valid(int handle) const { return handle == kHandle && m_disc; }
    void CloseVoice();

    static constexpr int kHandle = 1;
    std::unique_ptr<CdDisc> m_disc;
    int m_voice = 0;
};

} // namespace plat
