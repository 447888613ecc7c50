/*
 * Turns a kind, phase or frame number into an archive entry, loads that entry on first use and
 * hands out or blits the cached surface. The public methods check their own number and then go
 * through Get, which holds the only loading code; hull and wake drawing passes its result on to
 * DrawFrom. The returned pointers belong to the manager's slots, so they must not be deleted or
 * used after the manager is gone.
 */
#include "sea/CShipSurfaceManager.h"

namespace {

constexpr const char* kShipArchive = "ship.tv4";
// The first entry of each run of pictures; hulls fill 0-38 before them. The runs adjoin, so an
// unchecked offset would fetch a picture of the next run: incident 7 would be entry 70, the first
// bar.
enum ShipEntry : int {
    kFirstWake = 39,
    kShell = 42,
    kFirstSplash = 43,
    kFirstHit = 47,
    kFirstSpecialHit = 49,
    kFirstState = 51,
    kFirstFlag = 53,
    kFirstMarker = 56,
    kFirstFlash = 60,
    kFirstIncident = 63,
    kFirstBar = 70,
};
// The target marker's pictures over its eight frames.
constexpr int kMarkerFrames[8] = {0, 2, 0, 1, 0, 3, 0, 1};

bool InRange(int v, int count) { return v >= 0 && v < count; }

} // namespace

CSurface* CShipSurfaceManager::Get(int entry, int mirrored)
{
    if (!InRange(entry, kEntries) || (mirrored && !InRange(entry, kMirroredEntries)))
        return nullptr;
    SSlot& slot = mirrored ? m_mirrored[entry] : m_slots[entry];
    if (!slot.tried) {
        // Set before the load, so that a failed read leaves an empty slot that later calls answer
        // with null without going to the archive again.
        slot.tried = true;
        ++m_loads;
        // The ghost ship and the two bars have colours of their own.
        bool ownPalette = entry == kOwnPaletteKind || entry >= kFirstBar;
        auto picture = std::make_unique<CSurface>();
        if (picture->LoadIndexedEntry(kShipArchive, entry, ownPalette ? entry : 0, mirrored)) {
            // The top left pixel gives the transparent colour, so that corner of a keyed picture
            // must be background. The bars are left without a key.
            if (entry < kFirstBar)
                picture->SetColourKey(uint32_t(picture->ReadPixel(POINT{0, 0}, CSurfaceBase::kNoColour)));
            slot.surface = std::move(picture);
        }
    }
    return slot.surface.get();
}

int CShipSurfaceManager::DrawFrom(CSurface* picture, CSurface& target, const RECT& dst, const RECT& src)
{
    // A frame past the picture's end (a kind or a frame from a damaged
    // record) draws nothing.
    if (!picture || src.left < 0 || src.top < 0 || src.right > picture->GetWidth() ||
        src.bottom > picture->GetHeight() || src.left >= src.right || src.top >= src.bottom)
        return 0;
    return target.Blit(picture, &dst, &src);
}

// Frames are stacked downward, 64 rows each: rows 0-64 with frame 2 become 128-192. DrawFrom
// refuses the whole blit if that passes the picture's bottom.
int CShipSurfaceManager::DrawHull(CSurface& target, const RECT& dst, RECT src, int kind, int frame, int mirrored)
{
    if (!InRange(kind, kKinds) || frame < 0)
        return 0;
    src.top += kFrame * frame;
    src.bottom += kFrame * frame;
    return DrawFrom(Get(kind, mirrored), target, dst, src);
}

int CShipSurfaceManager::DrawHullRect(CSurface& target, const RECT& dst, const RECT& src, int kind, int mirrored)
{
    return InRange(kind, kKinds) ? DrawFrom(Get(kind, mirrored), target, dst, src) : 0;
}

// Wakes are entries 39-41, still below the 42 that have mirrored slots, so both facings work as
// for hulls.
int CShipSurfaceManager::DrawWake(CSurface& target, const RECT& dst, RECT src, int phase, int frame, int mirrored)
{
    if (!InRange(phase, kWakePhases) || frame < 0)
        return 0;
    src.top += kFrame * frame;
    src.bottom += kFrame * frame;
    return DrawFrom(Get(kFirstWake + phase, mirrored), target, dst, src);
}

CSurface* CShipSurfaceManager::GetShellPicture() { return Get(kShell, 0); }

CSurface* CShipSurfaceManager::GetSplashPicture(int frame)
{
    return InRange(frame, 4) ? Get(kFirstSplash + frame, 0) : nullptr;
}

CSurface* CShipSurfaceManager::GetHitPicture(int frame, int special)
{
    return InRange(frame, 2) ? Get((special ? kFirstSpecialHit : kFirstHit) + frame, 0) : nullptr;
}

CSurface* CShipSurfaceManager::GetStatePicture(int phase)
{
    return InRange(phase, 2) ? Get(kFirstState + phase, 0) : nullptr;
}

CSurface* CShipSurfaceManager::GetFlagPicture(int kind) { return InRange(kind, 3) ? Get(kFirstFlag + kind, 0) : nullptr; }

// The range check must come before the table lookup. Frame 5 maps to picture 3, entry 59; every
// even frame shows entry 56 except frame 0's successor pattern is broken by none.
CSurface* CShipSurfaceManager::GetMarkerPicture(int frame)
{
    return InRange(frame, 8) ? Get(kFirstMarker + kMarkerFrames[frame], 0) : nullptr;
}

CSurface* CShipSurfaceManager::GetFlashPicture(int frame)
{
    return InRange(frame, 3) ? Get(kFirstFlash + frame, 0) : nullptr;
}

CSurface* CShipSurfaceManager::GetIncidentPicture(int type)
{
    return InRange(type, kIncidentTypes) ? Get(kFirstIncident + type, 0) : nullptr;
}

CSurface* CShipSurfaceManager::GetBarPicture(int which) { return InRange(which, 2) ? Get(kFirstBar + which, 0) : nullptr; }
