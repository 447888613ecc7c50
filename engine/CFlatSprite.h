#pragma once
// Sprites drawn with blits into the back buffer.
#include "engine/CSprite.h"

class CFlatSprite : public CSprite {
public:
    int IsSolid() override { return 0; }
};

// A flat sprite that is a screen rectangle; how it draws and when it is
// shown is up to the classes built on it.
class CFlatSimpleSprite : public CFlatSprite {
public:
    void GetRect(RECT* out) override { *out = m_rect; }
    void Invalidate() override;

protected:
    RECT m_rect{0, 0, 0, 0};
};
