#pragma once
// Plain geometry and time records shared by the platform layer and the engine.
#include <cstdint>

struct POINT {
    int32_t x;
    int32_t y;
};

struct SIZE {
    int32_t cx;
    int32_t cy;
};

// Right and bottom are exclusive; a rectangle is empty unless left < right and top < bottom.
struct RECT {
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
};

// A colour as the program names it: red in the low byte, then green, then blue.
using COLORREF = uint32_t;

constexpr COLORREF MakeColourRef(uint8_t r, uint8_t g, uint8_t b)
{
    return COLORREF(r) | COLORREF(g) << 8 | COLORREF(b) << 16;
}
constexpr uint8_t RedOf(COLORREF c) { return uint8_t(c); }
constexpr uint8_t GreenOf(COLORREF c) { return uint8_t(c >> 8); }
constexpr uint8_t BlueOf(COLORREF c) { return uint8_t(c >> 16); }

// One colour of a bitmap's colour table, in the byte order the table stores.
struct RGBQUAD {
    uint8_t blue;
    uint8_t green;
    uint8_t red;
    uint8_t reserved;
};

// One colour of a display palette.
struct PALETTEENTRY {
    uint8_t red;
    uint8_t green;
    uint8_t blue;
    uint8_t flags;
};

// 100-nanosecond intervals since 1601-01-01 (UTC), split in two 32-bit words.
struct FILETIME {
    uint32_t dwLowDateTime;
    uint32_t dwHighDateTime;
};

inline bool operator==(const POINT& a, const POINT& b) { return a.x == b.x && a.y == b.y; }
inline bool operator==(const SIZE& a, const SIZE& b) { return a.cx == b.cx && a.cy == b.cy; }
inline bool operator==(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
