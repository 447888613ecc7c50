/*
 * Loads the artwork of a pad, paints it behind the pad and fills the pad with picture or lamp
 * buttons. A picture that cannot be loaded comes back as null, and the background painter accepts
 * that null, so a pad with missing artwork still gets a plain ground. Both button functions work
 * alike: create under the parent, drop the button if that fails, otherwise show it. They return
 * nothing, so a caller cannot tell from them which buttons were left out.
 */
#include "ui/PadParts.h"

#include "engine/CPalette.h"
#include "ui/CLampButton.h"
#include "ui/CStandardGraphicalButton.h"

// The caller owns the returned surface. A null result stands for both failures alike, the colours
// or the image.
std::unique_ptr<CSurface> LoadPadPicture(const char* archive, int image)
{
    // The colours have to be read first, since the image is loaded with them; when entry 0 fails,
    // the || skips the image altogether.
    CPalette palette;
    auto picture = std::make_unique<CSurface>();
    if (!palette.LoadEntry(archive, 0) || !picture->LoadIndexedEntryWithPalette(archive, image, palette, 0))
        return nullptr;
    return picture;
}

// Accepts the null that LoadPadPicture gives on failure, so callers can pass its result on
// untested.
void PaintPadBackground(CSurfaceBase& surface, const CSurface* picture)
{
    // The null arguments name no rectangle, which is what makes the copy, like the fill below,
    // cover the whole surface.
    if (picture)
        surface.BltFrom(picture->GetSurface(), 0, nullptr, nullptr);
    else
        surface.FillRect(nullptr, surface.MakePixel(MakeColourRef(0, 0, 0)));
}

// Works through the table from first to last, the opposite of AddLampButtons, so the last entry is
// the newest child. A count of 0 or less adds nothing.
void AddPadButtons(CView* parent, uint32_t layer, const SPadButton* buttons, int count)
{
    for (int i = 0; i < count; ++i) {
        const SPadButton& s = buttons[i];
        auto* b = new CStandardGraphicalButton;
        // Until Create succeeds the button belongs to this loop, which is why a failure deletes it
        // here. After success no pointer is kept or returned, and the button can be reached only
        // through the parent. One failure does not stop the entries after it.
        if (!b->Create(layer, s.rect, s.key, parent, s.archive, s.image, -1, 0, 1)) {
            delete b;
            continue;
        }
        b->Show();
    }
}

// With count 3 and firstKey 10 the buttons are made with keys 12, 11 and 10, so key 10 ends up as
// the first child. The one `lit` pointer is handed to each button; nothing here copies or frees
// it.
void AddLampButtons(CView* parent, uint32_t layer, int count, int firstKey, RECT (*rectOf)(int), CSurface* lit)
{
    // Made from the last, so that the newest (first) child is the first key.
    for (int i = count - 1; i >= 0; --i) {
        auto* b = new CLampButton;
        // rectOf takes the index from 0, not the key. Key and place both come from i, so a button
        // that cannot be made leaves a gap and the others keep their own keys and places.
        if (!b->Create(layer, rectOf(i), firstKey + i, parent, lit)) {
            delete b;
            continue;
        }
        b->Show();
    }
}
