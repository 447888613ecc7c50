#pragma once
// The game's fixed-pitch Hangul font at one cell size: a single-byte character
// takes one cell, a double-byte character two.
#include "platform/Types.h"
#include "platform/text/GlyphFont.h"

class CFont {
public:
    CFont() = default;
    explicit CFont(SIZE cell) : m_cell(cell) {}
    CFont(const CFont&) = delete;
    CFont& operator=(const CFont&) = delete;
    virtual ~CFont();

    // Drops the old font and opens the one of this cell; keeps the cell. 1 on
    // success; 0 when no font is installed (plat::GetGlyphFontError says why).
    int Create(const SIZE* cell);
    void Release();

    plat::GlyphFont* GetHandle() const { return m_handle; }
    SIZE GetCell() const { return m_cell; }

private:
    // The platform's font of this size; the glyphs themselves are shared by
    // every font of the same cell and outlive this object.
    plat::GlyphFont* m_handle = nullptr;
    SIZE m_cell{0, 0};
};

// The default font, cell 6 × 12 (a double-byte character 12 × 12). Start-up
// creates it; a text area that finds it not yet created creates it at its cell.
extern CFont g_font;
