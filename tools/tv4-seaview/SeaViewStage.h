#pragma once
// The ocean scene's map view with its sprites, for
// tv4-seaview and the benchmark: the projection, the 3D or the pseudo-3D sea,
// the sky, the ship sprites with their drawing manager, the weather and the
// search circle, updated once a frame in the map view's order; and a
// flotilla of mobile ships of many types about the player's flagship, each
// turning at its own pace, with an optional battle between two sides
// (flags, guns, shells, splashes, damage).
#include "sea/C3DMapData.h"
#include "sea/CDrawShipManager.h"
#include "sea/CEffectSprite.h"
#include "sea/CMapView.h"
#include "sea/CSkySprite.h"

class COceanMapData;

class SeaViewStage {
public:
    // The ocean screen's sea view.
    static constexpr RECT kView = CMapView::kRect;

    // Everything built as the map view builds it; false when any part
    // fails (the data's pictures missing).
    bool Create(const COceanMapData* grid, int rendering3D, int tilt);
    // The camera raised by `tilt` steps, as the aurora's animation does it.
    bool SetTilt(int tilt);
    // One frame's update in the map view's order: the sky, the sea, the
    // ships' pictures; the whole view to be redrawn.
    void Update() { m_view.Update(); }
    // The flagship moved this many fine units east: the sky slides.
    void ScrollSky(int32_t fineEast) { GetSky().Scroll(-fineEast); }
    void ShowSearchCircle(int radius) { m_view.ShowSearchCircle(radius); }
    void HideSearchCircle() { m_view.HideSearchCircle(); }
    // The weather pictures again after the incident changed.
    void ReloadWeather() { GetWeather().Reload(); }

    C3DMapData& GetProjection() { return *m_view.GetProjection(); }
    CSkySprite& GetSky() { return *m_view.GetSky(); }
    CEffectSprite& GetWeather() { return *m_view.GetWeather(); }
    CDrawShipManager& GetShips() { return *m_view.GetShips(); }

private:
    CMapView m_view;
};

// Mobile ships about the player's flagship: ship 0 stands for the flagship,
// ships 1 to count - 1 keep their places about it, each of another type
// (sailing ships of every family, the ghost ship, a sea creature), each
// turning at a pace of its own. In a battle ships 0-4 are the player's side
// and 5-9 the other's, which exchange fire.
class Flotilla {
public:
    static constexpr int kMaxShips = 20;

    // 0 when the player's fleet has no flagship to stand for.
    int Place(int count, bool battle);
    // One frame: the ships turn and follow the fleet, which moved `step`
    // fine units; their wakes; in a battle, guns, shells and damage shown
    // through `ships`.
    void Step(const SWorldPos& fleetFine, const POINT& step, CDrawShipManager& ships);
    int GetCount() const { return m_count; }

private:
    int m_count = 0;
    bool m_battle = false;
    int m_frame = 0;
    SWorldPos m_offsets[kMaxShips];
    int m_turn[kMaxShips] = {};
};
