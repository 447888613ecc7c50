/*
 * Draws text by holding the surface's pixels locked from the first BeginDraw to the matching last
 * EndDraw. m_dc is set only while that lock is held, and IsDrawing, DrawText and SetTextColour go
 * by it. Ink and shadow are turned into pixel values once, so DrawText only has to find a glyph
 * and blit it through m_target.
 */
#include "engine/CSurfaceTextArea.h"

#include "engine/Cp949.h"

#include <cstdio>

CSurfaceTextArea::CSurfaceTextArea(CSurfaceBase* surface) : m_surface(surface) { ResetArea(); }

CSurfaceTextArea::~CSurfaceTextArea()
{
    // A drawing left open still gives the surface back.
    if (m_nesting > 0) {
        // Whatever the depth was, a count of 1 lets a single EndDraw reach zero and unlock.
        m_nesting = 1;
        EndDraw();
    }
}

void CSurfaceTextArea::ResetArea()
{
    RECT r{0, 0, m_surface ? m_surface->GetWidth() : 0, m_surface ? m_surface->GetHeight() : 0};
    SetRect(&r);
}

int CSurfaceTextArea::IsDrawing() { return m_dc != nullptr; }

int CSurfaceTextArea::BeginDraw()
{
    // The count rises even without a surface or after a failed lock, so each call still needs its
    // EndDraw. Whether drawing is possible is told by IsDrawing, not by the returned count.
    if (m_nesting++ == 0 && m_surface) {
        // g_font is made at start-up; a tool or test that draws first makes it here.
        if (!m_ownFont && !g_font.GetHandle()) {
            SIZE cell = g_font.GetCell();
            if (!g_font.Create(&cell)) {
                static bool told = false;
                if (!told)
                    std::fprintf(stderr, "text cannot be drawn: %s\n", plat::GetGlyphFontError().c_str());
                told = true;
            }
        }
        plat::PixelSurface* dc = m_surface->GetDC();
        plat::LockedPixels locked;
        if (dc && dc->Lock(nullptr, &locked)) {
            m_dc = dc;
            // The pitch is in bytes but the target counts 16-bit pixels: 1600 bytes make a row
            // step of 800.
            m_target = plat::PixelTarget16{reinterpret_cast<uint16_t*>(locked.bits), locked.pitch / 2, locked.width,
                                           locked.height};
            SelectColours();
        } else if (dc) {
            m_surface->ReleaseDC(dc);
        }
    }
    return m_nesting;
}

int CSurfaceTextArea::EndDraw()
{
    if (m_nesting == 0)
        return 0;
    // After a failed lock m_dc is null, and there is nothing to unlock or give back.
    if (--m_nesting == 0 && m_dc) {
        m_dc->Unlock();
        m_surface->ReleaseDC(m_dc);
        m_dc = nullptr;
    }
    return m_nesting;
}

COLORREF CSurfaceTextArea::ShadowColour(COLORREF text)
{
    return (text & 0xFFFFFF) == 0 ? MakeColourRef(0xD0, 0xD0, 0xD0) : MakeColourRef(0, 0, 0);
}

void CSurfaceTextArea::SelectColours()
{
    m_ink = uint16_t(m_surface->MakePixel(m_colour));
    m_shadow = uint16_t(m_surface->MakePixel(ShadowColour(m_colour)));
}

void CSurfaceTextArea::SetTextColour(COLORREF colour)
{
    m_colour = colour;
    if (m_dc)
        SelectColours();
}

void CSurfaceTextArea::GetCellSize(SIZE* out) { *out = CurrentFont().GetCell(); }

int CSurfaceTextArea::SetFontSize(const SIZE* cell)
{
    // A shared g_font without a handle still counts as success, since BeginDraw tries to make it
    // on first use; an own font without one gives 0.
    if (CurrentFont().GetCell() == *cell)
        return CurrentFont().GetHandle() || !m_ownFont ? 1 : 0;
    m_ownFont = true;
    return m_font.Create(cell);
}

void CSurfaceTextArea::DrawText(POINT at, const char* character)
{
    if (!m_dc)
        return;
    plat::GlyphFont* font = CurrentFont().GetHandle();
    if (!font)
        return;
    // A single byte passes through uint8_t so that 0xA4 becomes 0x00A4 and is not sign-extended to
    // 0xFFA4.
    uint16_t code = character[0] && character[1] ? Cp949Code(character) : uint16_t(uint8_t(character[0]));
    // The shadow first, then the character over it.
    plat::DrawGlyph16(m_target, at.x, at.y, font->Get(code), m_ink, true, m_shadow);
}
