// tv4-views: a modal screen of buttons run by the game's view manager, its
// frame pump and its buttons, before the game's own screens exist. Six
// push buttons (dice faces), a value moved by two repeat buttons and by a
// slide button in its track, a button that opens a second modal screen
// (a panel that can be dragged, with OK and Cancel) and a quit button; the
// focus and hover frames go round the buttons. It is worked with the mouse,
// the keys or a joystick in the window, or headless by an input script
// (TV4_INPUT_SCRIPT); every press is printed, every frame can be captured.
#include "engine/CDisplayManager.h"
#include "engine/CSurfaceSprite.h"
#include "game/CSoundManager.h"
#include "game/CSystemSoundHost.h"
#include "tools/showcase/DrawnFrames.h"
#include "tools/showcase/Showcase.h"
#include "ui/CPushButton.h"
#include "ui/CRepeatButton.h"
#include "ui/CSlideButton.h"
#include "ui/CViewManager.h"
#include "ui/GameState.h"
#include "world/WorldAnswers.h"

#include <algorithm>
#include <cstdio>

namespace {

int Usage()
{
    std::fprintf(stderr,
                 "usage: tv4-views [--data DIR] [--headless] [--frames N] [--capture DIR] [--fullscreen]\n"
                 "A screen of buttons: the mouse, the direction keys (or a joystick) and Return or\n"
                 "Space press them; Escape or the right mouse button quits, as the quit button does.\n"
                 "--data DIR     where SE.tv4 is, for the sound effects (default: the program's folder)\n"
                 "--frames N     stop after N frames (headless: 300 by default)\n"
                 "--capture DIR  write every frame shown as DIR/frame0000.png, frame0001.png, ...\n");
    return 2;
}

// Draw orders.
constexpr uint32_t kOrderBackground = 0;
constexpr uint32_t kOrderFaces = 200;
constexpr uint32_t kOrderPanel = 300;
constexpr uint32_t kOrderPanelFaces = 310;

const COLORREF kKey = MakeColourRef(255, 0, 255);

// A surface sprite of a view's size, shown while the view is shown.
class Picture : public CSurfaceSprite {
public:
    bool Make(int w, int h)
    {
        if (!CSurface::Create(SIZE{w, h}))
            return false;
        FillRect(nullptr, MakePixel(kKey));
        return true;
    }
    void Box(int l, int t, int r, int b, COLORREF c)
    {
        RECT rect{l, t, r, b};
        FillRect(&rect, MakePixel(c));
    }
};

// The faces drawn on the buttons.
enum class Mark { Pips, Minus, Plus, Square, Cross, Check, None };

void DrawMark(Picture& p, Mark mark, int pips, COLORREF ink)
{
    int w = p.GetWidth(), h = p.GetHeight(), cx = w / 2, cy = h / 2;
    switch (mark) {
    case Mark::Pips: {
        // Dice faces: which of the 3 × 3 places hold a pip.
        static const char* const kFaces[] = {"", "....x....", "x.......x", "x...x...x", "x.x...x.x", "x.x.x.x.x",
                                             "x.xx.xx.x"};
        const char* face = kFaces[std::clamp(pips, 0, 6)];
        for (int i = 0; face[i]; ++i)
            if (face[i] == 'x') {
                int x = cx + (i % 3 - 1) * 22, y = cy + (i / 3 - 1) * 20;
                p.Box(x - 5, y - 5, x + 5, y + 5, ink);
            }
        break;
    }
    case Mark::Minus:
        p.Box(cx - 12, cy - 3, cx + 12, cy + 3, ink);
        break;
    case Mark::Plus:
        p.Box(cx - 12, cy - 3, cx + 12, cy + 3, ink);
        p.Box(cx - 3, cy - 12, cx + 3, cy + 12, ink);
        break;
    case Mark::Square:
        p.Box(cx - 14, cy - 10, cx + 14, cy + 10, ink);
        p.Box(cx - 10, cy - 6, cx + 10, cy + 6, MakeColourRef(200, 200, 210));
        break;
    case Mark::Cross:
        for (int d = -12; d <= 12; ++d) {
            p.Box(cx + d - 2, cy + d - 2, cx + d + 2, cy + d + 2, ink);
            p.Box(cx + d - 2, cy - d - 2, cx + d + 2, cy - d + 2, ink);
        }
        break;
    case Mark::Check:
        for (int d = 0; d <= 8; ++d)
            p.Box(cx - 12 + d - 2, cy + d - 6, cx - 12 + d + 2, cy + d - 2, ink);
        for (int d = 0; d <= 16; ++d)
            p.Box(cx - 4 + d - 2, cy + 2 - d, cx - 4 + d + 2, cy + 6 - d, ink);
        break;
    case Mark::None:
        break;
    }
}

// A button face: a light panel with a dark border and its mark, darker
// while pressed. `Behaviour` is the button class whose mouse behaviour it
// has.
template <class Behaviour>
class FaceButton : public Behaviour {
public:
    bool Make(const RECT& rect, int key, CView* parent, Mark mark, int pips, uint32_t order)
    {
        this->CRectView::Create(rect, key, parent);
        m_mark = mark;
        m_pips = pips;
        m_order = order;
        if (!m_face.Make(rect.right - rect.left, rect.bottom - rect.top))
            return false;
        Draw(0);
        return true;
    }
    void SetPressed(int on) override { Draw(on); }
    void OnShow() override { m_face.Show(this->GetScreenRect(), m_order, nullptr); }
    void OnHide() override { m_face.Hide(); }
    void UpdatePosition() override
    {
        m_face.MoveTo(this->GetScreenOrigin());
        this->CRectView::UpdatePosition();
    }

private:
    void Draw(int pressed)
    {
        int w = m_face.GetWidth(), h = m_face.GetHeight();
        m_face.Box(0, 0, w, h, MakeColourRef(40, 40, 60));
        m_face.Box(2, 2, w - 2, h - 2, pressed ? MakeColourRef(150, 150, 170) : MakeColourRef(220, 220, 230));
        DrawMark(m_face, m_mark, m_pips, pressed ? MakeColourRef(90, 20, 20) : MakeColourRef(30, 30, 90));
        m_face.Invalidate();
    }

    Picture m_face;
    Mark m_mark = Mark::None;
    int m_pips = 0;
    uint32_t m_order = kOrderFaces;
};

using PushFace = FaceButton<CPushButton>;
using RepeatFace = FaceButton<CRepeatButton>;

// The slide button: a small face without a focus frame of its own.
class Thumb : public FaceButton<CSlideButton> {
public:
    int CanFocus() const override { return 0; }
};

// The value of the gauge, 0 to 100, moved by the repeat buttons and the slide.
constexpr int kTrackLeft = 120, kTrackTop = 350, kTrackWidth = 400, kThumbSize = 20;

class Track : public CRectView {
public:
    bool Make(CView* parent)
    {
        Create(RECT{kTrackLeft, kTrackTop, kTrackLeft + kTrackWidth, kTrackTop + kThumbSize}, 10, parent);
        if (!m_bar.Make(kTrackWidth, kThumbSize) ||
            !m_thumb.Make(RECT{0, 0, kThumbSize, kThumbSize}, 11, this, Mark::None, 0, kOrderFaces + 1))
            return false;
        m_bar.Box(0, 0, kTrackWidth, kThumbSize, MakeColourRef(20, 20, 40));
        m_bar.Box(0, kThumbSize / 2 - 2, kTrackWidth, kThumbSize / 2 + 2, MakeColourRef(90, 90, 130));
        m_thumb.SetLimits(0, 0, kTrackWidth - kThumbSize, 0);
        m_thumb.Show();
        return true;
    }
    int CanFocus() const override { return 0; }
    void OnShow() override { m_bar.Show(GetScreenRect(), kOrderFaces, nullptr); }
    void OnHide() override { m_bar.Hide(); }
    // The thumb reports where it wants to go: it goes there, and the value with it.
    void OnChildTrigger(CView* child, int key, const STriggerState& trigger) override
    {
        SetValue(trigger.position.x * 100 / (kTrackWidth - kThumbSize));
    }
    void SetValue(int v)
    {
        v = std::clamp(v, 0, 100);
        m_thumb.MoveTo(POINT{v * (kTrackWidth - kThumbSize) / 100, 0});
        if (v != m_value) {
            m_value = v;
            std::printf("value %d\n", v);
        }
    }
    int GetValue() const { return m_value; }

private:
    Picture m_bar;
    Thumb m_thumb;
    int m_value = 0;
};

// The second screen: a panel over a copy of the screen, dragged by its
// background, with OK and Cancel.
class Panel : public CRectView {
public:
    int IsModal() const override { return 1; }
    int IsDraggable() const override { return 1; }
    CView* GetCancelTarget() override { return &m_cancel; }
    void UpdatePosition() override
    {
        m_picture.MoveTo(GetScreenOrigin());
        CRectView::UpdatePosition();
    }

    // 1 OK, 2 Cancel, -1 when the program quit meanwhile.
    int Run()
    {
        RECT rect{170, 130, 470, 310};
        Create(rect, 0, nullptr);
        if (!m_backdrop.Make(640, 480) || !m_picture.Make(rect.right - rect.left, rect.bottom - rect.top) ||
            !m_cancel.Make(RECT{160, 110, 260, 160}, 2, this, Mark::Cross, 0, kOrderPanelFaces) ||
            !m_ok.Make(RECT{40, 110, 140, 160}, 1, this, Mark::Check, 0, kOrderPanelFaces))
            return -1;
        // Only the top layer is drawn: the screen below comes along as a
        // picture, taken without the frames and the pressed look.
        g_viewManager.ReleaseCaptureAndHover();
        if (CView* below = g_viewManager.GetFocus())
            below->SetFocusHighlight(0);
        g_displayManager.ComposeFrame();
        g_displayManager.CopyScreenTo(&m_backdrop, 0, nullptr);
        g_displayManager.PushScreen(nullptr);
        m_backdrop.Show(RECT{0, 0, 0, 0}, kOrderBackground, nullptr);
        m_picture.Box(0, 0, rect.right - rect.left, rect.bottom - rect.top, MakeColourRef(20, 90, 60));
        m_picture.Box(4, 4, rect.right - rect.left - 4, 100, MakeColourRef(40, 140, 100));
        m_picture.Show(rect, kOrderPanel, nullptr);
        m_cancel.Show();
        m_ok.Show();
        Show();
        int result = RunModal(-1);
        Hide();
        m_picture.Hide();
        m_backdrop.Hide();
        g_displayManager.PopScreen();
        Detach();
        return result;
    }

private:
    Picture m_backdrop, m_picture;
    PushFace m_ok, m_cancel;
};

enum Key : int { kQuit = 0, kDialog = 7, kMinus = 8, kPlus = 9 };

class MainScreen : public CRectView {
public:
    bool Make()
    {
        Create(RECT{0, 0, 640, 480}, 0, nullptr);
        if (!m_background.Make(640, 480))
            return false;
        m_background.Box(0, 0, 640, 480, MakeColourRef(24, 32, 72));
        m_background.Box(100, 40, 540, 270, MakeColourRef(34, 46, 96));
        // Made in this order so that the first die is the newest: the first focus.
        bool ok = m_quit.Make(RECT{400, 400, 520, 450}, kQuit, this, Mark::Cross, 0, kOrderFaces) &&
                  m_dialog.Make(RECT{260, 400, 380, 450}, kDialog, this, Mark::Square, 0, kOrderFaces) &&
                  m_plus.Make(RECT{460, 290, 520, 330}, kPlus, this, Mark::Plus, 0, kOrderFaces) &&
                  m_minus.Make(RECT{120, 290, 180, 330}, kMinus, this, Mark::Minus, 0, kOrderFaces) &&
                  m_track.Make(this);
        for (int i = 5; ok && i >= 0; --i)
            ok = m_dice[i].Make(RECT{120 + (i % 3) * 140, 60 + (i / 3) * 110, 240 + (i % 3) * 140, 140 + (i / 3) * 110},
                                i + 1, this, Mark::Pips, i + 1, kOrderFaces);
        if (!ok)
            return false;
        for (CView* c = GetFirstChild(); c; c = c->GetNextSibling())
            c->Show();
        return true;
    }
    int IsModal() const override { return 1; }
    // Escape and the right mouse button: the quit button.
    CView* GetCancelTarget() override { return &m_quit; }
    void OnShow() override { m_background.Show(RECT{0, 0, 0, 0}, kOrderBackground, nullptr); }
    void OnHide() override { m_background.Hide(); }
    void OnChildTrigger(CView* child, int key, const STriggerState& trigger) override
    {
        switch (key) {
        case kQuit:
            std::printf("quit\n");
            EndModal(kQuit);
            break;
        case kDialog: {
            std::printf("dialog\n");
            Panel panel;
            int r = panel.Run();
            std::printf("dialog %s\n", r == 1 ? "ok" : r == 2 ? "cancel" : "closed");
            break;
        }
        case kMinus:
        case kPlus:
            m_track.SetValue(m_track.GetValue() + (key == kPlus ? 5 : -5));
            break;
        default:
            std::printf("button %d%s\n", key, trigger.flag ? " by key" : "");
            break;
        }
        std::fflush(stdout);
    }

private:
    Picture m_background;
    PushFace m_dice[6];
    RepeatFace m_minus, m_plus;
    Track m_track;
    PushFace m_dialog, m_quit;
};

} // namespace

int main(int argc, char** argv)
{
    ShowcaseOptions options;
    if (int started = StartShowcaseWithArgs("tv4-views", argc, argv, 300, &options); started != 1)
        return started < 0 ? Usage() : 1;
    const int frames = options.frames;
    // Without the effects the buttons are silent.
    // The game's answers: its sound preferences (on, at their loudest, as
    // on a first run) and the world's persons.
    InstallWorldAnswers();
    InstallSystemSoundHost();
    if (g_soundManager.Initialize("TV4FV") == CSoundManager::kReady)
        ApplySoundVolume();
    ConnectToolkitSounds();

    int status = 0;
    {
        DrawnFrames drawnFrames;
        SViewManagerHooks hooks = g_viewManager.GetHooks();
        hooks.frames = &drawnFrames;
        g_viewManager.SetHooks(hooks);
        FrameLimit limit(frames);
        limit.Register();

        MainScreen screen;
        if (!screen.Make()) {
            std::fprintf(stderr, "tv4-views: cannot make the screen's pictures\n");
            status = 1;
        } else {
            g_gameState = kGameTitle;
            g_viewManager.Start();
            screen.Show();
            int result = screen.RunModal(-1);
            if (result != kQuit)
                std::printf(limit.reached ? "stopped after %d frames\n" : "closed\n", frames);
            screen.Hide();
            g_viewManager.Stop();
        }
        screen.Detach();
        drawnFrames.Release();
        hooks.frames = nullptr;
        g_viewManager.SetHooks(hooks);
        limit.Unregister();
    }
    g_soundManager.Terminate();
    StopShowcase();
    return status;
}
