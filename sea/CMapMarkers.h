#pragma once
// The markers of the towns the player has visited (a city's or a port's)
// and of the villages found, and the composition of the 256 x 256 map
// square that both map sprites draw: the drifting sea, the land over it
// with its key, the markers on top.
#include "engine/CSurface.h"
#include "engine/CSurfaceBase.h"
#include "engine/CTextureSurface.h"

#include <memory>

enum MapMarker : int { kMarkerCity, kMarkerPort, kMarkerVillage, kMarkerCount };

template <class Surface>
class TMapMarkers {
public:
    // "Chip.tv4" entries 1-3 with palette 0, each keyed by its top-left
    // pixel; 0 when one cannot be read.
    int Load();
    void Release();
    // Every marker over the square where it overlaps it, cut at its edges.
    void Draw(CSurfaceBase& square) const;

private:
    std::unique_ptr<Surface> m_pictures[kMarkerCount];
};

// The part of a picture of w x h with its top-left corner at (x, y) that
// falls on the map square: 0 when none, else the destination and the
// matching source.
int ClipToSquare(int x, int y, int w, int h, RECT* dst, RECT* src);

// The map square composed for this frame: the sea layer's window (none in
// the speed-first mode), the land layer's window with its key, the markers.
template <class Sea, class Land, class Markers>
void ComposeMapSquare(CSurfaceBase& square, Sea* sea, Land& land, const Markers& markers)
{
    const RECT window{0, 0, square.GetWidth(), square.GetHeight()};
    const POINT origin{0, 0};
    RECT src;
    if (sea) {
        sea->Drift();
        sea->GetSourceRect(&src, window);
        square.BltFastFrom(sea->GetSurface(), 0, &origin, &src);
    }
    land.Follow();
    land.GetSourceRect(&src, window);
    if (land.GetFront())
        square.BltFastFrom(land.GetFront()->GetSurface(), land.GetFront()->HasColourKey(), &origin, &src);
    markers.Draw(square);
}

extern template class TMapMarkers<CTextureSurface>;
extern template class TMapMarkers<CSurface>;
