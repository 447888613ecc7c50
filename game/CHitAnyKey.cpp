/*
 * Loads the sign and flips its visibility by counting Update calls.
 */
#include "game/CHitAnyKey.h"

int CHitAnyKey::Load()
{
    if (!LoadBitmapEntry("Title.tv4", kPicture, 0))
        return 0;
    const int32_t key = ReadPixel(POINT{0, 0}, kNoColour);
    // A negative value is no pixel colour, so no key is set.
    if (key >= 0)
        SetColourKey(uint32_t(key));
    return 1;
}

void CHitAnyKey::Update()
{
    // Calls 1-15 only count; the 16th flips.
    if (++m_counter <= kHalfPeriod)
        return;
    m_counter = 0;
    SetVisible(!IsVisible());
    Invalidate();
}
