#pragma once
// The program's one text formatter: the wsprintf conversions the game's texts
// use, but typed and bounded, because formats can come from the data (the
// message catalogue) and must not be trusted.
//
//   %[flags][width][.precision][l|h]type
//   flags: '-' left-justify, '0' pad numbers with zeros, '#' "0x"/"0X" before hex
//   types: d i (signed 32-bit), u (unsigned 32-bit), x X (hex), c (one byte),
//          s (a text; null prints "(null)"; precision = at most that many bytes),
//          %% a percent sign. Any other type character is written as itself.
//
// A conversion with no argument left, or with an argument of the other kind (a
// text for %d, a number for %s), writes nothing. The output never exceeds the
// buffer and is always NUL-terminated; when it is cut, it is cut before a
// double-byte character rather than through it.
#include <cstddef>
#include <cstdint>
#include <type_traits>

struct SFormatArg {
    enum Kind : uint8_t { kNone, kNumber, kText };

    constexpr SFormatArg() = default;
    template <class T>
        requires(std::is_integral_v<T> || std::is_enum_v<T>)
    constexpr SFormatArg(T v) : kind(kNumber), number(static_cast<int64_t>(v))
    {
    }
    constexpr SFormatArg(const char* s) : kind(kText), text(s) {}
    constexpr SFormatArg(std::nullptr_t) : kind(kText) {}

    Kind kind = kNone;
    int64_t number = 0;
    const char* text = nullptr;
};

// Formats into `out` (`size` bytes, NUL included); returns the bytes written
// before the NUL. Writes nothing when size is 0 or format is null (an empty text).
int FormatArgs(char* out, size_t size, const char* format, const SFormatArg* args, size_t count);

template <class... A>
int FormatText(char* out, size_t size, const char* format, const A&... args)
{
    const SFormatArg list[] = {SFormatArg(args)..., SFormatArg()};
    return FormatArgs(out, size, format, list, sizeof...(A));
}

// The largest text wsprintf makes, NUL included; the usual buffer size.
constexpr size_t kFormatLimit = 1024;
