#pragma once
// The nine pieces of the default frame that a surface-sprite button without
// pictures of its own draws: for each of the three styles (0 ordinary, 1
// taller than 16 px, 2 dimmed) a left end, a middle slice and a right end,
// "infobox.tv4" images 7-15 with the palette of entry 0. The screen-effect
// object owns one set, loads it once the display has started, and hands it
// to the view manager (SViewManagerHooks::framePieces).
#include "engine/CSurface.h"

enum ButtonFrameStyle : int { kFrameStyleNormal = 0, kFrameStyleTall = 1, kFrameStyleDimmed = 2, kFrameStyleCount = 3 };
enum ButtonFramePart : int { kFrameLeft = 0, kFrameMiddle = 1, kFrameRight = 2, kFramePartCount = 3 };

class CButtonFramePieces {
public:
    // Width of every piece.
    static constexpr int kPieceWidth = 16;

    // 1 also when a picture is missing (its surface then stays empty).
    int Load();
    void Release();

    // Null outside the styles and parts, and for a piece not loaded.
    CSurface* Get(int style, int part);

    // Draws the frame of a style over the whole surface: the middle slice
    // every 16 px from the left while x < width - 16, then the two ends.
    // 0 when a piece of the style is missing.
    int Draw(CSurfaceBase& surface, int style);

private:
    CSurface m_pieces[kFrameStyleCount][kFramePartCount];
};
