/*
 * Loads frame pictures for three styles and paints a frame from them across a surface. Draw
 * fetches its pieces through Get and paints nothing unless all three exist, so Load has to come
 * first.
 */
#include "ui/CButtonFramePieces.h"

#include "engine/CPalette.h"

namespace {

constexpr const char* kArchive = "infobox.tv4";
constexpr int kFirstImage = 7;
constexpr int kPaletteEntry = 0;

} // namespace

int CButtonFramePieces::Load()
{
    Release();
    CPalette palette;
    // Without the palette the pieces stay empty after the Release above, and the result is still
    // 1.
    if (!palette.LoadEntry(kArchive, kPaletteEntry))
        return 1;
    // Images lie style by style, left, middle, right: style 2, part 1 is image 7 + 2 * 3 + 1 = 14.
    for (int s = 0; s < kFrameStyleCount; ++s)
        for (int p = 0; p < kFramePartCount; ++p)
            m_pieces[s][p].LoadIndexedEntryWithPalette(kArchive, kFirstImage + s * kFramePartCount + p, palette, 0);
    return 1;
}

void CButtonFramePieces::Release()
{
    for (auto& style : m_pieces)
        for (CSurface& piece : style)
            piece.Release();
}

CSurface* CButtonFramePieces::Get(int style, int part)
{
    if (style < 0 || style >= kFrameStyleCount || part < 0 || part >= kFramePartCount)
        return nullptr;
    CSurface* piece = &m_pieces[style][part];
    return piece->GetSurface() ? piece : nullptr;
}

int CButtonFramePieces::Draw(CSurfaceBase& surface, int style)
{
    CSurface* left = Get(style, kFrameLeft);
    CSurface* middle = Get(style, kFrameMiddle);
    CSurface* right = Get(style, kFrameRight);
    if (!left || !middle || !right || !surface.GetSurface())
        return 0;
    int w = surface.GetWidth(), h = surface.GetHeight();
    // Each piece is stretched to the surface's height; a surface narrower
    // than two ends gets them clipped.
    auto put = [&](CSurface* piece, int x) {
        RECT dst{x, 0, x + kPieceWidth, h}, src{0, 0, piece->GetWidth(), piece->GetHeight()};
        surface.BltClipped(piece->GetSurface(), 0, dst, src);
    };
    for (int x = 0; x < w - kPieceWidth; x += kPieceWidth)
        put(middle, x);
    // The ends go on last to cover the middle slices: at width 40 those start at 0 and 16, and the
    // right end at 24 hides the tail of the second.
    put(left, 0);
    put(right, w - kPieceWidth);
    return 1;
}
