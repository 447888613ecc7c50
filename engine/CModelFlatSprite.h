#pragma once
// A source rectangle of a surface shown in a destination rectangle of the
// screen: stretched when the two differ in size, mirrored by a mirrored
// source rectangle, with the surface's colour key.
#include "engine/CFlatSprite.h"

class CSurface;

class CModelFlatSprite : public CFlatSprite {
public:
    int IsShown() override { return m_shown; }
    void GetRect(RECT* out) override { *out = m_dest; }
    int Draw(CRenderTarget& target) override;
    void Invalidate() override;
    // The surface to draw from; null draws nothing.
    virtual CSurface* GetSurface() = 0;
    virtual void MoveTo(POINT corner);

    // Into the top layer at `dest` (all zeros: the whole screen) with that
    // order, showing `source` of the surface (null: all of it). Returns what
    // AddToScreen returned.
    int Show(const RECT& dest, uint32_t order, const RECT* source);
    // Out of its layer, its area dirty; 0 when it was not shown.
    int Hide();
    // Old and new areas both become dirty.
    void SetRect(const RECT& dest);
    void SetSourceRect(const RECT& source);
    // The surface as a column of `count` equal frames: shows frame `index`.
    int SetFrame(int index, int count);

    const RECT& GetDestRect() const { return m_dest; }
    const RECT& GetSourceRect() const { return m_source; }

private:
    RECT m_dest{0, 0, 0, 0};
    RECT m_source{0, 0, 0, 0};
    int m_shown = 0;
};
