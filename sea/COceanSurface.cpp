/*
 * Tiles the sea pattern over a surface once and afterwards moves only the window that is read from
 * it. Create must come first, as it notes the fleet's position; Drift then runs once a frame and
 * GetSourceRect gives the place to read. Offsets wrap after one 32 pixel pattern, where the
 * picture repeats, so the wrap cannot be seen.
 */
#include "sea/COceanSurface.h"

#include "world/CFleet.h"
#include "world/CFleetElement.h"
#include "world/CWorldData.h"
#include "world/Hero.h"
#include "world/math/SAngle.h"

namespace {

constexpr int kPattern = 32;

const CFleet* PlayerFleet() { return GetFleetElement()->GetFleet(GetHero()); }

} // namespace

int32_t WrapDrift(int32_t offset, int32_t mapUnits, int32_t push)
{
    // In 64 bits: a jump across the world is 20,000 map units, 2.56 million
    // in 1/128 pixel.
    int64_t v = int64_t(offset) + int64_t(mapUnits) * 128 + push;
    v %= kDriftPeriod;
    // The remainder keeps the sign of a negative value: offset 0 and one map unit back give -128,
    // which becomes 3968, or 31 pixels.
    return int32_t(v < 0 ? v + kDriftPeriod : v);
}

template <class Surface>
int TOceanLayer<Surface>::Create(SIZE size)
{
    if (!Surface::Create(size))
        return 0;
    CSurface chips;
    if (!chips.LoadIndexedEntry(kChipArchive, 0, 0, 0) || chips.GetWidth() < kPattern ||
        chips.GetHeight() < kPattern) {
        // The surface already exists here and is given up again, so a failed Create leaves no
        // untiled sea behind.
        Surface::Release();
        return 0;
    }
    const RECT pattern{0, 0, kPattern, kPattern};
    for (int y = 0; y < size.cy; y += kPattern)
        for (int x = 0; x < size.cx; x += kPattern) {
            POINT at{x, y};
            this->BltFastFrom(chips.GetSurface(), 0, &at, &pattern);
        }
    const CFleet* fleet = PlayerFleet();
    m_lastFleet = fleet ? fleet->GetPosition() : SWorldPos{};
    m_driftX = m_driftY = 0;
    return 1;
}

template <class Surface>
int TOceanLayer<Surface>::Drift()
{
    SAngle direction;
    int strength = 0;
    GetWorld()->GetCurrent(&direction, &strength);
    SWorldPos moved;
    const CFleet* fleet = PlayerFleet();
    if (fleet && fleet->IsInUse()) {
        moved = GetDelta(m_lastFleet, fleet->GetPosition());
        m_lastFleet = fleet->GetPosition();
    }
    // The current carries the pattern along its direction at strength/16
    // pixel a frame.
    m_driftX = WrapDrift(m_driftX, moved.x, direction.Sin() * strength * -128 / 4096);
    m_driftY = WrapDrift(m_driftY, moved.y, direction.Cos() * strength * 128 / 4096);
    return kDriftPeriod;
}

template <class Surface>
void TOceanLayer<Surface>::GetSourceRect(RECT* out, const RECT& window) const
{
    // Only the window's size is used, not its place. The largest offset is 31 pixels, so a 256
    // window ends at 287, within the 288 of the layer.
    int x = m_driftX / 128, y = m_driftY / 128;
    *out = RECT{x, y, x + (window.right - window.left), y + (window.bottom - window.top)};
}

// The template's bodies live in this file, so each surface class in use must be instantiated here;
// another one would fail to link.
template class TOceanLayer<CTextureSurface>;
template class TOceanLayer<CSurface>;
