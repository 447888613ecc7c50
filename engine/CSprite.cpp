/*
 * Moves a sprite in and out of a layer's sorted list; the layer writes the sprite's order and
 * layer pointer, and m_layer tells here whether there is a layer to leave.
 */
#include "engine/CSprite.h"

#include "engine/CDisplayManager.h"
#include "engine/CSpriteManager.h"

CSprite::~CSprite() { RemoveFromScreen(); }

int CSprite::AddToScreen(uint32_t order)
{
    RemoveFromScreen();
    CSpriteManager* top = g_displayManager.GetTopScreen();
    if (!top)
        return 0;
    top->Insert(this, order);
    return 1;
}

int CSprite::RemoveFromScreen()
{
    if (!m_layer)
        return 0;
    m_layer->RemoveSprite(this);
    return 1;
}

void CSprite::SetOrder(uint32_t order)
{
    if (m_layer) {
        if (m_order == order)
            return;
        // RemoveSprite nulls m_layer, so the layer is held locally for the insertion that sorts
        // the sprite anew.
        CSpriteManager* layer = m_layer;
        layer->RemoveSprite(this);
        layer->Insert(this, order);
    }
    Invalidate();
}

void CSprite::SetVisible(int visible)
{
    int on = visible ? 1 : 0;
    // The area it covered (or will cover) is redrawn.
    if (m_layer && on != m_visible)
        Invalidate();
    m_visible = on;
}
