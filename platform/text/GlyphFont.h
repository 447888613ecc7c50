#pragma once
// Character pictures for the game's fixed-pitch text: one font per cell size,
// every character rendered once into a 1-bit mask and kept.
#include "platform/Types.h"

#include <cstdint>
#include <memory>
#include <string>

namespace plat {

// One character's picture, placed in its cell: a single-byte character's cell
// is cell.cx wide, a double-byte character's 2 × cell.cx; both cell.cy high.
struct GlyphMask {
    int16_t left = 0; // of the mask, from the cell's top-left, in pixels
    int16_t top = 0;
    uint16_t width = 0;
    uint16_t height = 0;
    uint16_t words = 0;            // 64-bit words in one row
    const uint64_t* bits = nullptr; // rows top to bottom, bit 63 the leftmost pixel; null: blank
};

class GlyphFont {
public:
    virtual ~GlyphFont() = default;

    SIZE Cell() const { return m_cell; }
    // `code` is a single byte (below 256) or a double-byte CP949 character as
    // lead × 256 + trail. Each character is rendered on its first request and
    // kept; characters no font has come back blank.
    const GlyphMask& Get(uint16_t code)
    {
        Slot& s = code < 256 ? m_single[code] : RowOf(code >> 8)[code & 0xFF];
        if (!s.done) {
            s.done = true;
            Render(code, s.mask, s.rows, kSlotWords);
        }
        return s.mask;
    }
    // The font files behind this font, for messages.
    virtual std::string Describe() const = 0;

protected:
    // Renders a character into `out`; a mask of up to `spareWords` words may
    // be kept in `spare`, which lives beside the record.
    virtual void Render(uint16_t code, GlyphMask& out, uint64_t* spare, size_t spareWords) = 0;

    SIZE m_cell{};

private:
    // A record with room for the mask of a character of the small cells, so
    // that drawing finds both in one place.
    static constexpr size_t kSlotWords = 16;
    struct Slot {
        GlyphMask mask;
        bool done = false;
        uint64_t rows[kSlotWords] = {};
    };
    Slot* RowOf(unsigned lead)
    {
        if (!m_rows[lead])
            m_rows[lead] = std::make_unique<Slot[]>(256);
        return m_rows[lead].get();
    }

    Slot m_single[256];
    std::unique_ptr<Slot[]> m_rows[256];
};

// The font of one cell size, shared and kept until exit (text areas are
// short-lived and ask for their size again and again). Null when no usable
// font is installed for that size; GetGlyphFontError() then says why.
GlyphFont* OpenGlyphFont(SIZE cell);
const std::string& GetGlyphFontError();

// Puts a folder in front of the fixed font paths (tests; "" is the system).
void SetGlyphFontRoot(const std::string& root);

} // namespace plat
