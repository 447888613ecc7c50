/*
 * Once a frame the manager takes one reference point and has each ship and shell slot copy what it
 * needs from the world's ship element. A ship slot then paints its small colour-keyed surface from
 * back to front: wake, far muzzle flash, hull, near flash, flag. Shell slots paint nothing and
 * keep just a place, a height and a splash frame. The damage displays count down separately
 * through TickDamage. PlaySinking and ShowMarker hold their caller while they pump frames through
 * the view manager, and stop early when the game quits.
 */
#include "sea/CDrawShipManager.h"

#include "engine/CSprite.h"
#include "engine/Random.h"
#include "ui/CViewManager.h"
#include "ui/GameState.h"
#include "world/CFleet.h"
#include "world/CFleetElement.h"
#include "world/CMobileShipElement.h"
#include "world/CWorldData.h"
#include "world/Hero.h"
#include "world/math/SAngle.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kFirstCreature = 34;
// This kind is exempted wherever kinds are split into ships and creatures: it gets the small
// picture, a size by class and the ordinary hull drawing.
constexpr int kGhostShip = CShipSurfaceManager::kOwnPaletteKind;
constexpr int kShark = 36;
constexpr int kSmall = 64;
constexpr int kLarge = 128;
constexpr int kFrame = CShipSurfaceManager::kFrame;
// The hull's frames of its sinking.
constexpr int kFirstSinkingFrame = 9;
constexpr int kSinkingFrames = 3;
constexpr int kPumpFramesPerSinkingFrame = 8;
// A step longer than this (fine units, squared) raises a wake; one shorter
// than the lower drops it.
constexpr int kWakeOnStep = 320;
// One less than 256 * 256, so a step of exactly 256 units keeps the wake and a slightly shorter
// one drops it.
constexpr int64_t kWakeOffSquared = 65535;
const COLORREF kMagenta = MakeColourRef(255, 0, 255);

// The creatures' frames: how many each has and how tall one is.
int CreatureFrameCount(int kind)
{
    switch (kind) {
    case 34:
        return 6;
    case 35:
    case 36:
        return 5;
    case 37:
        return 8;
    default:
        return 1;
    }
}

int PictureSide(int kind) { return kind >= kFirstCreature && kind != kShark && kind != kGhostShip ? kLarge : kSmall; }

// The plain remainder of a negative number is negative, which would be no valid frame: for -1 and
// 6 it is -1, and adding 6 before the second remainder gives 5.
int PositiveMod(int64_t v, int n) { return int(((v % n) + n) % n); }

// A part of a whole loss shown on a bar; 0 for a ship without a most.
int BarPart(int64_t amount, int64_t most, int width)
{
    // Multiplied before dividing, in 64 bits, so the share is not lost to rounding: 30 of 120 on a
    // bar of 62 gives 1860 / 120 = 15.
    return most > 0 ? int(amount * width / most) : 0;
}

} // namespace

int CDamageDisplay::Tick()
{
    if (timer <= 0)
        return 0;
    // The tick that reaches 0 still returns 1, so the caller learns of the frame in which the
    // number disappears.
    if (--timer == 0)
        value = 0;
    return 1;
}

int GetShipPictureSize(int kind, int sizeClass)
{
    if (kind > 33 && kind != kGhostShip)
        return 30;
    return sizeClass == 0 ? 19 : sizeClass == 1 ? 20 : 21;
}

// ---- one ship ----

int CMobileShipInfo::MakePicture()
{
    const int side = PictureSide(kind);
    // The surface is kept while its side fits the kind, and replaced when a slot passes between a
    // small and a large kind.
    if (picture && picture->GetWidth() == side)
        return 1;
    // A random start keeps the ships from bobbing in step. A slot that merely changes its
    // picture's size keeps its phase.
    if (!picture)
        phase = GetRandom(16);
    picture = std::make_unique<CSurface>();
    if (!picture->Create(SIZE{side, side})) {
        picture.reset();
        return 0;
    }
    key = picture->MakePixel(kMagenta);
    picture->SetColourKey(key);
    return 1;
}

void CMobileShipInfo::CopyFrom(const CMobileShip& ship)
{
    kind = ship.GetType();
    state = ship.state;
    durability = ship.durability;
    maxDurability = ship.GetMaxDurability();
    crew = ship.crew;
    maxCrew = ship.GetMaxCrew();
    size = GetShipPictureSize(kind, ship.GetSizeClass());
}

void CMobileShipInfo::Update(int index, const SWorldPos& reference, CShipSurfaceManager& pictures)
{
    CMobileShipElement* ships = GetMobileShipElement();
    CMobileShip* ship = ships->GetShip(index);
    if (!ship || !ship->IsInPlay()) {
        picture.reset();
        return;
    }
    CopyFrom(*ship);
    if (!MakePicture())
        return;

    // Sixteen sectors of the heading; the pictures face west, so the east
    // side is the west one mirrored. Frame 0 heads north, 8 south.
    const int heading = ship->heading.value;
    // Adding 8 centres each sector on its heading. Heading 64 gives 72 / 16 = 4, mirrored, frame
    // 4; heading 192 gives 12, not mirrored, again frame 4. Heading 250 gives 16, which folds back
    // to frame 0.
    const int sector = (heading + 8) / 16;
    const int mirrored = sector >= 1 && sector <= 7;
    const int frame = sector <= 8 ? sector : 16 - sector;
    SWorldPos d = GetFineDelta(reference, SWorldPos{ship->x, ship->y});
    dx = d.x;
    dy = d.y;

    // Up and down on the swell: 0, 1, 2, 1 over sixteen frames.
    int bob = phase / 4;
    if (bob == 3)
        bob = 1;
    // Counting down from 15 to 0 and round again keeps the swell and the wake's frame in range.
    phase = phase == 0 ? 15 : phase - 1;

    // Filling with the key wipes the last frame's picture and leaves transparent whatever is not
    // painted below.
    picture->FillRect(nullptr, key);
    const RECT whole{0, 0, picture->GetWidth(), picture->GetHeight()};
    if (IsSpecialObject()) {
        // A creature moves through its frames with the incident's time.
        int64_t t = int64_t(GetWorld()->GetStepCount()) -
                    int64_t(GetFleetElement()->GetPlayerFleetData()->GetIncidentTime());
        // The frame changes every fourth step: 22 steps into the incident a kind with 5 frames is
        // at 22 / 4 = 5, which wraps to frame 0. Kinds above 37 stay at frame 0.
        int f = kind <= 37 ? PositiveMod(t / 4, CreatureFrameCount(kind)) : 0;
        // Must agree with PictureSide, because the frames are stacked downwards at this spacing
        // and one has to fill the whole picture.
        int side = kind == kShark ? kSmall : kLarge;
        RECT src{0, side * f, side, side * f + side};
        pictures.DrawHullRect(*picture, whole, src, kind, mirrored);
        return;
    }

    // The hull moves down by the bob and loses as many rows at its bottom, so it seems to dip into
    // the water. Both rectangles stay equally high and nothing is stretched.
    const RECT dst{0, bob, kSmall, kSmall};
    const RECT src{0, 0, kSmall, kSmall - bob};
    if (wake)
        pictures.DrawWake(*picture, dst, src, (phase / 2) % 3, frame, mirrored);

    // The muzzle flash for the two frames after a shot: in front of the
    // hull when the gun points to the viewer's side of the ship.
    CSurface* flash = nullptr;
    bool flashInFront = false;
    RECT flashPlace{};
    if (CBattleGun* gun = ship->GetGun(); gun && gun->ShowsMuzzleFlash()) {
        const int g = gun->aim.value;
        // On heading 64 (east) an aim of 128 (south) lies within 64 to 192 and is in front, while
        // an aim of 0 is behind. On westerly headings the range runs the other way, from heading -
        // 128 up to the heading.
        flashInFront = (heading < 128 && heading <= g && g <= heading + 128) ||
                       (heading >= 128 && heading - 128 <= g && g <= heading);
        const int s = gun->aim.Sin() / 16;
        flashPlace = RECT{16 + s, 16, 48 + s, 48};
        flash = pictures.GetFlashPicture(gun->reloadCounter);
    }
    if (flash && !flashInFront)
        picture->Blit(flash, &flashPlace, nullptr);
    pictures.DrawHull(*picture, dst, src, kind, frame, mirrored);
    if (flash && flashInFront)
        picture->Blit(flash, &flashPlace, nullptr);

    // In a battle a flag tells the sides apart, and the other side's
    // flagship.
    if (ships->IsBattleActive()) {
        // The other side's plain flag is the default, which also serves when the fleet or its
        // first ship cannot be found.
        int flag = 1;
        if (ship->IsPlayerSideShip()) {
            flag = 0;
        } else {
            const CFleet* fleet = GetFleetElement()->GetFleet(ship->GetFleetIndex());
            const CFleetShip* first = fleet ? fleet->GetShipPlace(0) : nullptr;
            if (first && first->GetMobileShip() == ship)
                flag = 2;
        }
        if (CSurface* flagPicture = pictures.GetFlagPicture(flag)) {
            const RECT corner{52, 0, 64, 12};
            picture->Blit(flagPicture, &corner, nullptr);
        }
    }
}

void CMobileShipInfo::SetWake(const POINT* step)
{
    if (!step) {
        wake = 0;
        return;
    }
    int64_t x = step->x, y = step->y;
    if (GetMobileShipElement()->IsBattleActive()) {
        x *= 2;
        y *= 2;
    }
    const int64_t squared = x * x + y * y;
    // Between the two limits the wake is left alone, so a speed near one limit does not make it
    // flicker. A step of 200 drops it outside a battle, but counts as 400 in one and raises it.
    if (std::llabs(x) <= kWakeOnStep && std::llabs(y) <= kWakeOnStep && squared <= int64_t(kWakeOnStep) * kWakeOnStep) {
        if (squared <= kWakeOffSquared)
            wake = 0;
    } else {
        wake = 1;
    }
}

int CMobileShipInfo::TickDamage()
{
    int a = crewLoss.Tick();
    int b = hullDamage.Tick();
    // Both displays have ticked before the results are joined; a short-circuit around the calls
    // would stall the second.
    return a | b;
}

void CMobileShipInfo::ClearDamage()
{
    crewLoss.Clear();
    hullDamage.Clear();
}

int CMobileShipInfo::GetDurabilityGap(int width) const
{
    // The filled part is rounded down, so a slight loss still shows: 119 of 120 fills 61 of 62
    // pixels and leaves a gap of 1.
    return maxDurability > 0 ? width - BarPart(durability, maxDurability, width) : 0;
}

int CMobileShipInfo::GetCrewGap(int width) const { return maxCrew > 0 ? width - BarPart(crew, maxCrew, width) : 0; }

int CMobileShipInfo::GetRecentHullDamage(int width) const
{
    // The loss is weighted by the time left, so its part of the bar shrinks away. With 24 lost of
    // 120 and a width of 62 it is 11 pixels at timer 11 and 1 at timer 1.
    return BarPart(int64_t(hullDamage.value) * hullDamage.timer, int64_t(maxDurability) * 12, width);
}

int CMobileShipInfo::GetRecentCrewLoss(int width) const
{
    return BarPart(int64_t(crewLoss.value) * crewLoss.timer, int64_t(maxCrew) * 12, width);
}

void CMobileShipInfo::PlaySinking(int index, CSprite* redraw, CShipSurfaceManager& pictures)
{
    CMobileShip* ship = GetMobileShipElement()->GetShip(index);
    if (!ship || !ship->IsInUse())
        return;
    CopyFrom(*ship);
    if ((kind >= kFirstCreature && kind != kGhostShip) || !MakePicture())
        return;
    // The sinking frames are not drawn by heading, so just the half of the compass decides which
    // way the ship faces.
    const int mirrored = ship->heading.value < 128;
    const RECT whole{0, 0, kSmall, kSmall};
    for (int f = 0; f < kSinkingFrames; ++f) {
        picture->FillRect(nullptr, key);
        pictures.DrawHull(*picture, whole, whole, kind, kFirstSinkingFrame + f, mirrored);
        for (int k = 0; k < kPumpFramesPerSinkingFrame && g_gameState != kGameQuit; ++k) {
            if (redraw)
                redraw->Invalidate();
            g_viewManager.RunFrame();
        }
    }
    picture.reset();
}

// ---- one shell ----

void CShellInfo::Update(int index, const SWorldPos& reference)
{
    const CShell* shell = GetMobileShipElement()->GetShell(index);
    // A flight of 0 frames marks a slot without a shell.
    if (!shell || shell->flightFrames == 0) {
        Clear();
        return;
    }
    inFlight = shell->frame < shell->flightFrames;
    int landed = int(shell->frame) - int(shell->flightFrames);
    // A flight of 20 frames splashes at frames 20, 21 and 22 as 0, 1 and 2; from 23 on nothing is
    // shown.
    splashFrame = landed >= 0 && landed <= 2 ? landed : -1;
    // A hidden shell keeps its old place and height, so these mean something only while IsShown
    // holds.
    if (!IsShown())
        return;
    SWorldPos at = inFlight ? SWorldPos{shell->posX, shell->posY} : SWorldPos{shell->targetX, shell->targetY};
    SWorldPos d = GetFineDelta(reference, at);
    dx = d.x;
    dy = d.y;
    height = inFlight ? shell->GetHeight() : 0;
}

// ---- the manager ----

SWorldPos CDrawShipManager::GetReference()
{
    const CFleet* fleet = GetFleetElement()->GetFleet(GetHero());
    if (!fleet)
        return SWorldPos{};
    const CFleetShip* flagship = fleet->GetShipPlace(0);
    if (const CMobileShip* ship = flagship ? flagship->GetMobileShip() : nullptr)
        return SWorldPos{ship->x, ship->y};
    SWorldPos p = fleet->GetPosition();
    // The fleet's position is in map units and has to be scaled to match the ships' fine
    // coordinates.
    return SWorldPos{p.x * kFineScale, p.y * kFineScale};
}

void CDrawShipManager::Update()
{
    const SWorldPos reference = GetReference();
    for (int i = 0; i < kShips; ++i)
        m_ships[i].Update(i, reference, m_pictures);
    for (int i = 0; i < kShells; ++i)
        m_shells[i].Update(i, reference);
}

void CDrawShipManager::Reset()
{
    m_townDamage.Clear();
    for (CMobileShipInfo& ship : m_ships)
        ship.ClearDamage();
    for (CShellInfo& shell : m_shells)
        shell.Clear();
}

void CDrawShipManager::ShowMarker(const SWorldPos& finePoint, CSprite* redraw)
{
    m_markerPoint = finePoint;
    // The member itself is the loop counter, because GetMarkerPicture reads it while the pumped
    // frames are drawn.
    for (m_markerFrame = 0; m_markerFrame < kMarkerFrames && g_gameState != kGameQuit; ++m_markerFrame) {
        if (redraw)
            redraw->Invalidate();
        g_viewManager.RunFrame();
    }
    // Hides the marker even when quitting ended the loop early.
    m_markerFrame = kMarkerFrames;
}

CSurface* CDrawShipManager::GetMarkerPicture()
{
    return m_markerFrame < kMarkerFrames ? m_pictures.GetMarkerPicture(m_markerFrame) : nullptr;
}

int CDrawShipManager::TickDamage()
{
    int any = m_townDamage.Tick();
    for (CMobileShipInfo& ship : m_ships)
        any |= ship.TickDamage();
    return any;
}
