#pragma once
// A risky step tried first in a short-lived copy of the process: loading a
// shared library runs the system loader and the library's own code over
// bytes from outside, and a damaged file can end the process there (a
// crash, or the loader's own exit after a failed consistency check) before
// the program can say anything. In the copy it ends only the copy.
//
// The copy is made by fork, so the step must not need the other threads of
// the process (the program tries its libraries before it starts any, and a
// step that waits too long is ended).
#include <functional>
#include <string>

namespace plat {

enum class TrialResult {
    kSucceeded, // the step returned true
    kFailed,    // the step returned false: `error` holds what it said
    kCrashed,   // the copy ended otherwise: `error` says how, and what it wrote on stderr
};

// Runs `step` in a copy of the process and waits at most `timeoutMs` for it.
TrialResult TryInChildProcess(const std::function<bool(std::string* error)>& step, int timeoutMs, std::string* error);

} // namespace plat
