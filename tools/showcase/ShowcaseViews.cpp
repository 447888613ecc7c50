#include "tools/showcase/ShowcaseViews.h"

#include "ui/CViewManager.h"
#include "ui/GameState.h"

ShowcaseViews::ShowcaseViews(int frames) : m_limit(frames)
{
    m_pieces.Load();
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
    g_viewManager.Stop();
    m_frames.Release();
    m_pieces.Release();
    SViewManagerHooks hooks = g_viewManager.GetHooks();
    hooks.frames = nullptr;
    hooks.framePieces = nullptr;
    g_viewManager.SetHooks(hooks);
    m_limit.Unregister();
}
