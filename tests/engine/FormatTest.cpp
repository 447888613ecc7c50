/*
 * Checks FormatText, a printf-like formatter that knows the type of each argument it is given. Fmt
 * runs it with a large buffer to compare whole results, and the later tests call it with tiny
 * buffers to see where it cuts. The return value is the number of bytes written without the
 * closing zero. CString::Format is held to the same rules, with the string's own buffer as the
 * limit.
 */
#include "engine/CString.h"
#include "engine/Cp949.h"
#include "engine/Format.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

template <class... A>
std::string Fmt(const char* format, const A&... args)
{
    char out[kFormatLimit];
    // The returned count must equal the length up to the first zero byte, so a zero written into
    // the middle of the text would fail here for whichever case caused it.
    int n = FormatText(out, sizeof out, format, args...);
    EXPECT_EQ(size_t(n), std::string(out).size()) << format;
    return out;
}

TEST(Format, WsprintfConversions)
{
    struct Case {
        std::string got, want;
    };
    // Precision is applied before width: "%6.3d" turns 7 into "007" and then pads it to six
    // places. For the 64-bit row, 0x100000005 keeps its low 32 bits, which are 5.
    const Case cases[] = {
        {Fmt("%d", 42), "42"},
        {Fmt("%d", -42), "-42"},
        {Fmt("%i|%u", -1, -1), "-1|4294967295"},
        {Fmt("%5d|%-5d|%05d", 42, 42, -42), "   42|42   |-0042"},
        {Fmt("%x %X %#x %#X %08x", 255, 255, 255, 255, 0xBEEF), "ff FF 0xff 0XFF 0000beef"},
        {Fmt("%.3d|%6.3d|%.0d", 7, 7, 0), "007|   007|"},
        {Fmt("%ld %lu %lx %hd", 1, 2u, 3, 4), "1 2 3 4"},
        {Fmt("%c%c%c", 'a', 'b', 'c'), "abc"},
        {Fmt("[%3c][%-3c]", 'x', 'y'), "[  x][y  ]"},
        {Fmt("%s|%8s|%-8s|%.2s", "abc", "abc", "abc", "abcdef"), "abc|     abc|abc     |ab"},
        {Fmt("%s", static_cast<const char*>(nullptr)), "(null)"},
        {Fmt("100%%"), "100%"},
        {Fmt("%d%%", 50), "50%"},
        // 64-bit values are read as the 32-bit ones the game passes.
        {Fmt("%d %u", int64_t(0x100000005), 0x1FFFFFFFFull), "5 4294967295"},
        {Fmt("%d", -2147483647 - 1), "-2147483648"},
        {Fmt("%d %d", true, 'A'), "1 65"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.want);
    // Full-width numbers placed in fixed fields, as the screens do.
    EXPECT_EQ(Fmt(Cp949("나머지 %4s마리"), Cp949("３")), std::string(Cp949("나머지   ３마리")));
}

TEST(Format, HostileFormatsReadNoMissingArgument)
{
    struct Case {
        std::string got, want;
    };
    // A conversion without an argument writes nothing and the text after it goes on. An unknown
    // type uses up no argument: in "%*d" the star is written as itself and the d is then plain
    // text, so the 5 is left over. An enormous width must not wrap round to a small one; it fills
    // the buffer to kFormatLimit - 1.
    const Case cases[] = {
        {Fmt("%s%s%s%s%s%s"), ""},
        {Fmt("a%db%sc%xd%ce"), "abcde"},
        {Fmt("%d %d %d", 1), "1  "},
        {Fmt("%n%p%f%*d%q", 5), "npf*dq"},             // unknown types are written as themselves
        {Fmt("%s", 12), ""},                            // a number for %s writes nothing
        {Fmt("%d|%s", "text", 3), "|"},                 // and a text for %d; both arguments are used up
        {Fmt("%c", 0), ""},                             // a NUL is not written into the text
        {Fmt("%"), ""},
        {Fmt("abc%"), "abc"},
        {Fmt("%-"), ""},
        {Fmt("%99999999999999999999d", 1).size() == kFormatLimit - 1 ? "full" : "short", "full"},
        {Fmt("%.99999999999s", "ab"), "ab"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.want);
}

TEST(Format, NeverWritesPastTheBuffer)
{
    char out[8];
    std::memset(out, '#', sizeof out);
    // Size 5 leaves room for four characters and the zero, which lands in out[4]; out[5] must keep
    // its '#'.
    EXPECT_EQ(FormatText(out, 5, "%s", "abcdefgh"), 4);
    EXPECT_STREQ(out, "abcd");
    EXPECT_EQ(out[5], '#');
    EXPECT_EQ(FormatText(out, 1, "%d", 12345), 0);
    EXPECT_STREQ(out, "");
    // With size 0 not even the closing zero may be written. The zero found in out[0] is left from
    // the call before.
    EXPECT_EQ(FormatText(out, 0, "%d", 12345), 0);
    EXPECT_EQ(out[0], 0);
    // Padding comes first, so the five places are all spaces and the digit is lost.
    EXPECT_EQ(FormatText(out, 6, "%20d", 1), 5);
    EXPECT_STREQ(out, "     ");
    EXPECT_EQ(FormatText(out, sizeof out, nullptr), 0);
    EXPECT_STREQ(out, "");
}

TEST(Format, CutsBeforeADoubleByteCharacter)
{
    char out[6];
    // "a가나": a cut after 5 bytes would split 나.
    EXPECT_EQ(FormatText(out, sizeof out, "%s", Cp949("a가나다")), 5);
    EXPECT_STREQ(out, Cp949("a가나"));
    // Size 5 leaves four bytes for text. "a가" takes three, and the one left over cannot hold half
    // of the next character, so the result is 3.
    EXPECT_EQ(FormatText(out, 5, "%s", Cp949("a가나다")), 3);
    EXPECT_STREQ(out, Cp949("a가"));
}

TEST(Format, CStringFormatUsesIt)
{
    // The 8 bytes include the closing zero, so the eight characters of "ab-12345" are cut to
    // seven.
    CString s(8, nullptr);
    EXPECT_EQ(s.Format("%s-%d", "ab", 12345), 7);
    EXPECT_STREQ(s.GetText(), "ab-1234");
    EXPECT_EQ(s.Format("%s%s%s"), 0);
    EXPECT_STREQ(s.GetText(), "");
    // A default string has no buffer to format into, so the result is 0.
    CString none;
    EXPECT_EQ(none.Format("%d", 1), 0);
}

} // namespace
