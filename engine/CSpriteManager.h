#pragma once
// The sprites of one layer, sorted by ascending draw order from the first
// to the last (among equal orders the one added last stands last). The
// destructor takes every sprite out and deletes none.
#include "engine/CSimpleList.h"
#include "engine/CSprite.h"

#include <cstdint>

class CRenderTarget;

class CSpriteManager : public CSimpleList {
public:
    CSpriteManager() = default;
    ~CSpriteManager() override;

    // Stores the order in the sprite and puts it after the last sprite whose
    // order is not greater.
    void Insert(CSprite* sprite, uint32_t order);
    void RemoveSprite(CSprite* sprite);

    // Update on every sprite, from the last to the first. A sprite may take
    // itself or others out of the layer while this runs.
    void UpdateAll();
    // Every shown sprite's rectangle to InvalidateOverlap, from the first to
    // the last or back; 1 when any added a dirty rectangle.
    int InvalidateShownForward(CRenderTarget& target);
    int InvalidateShownBackward(CRenderTarget& target);
    // Draw on every shown sprite from the first to the last; 1 when any drew.
    int DrawAll(CRenderTarget& target);
    // From the last to the first, each sprite into the display's top layer
    // with its own order (a popped layer hands its sprites down).
    void MoveAllToTopScreen();

    CSprite* GetFirstSprite() const { return static_cast<CSprite*>(GetFirst()); }
    CSprite* GetLastSprite() const { return static_cast<CSprite*>(GetLast()); }
    static CSprite* GetNextSprite(const CSprite* s) { return static_cast<CSprite*>(s->GetNext()); }
    static CSprite* GetPrevSprite(const CSprite* s) { return static_cast<CSprite*>(s->GetPrev()); }
    static int IsSpriteShown(CSprite* s) { return s->IsVisible() && s->IsShown(); }

private:
    // The next sprite of a running UpdateAll, kept right when sprites leave.
    CSprite* m_updateNext = nullptr;
};
