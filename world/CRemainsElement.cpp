/*
 * Draws the site pictures and keeps, for each site, whether it has been found. Discover turns a
 * first visit into share points for the player's force, by the kind of place and the town's
 * region; the found bit it sets is what Save writes and what blocks a second reward.
 */
#include "world/CRemainsElement.h"

#include "engine/CBitmap.h"
#include "engine/CSurfaceBase.h"
#include "world/CForce.h"
#include "world/CForceElement.h"
#include "world/CTown.h"
#include "world/CTownElement.h"
#include "world/Hero.h"
#include "world/save/CSaveDataFile.h"

namespace {

// The same bit that IsFound tests.
constexpr uint8_t kFound = 1;

// The region group of each region 0-6.
constexpr int kRegionGroup[kRegionCount] = {0, 0, 1, 2, 3, 3, 2};
// Share points for a discovery, by place (ruins, church, city gate) and
// region group.
constexpr int kDiscoveryPoints[3][4] = {
    {3, 5, 10, 15},
    {1, 1, 1, 1},
    {5, 10, 15, 20},
};

constexpr RECT kFullScreen{0, 0, 640, 480};
constexpr RECT kFramed{16, 16, 624, 464};

} // namespace

namespace {

int DrawRemains(CSurfaceBase* target, int picture, const RECT& into, const RECT* part)
{
    CBitmap bitmap;
    // The target and number are checked before the load, and drawing starts only after it
    // succeeds.
    if (!target || picture < 0 || !bitmap.LoadBitmapEntry("Remains.tv4", picture))
        return 0;
    return target->DrawBitmap(bitmap, &into, part);
}

} // namespace

int DrawRemainsPicture(CSurfaceBase* target, int picture, int framed)
{
    return DrawRemains(target, picture, framed ? kFramed : kFullScreen, nullptr);
}

int DrawRemainsPicturePart(CSurfaceBase* target, int picture, const RECT& part)
{
    SIZE size = target ? target->GetSize() : SIZE{0, 0};
    return DrawRemains(target, picture, RECT{0, 0, size.cx, size.cy}, &part);
}

int CRemains::Save(CSaveDataFile& file) { return file.Field(&m_flags, 0); }

int CRemains::Load(CSaveDataFile& file)
{
    uint8_t flags = 0;
    if (!file.Field(&flags, 0))
        return 0;
    bool sound = (flags & ~kFound) == 0;
    // A refused record becomes a site not yet found.
    m_flags = sound ? flags : 0;
    return file.Check(sound);
}

int CRemains::Discover(int town, int place)
{
    if (IsFound() || place < kPlaceRuins || place > kPlaceCityGate)
        return 0;
    const CTown* t = GetTownElement()->GetTown(town);
    int region = t ? t->GetRegion() : -1;
    // Checked before the bit is set, so a failed call leaves the site open for a later visit.
    if (region < 0 || region >= kRegionCount)
        return 0;
    m_flags |= kFound;
    // A city gate (11) in region 3 reads row 2, group 2: 15 points, or 30 for protagonist 0.
    int points = kDiscoveryPoints[place - kPlaceRuins][kRegionGroup[region]];
    if (GetHero() == 0)
        points *= 2;
    if (CForce* force = GetForceElement()->GetForce(CForceElement::GetPlayerForceIndex()))
        force->AddShare(region, points);
    return points;
}
