#pragma once
// CP949 <-> Unicode. The game keeps every text as CP949 bytes; Unicode is used
// only to find a character's glyph in a font, and to turn the program's own
// UTF-8 literals into CP949 once.
#include <cstdint>
#include <string>
#include <string_view>

namespace plat {

// The Unicode character of a double-byte code (lead × 256 + trail), 0 when
// the code is no character. The whole table is built on the first call, once.
char32_t Cp949ToUnicode(uint16_t code);
// How many double-byte codes the table maps (for diagnostics and tests).
int Cp949MappedCount();

// Whole-text conversions; a character with no counterpart becomes '?'.
std::string Utf8ToCp949(std::string_view utf8);
std::string Cp949ToUtf8(std::string_view cp949);

} // namespace plat
