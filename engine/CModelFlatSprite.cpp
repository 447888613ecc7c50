/*
 * Blits a source rectangle of a surface into a destination rectangle of the screen, limited to the
 * part that the render target says must be redrawn. Moving the sprite or changing its source draws
 * nothing by itself: it marks areas dirty with the global display manager, and the pixels follow
 * when Draw is called. m_dest is both where the sprite is drawn and what Invalidate marks.
 */
#include "engine/CModelFlatSprite.h"

#include "engine/CDisplayManager.h"
#include "engine/CRenderTarget.h"
#include "engine/CSurface.h"
#include "engine/Rect.h"

int CModelFlatSprite::Draw(CRenderTarget& target)
{
    RECT dest, clipped;
    GetRect(&dest);
    if (!target.GetClippedUpdateRect(dest, &clipped))
        return 0;
    CSurface* surface = GetSurface();
    if (!surface || !surface->GetSurface())
        return 0;
    // The redrawn part of the destination, in the source's co-ordinates. A
    // mirrored source maps onto a mirrored part: only a zero extent is empty.
    RECT source;
    MapRect(&dest, &clipped, &m_source, &source);
    if (source.left == source.right || source.top == source.bottom)
        return 0;
    uint32_t flags = kBltWait | (surface->HasColourKey() ? uint32_t(kBltKeySource) : 0u);
    return target.BltFrom(&clipped, surface, &source, flags);
}

void CModelFlatSprite::Invalidate() { g_displayManager.AddRect(m_dest); }

void CModelFlatSprite::MoveTo(POINT corner)
{
    if (m_dest.left == corner.x && m_dest.top == corner.y)
        return;
    SetRect(RECT{corner.x, corner.y, corner.x + (m_dest.right - m_dest.left), corner.y + (m_dest.bottom - m_dest.top)});
}

int CModelFlatSprite::Show(const RECT& dest, uint32_t order, const RECT* source)
{
    m_dest = dest;
    if (dest == RECT{0, 0, 0, 0})
        m_dest = RECT{0, 0, g_displayManager.GetScreenWidth(), g_displayManager.GetScreenHeight()};
    // Without a surface the former source rectangle stays, even when `source` is given.
    if (CSurface* surface = GetSurface())
        m_source = source ? *source : RECT{0, 0, surface->GetWidth(), surface->GetHeight()};
    int added = AddToScreen(order);
    m_shown = 1;
    Invalidate();
    return added;
}

int CModelFlatSprite::Hide()
{
    if (!m_shown)
        return 0;
    Invalidate();
    RemoveFromScreen();
    m_shown = 0;
    return 1;
}

void CModelFlatSprite::SetRect(const RECT& dest)
{
    if (dest == m_dest)
        return;
    // Invalidate reads m_dest, so the old area has to be marked before the assignment and the new
    // one after it.
    Invalidate();
    m_dest = dest;
    Invalidate();
}

void CModelFlatSprite::SetSourceRect(const RECT& source)
{
    if (source == m_source)
        return;
    m_source = source;
    Invalidate();
}

int CModelFlatSprite::SetFrame(int index, int count)
{
    CSurface* surface = GetSurface();
    if (count < 1 || !surface)
        return 0;
    // Whole rows only: height 100 with 3 frames gives h = 33, so frame 2 has top 66 and bottom 99.
    // The caller keeps `index` within 0 to count - 1.
    int h = surface->GetHeight() / count;
    SetSourceRect(RECT{m_source.left, index * h, m_source.right, (index + 1) * h});
    Invalidate();
    return 1;
}
