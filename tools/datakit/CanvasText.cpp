/*
 * Lets the game's text area write on an off-screen surface as large as the canvas, then carries
 * the result over pixel by pixel. The surface is first filled with a paper colour that differs
 * from the text and its shadow, so the copy can tell written pixels from untouched ones. Both
 * failure exits come before the first canvas write.
 */
#include "tools/datakit/CanvasText.h"

#include "engine/CSurface.h"
#include "engine/CSurfaceTextArea.h"
#include "engine/Cp949.h"

namespace datakit {

bool WriteText(Canvas& canvas, const RECT& area, const char* utf8, const TextStyle& style, std::string* error)
{
    auto fail = [&](const std::string& why) {
        if (error)
            *error = why;
        return false;
    };
    if (!plat::OpenGlyphFont(style.cell))
        return fail(plat::GetGlyphFontError());
    CSurface surface;
    if (!surface.Create(SIZE{canvas.Width(), canvas.Height()}))
        return fail("no surface for a text picture");
    const COLORREF ink = MakeColourRef(style.colour.r, style.colour.g, style.colour.b);
    const COLORREF shadow = CSurfaceTextArea::ShadowColour(ink);
    const uint32_t inkPx = surface.MakePixel(ink), shadowPx = surface.MakePixel(shadow);
    // A background pixel that is neither the text nor its shadow.
    uint32_t paper = 0;
    // Two pixel values are taken, so one of three distinct candidates must be free. Pixel values
    // are compared, not colours, because the copy below tells pixels apart by value.
    for (COLORREF c : {MakeColourRef(255, 0, 255), MakeColourRef(0, 255, 0), MakeColourRef(0, 0, 255)}) {
        paper = surface.MakePixel(c);
        if (paper != inkPx && paper != shadowPx)
            break;
    }
    surface.FillRect(nullptr, paper);

    CSurfaceTextArea text(&surface);
    text.SetFontSize(&style.cell);
    text.SetRect(&area);
    text.SetSpacing(&style.spacing);
    text.SetBreakRules(style.breakRules ? 1 : 0);
    text.SetTextColour(ink);
    const char* cp949 = Cp949(utf8);
    if (style.centred)
        text.WriteCentred(cp949);
    else
        text.Write(cp949);

    const Rgb shadowRgb{RedOf(shadow), GreenOf(shadow), BlueOf(shadow)};
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            uint32_t px = 0;
            surface.GetSurface()->GetPixel(x, y, &px);
            // The canvas gets the colours asked for, not ones read back from the surface, so
            // nothing is lost to its pixel format. Paper pixels match neither test and leave the
            // picture beneath as it was.
            if (px == inkPx)
                canvas.Plot(x, y, style.colour);
            else if (px == shadowPx)
                canvas.Plot(x, y, shadowRgb);
        }
    }
    return true;
}

} // namespace datakit
