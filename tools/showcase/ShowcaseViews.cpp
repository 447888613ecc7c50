/*
 * Sets up the views in the constructor and takes them down in the destructor, lending its frames
 * and pieces to the shared g_viewManager in between.
 */
#include "tools/showcase/ShowcaseViews.h"

#include "ui/CViewManager.h"
#include "ui/GameState.h"

#include <cstdio>

namespace {

constexpr uint32_t kBackgroundOrder = 0;

} // namespace

ShowcaseViews::ShowcaseViews(int frames, const char* title, POINT titleAt) : m_limit(frames), m_frameCount(frames)
{
    m_background.Make(title, titleAt, kBackgroundOrder);
    m_pieces.Load();
    // Read, changed and written back, so that the other hooks keep their values.
    SViewManagerHooks hooks = g_viewManager.GetHooks();
    hooks.frames = &m_frames;
    hooks.framePieces = &m_pieces;
    g_viewManager.SetHooks(hooks);
    m_limit.Register();
    g_gameState = kGameTitle;
    g_viewManager.Start();
}

ShowcaseViews::~ShowcaseViews()
{
    // The views stop before the frames and pieces they were given are released.
    g_viewManager.Stop();
    m_frames.Release();
    m_pieces.Release();
    SViewManagerHooks hooks = g_viewManager.GetHooks();
    hooks.frames = nullptr;
    hooks.framePieces = nullptr;
    g_viewManager.SetHooks(hooks);
    m_limit.Unregister();
    m_background.Hide();
    if (m_limit.reached)
        std::printf("stopped after %d frames\n", m_frameCount);
}
