#pragma once
// A text area that draws into a surface: every character with a one-pixel
// shadow down-right, light grey under black text and black under any other.
#include "engine/CFont.h"
#include "engine/CSurfaceBase.h"
#include "engine/CTextArea.h"
#include "platform/text/GlyphBlit.h"

class CSurfaceTextArea : public CTextArea {
public:
    // The whole surface, no break rules, no spacing, white text, g_font.
    explicit CSurfaceTextArea(CSurfaceBase* surface);
    ~CSurfaceTextArea() override;

    // 1 while the surface's pixels are held for drawing.
    int IsDrawing() override;
    // The first of nested calls takes the surface's pixels; each returns the
    // nesting count. The last EndDraw gives them back.
    int BeginDraw() override;
    int EndDraw() override;
    void DrawText(POINT at, const char* character) override;
    // The cell of its own font, else g_font's.
    void GetCellSize(SIZE* out) override;

    // The rectangle becomes (0, 0, width, height) of the surface, cursor home.
    void ResetArea();
    // Keeps the current font when it already has that cell, else makes its
    // own font of that cell; 1 when the font is there.
    int SetFontSize(const SIZE* cell);
    // The colour of the following text, at once while drawing.
    void SetTextColour(COLORREF colour);
    COLORREF GetTextColour() const { return m_colour; }

    // The shadow under text of that colour.
    static COLORREF ShadowColour(COLORREF text);

private:
    const CFont& CurrentFont() const { return m_ownFont ? m_font : g_font; }
    void SelectColours();

    plat::PixelSurface* m_dc = nullptr; // while drawing
    CSurfaceBase* m_surface;
    int m_nesting = 0;
    COLORREF m_colour = MakeColourRef(255, 255, 255);
    CFont m_font;       // its own font, only when a cell other than g_font's was asked
    bool m_ownFont = false;
    // While drawing: where the pixels are, and the ink and shadow in their format.
    plat::PixelTarget16 m_target{};
    uint16_t m_ink = 0;
    uint16_t m_shadow = 0;
};
