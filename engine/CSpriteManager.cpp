/*
 * Keeps a layer's sprites sorted and walks them to update, gather dirty rectangles and draw.
 * Sorting happens only in Insert, and DrawAll runs forward, so higher orders cover lower ones.
 * Insert and RemoveSprite keep the list and the sprite's layer pointer in step, and removal also
 * adjusts the cursor it shares with UpdateAll.
 */
#include "engine/CSpriteManager.h"

#include "engine/CDisplayManager.h"
#include "engine/CRenderTarget.h"

CSpriteManager::~CSpriteManager()
{
    while (CSprite* s = GetFirstSprite())
        RemoveSprite(s);
}

void CSpriteManager::Insert(CSprite* sprite, uint32_t order)
{
    // The sprite must be in no list yet; AddToScreen and SetOrder take it out first.
    sprite->m_order = order;
    sprite->m_layer = this;
    CSprite* first = GetFirstSprite();
    if (!first || first->m_order > order) {
        AddHead(sprite);
        return;
    }
    CSprite* after = first;
    // With orders 1, 3, 3, 7 and a new 3 the walk stops at 7, so the sprite lands behind both 3s.
    for (CSprite* s = GetNextSprite(first); s && s->m_order <= order; s = GetNextSprite(s))
        after = s;
    InsertAfter(sprite, after);
}

void CSpriteManager::RemoveSprite(CSprite* sprite)
{
    if (sprite->m_layer != this)
        return;
    // Without this step UpdateAll would go on from a sprite that has left the list.
    if (m_updateNext == sprite)
        m_updateNext = GetPrevSprite(sprite);
    Remove(sprite);
    sprite->m_layer = nullptr;
}

void CSpriteManager::UpdateAll()
{
    CSprite* outer = m_updateNext;
    for (CSprite* s = GetLastSprite(); s; s = m_updateNext) {
        m_updateNext = GetPrevSprite(s);
        s->Update();
    }
    m_updateNext = outer;
}

namespace {

int InvalidateShown(CSprite* s, CRenderTarget& target)
{
    if (!CSpriteManager::IsSpriteShown(s))
        return 0;
    RECT r;
    s->GetRect(&r);
    return target.InvalidateOverlap(r);
}

} // namespace

int CSpriteManager::InvalidateShownForward(CRenderTarget& target)
{
    int any = 0;
    for (CSprite* s = GetFirstSprite(); s; s = GetNextSprite(s))
        any |= InvalidateShown(s, target);
    return any;
}

int CSpriteManager::InvalidateShownBackward(CRenderTarget& target)
{
    int any = 0;
    for (CSprite* s = GetLastSprite(); s; s = GetPrevSprite(s))
        any |= InvalidateShown(s, target);
    return any;
}

int CSpriteManager::DrawAll(CRenderTarget& target)
{
    int any = 0;
    for (CSprite* s = GetFirstSprite(); s; s = GetNextSprite(s))
        if (IsSpriteShown(s))
            any |= s->Draw(target) ? 1 : 0;
    return any;
}

void CSpriteManager::MoveAllToTopScreen()
{
    if (g_displayManager.GetTopScreen() == this)
        return; // already there
    // AddToScreen unlinks the sprite, so its neighbour is read first; without a top layer the
    // sprites end in none.
    for (CSprite* s = GetLastSprite(); s;) {
        CSprite* prev = GetPrevSprite(s);
        s->AddToScreen(s->m_order);
        s = prev;
    }
}
