#pragma once
// Replacing a file so that a failure part-way never loses the old one.
#include <cstddef>
#include <string>

namespace plat {

// Writes `size` bytes to a temporary file beside `path`, flushes it to the
// disk and renames it over `path`. On any failure the temporary file is
// removed and `path` is left as it was.
bool WriteFileAtomically(const char* path, const void* data, size_t size);

} // namespace plat
