/*
 * Holds a borrowed pointer to a built-in cursor picture and draws it pixel by pixel, looking up
 * each character's colour through the picture's legend.
 */
#include "engine/CCursor.h"

#include <cstring>

int CCursor::LoadResource(int id)
{
    m_cursor = FindCursorResource(id);
    return m_cursor ? 1 : 0;
}

int CCursor::Release()
{
    int had = m_cursor ? 1 : 0;
    m_cursor = nullptr;
    return had;
}

int CCursor::DrawToSurface(plat::PixelSurface* surface) const
{
    if (!m_cursor || !surface)
        return 0;
    surface->Restore();
    for (int y = 0; y < m_cursor->height; ++y)
        for (int x = 0; x < m_cursor->width; ++x) {
            const char* at = std::strchr(m_cursor->legend, m_cursor->rows[y][x]);
            // A character outside the legend is transparent. The second test is needed because
            // strchr also finds the terminating zero.
            if (!at || !*at)
                continue;
            COLORREF c = m_cursor->colours[at - m_cursor->legend];
            surface->SetPixel(x, y, plat::RgbToPixel(surface->Format(), RedOf(c), GreenOf(c), BlueOf(c)));
        }
    return 1;
}
