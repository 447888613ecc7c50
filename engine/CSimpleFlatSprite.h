#pragma once
// A flat sprite that shows a surface it points to (not owned).
#include "engine/CModelFlatSprite.h"

class CSimpleFlatSprite : public virtual CModelFlatSprite {
public:
    CSurface* GetSurface() override { return m_surface; }
    void SetSurface(CSurface* surface) { m_surface = surface; }

private:
    CSurface* m_surface = nullptr;
};
