#pragma once
// A ring of text buffers, so that one expression can build several short
// texts (a name, a number, a title) without managing buffers: a buffer
// handed out stays valid until 128 more have been taken.
#include "engine/Format.h"

#include <cstddef>
#include <cstdint>

class CRingStringBuffer {
public:
    static constexpr int kBufferCount = 128;
    static constexpr size_t kBufferSize = 256;

    virtual ~CRingStringBuffer() = default;

    // The buffer at the next index (kBufferSize bytes); the index moves on,
    // wrapping from the last buffer to the first.
    char* NextBuffer();
    // Formats (engine/Format.h) into the next buffer; a longer text is cut to
    // the buffer's 255 bytes, never through a double-byte character.
    template <class... A>
    char* Format(const char* format, const A&... args)
    {
        const SFormatArg list[] = {SFormatArg(args)..., SFormatArg()};
        return FormatList(format, list, sizeof...(A));
    }
    char* FormatList(const char* format, const SFormatArg* args, size_t count);

private:
    char m_buffers[kBufferCount][kBufferSize] = {};
    int m_next = 0;
};

extern CRingStringBuffer g_ringStringBuffer;

// n in full-width digits ("１２００"), CP949, in the next buffer of
// g_ringStringBuffer: no separators, 0 as "０", a negative number after a
// full-width minus sign. Callers place it with "%4s" or "%16s".
const char* FormatFullWidthNumber(int64_t n);
