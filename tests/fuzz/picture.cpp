// Any bytes as a picture entry: decoded as a bitmap file and as an indexed
// image (with its own colours, and with a fixed palette), each drawn into a
// surface plain and mirrored, then blitted keyed onto another surface.
// Nothing may touch memory outside the entry, the bitmap or the surfaces.
#include "engine/CBitmap.h"
#include "engine/CPalette.h"
#include "engine/CSurface.h"

#include <cstddef>
#include <cstdint>

namespace {

void Draw(const CBitmap& bitmap)
{
    for (int mirror = 0; mirror < 2; ++mirror) {
        CSurface s;
        if (!s.LoadBitmap(bitmap, mirror))
            return;
        CSurface target;
        if (!target.Create(SIZE{17, 13}))
            return;
        s.SetColourKey(s.ReadPixel(POINT{0, 0}, CSurfaceBase::kNoColour));
        RECT half{-3, -2, s.GetWidth() / 2 + 1, s.GetHeight() / 2 + 1};
        target.Blit(&s, &half, nullptr);
        target.Blit(&s, nullptr, nullptr);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CBitmap bitmap;
    if (bitmap.DecodeBitmapEntry(data, size))
        Draw(bitmap);
    CPalette own;
    if (own.LoadFromEntry(data, size) && bitmap.DecodeIndexedEntry(data, size, own))
        Draw(bitmap);
    static const uint8_t kTwoColours[] = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 255, 0, 0, 0, 0, 255};
    CPalette fixed;
    if (fixed.LoadFromEntry(kTwoColours, sizeof kTwoColours) && bitmap.DecodeIndexedEntry(data, size, fixed))
        Draw(bitmap);
    return 0;
}
