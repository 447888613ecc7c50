#include "engine/CUpdateRectList.h"

#include "engine/Rect.h"

#include <cstddef>

namespace {

bool RectContains(const RECT& outer, const RECT& inner)
{
    return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
           outer.bottom >= inner.bottom;
}

// Spare links kept at most; a frame rarely lists more rectangles.
constexpr size_t kMaxSpare = 256;

} // namespace

CUpdateRectList::~CUpdateRectList()
{
    Clear();
    for (CRectLink* link : m_spare)
        delete link;
}

CRectLink* CUpdateRectList::NewLink(const RECT& r)
{
    if (m_spare.empty())
        return new CRectLink(r);
    CRectLink* link = m_spare.back();
    m_spare.pop_back();
    link->rect = r;
    return link;
}

void CUpdateRectList::DeleteLink(CRectLink* link)
{
    if (m_spare.size() < kMaxSpare)
        m_spare.push_back(link);
    else
        delete link;
}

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
            DeleteLink(link);
        }
        link = next;
    }
    // The bounds may stay larger than the list after a removal: they only
    // ever serve to tell quickly what lies outside every rectangle.
    if (IsEmpty())
        m_bounds = c;
    else
        UnionRects(&m_bounds, &m_bounds, &c);
    AddHead(NewLink(c));
    return 1;
}

void CUpdateRectList::Clear()
{
    while (CRectLink* link = GetFirstRect()) {
        Remove(link);
        DeleteLink(link);
    }
    m_bounds = RECT{0, 0, 0, 0};
    m_allDirty = 0;
}

void CUpdateRectList::SetScreen(const RECT& screen)
{
    m_screen = screen;
    Clear();
}
