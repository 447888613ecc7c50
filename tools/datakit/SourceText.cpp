/*
 * Reads line-based source text and offers byte-buffer helpers for what is compiled from it.
 * CompileLines splits the source, passes each line through Tokenize and gives the tokens to the
 * caller's statement function, which can convert them with Number, Text and Named. Errors travel
 * as an SFail thrown by Fail and are caught in CompileLines, which adds the line number. The Put
 * and Set helpers write little-endian values.
 */
#include "tools/datakit/SourceText.h"

#include "tools/datakit/Cp949Text.h"

#include <cctype>
#include <cstdlib>

namespace datakit {

[[noreturn]] void Fail(const std::string& why)
{
    throw SFail(why);
}

std::vector<SToken> Tokenize(const std::string& line)
{
    std::vector<SToken> tokens;
    size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            // A # starts a comment unless a digit follows, so #12 is a word. Inside a bare word it
            // has no special meaning: a#b stays one token.
            ++i;
        } else if (c == '#' && !(i + 1 < line.size() && std::isdigit(uint8_t(line[i + 1])))) {
            break;
        } else if (c == '"') {
            // The quoted flag keeps an empty text "" as a token and lets Number and Text tell 12
            // from "12".
            SToken t;
            t.quoted = true;
            ++i;
            for (;; ++i) {
                if (i >= line.size())
                    Fail("a text without its closing quote");
                if (line[i] == '"')
                    break;
                if (line[i] == '\\') {
                    char n = i + 1 < line.size() ? line[i + 1] : '\0';
                    if (n == 'n')
                        t.text += '\n';
                    else if (n == '"' || n == '\\')
                        t.text += n;
                    else
                        Fail("an unknown escape in a text");
                    ++i;
                } else {
                    t.text += line[i];
                }
            }
            ++i;
            tokens.push_back(t);
        } else {
            SToken t;
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
                t.text += line[i++];
            tokens.push_back(t);
        }
    }
    return tokens;
}

long long Number(const SToken& t, long long lo, long long hi)
{
    if (t.quoted || t.text.empty())
        Fail("a number was expected, not \"" + t.text + "\"");
    // The star stands for 255 and is refused where the range cannot reach that value.
    if (t.text == "*") {
        if (hi < 255)
            Fail("'*' does not belong here");
        return 255;
    }
    char* end = nullptr;
    // Base 0 accepts 0x10 as 16, but also reads a leading zero as octal, so 010 is 8. Leftover
    // characters, as in 12x, are an error.
    long long v = std::strtoll(t.text.c_str(), &end, 0);
    if (*end)
        Fail("\"" + t.text + "\" is not a number");
    if (v < lo || v > hi)
        Fail(t.text + " is outside " + std::to_string(lo) + "-" + std::to_string(hi));
    return v;
}

std::string Text(const SToken& t)
{
    if (!t.quoted)
        Fail("a quoted text was expected");
    std::string cp949;
    if (!ToCp949(t.text, cp949))
        Fail("a text with a character CP949 lacks");
    return cp949;
}

// The result is the word's place in the list, so the order of names decides the values. Fail does
// not return, hence no value after the loop.
int Named(const std::string& word, std::initializer_list<const char*> names, const char* what)
{
    int i = 0;
    for (const char* n : names) {
        if (word == n)
            return i;
        ++i;
    }
    Fail(std::string("unknown ") + what + " \"" + word + "\"");
}

void PutU16(Bytes& b, uint32_t v)
{
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}

void PutU32(Bytes& b, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.push_back(uint8_t(v >> (8 * i)));
}

// Overwrites bytes already in the buffer, for values known only later. Both bytes must exist, as
// the index is not checked.
void SetU16(Bytes& b, size_t at, uint32_t v)
{
    b[at] = uint8_t(v);
    b[at + 1] = uint8_t(v >> 8);
}

void SetU32(Bytes& b, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = uint8_t(v >> (8 * i));
}

// Five bytes padded to a multiple of 4 become 8; a size that already fits is left alone. The
// multiple must not be zero.
void PadTo(Bytes& b, size_t multiple)
{
    while (b.size() % multiple)
        b.push_back(0);
}

bool CompileLines(const std::string& source, const std::function<void(const std::vector<SToken>&, int)>& statement,
                  const std::function<void()>& finish, std::string* error)
{
    int lineNumber = 0;
    size_t pos = 0;
    try {
        // The end position counts as a line too, so a last line without a newline is read. Past
        // it, pos is set to size + 1 to stop the loop.
        while (pos <= source.size()) {
            size_t nl = source.find('\n', pos);
            std::string line = source.substr(pos, nl == std::string::npos ? std::string::npos : nl - pos);
            pos = nl == std::string::npos ? source.size() + 1 : nl + 1;
            // Counted before tokenizing, so errors from Tokenize carry the right number, and blank
            // or comment lines count as well.
            ++lineNumber;
            std::vector<SToken> tokens = Tokenize(line);
            if (!tokens.empty())
                statement(tokens, lineNumber);
        }
        // Zero marks errors from finish as belonging to no single line, so their message gets no
        // line prefix.
        lineNumber = 0;
        finish();
    } catch (const SFail& e) {
        if (error)
            *error = lineNumber ? "line " + std::to_string(lineNumber) + ": " + e.what() : e.what();
        return false;
    }
    return true;
}

} // namespace datakit
