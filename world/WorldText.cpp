/*
 * Hands out text buffers in turn from one shared ring, and writes numbers into them as two-byte
 * digits.
 */
#include "world/WorldText.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr int kRingSize = 32;
char g_ring[kRingSize][kWorldTextSize];
int g_next = 0;

} // namespace

char* NextWorldText()
{
    char* b = g_ring[g_next];
    g_next = (g_next + 1) % kRingSize;
    // Clears the text that held this buffer 32 calls ago.
    b[0] = '\0';
    return b;
}

const char* FormatFullWidth(int n)
{
    char digits[16];
    std::snprintf(digits, sizeof digits, "%d", n);
    char* out = NextWorldText();
    size_t at = 0;
    // Each character takes two bytes, and one must stay for the terminator.
    for (const char* d = digits; *d && at + 2 < kWorldTextSize; ++d) {
        // CP949: A3B0-A3B9 the digits, A3AD the minus sign.
        out[at++] = char(0xA3);
        // For -5 the bytes are A3 AD A3 B5.
        out[at++] = char(*d == '-' ? 0xAD : 0xB0 + (*d - '0'));
    }
    out[at] = '\0';
    return out;
}
