/*
 * Draws the pointer over a composed frame and can take it off again. Draw first saves the back
 * buffer under the pointer, then blits the colour-keyed picture and records both rectangles; Erase
 * copies the saved part back and clears m_drawn. Each Draw overwrites the save-under, so an Erase
 * has to come before the next Draw on the same back buffer.
 */
#include "engine/CTv4Mouse.h"

#include "engine/CCursor.h"
#include "engine/CDisplayManager.h"
#include "engine/ProgramResources.h"
#include "engine/Rect.h"

CTv4Mouse::~CTv4Mouse() { CTv4Mouse::Release(); }

int CTv4Mouse::Create()
{
    int made = CSurface::Create(SIZE{kSize, kSize});
    if (made)
        DrawImage();
    // Made even when the pointer's own surface failed; the result reports only that surface.
    m_saveUnder = std::make_unique<CSurface>();
    if (m_saveUnder->Create(SIZE{kSize, kSize}))
        m_saveUnder->FillRect(nullptr, m_saveUnder->MakePixel(0));
    return made;
}

int CTv4Mouse::DrawImage()
{
    if (!m_surface || m_surface->IsLost())
        return 0;
    FillRect(nullptr, MakePixel(MakeColourRef(255, 0, 255)));
    CCursor cursor;
    cursor.LoadResource(kResourcePointerCursor);
    DrawCursor(cursor);
    cursor.Release();
    // The key is read back from the surface, so it is in the surface's own pixel format. The
    // cursor must leave the corner (0, 0) uncovered, or its own colour there would become the key.
    SetColourKey(uint32_t(ReadPixel(POINT{0, 0}, kNoColour)));
    return 1;
}

int CTv4Mouse::Restore()
{
    CSurface::Restore();
    return DrawImage();
}

int CTv4Mouse::Release()
{
    int released = CSurface::Release();
    if (m_saveUnder)
        m_saveUnder->Release();
    m_saveUnder.reset();
    m_drawn = 0;
    return released;
}

void CTv4Mouse::SetPosition(POINT point)
{
    m_previous = m_current;
    m_current = point;
}

int CTv4Mouse::GetRects(POINT position, RECT* screen, RECT* source) const
{
    RECT at{position.x, position.y, position.x + m_width, position.y + m_height};
    RECT display{0, 0, g_displayManager.GetScreenWidth(), g_displayManager.GetScreenHeight()};
    if (!IntersectRects(&at, &display, screen))
        return 0;
    RECT picture{0, 0, m_width, m_height};
    // At (-10, 5) on an 800 × 600 screen, the visible part is (0, 5, 22, 37) and the picture's
    // part is (10, 0, 32, 32).
    return MapRect(&at, screen, &picture, source);
}

void CTv4Mouse::Erase(plat::PixelSurface& backBuffer)
{
    // The background goes back exactly where it was saved, wherever the
    // pointer is now and however many frames were composed without a new
    // position.
    if (!m_drawn || !m_saveUnder || !m_saveUnder->GetSurface())
        return;
    plat::StretchRect(backBuffer, &m_drawnScreen, *m_saveUnder->GetSurface(), &m_drawnSource, false);
    m_drawn = 0;
}

void CTv4Mouse::Draw(plat::PixelSurface& backBuffer)
{
    // Cleared first, so that after an early return Erase does not put back an outdated background.
    m_drawn = 0;
    RECT screen, source;
    if (!m_shown || !m_surface || !m_saveUnder || !m_saveUnder->GetSurface() || !GetRects(m_current, &screen, &source))
        return;
    // If saving fails the pointer is not drawn, as Erase could not remove it.
    if (!plat::StretchRect(*m_saveUnder->GetSurface(), &source, backBuffer, &screen, false))
        return;
    plat::StretchRect(backBuffer, &screen, *m_surface, &source, true);
    m_drawn = 1;
    m_drawnScreen = screen;
    m_drawnSource = source;
}
