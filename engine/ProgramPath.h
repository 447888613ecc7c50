#pragma once

// Turns a plain name into the full path of that file in the program's folder.
// The result lives in a static buffer of 260 characters until the next call;
// null when the name is refused (absolute, "..") or the path does not fit.
const char* GetProgramFilePath(const char* name);

constexpr int kMaxPath = 260;
