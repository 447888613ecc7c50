#pragma once
// A 1-pixel outline around a rectangle of the screen, drawn straight into
// the back buffer: the hover and focus frames around buttons and rows.
#include "engine/CModelFlatSprite.h"
#include "ui/CViewFrames.h"

#include <cstdint>

class CView;

class CIndicateMarker : public CModelFlatSprite {
public:
    // It has no picture: it draws itself.
    CSurface* GetSurface() override { return nullptr; }
    int Draw(CRenderTarget& target) override;

    void Show(const RECT& rect, COLORREF colour, CView* owner, uint32_t layer);
    // Colour kind 0 red, 1 yellow, 2 orange.
    void ShowKind(const RECT& rect, int kind, CView* owner, uint32_t layer);
    void Hide();

    CView* GetOwner() const { return m_owner; }
    uint32_t GetPixel() const { return m_pixel; }

private:
    uint32_t m_pixel = 0;
    CView* m_owner = nullptr;
};

// The view manager's hover and focus frames drawn by two markers.
class CMarkerFrames : public CViewFrames {
public:
    CMarkerFrames(CIndicateMarker& hover, CIndicateMarker& focus) : m_markers{&hover, &focus} {}
    void Show(int frame, const RECT& rect, COLORREF colour, CView* owner, uint32_t order) override;
    void Hide(int frame) override;
    void MoveTo(int frame, POINT corner) override;

private:
    CIndicateMarker* m_markers[kViewFrameCount];
};
