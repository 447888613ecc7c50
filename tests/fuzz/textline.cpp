// Any bytes as an edited line and the edits made on it: the first byte is
// the limit, the bytes up to the next NUL the text the line starts with
// (any bytes, lead bytes without their trail among them), and each byte
// after that one edit: insert one of a few characters, delete, caret left
// or right, a click. The line never holds more than its limit, never ends
// inside a character, and its caret never stands inside one.
#include "ui/CTargetStringView.h"

#include <cstdint>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    int limit = data[0] % 40;
    size_t at = 1;
    std::string start;
    while (at < size && data[at])
        start += char(data[at++]);
    ++at;
    // The texts that the grid and the callers put in: double-byte
    // characters, a single byte, two characters at once, a cut character.
    static const char* const inserts[] = {"\xB0\xA1", "\xA3\xE1", "a", "\xB0\xA1\xB3\xAA", "\xB0"};
    CTargetStringView line;
    line.SetLimit(limit, start.c_str());
    for (; at < size; ++at) {
        uint8_t op = data[at];
        switch (op % 5) {
        case 0: line.InsertAtCaret(inserts[(op / 5) % 5]); break;
        case 1: line.DeleteAtCaret(); break;
        case 2: line.CaretLeft(); break;
        case 3: line.CaretRight(); break;
        default: line.OnMouseDown(POINT{op, 4}); break;
        }
        const char* text = line.GetText();
        int length = int(std::strlen(text));
        if (length > limit || Cp949FittingLength(text, length) != length ||
            Cp949BoundaryAtOrBefore(text, line.GetCaret()) != line.GetCaret() || line.GetCaret() > length)
            __builtin_trap();
    }
    return 0;
}
