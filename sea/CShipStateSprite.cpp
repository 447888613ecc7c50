/*
 * Turns the flagship and its sail, drifts a wind arrow and draws all three in one panel rectangle.
 * The heading is stored in the flagship's CMobileShip and the sail angle in the player's fleet
 * data, so turning them changes game state that drawing reads back; the sprite itself keeps the
 * wind reading and the arrow's position. Create loads the texture that drawing needs, and the
 * arrow shows only after UpdateWind has found a wind, since the strength starts at zero.
 */
#include "sea/CShipStateSprite.h"

#include "engine/CTexture.h"
#include "engine/Random.h"
#include "sea/CWheelSprite.h"
#include "world/CFleet.h"
#include "world/CFleetElement.h"
#include "world/CMobileShipElement.h"
#include "world/CPlayerFleetData.h"
#include "world/CWorldData.h"
#include "world/Hero.h"

namespace {

// The helmsman's post and his seamanship.
constexpr int kHelmsmanPost = 6;
constexpr int kSeamanship = 2;
// FindFreeCabinOfKind's answer when every cabin of the kind is manned.
constexpr int kNoFreeCabin = 32;

// The ship in place 0 of the hero's fleet, or null when the fleet, the place or its ship is
// absent; callers test for null before using the heading.
CMobileShip* Flagship()
{
    CFleet* fleet = GetFleetElement()->GetFleet(GetHero());
    CFleetShip* place = fleet ? fleet->GetShipPlace(0) : nullptr;
    return place ? place->GetMobileShip() : nullptr;
}

} // namespace

uint8_t TurnSailAngle(uint8_t sail, int steps)
{
    // The mask wraps a negative sum into a byte. Sail 60 turned by 10 gives 70, which folds to -57
    // and is returned as 199, on the other side of the hull.
    int s = (sail + steps) & 0xFF;
    if (s >= 64 && s <= 127)
        s -= 127;
    else if (s >= 128 && s <= 192)
        s += 127;
    return uint8_t(s & 0xFF);
}

int GetTurnRate(int sizeClass, int seamanship)
{
    static constexpr int kRates[] = {12, 4};
    // The division drops the remainder: seamanship below 40 adds nothing, and 100 with size class
    // 0 gives 12 + 2 = 14.
    return (sizeClass >= 0 && sizeClass < 2 ? kRates[sizeClass] : 2) + seamanship / 40;
}

CShipStateSprite::CShipStateSprite() = default;
CShipStateSprite::~CShipStateSprite() { Release(); }

int CShipStateSprite::Create(const RECT& rect)
{
    Release();
    m_rect = rect;
    m_centre = POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    m_arrow = m_centre;
    SetBounds(rect);
    m_texture = LoadOceanFrameTexture(kTextureEntry, kTextureSize);
    if (!m_texture || !AddToScreen(kOrder)) {
        Release();
        return 0;
    }
    Invalidate();
    return 1;
}

void CShipStateSprite::Release()
{
    RemoveFromScreen();
    m_texture.reset();
}

void CShipStateSprite::UpdateWind()
{
    SAngle direction;
    int strength = 0;
    GetWorld()->GetWind(&direction, &strength);
    // Becalmed, the arrow rests where the wind left it.
    if (GetFleetElement()->GetPlayerFleetData()->GetIncident() == kIncidentBecalmed)
        strength = 0;
    else
        m_windDirection = direction.value;
    m_windStrength = strength;
    if (strength > 0) {
        const SAngle d(m_windDirection);
        m_arrow.x += d.Sin() * strength / 128;
        // Screen rows grow downward, so the cosine is subtracted.
        m_arrow.y -= d.Cos() * strength / 128;
        const int w = m_rect.right - m_rect.left, h = m_rect.bottom - m_rect.top;
        // An arrow that leaves one side comes in at the opposite one on a random row: in a panel
        // from 528 to 608, x 527 becomes 607.
        if (m_arrow.x < m_rect.left || m_arrow.x >= m_rect.right) {
            m_arrow.x += m_arrow.x < m_rect.left ? w : -w;
            m_arrow.y = m_rect.top + GetRandom(h);
        }
        if (m_arrow.y < m_rect.top || m_arrow.y >= m_rect.bottom) {
            m_arrow.y += m_arrow.y < m_rect.top ? h : -h;
            m_arrow.x = m_rect.left + GetRandom(w);
        }
    }
    Invalidate();
}

void CShipStateSprite::TurnSail(int steps)
{
    if (!steps)
        return;
    uint8_t& sail = GetFleetElement()->GetPlayerFleetData()->GetSailAngleRef();
    sail = TurnSailAngle(sail, steps);
    Invalidate();
}

int CShipStateSprite::SteerTowards(const SAngle& course)
{
    CMobileShip* ship = Flagship();
    if (!ship)
        return 0;
    CPlayerFleetData* fleet = GetFleetElement()->GetPlayerFleetData();
    const int rate = GetTurnRate(ship->GetSizeClass(), fleet->GetPostSkill(kHelmsmanPost, kSeamanship, 0));
    uint8_t h = ship->heading.value;
    if (h == course.value)
        return 0;
    // The byte difference finds the shorter way across the step from 255 to 0: from 250 to 10 it
    // is 16, so the heading counts up. An exact half turn of 128 also counts up.
    const int way = uint8_t(course.value - h) <= 128 ? 1 : -1;
    int turned = 0;
    while (turned < rate && h != course.value) {
        h = uint8_t(h + way);
        ++turned;
    }
    // With every mast manned the yards keep their angle to the wind while
    // the hull turns.
    if (fleet->FindFreeCabinOfKind(0) == kNoFreeCabin)
        TurnSail(-way * turned);
    ship->heading = SAngle(h);
    Invalidate();
    return way * turned;
}

int CShipStateSprite::DrawSolid(CRenderTarget& target)
{
    if (!m_texture)
        return 0;
    CMobileShip* ship = Flagship();
    if (!ship)
        return 0;
    int drawn = 0;
    plat::TLVertex quad[4];
    const uint8_t heading = ship->heading.value;
    MakeRotatedQuad(quad, m_centre, SAngle(heading), RECT{80, 48, 128, 128}, kTextureSize);
    drawn = DrawClipped(target, plat::PrimitiveType::TriangleStrip, quad, 4, m_texture.get());
    if (!drawn)
        return 0;
    // The sail square to the hull, or turned to one side (its picture
    // mirrored for the other).
    const uint8_t s = GetFleetElement()->GetPlayerFleetData()->GetSailAngleRef();
    // As bytes, 0-42 and 214-255 are up to 42 steps either side and count as square. Beyond that,
    // 43-128 takes the mirrored picture and 129-213 the plain one.
    const bool square = s < 43 || s > 213;
    MakeRotatedQuad(quad, m_centre, SAngle(heading + s), square ? RECT{0, 0, 64, 32} : RECT{0, 32, 64, 64},
                    kTextureSize, !square && s <= 128);
    drawn |= DrawClipped(target, plat::PrimitiveType::TriangleStrip, quad, 4, m_texture.get());
    if (m_windStrength > 0) {
        MakeRotatedQuad(quad, m_arrow, SAngle(m_windDirection), RECT{88, 0, 128, 40}, kTextureSize);
        drawn |= DrawClipped(target, plat::PrimitiveType::TriangleStrip, quad, 4, m_texture.get());
    }
    return drawn;
}
