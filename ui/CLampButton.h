#pragma once
// A step or level button of the value pads: its picture (a lit lamp or coin)
// shows or not, and the button takes clicks either way, so that an unlit
// slot can be chosen.
#include "ui/CSurfaceSpriteButton.h"

class CLampButton : public CSurfaceSpritePushButton {
public:
    // Over the pad's own picture of the slot: the button itself shows
    // nothing until lit. `picture` is held, not owned.
    int Create(uint32_t layer, const RECT& rect, int key, CView* parent, CSurface* picture);
    void SetLit(int lit);
    int IsLit() const { return m_lit; }

    // Clickable while shown, lit or not.
    int HitTest(POINT point) const override;
    void OnShow() override;

private:
    int m_lit = 0;
};
