/*
 * Joins a view in the view tree to a flat sprite in a display layer and keeps the two in step. The
 * view's show, hide, move and detach steps are passed on to the sprite, while Draw puts an
 * optional backdrop beneath the sprite's picture.
 */
#include "ui/CModelFlatSpriteView.h"

#include "engine/CRenderTarget.h"
#include "engine/CSurface.h"
#include "engine/Rect.h"

CModelFlatSpriteView::~CModelFlatSpriteView()
{
    CView::Detach();
    CModelFlatSprite::Hide();
}

int CModelFlatSpriteView::Create(uint32_t layer, const RECT& rect, int key, CView* parent)
{
    if (!CRectView::Create(rect, key, parent))
        return 0;
    // The sprite takes its place in the layer at once but stays invisible until OnShow.
    CModelFlatSprite::Show(GetScreenRect(), layer, nullptr);
    SetVisible(0);
    return 1;
}

void CModelFlatSpriteView::OnShow() { SetVisible(1); }

void CModelFlatSpriteView::OnHide() { SetVisible(0); }

int CModelFlatSpriteView::HitTest(POINT point) const
{
    if (!GetLayer() || !IsVisible())
        return 0;
    return CRectView::HitTest(point);
}

void CModelFlatSpriteView::UpdatePosition()
{
    CModelFlatSprite::MoveTo(GetScreenOrigin());
    CRectView::UpdatePosition();
}

int CModelFlatSpriteView::Detach()
{
    int had = CView::Detach();
    CModelFlatSprite::Hide();
    return had;
}

int CModelFlatSpriteView::Draw(CRenderTarget& target)
{
    if (m_backdrop && m_backdrop->GetSurface()) {
        RECT dest, clipped;
        CModelFlatSprite::GetRect(&dest);
        // The sprite's own picture covers the same rectangle, so it is skipped too when nothing
        // there needs updating.
        if (!target.GetClippedUpdateRect(dest, &clipped))
            return 0;
        RECT whole{0, 0, m_backdrop->GetWidth(), m_backdrop->GetHeight()}, source;
        // Finds the backdrop part behind the clipped area: with a backdrop 100 wide stretched over
        // 200, columns 50 to 100 come from 25 to 50. A source rounded down to nothing is not
        // drawn.
        MapRect(&dest, &clipped, &whole, &source);
        if (source.left != source.right && source.top != source.bottom)
            target.BltFrom(&clipped, m_backdrop, &source,
                           kBltWait | (m_backdrop->HasColourKey() ? uint32_t(kBltKeySource) : 0u));
    }
    return CModelFlatSprite::Draw(target);
}

int CSimpleFlatSpriteView::Create(CSurface* picture, uint32_t layer, const RECT& rect, int key, CView* parent)
{
    SetSurface(picture);
    return CModelFlatSpriteView::Create(layer, rect, key, parent);
}
