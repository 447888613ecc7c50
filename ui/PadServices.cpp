/*
 * Turns numbers into full-width text for messages, and answers the pads' questions about a yes/no
 * choice and the protagonist with constants. The text lives in static buffers that are used in
 * turn, so callers free nothing but must not keep a result for long.
 */
#include "ui/PadServices.h"

// Builds the text from the end of a buffer towards its start, so the result points somewhere
// inside the buffer, not at its first byte.
const char* FormatFullWidthNumber(int64_t n)
{
    static char buffers[8][48];
    static int next = 0;
    // Each call moves on to the next of the eight buffers, so one message can use up to eight
    // results at once. The eighth call after this one writes over this text; copy it if it has to
    // last longer.
    char* buffer = buffers[next++ % 8];
    // Starts on the last byte, where the NUL goes. The longest text has 19 digits and a sign, 20
    // characters of two bytes, so 41 of the 48 bytes are enough.
    char* p = buffer + sizeof buffers[0] - 1;
    *p = 0;
    // The negation is done unsigned because the lowest int64_t has no positive counterpart; 0 -
    // uint64_t(n) still gives its right magnitude.
    uint64_t v = n < 0 ? 0 - uint64_t(n) : uint64_t(n);
    // Going backwards, the second byte of a character is written before its lead byte 0xA3. For
    // 1200 the digits are stored as 0, 0, 2, 1 and read 1200. The test comes after the body so
    // that 0 still gives one digit.
    do {
        *--p = char(0xB0 + v % 10);
        *--p = char(0xA3);
        v /= 10;
    } while (v);
    // The sign is written last to stand first. It has to be taken from n, since v holds only the
    // magnitude and is 0 by now.
    if (n < 0) {
        *--p = char(0xAD);
        *--p = char(0xA3);
    }
    return p;
}

int AskYesNoById(int) { return 1; }

int GetCurrentProtagonist() { return 0; }
