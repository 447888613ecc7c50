#pragma once
// Texts that the records compose for display (joined names, titles) live in
// a ring of buffers, so that a caller may hold several at once; a text stays
// valid until 32 more have been composed.
#include <cstddef>

constexpr size_t kWorldTextSize = 256;

// The next buffer of the ring (kWorldTextSize bytes).
char* NextWorldText();
// n in full-width digits ("１２"), CP949; a minus sign for negatives.
const char* FormatFullWidth(int n);
