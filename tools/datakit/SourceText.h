#pragma once
// What the data tools' compilers of readable text share: the statements cut
// into words and quoted texts, numbers and names read from them with a
// clear complaint, little-endian fields written, and the line-by-line run
// that reports where a source went wrong.
#include "tools/datakit/Lw2Writer.h"

#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

namespace datakit {

// A statement's complaint; the run adds the line.
struct SFail : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void Fail(const std::string& why);

struct SToken {
    std::string text;
    bool quoted = false;
};

// Words and quoted texts (with \" \\ and \n); '#' starts a comment outside a
// text, but for "#N" (a number).
std::vector<SToken> Tokenize(const std::string& line);
// A decimal or 0x-hex number in [lo, hi]; '*' is 255 where 255 is allowed.
long long Number(const SToken& t, long long lo, long long hi);
// A quoted text in CP949.
std::string Text(const SToken& t);
// The index of `word` among `names`.
int Named(const std::string& word, std::initializer_list<const char*> names, const char* what);

void PutU16(Bytes& b, uint32_t v);
void PutU32(Bytes& b, uint32_t v);
void SetU16(Bytes& b, size_t at, uint32_t v);
void SetU32(Bytes& b, size_t at, uint32_t v);
void PadTo(Bytes& b, size_t multiple);

// Every non-empty line's tokens to `statement` (with its number), then
// `finish`; false with "line N: why" (or why alone for the finish) when
// either fails.
bool CompileLines(const std::string& source, const std::function<void(const std::vector<SToken>&, int)>& statement,
                  const std::function<void()>& finish, std::string* error);

} // namespace datakit
