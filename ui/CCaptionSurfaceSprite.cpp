/*
 * Keeps a transparent text strip near the bottom of the screen. Create makes the surface, Show
 * places it, and WriteText replaces the page; passing its result back in writes the next one.
 */
#include "ui/CCaptionSurfaceSprite.h"

#include "engine/CDisplayManager.h"
#include "engine/CSurfaceTextArea.h"

namespace {

constexpr SIZE kCell{12, 24};
constexpr SIZE kSpacing{0, 4};
constexpr int kSideRoom = 32;
constexpr int kHeight = 80;
constexpr int kBottomRoom = 32;

void ClearToKey(CSurfaceBase& s)
{
    uint32_t key = s.MakePixel(MakeColourRef(255, 0, 255));
    s.FillRect(nullptr, key);
    // The key is read back from the surface rather than taken from the value written, so it
    // matches what is stored.
    s.SetColourKey(uint32_t(s.ReadPixel(POINT{0, 0}, CSurfaceBase::kNoColour)));
}

} // namespace

int CCaptionSurfaceSprite::Create()
{
    SIZE size{g_displayManager.GetScreenWidth() - 2 * kSideRoom, kHeight};
    if (!CSurface::Create(size))
        return 0;
    ClearToKey(*this);
    return 1;
}

void CCaptionSurfaceSprite::Show()
{
    const int sw = g_displayManager.GetScreenWidth(), sh = g_displayManager.GetScreenHeight();
    // On a 640 × 480 screen this is (32, 368) - (608, 448).
    CModelFlatSprite::Show(RECT{kSideRoom, sh - kBottomRoom - kHeight, sw - kSideRoom, sh - kBottomRoom}, kOrder,
                           nullptr);
}

const char* CCaptionSurfaceSprite::WriteText(const char* text)
{
    if (!GetPixels())
        return text;
    ClearToKey(*this);
    Invalidate();
    CSurfaceTextArea area(this);
    area.SetFontSize(&kCell);
    area.SetSpacing(&kSpacing);
    area.SetBreakRules(1);
    return area.Write(text);
}
