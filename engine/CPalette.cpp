/*
 * Reads the colour list of an indexed-image entry into an owned array of three-byte colours, and
 * converts it to the two table layouts on request. Loading releases the old list first, so a
 * failed load leaves the palette empty.
 */
#include "engine/CPalette.h"

#include "engine/PictureEntry.h"

#include <cstring>
#include <vector>

int CPalette::LoadEntry(const char* archive, int entry)
{
    Release();
    std::vector<uint8_t> data;
    std::string why;
    if (!ReadArchiveEntryWhole(archive, entry, data, &why))
        return TellUnreadablePicture(archive, entry, why), 0;
    IndexedEntryHeader h;
    // This first parse obtains the reason for the message; LoadFromEntry parses again without one.
    if (!ReadIndexedEntryHeader(data.data(), data.size(), false, &h, &why))
        return TellUnreadablePicture(archive, entry, "its colours: " + why), 0;
    return LoadFromEntry(data.data(), data.size());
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

template <typename Entry, typename Make>
Entry* CPalette::WriteTable(Entry* out, Make make) const
{
    // Each kind of conversion has one static table, shared by all palettes: the next call with a
    // null `out` overwrites it, and entries past m_count keep earlier contents.
    static Entry s_table[kMaxColours];
    Entry* table = out ? out : s_table;
    for (int i = 0; i < m_count && i < kMaxColours; ++i)
        table[i] = make(m_colours.get() + 3 * i);
    return table;
}

RGBQUAD* CPalette::ToRGBQuads(RGBQUAD* out) const
{
    return WriteTable(out, [](const uint8_t* c) { return RGBQUAD{c[2], c[1], c[0], 0}; });
}

PALETTEENTRY* CPalette::ToPaletteEntries(PALETTEENTRY* out) const
{
    return WriteTable(out, [](const uint8_t* c) { return PALETTEENTRY{c[0], c[1], c[2], 0}; });
}
