/*
 * Covers the screen with a sprite and takes it away again, with an effect each way. Both
 * directions copy a picture into the cover, run the effect in a separate layer and then redraw
 * everything. The simple masker's effect recomputes that picture step by step towards or from its
 * colour, with a clock limit so that slow frames do not prolong it.
 */
#include "ui/CScreenMasker.h"

#include "engine/CDisplayManager.h"
#include "engine/CSurfaceSprite.h"
#include "platform/Driver.h"
#include "ui/CFadeEffector.h"
#include "ui/CViewManager.h"
#include "ui/GameState.h"

// Qualified, since a destructor does not reach overrides of derived classes.
CScreenMasker::~CScreenMasker() { CScreenMasker::Release(); }

int CScreenMasker::Create()
{
    Release();
    m_cover = std::make_unique<CSurfaceSprite>();
    m_cover->SetForceSystemMemory(1);
    SIZE size{g_displayManager.GetScreenWidth(), g_displayManager.GetScreenHeight()};
    if (!m_cover->CSurface::Create(size)) {
        m_cover.reset();
        return 0;
    }
    return 1;
}

void CScreenMasker::Release()
{
    if (!m_cover)
        return;
    m_cover->Hide();
    m_cover->CSurface::Release();
    m_cover.reset();
}

void CScreenMasker::ShowCover()
{
    if (m_cover)
        m_cover->Show(RECT{0, 0, 0, 0}, kMaskOrder, nullptr);
}

void CScreenMasker::RunEffect(void (CScreenMasker::*effect)())
{
    // The cover alone in a layer cleared to the mask colour.
    SSpriteScreenState state(0, 1, m_colour);
    g_displayManager.PushScreen(&state);
    ShowCover();
    (this->*effect)();
    if (m_cover)
        m_cover->Hide();
    g_displayManager.PopScreen();
}

int CScreenMasker::Mask()
{
    if (m_masked)
        return 1;
    // Set before the effect, so a nested Mask returns at once. It is set even when no cover can be
    // made; Unmask then still has its turn.
    m_masked = 1;
    Create();
    // Copied before RunEffect pushes its layer, while the old scene is still the one on screen.
    if (m_cover)
        g_displayManager.CopyScreenTo(m_cover.get(), 1, nullptr);
    RunEffect(&CScreenMasker::OnMask);
    // The fade stops a step short of the full colour, or earlier when late; the fill completes it.
    if (m_cover)
        m_cover->FillRect(nullptr, m_cover->MakePixel(m_colour));
    ShowCover();
    g_displayManager.SetAllDirty();
    g_displayManager.UpdateFrame();
    return 1;
}

void CScreenMasker::Unmask()
{
    if (!m_masked)
        return;
    m_masked = 0;
    if (m_cover) {
        // Hidden first, or the cover itself would be part of the composed scene.
        m_cover->Hide();
        g_displayManager.ComposeFrame();
        g_displayManager.CopyScreenTo(m_cover.get(), 0, nullptr);
    }
    RunEffect(&CScreenMasker::OnUnmask);
    Release();
    g_displayManager.SetAllDirty();
    g_displayManager.UpdateFrame();
}

CSimpleScreenMasker::CSimpleScreenMasker(int toBlack, int frames) : m_frames(frames), m_toBlack(0)
{
    SetToBlack(toBlack);
}

void CSimpleScreenMasker::SetToBlack(int toBlack)
{
    m_toBlack = toBlack ? 1 : 0;
    // This colour also clears the effect's layer and fills the cover, so it must change together
    // with the flag.
    SetMaskColour(m_toBlack ? MakeColourRef(0, 0, 0) : MakeColourRef(255, 255, 255));
}

void CSimpleScreenMasker::Fade(int fadingOut)
{
    const int n = m_frames;
    CSurfaceSprite* cover = GetCover();
    if (n < 2 || !cover)
        return;
    CFadeEffector effector;
    // Without the picture's planes no step can be computed: the cover then
    // comes or goes at once.
    if (!effector.Load(cover))
        return;
    const uint32_t start = plat::GetTicks();
    // 25 frames give 825 ms.
    const uint32_t budget = uint32_t(n) * kFrameMs;
    // With 25 frames the steps are 1 to 24; Mask's fill or Unmask's Release does the last.
    // Quitting the game ends the fade early.
    for (int i = 1; i < n && g_gameState != kGameQuit; ++i) {
        uint32_t elapsed = plat::GetTicks() - start;
        if (elapsed > budget)
            break;
        if (fadingOut)
            effector.ComputeStep(m_toBlack, 1, uint32_t(i), uint32_t(n), elapsed, budget);
        else
            effector.ComputeStep(m_toBlack, 0, uint32_t(n - i), uint32_t(n), budget - elapsed, budget);
        // A step that cannot be stored leaves the previous one on screen.
        effector.Store(cover);
        cover->Invalidate();
        g_viewManager.RunFrame();
    }
}
