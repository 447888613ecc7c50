#include "game/CMoviePlayer.h"

#include "engine/CDisplayManager.h"
#include "engine/CInputManager.h"
#include "engine/CMainWindow.h"
#include "game/CSoundManager.h"
#include "platform/Driver.h"
#include "platform/MovieDisc.h"
#include "platform/movie/MovieReader.h"
#include "platform/ProgramFolder.h"
#include "ui/CViewManager.h"
#include "ui/GameState.h"

#include <algorithm>

CMoviePlayer g_moviePlayer;

namespace {

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;
// A frame that took longer than this (the window was away) moves the movie
// on by this much only.
constexpr uint32_t kLongestStep = 250;

} // namespace

CMoviePlayer::CMoviePlayer() = default;

CMoviePlayer::~CMoviePlayer() = default;

int CMoviePlayer::Initialize(CMainWindow* owner)
{
    m_owner = owner;
    m_playing = 0;
    m_ready = 0;
    m_sound.Start();
    SetRoot(plat::FindMovieRoot(kDiscLabel));
    return m_ready;
}

void CMoviePlayer::Terminate()
{
    Release();
    m_sound.Shutdown();
    m_ready = 0;
}

void CMoviePlayer::SetRoot(const std::string& root)
{
    m_root = root;
    m_ready = root.empty() ? 0 : 1;
    if (m_ready && !m_sound.IsStarted())
        m_sound.Start();
}

int CMoviePlayer::Open(const char* file)
{
    char path[4096];
    if (!file || !plat::ResolvePathIn(m_root, file, path, sizeof path)) {
        m_lastError = "no such movie";
        return 0;
    }
    m_reader = plat::MovieReader::OpenFile(path, m_sound.IsStarted() ? m_sound.Rate() : 44100, &m_lastError);
    if (!m_reader)
        return 0;
    if (std::unique_ptr<plat::AudioSource> sound = m_reader->TakeSound()) {
        m_voice = m_sound.LoadStream(std::move(sound), plat::AudioBus::Effects);
        if (m_voice)
            m_sound.Play(m_voice, false);
    }
    plat::VideoDriver* video = plat::GetDriver().video;
    for (std::shared_ptr<plat::PixelSurface>& f : m_frames)
        f = plat::PixelSurface::Create(kScreenWidth, kScreenHeight, video->GetFrameFormat());
    m_shownFrame = -1;
    return m_frames[0] && m_frames[1];
}

void CMoviePlayer::ShowPicture(uint32_t ms)
{
    // A new picture goes into the frame the window is not reading.
    const int into = m_shownFrame == 0 ? 1 : 0;
    if (m_reader->DrawPictureAt(ms, *m_frames[into]))
        m_shownFrame = into;
    if (m_shownFrame >= 0)
        plat::GetDriver().video->Present(m_frames[m_shownFrame]);
}

void CMoviePlayer::Play(const char* file, int skippable)
{
    if (!m_ready)
        return;
    m_playing = 1;
    m_lastError.clear();
    g_soundManager.PauseMusic();
    g_displayManager.SetMinimised(1);
    if (!Open(file)) {
        std::string line = std::string("tv4: the movie ") + (file ? file : "") + " cannot be played: " + m_lastError + "\n";
        plat::GetDriver().video->DebugOutput(line.c_str());
        Release();
    }
    uint32_t ms = 0, last = plat::GetTicks();
    while (g_gameState != kGameQuit && m_playing) {
        g_viewManager.RunFrame();
        if (g_gameState == kGameQuit)
            break;
        // The window came back from being minimised: the movie still has it.
        if (!g_displayManager.IsMinimised())
            g_displayManager.SetMinimised(1);
        if (skippable && (g_inputManager.GetButtons(1) || g_inputManager.IsPrimaryDown() ||
                          g_inputManager.IsSecondaryDown()))
            break;
        const uint32_t now = plat::GetTicks();
        ms += std::min(now - last, kLongestStep);
        last = now;
        ShowPicture(ms);
        if (m_reader->IsFinished()) {
            if (!m_reader->GetError().empty()) {
                m_lastError = m_reader->GetError();
                std::string line = std::string("tv4: the movie ") + file + " is damaged: " + m_lastError + "\n";
                plat::GetDriver().video->DebugOutput(line.c_str());
            }
            Release();
        }
    }
    Release();
    g_displayManager.SetMinimised(0);
    g_soundManager.ResumeMusic();
}

void CMoviePlayer::Release()
{
    if (m_voice) {
        m_sound.Halt(m_voice, 0);
        m_sound.Unload(m_voice);
        m_voice = 0;
    }
    m_reader.reset();
    m_frames[0].reset();
    m_frames[1].reset();
    m_shownFrame = -1;
    // The events that came meanwhile: a quit among them quits the game.
    if (m_owner && m_owner->IsCreated() && !m_owner->PumpEvents())
        g_gameState = kGameQuit;
    m_playing = 0;
}

void PlayLogoMovie(int skippable) { g_moviePlayer.Play(CMoviePlayer::kLogoMovie, skippable); }
