/*
 * Finds numbered track files in the program folder and opens them as audio streams. Find,
 * FindTrackFile and OpenTrack share one lookup that tries the extensions in order, so an .ogg wins
 * over a .flac or .wav of the same track. No paths are kept: every OpenTrack looks at the disk
 * again.
 */
#include "platform/RippedTracks.h"

#include "platform/ProgramFolder.h"

#include <cstdio>
#include <set>
#include <string>
#include <sys/stat.h>

namespace plat {

bool RippedTracks::FindTrackFile(int track, char* out, size_t outSize)
{
    static const char* const kExtensions[] = {"ogg", "flac", "wav"};
    if (track < kFirstTrack || track > kLastTrack)
        return false;
    for (const char* ext : kExtensions) {
        char name[16];
        std::snprintf(name, sizeof name, "track%02d.%s", track, ext);
        struct stat st;
        // Resolving succeeds for a missing file too, so stat decides; track 2 is tried as
        // "track02.ogg" first.
        if (ResolveProgramPath(name, out, outSize) && stat(out, &st) == 0 && S_ISREG(st.st_mode))
            return true;
    }
    return false;
}

std::unique_ptr<RippedTracks> RippedTracks::Find()
{
    char path[4096];
    for (int track = kFirstTrack; track <= kLastTrack; ++track)
        if (FindTrackFile(track, path, sizeof path))
            return std::make_unique<RippedTracks>();
    return nullptr;
}

std::unique_ptr<AudioSource> RippedTracks::OpenTrack(int track, int rate)
{
    char path[4096];
    if (!FindTrackFile(track, path, sizeof path))
        return nullptr;
    std::string why;
    auto source = OpenAudioStream(AudioBlob::OpenFile(path, &why), rate, &why);
    // Said once for each file: the music starts again at every scene.
    static std::set<std::string> s_told;
    // insert reports true only for a path not yet in the set.
    if (!source && s_told.insert(path).second)
        std::fprintf(stderr, "%s: not played: %s\n", path, why.c_str());
    return source;
}

} // namespace plat
