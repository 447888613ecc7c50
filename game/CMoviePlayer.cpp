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
constexpr uint32_t kMovieOrder = 1;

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
    m_screen.SetForceSystemMemory(1);
    if (!m_screen.Create(SIZE{kScreenWidth, kScreenHeight}) || !m_screen.GetPixels()) {
        m_lastError = "no surface for the pictures";
        return 0;
    }
    m_screen.FillRect(nullptr, m_screen.MakePixel(0));
    m_screen.Show(RECT{0, 0, 0, 0}, kMovieOrder, nullptr);
    return 1;
}

void CMoviePlayer::ShowPicture(uint32_t ms)
{
    if (m_reader->DrawPictureAt(ms, *m_screen.GetPixels()))
        m_screen.Invalidate();
}

void CMoviePlayer::Play(const char* file, int skippable)
{
    if (!m_ready)
        return;
    m_playing = 1;
    m_lastError.clear();
    g_soundManager.PauseMusic();
    // A layer of the movie's own, cleared to black, without the pointer.
    SSpriteScreenState state(1, 1, 0);
    const int pushed = g_displayManager.PushScreen(&state);
    CTv4Mouse* mouse = g_displayManager.GetMouse();
    const int pointer = mouse ? mouse->IsShown() : 0;
    if (mouse)
        mouse->SetShown(0);
    if (!Open(file)) {
        std::string line = std::string("tv4: the movie ") + (file ? file : "") + " cannot be played: " + m_lastError + "\n";
        plat::GetDriver().video->DebugOutput(line.c_str());
        Release();
    }
    // Each frame draws the movie's picture of its time; the frame pump then
    // shows it, waits out the frame and reads the input.
    uint32_t ms = 0, last = plat::GetTicks();
    while (g_gameState != kGameQuit && m_playing) {
        ShowPicture(ms);
        // Asking after the sound keeps the mixer in step where no device
        // pulls it.
        if (m_voice)
            m_sound.IsPlaying(m_voice);
        if (m_reader->IsFinished()) {
            if (!m_reader->GetError().empty()) {
                m_lastError = m_reader->GetError();
                std::string line = std::string("tv4: the movie ") + file + " is damaged: " + m_lastError + "\n";
                plat::GetDriver().video->DebugOutput(line.c_str());
            }
            break;
        }
        g_viewManager.RunFrame();
        if (g_gameState == kGameQuit)
            break;
        if (skippable && (g_inputManager.GetButtons(1) || g_inputManager.IsPrimaryDown() ||
                          g_inputManager.IsSecondaryDown()))
            break;
        // Time the window was away (the pump waits then) does not count.
        const uint32_t now = plat::GetTicks();
        ms += std::min(now - last, kLongestStep);
        last = now;
    }
    Release();
    if (mouse)
        mouse->SetShown(pointer);
    if (pushed)
        g_displayManager.PopScreen();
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
    m_screen.Hide();
    m_screen.Release();
    // The events that came meanwhile: a quit among them quits the game.
    if (m_owner && m_owner->IsCreated() && !m_owner->PumpEvents())
        g_gameState = kGameQuit;
    m_playing = 0;
}

void PlayLogoMovie(int skippable) { g_moviePlayer.Play(CMoviePlayer::kLogoMovie, skippable); }
