/*
 * Carries a view-based mini-game from set-up to deletion and supplies the small helpers games
 * share. RunMiniGameView drives the order: Setup, Show, BeforeRun, the modal run, then Release and
 * delete, all between a pushed and a popped screen. The run repeats RunGameFrame until Finish
 * clears the playing flag, the program quits or the view is gone.
 */
#include "minigames/CMiniGameView.h"

#include "engine/CBitmap.h"
#include "engine/CDisplayManager.h"
#include "engine/CSurfaceTextArea.h"
#include "game/CEvent.h"
#include "game/CSoundManager.h"
#include "minigames/MiniGameResult.h"
#include "ui/CSurfaceSpriteStringButton.h"
#include "ui/CViewManager.h"
#include "ui/GameState.h"
#include "world/CPersonElement.h"

// The call that uses up the last frame also lands on the target and goes idle. With 2 frames from
// 0 to 90, the first step gives 30; the second computes 60, then snaps to 90 and returns true.
// Starting at 0 frames lands at once.
bool SGameMove::Step(POINT& at)
{
    if (frames < 0)
        return false;
    if (frames > 0) {
        at.x = (frames * at.x + target.x) / (frames + 1);
        at.y = (frames * at.y + target.y) / (frames + 1);
        --frames;
    }
    if (frames != 0)
        return false;
    at = target;
    frames = -1;
    return true;
}

int CMiniGameView::Release()
{
    DeleteChildren();
    ReleaseParts();
    return CSurfaceSpriteView::Release();
}

int CMiniGameView::Setup()
{
    if (!CSurfaceSpriteView::Create(GetLayer(), RECT{0, 0, 640, 480}, 0, nullptr))
        return 0;
    CBitmap background;
    if (!background.LoadBitmapEntry(kMiniGameArchive, GetBackground()))
        return 0;
    CSurface picture;
    if (!picture.LoadBitmap(background, 0))
        return 0;
    RECT whole{0, 0, 640, 480};
    Blit(&picture, &whole, nullptr);
    picture.Release();
    Invalidate();
    return CreateParts();
}

int CMiniGameView::RunGame()
{
    // Stands as the result if the program quits before Finish is called.
    m_result = kMiniGameQuit;
    m_playing = 1;
    CViewWatch self(this);
    // The watch is tested first because a frame may destroy the view, after which its members must
    // not be read.
    while (self && m_playing && g_gameState != kGameQuit)
        RunGameFrame();
    return self ? m_result : kMiniGameQuit;
}

void CMiniGameView::RunGameFrame()
{
    CViewWatch self(this);
    g_viewManager.RunFrame();
    if (self && g_gameState != kGameQuit)
        OnFrame();
}

// Takes ownership of the view. The result stays "lost" when Setup fails or BeforeRun returns 0
// without a quit; Release and PopScreen follow on those paths too.
int RunMiniGameView(CMiniGameView* view)
{
    g_displayManager.PushScreen(nullptr);
    int result = kMiniGameLost;
    if (view->Setup()) {
        view->Show();
        if (view->BeforeRun()) {
            // The run ends with the view's word, or -1 when the program quits.
            result = view->RunGame();
            if (view->HasCount())
                StoreGameCount(view->GetCount());
        } else if (g_gameState == kGameQuit) {
            result = kMiniGameQuit;
        }
        view->Hide();
    }
    view->Release();
    view->CModelFlatSprite::Hide();
    delete view;
    g_displayManager.PopScreen();
    return result;
}

std::unique_ptr<CSurface> LoadGamePicture(int entry)
{
    auto picture = std::make_unique<CSurface>();
    if (!picture->LoadBitmapEntry(kMiniGameArchive, entry, 0))
        return nullptr;
    // A negative value means no pixel was read, and the picture then stays without a key colour.
    int32_t key = picture->ReadPixel(POINT{0, 0}, CSurfaceBase::kNoColour);
    if (key >= 0)
        picture->SetColourKey(uint32_t(key));
    return picture;
}

CSurfaceSpriteStringButton* CreateGameButton(uint32_t layer, const RECT& rect, int key, CView* parent,
                                             const char* label, int shown)
{
    auto* button = new CSurfaceSpriteStringButton;
    if (!button->Create(layer, rect, key, parent, label, 1)) {
        delete button;
        return nullptr;
    }
    if (shown)
        button->Show();
    return button;
}

const CPerson* GetGamePerson(int index) { return GetPersonElement()->GetPerson(index); }

void StoreGameCount(int count) { g_event.SetCounter(3, uint16_t(count)); }

void PlayGameSound(int effect) { g_soundManager.PlaySound(effect, 2, 1); }

void WriteGameText(CSurfaceBase* surface, POINT at, const char* text, int centred)
{
    const SIZE cell{6, 12};
    CSurfaceTextArea area(surface);
    area.SetFontSize(&cell);
    area.SetTextColour(MakeColourRef(255, 255, 255));
    area.BeginDraw();
    area.SetCursor(at.x, at.y);
    if (centred)
        area.WriteCentred(text);
    else
        area.Write(text);
    area.EndDraw();
}
