/*
 * Links and unlinks nodes through the pointers stored in the nodes themselves, so adding and
 * removing allocate nothing and take constant time. A missing neighbour means that the list's own
 * first or last pointer has to change instead. A node can be in one list at a time and must be
 * removed before it is added elsewhere.
 */
#include "engine/CSimpleList.h"

int CSimpleList::AddHead(CSimpleLink* link)
{
    if (!link)
        return 0;
    link->m_prev = nullptr;
    link->m_next = m_first;
    if (m_first)
        m_first->m_prev = link;
    else
        m_last = link;
    m_first = link;
    return 1;
}

int CSimpleList::AddTail(CSimpleLink* link)
{
    if (!link)
        return 0;
    link->m_next = nullptr;
    link->m_prev = m_last;
    if (m_last)
        m_last->m_next = link;
    else
        m_first = link;
    m_last = link;
    return 1;
}

int CSimpleList::InsertAfter(CSimpleLink* link, CSimpleLink* position)
{
    if (!link || !position)
        return 0;
    link->m_prev = position;
    link->m_next = position->m_next;
    if (position->m_next)
        position->m_next->m_prev = link;
    else
        m_last = link;
    position->m_next = link;
    return 1;
}

int CSimpleList::Remove(CSimpleLink* link)
{
    if (!link)
        return 0;
    if (link->m_prev)
        link->m_prev->m_next = link->m_next;
    else if (m_first == link)
        m_first = link->m_next;
    if (link->m_next)
        link->m_next->m_prev = link->m_prev;
    else if (m_last == link)
        m_last = link->m_prev;
    // Cleared last, as the steps above read them. A loop that removes nodes has to fetch GetNext
    // beforehand.
    link->m_prev = link->m_next = nullptr;
    return 1;
}

int CSimpleList::Contains(const CSimpleLink* link) const
{
    for (const CSimpleLink* p = m_first; p; p = p->m_next)
        if (p == link)
            return 1;
    return 0;
}
