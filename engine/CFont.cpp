/*
 * Opens and drops the platform font; g_font has its cell but no handle until Create.
 */
#include "engine/CFont.h"

CFont g_font(SIZE{6, 12});

CFont::~CFont() { Release(); }

int CFont::Create(const SIZE* cell)
{
    Release();
    m_cell = *cell;
    m_handle = plat::OpenGlyphFont(m_cell);
    return m_handle ? 1 : 0;
}

void CFont::Release() { m_handle = nullptr; }
