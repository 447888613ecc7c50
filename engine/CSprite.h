#pragma once
// Everything shown on the screen is a sprite in a sprite layer. A sprite
// knows its rectangle, draws itself through the render target the display
// hands it, and reports every change of what it shows as dirty rectangles.
#include "engine/CSimpleList.h"
#include "platform/Types.h"

#include <cstdint>

class CRenderTarget;
class CSpriteManager;

class CSprite : public CSimpleLink {
public:
    CSprite() = default;
    // Takes the sprite out of its layer.
    ~CSprite() override;

    virtual int IsShown() { return 1; }
    virtual void GetRect(RECT* out) = 0;
    // 1 when something was drawn.
    virtual int Draw(CRenderTarget& target) = 0;
    // Once a frame on every sprite of the top layer, visible or not, before
    // the dirty passes: animations advance here.
    virtual void Update() {}
    // 0 for sprites drawn with blits, 1 for those drawn by the 3D device.
    virtual int IsSolid() = 0;
    // Reports the sprite's area as dirty.
    virtual void Invalidate() = 0;

    // Into the display's top layer with that order (out of any other layer
    // first); 0 when the display has no layer.
    int AddToScreen(uint32_t order);
    // Out of its layer, nothing invalidated; 0 when it was in none.
    int RemoveFromScreen();
    // A new place in its layer; outside a layer the order is not kept.
    void SetOrder(uint32_t order);
    // A sprite that is not visible is neither drawn nor counted when dirty
    // areas are gathered.
    void SetVisible(int visible);

    uint32_t GetOrder() const { return m_order; }
    int IsVisible() const { return m_visible; }
    CSpriteManager* GetLayer() const { return m_layer; }

private:
    friend class CSpriteManager;
    uint32_t m_order = 0; // lower orders are drawn first, compared unsigned
    int m_visible = 1;
    CSpriteManager* m_layer = nullptr;
};
