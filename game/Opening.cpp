/*
 * Plays the opening's stages inside a screen state of their own and repeats them until the title
 * picture reports a press or the window is gone. Each stage loads its own sprites and hides and
 * releases them before it returns. The input mask goes into WaitForInput by address and comes back
 * as what ended the wait, which steers the second picture's wait and gives the title screen its
 * result.
 */
#include "game/Opening.h"

#include "engine/CDisplayManager.h"
#include "engine/CMainWindow.h"
#include "game/CEventAnimOP.h"
#include "game/CHitAnyKey.h"
#include "game/CMoviePlayer.h"
#include "ui/CScreenEffect.h"
#include "ui/CViewManager.h"

namespace {

constexpr const char* kTitleArchive = "Title.tv4";
constexpr int kFirstPicture = 3;
constexpr int kSecondPicture = 2;
constexpr int kTitlePicture = 4;
constexpr int kOpeningAnimation = 9;
constexpr int kFirstWait = 30;
constexpr int kSecondWait = 60;
constexpr int kTitleWait = 900;
constexpr int kAnyInput = 15; // both mouse buttons, decide, cancel
constexpr uint32_t kPictureOrder = 1;
constexpr uint32_t kSignOrder = 101;
constexpr POINT kSignAt{221, 370};
constexpr RECT kWholeScreen{0, 0, 0, 0};

void SetPointerShown(int shown)
{
    if (CTv4Mouse* mouse = g_displayManager.GetMouse())
        mouse->SetShown(shown);
}

} // namespace

void ShowOpeningPictures()
{
    PlayLogoMovie(0);
    g_screenEffect.FadeOut(1, CScreenEffect::kFadeFrames);
    CSurfaceSprite picture;
    // A picture that does not load is left out, but the fades and the wait still run.
    if (picture.LoadBitmapEntry(kTitleArchive, kFirstPicture, 0))
        picture.Show(kWholeScreen, kPictureOrder, nullptr);
    g_screenEffect.FadeIn(1, -1);
    int mask = kAnyInput;
    WaitForInput(kFirstWait, &mask);
    g_screenEffect.FadeOut(1, CScreenEffect::kFadeFrames);
    // One sprite serves both pictures, so the first is released, behind the faded screen, before
    // the second is loaded.
    picture.Release();
    if (picture.LoadBitmapEntry(kTitleArchive, kSecondPicture, 0))
        picture.Show(kWholeScreen, kPictureOrder, nullptr);
    g_screenEffect.FadeIn(1, -1);
    // Only what ended the first wait ends the second.
    WaitForInput(kSecondWait, &mask);
    g_screenEffect.FadeOut(1, CScreenEffect::kFadeFrames);
    picture.Hide();
    picture.Release();
    g_screenEffect.FadeIn(1, 0);
}

void PlayOpeningAnimation()
{
    CSurfaceSprite black;
    // The animation is loaded onto this backdrop, so without it there is nothing to play.
    if (!black.Create(SIZE{640, 480}))
        return;
    black.FillRect(nullptr, black.MakePixel(0));
    black.Show(kWholeScreen, kPictureOrder, nullptr);
    CEventAnimOP animation;
    animation.SetSkippable(1);
    if (animation.Load(&black, kOpeningAnimation))
        animation.Play();
    // Runs after a failed load too, and before the backdrop goes, because the animation was given
    // a pointer to it.
    animation.Unload();
    black.Hide();
    black.Release();
}

int ShowTitleScreen()
{
    CSurfaceSprite title;
    if (title.LoadBitmapEntry(kTitleArchive, kTitlePicture, 0))
        title.Show(kWholeScreen, kPictureOrder, nullptr);
    CHitAnyKey sign;
    // The rectangle needs the loaded sign's size: a sign of 200 by 40 would reach from (221, 370)
    // to (421, 410).
    if (sign.Load())
        sign.Show(RECT{kSignAt.x, kSignAt.y, kSignAt.x + sign.GetWidth(), kSignAt.y + sign.GetHeight()}, kSignOrder,
                  nullptr);
    int mask = kAnyInput;
    WaitForInput(kTitleWait, &mask);
    sign.Hide();
    sign.Release();
    title.Hide();
    title.Release();
    // After a time-out the mask is 0 and no fade runs here; RunOpening goes straight into the next
    // round.
    if (mask) {
        g_screenEffect.FadeOut(1, CScreenEffect::kFadeFrames);
        g_screenEffect.FadeIn(1, 0);
    }
    return mask;
}

void RunOpening()
{
    SSpriteScreenState state(0, 1, 0);
    const int pushed = g_displayManager.PushScreen(&state);
    // The window may close during any stage, so it is tested before each one and once more after
    // the title screen. The pointer is hidden for the pictures and the animation and shown again
    // for the title.
    do {
        SetPointerShown(0);
        if (g_mainWindow.IsAlive())
            ShowOpeningPictures();
        if (g_mainWindow.IsAlive())
            PlayOpeningAnimation();
        SetPointerShown(1);
    } while (g_mainWindow.IsAlive() && ShowTitleScreen() == 0 && g_mainWindow.IsAlive());
    // Only a state that was really pushed is popped, which keeps the screen stack balanced.
    if (pushed)
        g_displayManager.PopScreen();
}
