#pragma once
// The hover and focus frames drawn as 1-px outlines over everything, for
// the programs that show the views at work before the game's screen effects
// draw them.
#include "engine/CSurfaceSprite.h"
#include "ui/CViewFrames.h"

class DrawnFrames : public CViewFrames {
public:
    void Show(int frame, const RECT& rect, COLORREF colour, CView* owner, uint32_t order) override;
    void Hide(int frame) override;
    void MoveTo(int frame, POINT corner) override;
    // Every outline off the screen (before the display stops).
    void Release();

private:
    CSurfaceSprite m_outlines[kViewFrameCount];
};
