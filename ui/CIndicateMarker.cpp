/*
 * Draws an outline as four thin filled bands, and lets the view manager's frame calls drive two
 * such markers. Show fixes the rectangle and the pixel value, which Draw then uses at each
 * repaint.
 */
#include "ui/CIndicateMarker.h"

#include "engine/CDisplayManager.h"
#include "engine/CRenderTarget.h"

namespace {

constexpr COLORREF kKindColours[] = {MakeColourRef(255, 0, 0), MakeColourRef(255, 255, 0), MakeColourRef(255, 128, 0)};

} // namespace

int CIndicateMarker::Draw(CRenderTarget& target)
{
    const RECT& r = GetDestRect();
    // Right and bottom are exclusive, hence the - 1: for a right edge of 20 the band covers column
    // 19.
    const RECT bands[] = {
        {r.left, r.top, r.right, r.top + 1},
        {r.right - 1, r.top, r.right, r.bottom},
        {r.left, r.bottom - 1, r.right, r.bottom},
        {r.left, r.top, r.left + 1, r.bottom},
    };
    int drawn = 0;
    for (const RECT& band : bands) {
        RECT clipped;
        // Only the part of a band that lies in the area being updated is painted; one painted band
        // is enough to return 1.
        if (target.GetClippedUpdateRect(band, &clipped))
            drawn |= target.FillRect(&clipped, m_pixel) ? 1 : 0;
    }
    return drawn;
}

void CIndicateMarker::Show(const RECT& rect, COLORREF colour, CView* owner, uint32_t layer)
{
    m_owner = owner;
    // The base's Hide is named because this class's own would clear the owner just set.
    CModelFlatSprite::Hide();
    m_pixel = g_displayManager.GetDisplayPixelFormat().ColourToPixel(colour);
    CModelFlatSprite::Show(rect, layer, nullptr);
}

void CIndicateMarker::ShowKind(const RECT& rect, int kind, CView* owner, uint32_t layer)
{
    if (kind < 0 || kind >= int(sizeof kKindColours / sizeof *kKindColours))
        kind = 0;
    Show(rect, kKindColours[kind], owner, layer);
}

void CIndicateMarker::Hide()
{
    CModelFlatSprite::Hide();
    m_owner = nullptr;
}

void CMarkerFrames::Show(int frame, const RECT& rect, COLORREF colour, CView* owner, uint32_t order)
{
    CViewFrames::Show(frame, rect, colour, owner, order);
    // The check guards m_markers against a frame number outside the array.
    if (frame >= 0 && frame < kViewFrameCount)
        m_markers[frame]->Show(rect, colour, owner, order);
}

void CMarkerFrames::Hide(int frame)
{
    CViewFrames::Hide(frame);
    if (frame >= 0 && frame < kViewFrameCount)
        m_markers[frame]->Hide();
}

void CMarkerFrames::MoveTo(int frame, POINT corner)
{
    CViewFrames::MoveTo(frame, corner);
    if (frame >= 0 && frame < kViewFrameCount)
        m_markers[frame]->MoveTo(corner);
}
