/*
 * Reads one archive picture into a surface and then sets its colour key; the allocating overload
 * takes the same path and drops its new surface on failure.
 */
#include "screens/DeckPicture.h"

#include "engine/CSurface.h"

#include <memory>

int LoadDeckPicture(CSurfaceBase& surface, int entry)
{
    if (!surface.LoadBitmapEntry(kDeckScreenArchive, entry, 0))
        return 0;
    surface.SetColourKey(uint32_t(surface.ReadPixel(POINT{0, 0}, CSurfaceBase::kNoColour)));
    return 1;
}

CSurface* LoadDeckPicture(int entry)
{
    auto s = std::make_unique<CSurface>();
    return LoadDeckPicture(*s, entry) ? s.release() : nullptr;
}
