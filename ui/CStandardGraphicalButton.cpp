#include "ui/CStandardGraphicalButton.h"

#include "engine/CPalette.h"

int CStandardGraphicalButton::Create(uint32_t layer, const RECT& rect, int key, CView* parent, const char* archive,
                                     int normalImage, int pressedImage, int paletteEntry, int enabled)
{
    // A button whose pictures cannot be read (they are named on stderr) is
    // kept with the default face: it may be a screen's only way on.
    CPalette palette;
    const int havePalette = palette.LoadEntry(archive, paletteEntry);
    // The button first: creating its surface releases what it held, the
    // pictures among them.
    if (!CSurfaceSpriteModelButton::Create(layer, rect, key, parent, enabled))
        return 0;
    auto load = [&](CSurface& picture, int image) {
        return havePalette && image != -1 && picture.LoadIndexedEntryWithPalette(archive, image, palette, 0) ? &picture
                                                                                                           : nullptr;
    };
    CSurface* normal = load(m_normalPicture, normalImage);
    CSurface* pressed = load(m_pressedPicture, pressedImage);
    SetImages(normal, pressed);
    return 1;
}

int CStandardGraphicalButton::Release()
{
    int r = CSurfaceSpriteModelButton::Release();
    StoreImages(nullptr, nullptr);
    m_normalPicture.Release();
    m_pressedPicture.Release();
    return r;
}
