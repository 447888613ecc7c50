/*
 * Paints a text into a picture made once by Create and shows the used top-left part of it as a
 * flat sprite. ShowText measures the text, fits the box to picture and clip, paints both, then
 * places the box. Without a successful Create it shows nothing. The nesting count is bookkeeping
 * for callers; ShowText does not consult it.
 */
#include "ui/CBalloon.h"

#include "engine/CDisplayManager.h"
#include "engine/CSurfaceTextArea.h"
#include "ui/BalloonGeometry.h"

#include <algorithm>

namespace {

constexpr SIZE kCell{6, 12};
constexpr SIZE kSpacing{0, 2};
constexpr int kMargin = 4;

RECT ScreenOr(const RECT* clip)
{
    return clip ? *clip : RECT{0, 0, g_displayManager.GetScreenWidth(), g_displayManager.GetScreenHeight()};
}

} // namespace

CBalloon::~CBalloon() { Release(); }

int CBalloon::Create()
{
    Release();
    m_picture = std::make_unique<CSurface>();
    if (!m_picture->Create(SIZE{kWidth, kHeight})) {
        m_picture.reset();
        return 0;
    }
    return 1;
}

void CBalloon::Release()
{
    Hide();
    m_picture.reset();
}

int CBalloon::ShowText(const char* text, POINT anchor, int side, COLORREF colour, uint32_t layer, const RECT* clip)
{
    // Stored before any check, so GetAnchor gives the last requested point even when nothing was
    // shown.
    m_anchor = anchor;
    if (!m_picture || !m_picture->GetSurface())
        return 0;
    Hide();
    const RECT c = ScreenOr(clip);
    // The box never outgrows the picture or the clip.
    const int maxW = std::min(kWidth, int(c.right - c.left)), maxH = std::min(kHeight, int(c.bottom - c.top));
    int wrapped = 0;
    // The margin comes off both sides: a full 320 px box leaves 312 px for text.
    SIZE t = MeasureBalloonText(text, kCell, kSpacing, maxW - 2 * kMargin, &wrapped);
    SIZE box{std::clamp(int(t.cx + 2 * kMargin), 0, std::max(maxW, 0)),
             std::clamp(int(t.cy + 2 * kMargin), 0, std::max(maxH, 0))};
    if (box.cx <= 0 || box.cy <= 0)
        return 0;

    RECT inside{0, 0, box.cx, box.cy};
    m_picture->FillRect(&inside, m_picture->MakePixel(MakeColourRef(255, 255, 255)));
    m_picture->FrameRect(&inside, m_picture->MakePixel(MakeColourRef(0, 0, 0)), 1);
    CSurfaceTextArea area(m_picture.get());
    RECT textRect{kMargin, kMargin, std::max(box.cx - kMargin, kMargin), std::max(box.cy - kMargin, kMargin)};
    area.SetRect(&textRect);
    area.SetSpacing(&kSpacing);
    // The writing must follow the measurement: break rules are on only for a text that was
    // measured wrapped.
    area.SetBreakRules(wrapped);
    area.SetTextColour(colour);
    area.Write(text);

    POINT at;
    switch (side) {
    case 0:
        at = POINT{anchor.x, anchor.y - box.cy};
        break;
    case 1:
        at = POINT{anchor.x - box.cx, anchor.y - box.cy};
        break;
    case 2:
        at = anchor;
        break;
    default:
        at = POINT{anchor.x - box.cx, anchor.y};
        break;
    }
    // Taking the box's size off keeps all of it inside: a 100 px box in a clip from 0 to 640
    // starts at 540 at most.
    at = ClampPointToRect(at, RECT{c.left, c.top, c.right - box.cx, c.bottom - box.cy});
    RECT dest;
    MakeRect(&dest, at, box);
    // Only the part just painted is the source, so remains of an earlier, larger box stay out of
    // sight.
    Show(dest, layer, &inside);
    SetVisible(1);
    return 1;
}

int CBalloon::HideAndPush()
{
    Hide();
    return m_nesting++;
}

int CBalloon::HideAndPop()
{
    Hide();
    return --m_nesting;
}
