#pragma once
// Every picture of ships and battle objects of the sea view, from
// "ship.tv4": each is read the first time it is wanted and kept until the
// sea view closes. A picture that could not be read stays empty and is not
// tried again. Hulls and wakes face west; an east-facing one is a mirrored
// copy, read and kept on its own.
#include "engine/CSurface.h"

#include <memory>

class CShipSurfaceManager {
public:
    static constexpr int kKinds = 39;      // hulls 0-38: ships 0-33, creatures 34-37, the ghost ship 38
    static constexpr int kOwnPaletteKind = 38;
    static constexpr int kWakePhases = 3;
    static constexpr int kFrame = 64;      // the height of one frame of a hull or wake
    static constexpr int kIncidentTypes = 7;

    CShipSurfaceManager() = default;
    CShipSurfaceManager(const CShipSurfaceManager&) = delete;
    CShipSurfaceManager& operator=(const CShipSurfaceManager&) = delete;
    virtual ~CShipSurfaceManager() = default;

    // The hull of a kind into the target with its key: the source moved
    // down by `frame` frames (DrawHull) or as it is (DrawHullRect, whose
    // rectangle picks the frame). 0 when nothing was drawn.
    int DrawHull(CSurface& target, const RECT& dst, RECT src, int kind, int frame, int mirrored);
    int DrawHullRect(CSurface& target, const RECT& dst, const RECT& src, int kind, int mirrored);
    // The wake of phase 0-2, by the hull's frame.
    int DrawWake(CSurface& target, const RECT& dst, RECT src, int phase, int frame, int mirrored);

    // The other pictures, null when they cannot be read or the number is
    // out of range.
    CSurface* GetShellPicture();
    CSurface* GetSplashPicture(int frame);         // 0-3
    CSurface* GetHitPicture(int frame, int special); // 0-1; a creature's hit or a ship's
    CSurface* GetStatePicture(int phase);          // 0-1, the blink over a struck ship
    CSurface* GetFlagPicture(int kind);            // 0 the player's side, 1 the other, 2 its flagship
    CSurface* GetMarkerPicture(int frame);         // 0-7 of the target marker
    CSurface* GetFlashPicture(int frame);          // 0-2 of the muzzle flash
    CSurface* GetIncidentPicture(int type);        // 0-6
    CSurface* GetBarPicture(int which);            // 0 the crew bar, 1 the durability bar; no key

    // How many pictures have been read from the archive so far.
    int GetLoadCount() const { return m_loads; }

private:
    struct SSlot {
        std::unique_ptr<CSurface> surface;
        bool tried = false;
    };
    static constexpr int kEntries = 72;
    static constexpr int kMirroredEntries = 42; // the hulls and the wakes
    CSurface* Get(int entry, int mirrored);
    int DrawFrom(CSurface* picture, CSurface& target, const RECT& dst, const RECT& src);

    SSlot m_slots[kEntries];
    SSlot m_mirrored[kMirroredEntries];
    int m_loads = 0;
};
