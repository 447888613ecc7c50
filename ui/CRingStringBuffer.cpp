#include "ui/CRingStringBuffer.h"

CRingStringBuffer g_ringStringBuffer;

char* CRingStringBuffer::NextBuffer()
{
    char* buffer = m_buffers[m_next];
    m_next = (m_next + 1) % kBufferCount;
    return buffer;
}

char* CRingStringBuffer::FormatList(const char* format, const SFormatArg* args, size_t count)
{
    char* buffer = NextBuffer();
    FormatArgs(buffer, kBufferSize, format, args, count);
    return buffer;
}

const char* FormatFullWidthNumber(int64_t n)
{
    char* buffer = g_ringStringBuffer.NextBuffer();
    // Written from the right: the NUL in the last byte, then each digit as
    // A3 B0+d ("０"-"９"), least significant first.
    char* p = buffer + CRingStringBuffer::kBufferSize - 1;
    *p = '\0';
    uint64_t v = n < 0 ? 0 - uint64_t(n) : uint64_t(n);
    do {
        *--p = char(0xB0 + v % 10);
        *--p = char(0xA3);
        v /= 10;
    } while (v);
    if (n < 0) {
        *--p = char(0xAD); // "－"
        *--p = char(0xA3);
    }
    return p;
}
