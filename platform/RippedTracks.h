#pragma once
// The game's CD as files beside the game: "track02" to "track25", each as
// .ogg, .flac or .wav, looked up in the program folder by these fixed
// names only.
#include "platform/CdPlayer.h"

namespace plat {

class RippedTracks final : public CdDisc {
public:
    static constexpr int kFirstTrack = 2;
    static constexpr int kLastTrack = 25;

    // Present when at least one track file is there.
    static std::unique_ptr<RippedTracks> Find();
    // The path of a track's file, or false when it has none.
    static bool FindTrackFile(int track, char* out, size_t outSize);

    std::unique_ptr<AudioSource> OpenTrack(int track, int rate) override;
};

} // namespace plat
