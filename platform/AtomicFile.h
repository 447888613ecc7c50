#pragma once
// Replacing a file so that a failure part-way never loses the old one.
#include <cstddef>
#include <string>

namespace plat {

// Writes `size` bytes to a temporary file beside `path` ("<path>.tmp<pid>"),
// flushes it to the disk and renames it over `path`. On any failure the
// temporary file is removed and `path` is left as it was. Stale temporary
// files of `path` are removed first.
bool WriteFileAtomically(const char* path, const void* data, size_t size);

// Removes the temporary files of `path` that a write killed between writing
// and renaming left behind: those of processes that no longer run (and of
// this one, which writes one file at a time).
void RemoveStaleTemporaries(const char* path);

} // namespace plat
