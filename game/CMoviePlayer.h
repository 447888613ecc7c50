#pragma once
// The movie player, `g_moviePlayer`: the game's movies are read from its
// disc, found at start-up by the volume label "TV4FV" among the mounted
// file systems (a folder "TV4FV" beside the game stands in for it). While a
// movie plays, the music is paused and the movie covers the screen: its
// pictures are a layer of the display of their own, over which nothing of
// the game is drawn (the pointer neither), and its sound goes to the mixer.
#include "engine/CSurfaceSprite.h"
#include "platform/SoundLibrary.h"

#include <memory>
#include <string>

class CMainWindow;
namespace plat {
class MovieReader;
}

class CMoviePlayer {
public:
    static constexpr const char* kDiscLabel = "TV4FV";
    static constexpr const char* kLogoMovie = "Data\\ormu";

    CMoviePlayer();
    ~CMoviePlayer();
    CMoviePlayer(const CMoviePlayer&) = delete;
    CMoviePlayer& operator=(const CMoviePlayer&) = delete;

    // Finds the disc; 1 (ready) when it was found, else 0 and every play
    // does nothing.
    int Initialize(CMainWindow* owner);
    void Terminate();
    // Ready with movies from `root` (a folder with a trailing '/'), as if
    // the disc were there; an empty root makes the player not ready.
    void SetRoot(const std::string& root);

    // Plays the file (relative to the disc's root, '\\' or '/' between its
    // parts) to its end, a quit or, when skippable, a key or mouse button
    // held. A file that cannot be played ends at once, its reason written
    // as a diagnostic line.
    void Play(const char* file, int skippable);
    // Lets the movie go (again and again, harmlessly) and handles the
    // window's waiting events: a quit leaves the game quitting.
    void Release();

    int IsReady() const { return m_ready; }
    int IsPlaying() const { return m_playing; }
    const std::string& GetRoot() const { return m_root; }
    // Why the last movie could not be played to its end; empty when it was.
    const std::string& GetLastError() const { return m_lastError; }

private:
    int Open(const char* file);
    void ShowPicture(uint32_t ms);

    CMainWindow* m_owner = nullptr;
    int m_playing = 0;
    int m_ready = 0;
    std::string m_root;
    std::string m_lastError;
    std::unique_ptr<plat::MovieReader> m_reader;
    plat::SoundLibrary m_sound;
    int m_voice = 0;
    CSurfaceSprite m_screen; // the movie's pictures, over the whole screen
};

extern CMoviePlayer g_moviePlayer;

// The logo movie of the opening.
void PlayLogoMovie(int skippable);
