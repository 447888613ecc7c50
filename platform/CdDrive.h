#pragma once
// The game's disc in a CD drive (through libcdio): its first track holds
// the data with the disc's volume name, the music tracks follow it and are
// read digitally while they play.
#include "platform/CdPlayer.h"

namespace plat {

class CdDrive final : public CdDisc {
public:
    // The first drive holding a disc whose data track is named `title`
    // (compared without case, trailing blanks ignored) and that has audio
    // tracks; null when there is none. Quiet and quick without a drive or
    // without a disc.
    static std::unique_ptr<CdDrive> Find(const char* title);
    // The disc in one drive, or in a disc image (a .cue sheet); null when it
    // is not the game's disc.
    static std::unique_ptr<CdDrive> Open(const char* source, const char* title);

    std::unique_ptr<AudioSource> OpenTrack(int track, int rate) override;

    // Whether a volume descriptor (2048 bytes of sector 16 of the data
    // track) names `title`.
    static bool VolumeNameMatches(const uint8_t* descriptor, const char* title);

    struct Device; // the open drive, shared with the tracks that play from it

private:
    explicit CdDrive(std::shared_ptr<Device> device) : m_device(std::move(device)) {}

    std::shared_ptr<Device> m_device;
};

} // namespace plat
