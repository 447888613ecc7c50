// Any bytes as a format (from the message catalogue) and as text to measure
// and lay out: nothing may be read or written out of bounds.
#include "engine/CTextArea.h"
#include "engine/Format.h"
#include "engine/TextMetrics.h"

#include <cstring>
#include <string>

namespace {

class CountingArea : public CTextArea {
public:
    using CTextArea::CTextArea;
    int IsDrawing() override { return 1; }
    void DrawText(POINT, const char* character) override { drawn += std::strlen(character); }
    void GetCellSize(SIZE* out) override { *out = SIZE{6, 12}; }
    size_t drawn = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Exactly the input and a NUL, so that any over-read is caught.
    std::string text(reinterpret_cast<const char*>(data), size);
    const char* t = text.c_str();

    char small[16];
    char out[kFormatLimit];
    int n = FormatText(small, sizeof small, t, 12345, "\xB0\xA1\xB0", -7, 'x');
    if (n < 0 || size_t(n) >= sizeof small || std::strlen(small) != size_t(n))
        __builtin_trap();
    n = FormatText(out, sizeof out, t, "abc", 1, 2u, nullptr);
    if (n < 0 || size_t(n) >= sizeof out)
        __builtin_trap();

    int count = 0, wide = 0;
    MeasureTextLine(t, &count, &wide);
    SIZE cell{6, 12}, spacing{1, 2};
    GetTextExtent(t, &cell, &spacing);
    RECT rect{0, 0, 100, 60}, centred;
    GetCentredTextRect(&centred, &rect, t, &cell, int(size & 1));

    for (int rules = 0; rules < 2; ++rules) {
        CountingArea area(&rect, rules);
        area.SetVertical(size & 2 ? 1 : 0);
        const char* rest = area.Write(t);
        if (rest < t || rest > t + size)
            __builtin_trap();
    }
    return 0;
}
