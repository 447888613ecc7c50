#pragma once
// A push button whose normal and pressed faces are numbered pictures of a
// picture archive ("combtn.tv4", "infobox.tv4", ...), which it owns.
#include "ui/CSurfaceSpriteButton.h"

class CStandardGraphicalButton : public CSurfaceSpritePushButton {
public:
    CStandardGraphicalButton() = default;
    ~CStandardGraphicalButton() override = default;

    // The palette of `paletteEntry`, the pictures `normalImage` and
    // `pressedImage` (each -1 for none) drawn with it into surfaces of their
    // own size, then the button. A palette or picture that cannot be read
    // leaves the default face in its place; 0 only when the button itself
    // cannot be made.
    int Create(uint32_t layer, const RECT& rect, int key, CView* parent, const char* archive, int normalImage,
               int pressedImage, int paletteEntry, int enabled);
    // As the model button's, then both pictures freed.
    int Release() override;

private:
    CSurface m_normalPicture;
    CSurface m_pressedPicture;
};
