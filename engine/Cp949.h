#pragma once
// CP949 text as the engine reads it, and the program's own Korean literals.
//
// Every text of the game is CP949 bytes. The program's few Korean literals are
// written in UTF-8 in the source and turned into CP949 by Cp949("..."), once:
//     area.Write(Cp949("결정"));
#include <cstdint>

// A byte that starts a double-byte character when a non-NUL byte follows:
// A1-C8 or CA-FD (81-A0, C9 and FE are single bytes to the text layout).
constexpr bool IsCp949LeadByte(unsigned char b) { return (b >= 0xA1 && b <= 0xC8) || (b >= 0xCA && b <= 0xFD); }

// The bytes of the character at `p`: 2 for a lead byte with a trail byte,
// 1 otherwise, 0 at the NUL. A lead byte right before the NUL is one byte, so
// nothing past the NUL is ever read.
inline int Cp949CharLength(const char* p)
{
    unsigned char b = static_cast<unsigned char>(p[0]);
    if (!b)
        return 0;
    return IsCp949LeadByte(b) && p[1] ? 2 : 1;
}

// The 16-bit code of a double-byte character (lead × 256 + trail).
inline uint16_t Cp949Code(const char* p)
{
    return uint16_t(static_cast<unsigned char>(p[0]) << 8 | static_cast<unsigned char>(p[1]));
}

// The CP949 form of a UTF-8 text, converted on the first call for that text and
// kept for the program's life (the pointer stays valid). Characters that CP949
// lacks become '?'. Null gives null.
const char* Cp949(const char* utf8);
