#include "engine/CUpdateRectList.h"

#include "engine/Rect.h"

namespace {

bool RectContains(const RECT& outer, const RECT& inner)
{
    return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
           outer.bottom >= inner.bottom;
}

} // namespace

CUpdateRectList::~CUpdateRectList() { Clear(); }

int CUpdateRectList::AddRect(const RECT& rect)
{
    if (IsFullRedrawMode())
        return 0;
    // Callers hand in rectangles partly or wholly off the screen: only what
    // lies on it is listed, so nothing is ever drawn outside the back buffer.
    RECT c;
    if (!IntersectRects(&rect, &m_screen, &c))
        return 0;
    if (c == m_screen) {
        m_allDirty = 1;
        return 1;
    }
    for (CRectLink* link = GetFirstRect(); link;) {
        CRectLink* next = GetNextRect(link);
        if (RectContains(link->rect, c))
            return 0;
        if (RectContains(c, link->rect)) {
            Remove(link);
            delete link;
        }
        link = next;
    }
    AddHead(new CRectLink(c));
    return 1;
}

void CUpdateRectList::Clear()
{
    while (CRectLink* link = GetFirstRect()) {
        Remove(link);
        delete link;
    }
    m_allDirty = 0;
}

void CUpdateRectList::SetScreen(const RECT& screen)
{
    m_screen = screen;
    Clear();
}
