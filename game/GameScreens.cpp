/*
 * Shows full-screen pictures, each on a sprite screen that CPictureLayer pushes and pops again at
 * the end of its scope. The usual path is to fade out, load and show the picture, fade in, wait,
 * and hide it again. A picture that cannot be loaded is left out, while the fades and the wait
 * still run.
 */
#include "game/GameScreens.h"

#include "engine/CDisplayManager.h"
#include "engine/CSurfaceSprite.h"
#include "game/CEventAnimOP.h"
#include "game/CSoundManager.h"
#include "ui/CScreenEffect.h"
#include "ui/CViewManager.h"
#include "ui/GameState.h"
#include "world/Hero.h"

namespace {

constexpr const char* kTitleArchive = "Title.tv4";
constexpr int kFarewellPicture = 1;
constexpr int kGameOverSign = 6;
constexpr int kGameOverBackdrop = 7;
constexpr int kGameOverSound = 57;
constexpr int kWaitFrames = 90;
constexpr int kAnyInput = 15;
constexpr int kFirstEnding = 10; // the animation of hero 0's ending
constexpr uint32_t kBackdropOrder = 1;
// In front of the backdrop.
constexpr uint32_t kSignOrder = uint32_t(-3);
constexpr RECT kWholeScreen{0, 0, 0, 0};

// A picture layer of its own, cleared to black.
class CPictureLayer {
public:
    // Remembers whether the push succeeded, so that the destructor pops only its own screen.
    // Declare it before the sprites: they are then destroyed first, while their layer still
    // exists.
    CPictureLayer()
    {
        SSpriteScreenState state(0, 1, 0);
        m_pushed = g_displayManager.PushScreen(&state);
    }
    ~CPictureLayer()
    {
        if (m_pushed)
            g_displayManager.PopScreen();
    }

private:
    int m_pushed;
};

int WaitForAnyInput()
{
    // Goes in as the accepted inputs and comes back as the pressed ones, 0 when the 90 frames ran
    // out.
    int mask = kAnyInput;
    WaitForInput(kWaitFrames, &mask);
    return mask;
}

void FrameUntilQuit(int frames)
{
    // Stops early when the game quits, so that closing the program does not have to sit out the
    // wait.
    for (int i = 0; i < frames && g_gameState != kGameQuit; ++i)
        g_viewManager.RunFrame();
}

void ShowWhole(CSurfaceSprite& picture, uint32_t order)
{
    picture.Show(kWholeScreen, order, nullptr);
}

} // namespace

void ShowFarewell()
{
    CPictureLayer layer;
    g_screenEffect.FadeOut(1, CScreenEffect::kFadeFrames);
    CSurfaceSprite picture;
    if (picture.LoadBitmapEntry(kTitleArchive, kFarewellPicture, 0))
        ShowWhole(picture, kBackdropOrder);
    g_screenEffect.FadeIn(1, -1);
    // The closing fades run only when the time ran out; a press removes the picture at once.
    if (!WaitForAnyInput()) {
        g_screenEffect.FadeOut(1, CScreenEffect::kFadeFrames);
        picture.Hide();
        picture.Release();
        g_screenEffect.FadeIn(1, 0);
    } else {
        picture.Hide();
        picture.Release();
    }
}

void ShowGameOver()
{
    g_soundManager.StopMusic(0);
    g_soundManager.PlaySound(kGameOverSound, 2, 1);
    g_screenEffect.FadeOut(1, CScreenEffect::kFadeFrames);
    CPictureLayer layer;
    CSurfaceSprite backdrop, sign;
    if (backdrop.LoadBitmapEntry(kTitleArchive, kGameOverBackdrop, 0))
        ShowWhole(backdrop, kBackdropOrder);
    if (sign.LoadBitmapEntry(kTitleArchive, kGameOverSign, 0)) {
        // The sign's top-left pixel gives the transparent colour. If the result is negative no key
        // is set and the sign is drawn as a full rectangle.
        int32_t key = sign.ReadPixel(POINT{0, 0}, CSurfaceBase::kNoColour);
        if (key >= 0)
            sign.SetColourKey(uint32_t(key));
        int w = sign.GetWidth(), h = sign.GetHeight();
        // Centred on 640 by 480: a sign of 200 by 100 lies from (220, 190) to (420, 290).
        RECT at{(640 - w) / 2, (480 - h) / 2, (640 - w) / 2 + w, (480 - h) / 2 + h};
        sign.Show(at, kSignOrder, nullptr);
    }
    g_screenEffect.FadeIn(1, -1);
    WaitForAnyInput();
    g_screenEffect.FadeOut(1, CScreenEffect::kFadeFrames);
    sign.Hide();
    backdrop.Hide();
    g_screenEffect.FadeIn(1, 0);
}

void ShowEnding(int farewell)
{
    g_screenEffect.FadeOut(1, CScreenEffect::kFadeFrames);
    {
        CPictureLayer layer;
        CTv4Mouse* mouse = g_displayManager.GetMouse();
        if (mouse)
            mouse->SetShown(0);
        g_soundManager.StopAllSounds();
        g_soundManager.StopMusic(0);
        // The hero's ending plays on a black screen, to its end: it cannot
        // be skipped. Without it the screen stays black for the wait.
        CSurfaceSprite black;
        if (black.Create(SIZE{640, 480})) {
            black.FillRect(nullptr, black.MakePixel(0));
            ShowWhole(black, kBackdropOrder);
            CEventAnimOP animation;
            animation.SetSkippable(0);
            // Hero 3's ending is animation 13.
            if (animation.Load(&black, GetHero() + kFirstEnding))
                animation.Play();
            // Unloaded before the black sprite is released, because the animation was given that
            // sprite's address to draw on.
            animation.Unload();
            black.Hide();
            black.Release();
        }
        g_screenEffect.FadeIn(1, 0);
        // With a farewell to follow, its own wait takes the place of this one.
        if (!farewell)
            FrameUntilQuit(kWaitFrames);
        // The mouse is hidden for the ending only, so it is back before the farewell picture.
        if (mouse)
            mouse->SetShown(1);
    }
    // Outside the block above, so that the ending's layer is popped before the farewell pushes its
    // own.
    if (farewell)
        ShowFarewell();
}
