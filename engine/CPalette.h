#pragma once
// The colour list that an 8-bit indexed picture is drawn with, taken from an
// indexed-image entry (any such entry can serve as the palette of another).
#include "platform/Types.h"

#include <cstddef>
#include <cstdint>
#include <memory>

class CPalette {
public:
    static constexpr int kMaxColours = 256;

    CPalette() = default;
    virtual ~CPalette() = default;
    CPalette(const CPalette&) = delete;
    CPalette& operator=(const CPalette&) = delete;

    // Frees the old colours and keeps the colour count and list of the
    // indexed-image entry. 0 when the archive or entry is missing, or when
    // its colour list holds more than 256 colours or runs past the entry.
    int LoadEntry(const char* archive, int entry);
    // The same from an entry already in memory.
    int LoadFromEntry(const uint8_t* data, size_t size);
    int Release();

    int GetCount() const { return m_count; }
    // The colours as red, green, blue triples.
    const uint8_t* GetColours() const { return m_colours.get(); }

    // The colours as (blue, green, red, 0) or (red, green, blue, 0) into
    // `out` (count entries), or into a static table of 256 when `out` is null.
    RGBQUAD* ToRGBQuads(RGBQUAD* out) const;
    PALETTEENTRY* ToPaletteEntries(PALETTEENTRY* out) const;

private:
    // Each colour through `make` into `out`, or into a static table of its own kind.
    template <typename Entry, typename Make>
    Entry* WriteTable(Entry* out, Make make) const;

    int m_count = 0;
    std::unique_ptr<uint8_t[]> m_colours;
};
