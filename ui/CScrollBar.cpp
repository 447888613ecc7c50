#include "ui/CScrollBar.h"

#include <algorithm>

int CScrollBar::SetRange(int total, int page, int position)
{
    m_total = total;
    m_page = page;
    m_scrollable = total > 0 && page < total ? 1 : 0;
    // -1 until the first SetPosition, so that it counts as a change.
    m_position = -1;
    SetPosition(position);
    return m_scrollable;
}

int CScrollBar::SetPosition(int position)
{
    int p = m_scrollable && position > 0 ? std::min(position, m_total - m_page) : 0;
    if (p == m_position)
        return 0;
    m_position = p;
    OnPositionChanged();
    return 1;
}
