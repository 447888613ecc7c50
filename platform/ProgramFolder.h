#pragma once
// Where the program's own files live, and the rule that turns a plain name
// into a path inside that folder.
#include <cstddef>
#include <string>

namespace plat {

// The folder of the running executable, with a trailing '/'.
const std::string& GetProgramFolder();
// Points the program folder elsewhere (tests and tools that write data sets).
void SetProgramFolder(const std::string& folder);

// Resolves `name` (a plain name, possibly with sub-folders, '/' or '\\' as
// separators) inside the program folder into `out`. Each part of the name is
// matched case-insensitively when no exact match exists, since the data names
// come in mixed spellings. Refuses an empty or absolute name, a ".." part, and
// a result that does not fit `outSize` bytes with its NUL.
bool ResolveProgramPath(const char* name, char* out, size_t outSize);
// The same rule inside another folder ("./" for the current one).
bool ResolvePathIn(const std::string& folder, const char* name, char* out, size_t outSize);

} // namespace plat
