/*
 * Records where each frame is and whose it is, ignoring frame numbers out of range.
 */
#include "ui/CViewFrames.h"

void CViewFrames::Show(int frame, const RECT& rect, COLORREF colour, CView* owner, uint32_t order)
{
    if (!Valid(frame))
        return;
    m_frames[frame] = Frame{1, rect, colour, owner, order};
}

void CViewFrames::Hide(int frame)
{
    if (!Valid(frame))
        return;
    m_frames[frame].shown = 0;
    m_frames[frame].owner = nullptr;
}

void CViewFrames::MoveTo(int frame, POINT corner)
{
    if (!Valid(frame))
        return;
    RECT& r = m_frames[frame].rect;
    r = RECT{corner.x, corner.y, corner.x + (r.right - r.left), corner.y + (r.bottom - r.top)};
}

void CViewFrames::Forget(const CView* view)
{
    // Hide is virtual, so a derived class that draws the frames learns of it too.
    for (int f = 0; f < kViewFrameCount; ++f)
        if (view && m_frames[f].owner == view)
            Hide(f);
}
