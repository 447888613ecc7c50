/*
 * Builds the message catalogue in one pass from the embedded text source to the finished archive
 * entries. Each source line is unescaped, converted from UTF-8 to CP949 and checked for stray
 * macro letters and bad conversions, and its text is then stored at the index equal to its number.
 * The texts are next packed into blocks by the shared block table and handed to the sample context
 * for writing. The first fault ends the run, and its description travels back through the error
 * strings to the context.
 */
#include "tools/sample/MessageCatalogueGenerator.h"

#include "tools/datakit/Cp949Text.h"
#include "ui/MessageCatalogue.h"

#include <cerrno>
#include <cstring>
#include <iconv.h>

namespace sample {

namespace {

// Resolves escapes left to right, so an escaped backslash followed by n stays a backslash and an
// n. A backslash at the very end sees NUL as its successor and fails as an unknown escape. The
// reason is written without a null check, so why must point to a string.
bool Unescape(const std::string& raw, std::string& out, std::string* why)
{
    out.clear();
    for (size_t i = 0; i < raw.size(); ++i) {
        char c = raw[i];
        if (c != '\\') {
            out += c;
            continue;
        }
        char next = i + 1 < raw.size() ? raw[i + 1] : '\0';
        if (next == 'n')
            out += '\n';
        else if (next == '\\')
            out += '\\';
        else {
            *why = "an unknown escape (only \\n and \\\\ are known)";
            return false;
        }
        ++i;
    }
    return true;
}

bool IsNameLetter(char c) { return c == 'A' || c == 'I' || c == 'U' || c == 'O'; }

} // namespace

// Each accepted code is skipped whole, so its later letters are not judged again: FIC reads as FI
// and a plain C, not as F before IC. On failure why is written unchecked and must not be null.
bool CheckMessageText(const std::string& text, std::string* why)
{
    const size_t n = text.size();
    for (size_t i = 0; i < n; ++i) {
        uint8_t c = uint8_t(text[i]);
        if (c >= 0x81 && c <= 0xFE) {
            if (i + 1 >= n) {
                *why = "a double-byte character cut short";
                return false;
            }
            ++i; // the trail byte may look like a letter; it never starts a macro
            continue;
        }
        // Reading past the end gives NUL, which matches no code letter, so a code cut short by the
        // end of the text is refused.
        auto next = [&](size_t k) { return i + k < n ? text[i + k] : '\0'; };
        if (c == 'F') {
            if (!IsNameLetter(next(1))) {
                *why = "a lone 'F' (F starts the name codes FA, FI, FU, FO)";
                return false;
            }
            i += 1;
        } else if (c == 'P') {
            if (!IsNameLetter(next(1)) || next(2) < 'A' || next(2) > 'Q') {
                *why = "a lone 'P' (P starts the particle codes PA?, PI?, PU?, PO?, ? = A-Q)";
                return false;
            }
            i += 2;
        } else if (c == 'I') {
            if (next(1) != 'C') {
                *why = "a lone 'I' (I starts the pronoun code IC)";
                return false;
            }
            i += 1;
        } else if (c == '%') {
            size_t k = i + 1;
            if (k < n && text[k] == '%') {
                i = k;
                continue;
            }
            // Walks flags, width, precision, one size letter and the conversion letter in that
            // order: %-5.2ld passes, while %*d fails because '*' is not accepted as a width.
            while (k < n && std::strchr("-#0", text[k]))
                ++k;
            while (k < n && text[k] >= '0' && text[k] <= '9')
                ++k;
            if (k < n && text[k] == '.') {
                ++k;
                while (k < n && text[k] >= '0' && text[k] <= '9')
                    ++k;
            }
            if (k < n && (text[k] == 'h' || text[k] == 'l'))
                ++k;
            if (k >= n || !std::strchr("cCdisSuxX", text[k])) {
                *why = "a '%' that starts no conversion (write %% for the sign)";
                return false;
            }
            i = k;
        } else if (c < 0x20 && c != '\n') {
            *why = "a control character";
            return false;
        }
    }
    return true;
}

bool ParseMessageSource(const std::string& source, std::vector<std::string>& texts, std::string* error)
{
    texts.clear();
    size_t lineNumber = 0;
    size_t pos = 0;
    // Returns false so that callers can return its result directly; lineNumber is captured by
    // reference and names the line being read, with comments and empty lines counted.
    auto fail = [&](const std::string& what) {
        if (error)
            *error = "mesfile.txt line " + std::to_string(lineNumber) + ": " + what;
        return false;
    };
    while (pos < source.size()) {
        size_t eol = source.find('\n', pos);
        if (eol == std::string::npos)
            eol = source.size();
        std::string line = source.substr(pos, eol - pos);
        pos = eol + 1;
        ++lineNumber;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        // The first non-digit must be the tab at index 4, so stoi below always gets exactly four
        // digits. A line that ends at the tab is a valid empty text.
        if (line.size() < 5 || line[4] != '\t' || line.find_first_not_of("0123456789") != 4)
            return fail("not \"NNNN<TAB>text\"");
        int number = std::stoi(line.substr(0, 4));
        std::string name = "message " + std::to_string(number);
        // Comparing with the count so far catches gaps, duplicates and swapped lines at once:
        // after messages 0-2, only 0003 is accepted.
        if (number != int(texts.size()))
            return fail(name + " where message " + std::to_string(texts.size()) + " belongs");
        if (number >= kMessageCount)
            return fail(name + " is past the last message " + std::to_string(kMessageCount - 1));
        std::string why, utf8, cp949;
        if (!Unescape(line.substr(5), utf8, &why))
            return fail(name + ": " + why);
        if (!datakit::ToCp949(utf8, cp949))
            return fail(name + ": a character that has no CP949 form");
        // The check needs the CP949 bytes, since it steps over double-byte characters, and the
        // unescaped text, since a line break is the one control character it allows.
        if (!CheckMessageText(cp949, &why))
            return fail(name + ": " + why);
        // The message functions format at most 1024 characters.
        if (cp949.size() > 1023)
            return fail(name + ": longer than 1023 bytes");
        texts.push_back(std::move(cp949));
    }
    if (int(texts.size()) != kMessageCount)
        return fail("the messages end at " + std::to_string(texts.size()) + ", not " + std::to_string(kMessageCount));
    return true;
}

bool BuildMessageBlocks(const std::vector<std::string>& texts, std::vector<datakit::Bytes>& blocks,
                        std::string* error)
{
    // The blocks are reset before the count is tested, so a wrong count leaves them all empty.
    blocks.assign(kMessageBlockCount, {});
    if (int(texts.size()) != kMessageCount) {
        if (error)
            *error = "the catalogue needs " + std::to_string(kMessageCount) + " texts";
        return false;
    }
    for (int b = 0; b < kMessageBlockCount; ++b) {
        datakit::Bytes& block = blocks[size_t(b)];
        for (int m = g_messageBlockTable[b]; m < GetMessageBlockEnd(b); ++m) {
            const std::string& text = texts[size_t(m)];
            block.insert(block.end(), text.begin(), text.end());
            // The block length is a multiple of 4 before each text, so rounding the whole block
            // also aligns the next text. From an empty block, 5 bytes grow to 8 with three NULs, 8
            // bytes grow to 12 with four, and an empty text still takes 4.
            block.resize((block.size() + 1 + 3) & ~size_t(3), 0);
        }
        if (block.size() > kMessageBlockMaxSize) {
            if (error)
                *error = "block " + std::to_string(b) + " (messages " + std::to_string(g_messageBlockTable[b]) + "-" +
                         std::to_string(GetMessageBlockEnd(b) - 1) + ") is " + std::to_string(block.size()) +
                         " bytes, over " + std::to_string(kMessageBlockMaxSize) + ": shorten its texts";
            return false;
        }
    }
    return true;
}

bool WriteMessageCatalogue(SampleContext& ctx)
{
    std::vector<std::string> texts;
    std::vector<datakit::Bytes> blocks;
    std::string error;
    // Packing runs only after a successful parse, so error holds the message of whichever step
    // failed.
    if (!ParseMessageSource(std::string(kMesfileSource, kMesfileSourceSize), texts, &error) ||
        !BuildMessageBlocks(texts, blocks, &error)) {
        ctx.Fail("mesfile.tv4: " + error);
        return false;
    }
    return ctx.WriteLw2("mesfile.tv4", blocks);
}

} // namespace sample
