#pragma once
// The macro codes of message texts. A single-byte F, I or P always starts
// one (a double-byte character never does):
//   FA FI FU FO   the protagonist's family, first and full name; the
//                 player's force name
//   PA? PI? PU? PO? the particle of kind ? ('A' = 0 ... 'Q' = 16; a later
//                 letter gives "ERR") fitted to that name (ui/Particle.h)
//   IC            the speaker's "I": 저 for a woman, else 나
//   I?            나 for any other letter
// F or P followed by any other byte is dropped, and that byte is read as
// usual. The names come from GetMessagePersons().
#include <cstddef>

class CPerson;

// Writes the expanded copy of `in` into `out` (`size` bytes, NUL included)
// and returns the bytes written before the NUL. Reading stops at the NUL of
// `in`, also in the middle of a code or of a double-byte character; writing
// stops where `out` is full, never through a double-byte character, however
// long the names are. A null `in` gives an empty text.
size_t ExpandMessageMacros(char* out, size_t size, const char* in, const CPerson* speaker);
