#pragma once
// The drawing state of the sea view's ships and shells: once a frame one
// small picture is composed for every mobile ship in play (its hull by its
// heading, bobbing on the swell, its wake, a muzzle flash before or behind
// it, its battle flag), and where every ship and shell lies from the
// flagship is kept for the ship sprites, which place them in perspective.
// It holds the short-lived damage numbers and bars of the battle too, and
// the target marker.
#include "engine/CSurface.h"
#include "sea/CShipSurfaceManager.h"
#include "world/math/SWorldPos.h"

#include <cstdint>
#include <memory>

class C3DMapData;
class CMobileShip;
class CSprite;

// A loss shown for 11 frames.
class CDamageDisplay {
public:
    static constexpr int kFrames = 11;
    virtual ~CDamageDisplay() = default;

    void Set(int amount)
    {
        timer = kFrames;
        value = amount;
    }
    // One frame less; the value goes when the time is up. 1 while it ran.
    int Tick();
    // The frame of the hit splash: 0 at first, 1 in the middle, 0 at the end.
    int GetFrame() const { return timer >= 4 && timer <= 7 ? 1 : 0; }
    void Clear() { timer = value = 0; }

    int timer = 0;
    int value = 0;
};

// A ship's size in map units for the projection: a creature's 30, a ship's
// by the size class of its type.
int GetShipPictureSize(int kind, int sizeClass);

class CMobileShipInfo {
public:
    static constexpr int kBarWidth = 62;
    virtual ~CMobileShipInfo() = default;

    // Composes the picture of mobile ship `index` for this frame, or drops
    // it when the ship is not in play.
    void Update(int index, const SWorldPos& reference, CShipSurfaceManager& pictures);
    // The ship's step this simulation step (fine units), null for none:
    // the wake comes on above 320 and goes below 256, between the two it
    // stays as it was. Steps count double in a battle.
    void SetWake(const POINT* step);
    int TickDamage();
    void ClearDamage();
    // The bars' parts, in pixels of a bar `width` long; 0 for a ship whose
    // most is 0.
    int GetDurabilityGap(int width) const;
    int GetCrewGap(int width) const;
    int GetRecentHullDamage(int width) const;
    int GetRecentCrewLoss(int width) const;
    // The ship of `index` heels over and goes down: three frames of eight
    // frames of the pump each, `redraw` (the view's weather) invalidated
    // before each. The picture goes afterwards.
    void PlaySinking(int index, CSprite* redraw, CShipSurfaceManager& pictures);

    CSurface* GetPicture() const { return picture.get(); }
    bool IsSpecialObject() const { return kind >= 34 && kind != CShipSurfaceManager::kOwnPaletteKind; }

    std::unique_ptr<CSurface> picture;
    uint32_t key = 0;
    int size = 0;
    int phase = 0;
    int32_t dx = 0;
    int32_t dy = 0;
    int wake = 0;
    CDamageDisplay crewLoss;
    CDamageDisplay hullDamage;
    int kind = 0;
    int state = 0;
    int durability = 0;
    int maxDurability = 0;
    int crew = 0;
    int maxCrew = 0;

private:
    // A picture of the kind's size, keyed by magenta; 0 when it cannot be
    // made.
    int MakePicture();
    void CopyFrom(const CMobileShip& ship);
};

class CShellInfo {
public:
    virtual ~CShellInfo() = default;
    void Update(int index, const SWorldPos& reference);
    void Clear()
    {
        inFlight = 0;
        splashFrame = -1;
    }
    bool IsShown() const { return inFlight || splashFrame >= 0; }

    int inFlight = 0;
    int splashFrame = -1;
    int32_t dx = 0;
    int32_t dy = 0;
    int height = 0;
};

class CDrawShipManager {
public:
    static constexpr int kShips = 20;
    static constexpr int kShells = 100;
    static constexpr int kMarkerFrames = 8;

    explicit CDrawShipManager(const C3DMapData* projection) : m_projection(projection) {}
    virtual ~CDrawShipManager() = default;

    // Once a frame from the map view: every ship's picture and every
    // shell's place, from the flagship's mobile ship.
    void Update();
    // After a battle: no damage shown, no shells.
    void Reset();
    // The target marker's eight frames at a fine position, `redraw`
    // invalidated before each frame of the pump.
    void ShowMarker(const SWorldPos& finePoint, CSprite* redraw);
    CSurface* GetMarkerPicture();
    // Every damage display one frame on; 1 when any ran.
    int TickDamage();

    // The fine position the ships are placed from: the flagship's mobile
    // ship, or the fleet's own position without one.
    static SWorldPos GetReference();

    const C3DMapData* GetProjection() const { return m_projection; }
    CShipSurfaceManager& GetPictures() { return m_pictures; }
    CMobileShipInfo& GetShipInfo(int i) { return m_ships[i]; }
    const CShellInfo& GetShellInfo(int i) const { return m_shells[i]; }
    CDamageDisplay& GetTownDamage() { return m_townDamage; }
    const SWorldPos& GetMarkerPoint() const { return m_markerPoint; }
    int GetMarkerFrame() const { return m_markerFrame; }

private:
    const C3DMapData* m_projection;
    CShipSurfaceManager m_pictures;
    CMobileShipInfo m_ships[kShips];
    CShellInfo m_shells[kShells];
    CDamageDisplay m_townDamage;
    SWorldPos m_markerPoint;
    int m_markerFrame = kMarkerFrames;
};
