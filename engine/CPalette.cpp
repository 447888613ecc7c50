#include "engine/CPalette.h"

#include "engine/PictureEntry.h"

#include <cstring>
#include <vector>

int CPalette::LoadEntry(const char* archive, int entry)
{
    Release();
    std::vector<uint8_t> data;
    return ReadArchiveEntryWhole(archive, entry, data) ? LoadFromEntry(data.data(), data.size()) : 0;
}

int CPalette::LoadFromEntry(const uint8_t* data, size_t size)
{
    Release();
    IndexedEntryHeader h;
    if (!ReadIndexedEntryHeader(data, size, false, &h))
        return 0;
    m_count = h.colourCount;
    m_colours.reset(new uint8_t[3 * size_t(m_count) + 1]);
    std::memcpy(m_colours.get(), data + IndexedEntryHeader::kColoursAt, 3 * size_t(m_count));
    return 1;
}

int CPalette::Release()
{
    m_colours.reset();
    m_count = 0;
    return 1;
}

RGBQUAD* CPalette::ToRGBQuads(RGBQUAD* out) const
{
    static RGBQUAD s_table[kMaxColours];
    RGBQUAD* table = out ? out : s_table;
    for (int i = 0; i < m_count && i < kMaxColours; ++i) {
        const uint8_t* c = m_colours.get() + 3 * i;
        table[i] = RGBQUAD{c[2], c[1], c[0], 0};
    }
    return table;
}

PALETTEENTRY* CPalette::ToPaletteEntries(PALETTEENTRY* out) const
{
    static PALETTEENTRY s_table[kMaxColours];
    PALETTEENTRY* table = out ? out : s_table;
    for (int i = 0; i < m_count && i < kMaxColours; ++i) {
        const uint8_t* c = m_colours.get() + 3 * i;
        table[i] = PALETTEENTRY{c[0], c[1], c[2], 0};
    }
    return table;
}
