/*
 * Turns a picture number into an archive name and an entry, then loads that bitmap and copies,
 * fits or crops it according to its size against the surface's.
 */
#include "game/EventPicture.h"

#include "engine/CBitmap.h"
#include "engine/Rect.h"

SEventPictureRef GetEventPictureRef(int picture)
{
    SEventPictureRef ref;
    if (picture < 0 || picture >= kEventPictureCount)
        return ref;
    // Picture 184 gives 184 / 50 + 1 = 4 and entry 34, so "EVENTBG4.TV4"; picture 399 gives
    // archive 8, entry 49.
    ref.archive = "EVENTBG" + std::to_string(picture / kEventPicturesPerArchive + 1) + ".TV4";
    ref.entry = picture % kEventPicturesPerArchive;
    return ref;
}

int DrawEventPicture(CSurfaceBase* surface, int picture)
{
    plat::PixelSurface* pixels = surface ? surface->GetSurface() : nullptr;
    if (!pixels)
        return 0;
    const SEventPictureRef ref = GetEventPictureRef(picture);
    CBitmap bitmap;
    SIZE size{0, 0};
    // The order matters: nothing is loaded without an archive name, and the size is read only from
    // a loaded bitmap.
    if (ref.archive.empty() || !bitmap.LoadBitmapEntry(ref.archive.c_str(), ref.entry) || !bitmap.GetSize(&size) ||
        size.cx <= 0 || size.cy <= 0) {
        surface->FillRect(nullptr, surface->MakePixel(0));
        return 0;
    }
    const int w = surface->GetWidth(), h = surface->GetHeight();
    if (size.cx == w && size.cy == h)
        return bitmap.StretchToSurface(pixels, nullptr, nullptr);
    // One short side is enough: 700 by 400 on a surface of 608 by 448 is fitted whole, not
    // cropped.
    if (size.cx < w || size.cy < h) {
        surface->FillRect(nullptr, surface->MakePixel(0));
        RECT whole{0, 0, w, h}, fit;
        FitRectAspect(&fit, size, &whole, 100);
        return bitmap.StretchToSurface(pixels, &fit, nullptr);
    }
    RECT part{0, 0, w, h};
    return bitmap.StretchToSurface(pixels, &part, &part);
}
