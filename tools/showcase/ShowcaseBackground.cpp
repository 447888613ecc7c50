/*
 * Paints its own 640 × 480 surface in two blues, writes the title on it through a text area and
 * then shows it; without a surface it stops before painting.
 */
#include "tools/showcase/ShowcaseBackground.h"

#include "engine/CSurfaceTextArea.h"

bool ShowcaseBackground::Make(const char* title, POINT titleAt, uint32_t order)
{
    if (!CSurface::Create(SIZE{640, 480}))
        return false;
    FillRect(nullptr, MakePixel(MakeColourRef(16, 28, 60)));
    RECT band{0, 440, 640, 480};
    FillRect(&band, MakePixel(MakeColourRef(10, 18, 44)));
    CSurfaceTextArea area(this);
    SIZE cell{12, 24};
    area.SetFontSize(&cell);
    area.SetCursor(titleAt.x, titleAt.y);
    area.Write(title);
    Show(RECT{0, 0, 0, 0}, order, nullptr);
    return true;
}
