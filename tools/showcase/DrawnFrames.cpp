/*
 * Passes each call on to CViewFrames and then repeats it on an outline sprite of its own, one for
 * each frame number. Numbers outside the range reach the base class but never index the outlines.
 */
#include "tools/showcase/DrawnFrames.h"

namespace {

const COLORREF kKey = MakeColourRef(255, 0, 255);

bool IsFrame(int frame) { return frame >= 0 && frame < kViewFrameCount; }

} // namespace

void DrawnFrames::Show(int frame, const RECT& rect, COLORREF colour, CView* owner, uint32_t order)
{
    CViewFrames::Show(frame, rect, colour, owner, order);
    if (!IsFrame(frame))
        return;
    CSurfaceSprite& p = m_outlines[frame];
    int w = rect.right - rect.left, h = rect.bottom - rect.top;
    // Hidden before its surface is replaced, so an empty rectangle or a failed creation leaves no
    // old outline on the screen.
    p.Hide();
    if (w <= 0 || h <= 0 || !p.CSurface::Create(SIZE{w, h}))
        return;
    uint32_t key = p.MakePixel(kKey);
    p.FillRect(nullptr, key);
    p.SetColourKey(key);
    p.FrameRect(nullptr, p.MakePixel(colour), 1);
    p.Show(rect, order, nullptr);
}

void DrawnFrames::Hide(int frame)
{
    CViewFrames::Hide(frame);
    if (IsFrame(frame))
        m_outlines[frame].Hide();
}

void DrawnFrames::MoveTo(int frame, POINT corner)
{
    CViewFrames::MoveTo(frame, corner);
    if (IsFrame(frame))
        m_outlines[frame].MoveTo(corner);
}

void DrawnFrames::Release()
{
    for (CSurfaceSprite& p : m_outlines)
        p.Hide();
}
