/*
 * Loads the marker pictures and stamps them on the map square at the places of visited towns and
 * discovered villages. Draw turns a world position into a point of the square, and ClipToSquare
 * cuts the picture to what fits there. Without a successful Load, Draw does nothing.
 */
#include "sea/CMapMarkers.h"

#include "sea/C3DMapData.h"
#include "sea/COceanSurface.h"
#include "world/CTown.h"
#include "world/CTownElement.h"
#include "world/CVillageElement.h"

#include <algorithm>

int ClipToSquare(int x, int y, int w, int h, RECT* dst, RECT* src)
{
    const int n = C3DMapData::kSquareSize;
    // A picture that merely touches an edge counts as outside, so the rectangles set below are not
    // empty for a picture that has a size. One of 16 x 16 at (-4, 250) gives the destination (0,
    // 250, 12, 256) and the source (4, 0, 16, 6).
    if (x >= n || y >= n || x + w <= 0 || y + h <= 0)
        return 0;
    *dst = RECT{std::max(x, 0), std::max(y, 0), std::min(x + w, n), std::min(y + h, n)};
    *src = RECT{dst->left - x, dst->top - y, dst->right - x, dst->bottom - y};
    return 1;
}

template <class Surface>
int TMapMarkers<Surface>::Load()
{
    for (int m = 0; m < kMarkerCount; ++m) {
        m_pictures[m] = std::make_unique<Surface>();
        Surface& p = *m_pictures[m];
        // Entry 1 + m ties the archive's order to the MapMarker enum. One failure drops all the
        // pictures, which lets Draw test the first alone.
        if (!p.LoadIndexedEntry(kChipArchive, 1 + m, 0, 0)) {
            Release();
            return 0;
        }
        p.SetColourKey(uint32_t(p.ReadPixel(POINT{0, 0}, CSurfaceBase::kNoColour)));
    }
    return 1;
}

template <class Surface>
void TMapMarkers<Surface>::Release()
{
    for (auto& p : m_pictures)
        p.reset();
}

template <class Surface>
void TMapMarkers<Surface>::Draw(CSurfaceBase& square) const
{
    if (!m_pictures[0])
        return;
    auto place = [&](const Surface& picture, const SWorldPos& pos) {
        float p[2];
        GetSquarePoint(pos.x, pos.y, p);
        RECT dst, src;
        if (ClipToSquare(int(p[0]), int(p[1]), picture.GetWidth(), picture.GetHeight(), &dst, &src)) {
            POINT at{dst.left, dst.top};
            square.BltFastFrom(picture.GetSurface(), 1, &at, &src);
        }
    };
    CTownElement* towns = GetTownElement();
    for (int t = 0; t < kTownCount; ++t) {
        const CTown* town = towns->GetTown(t);
        if (town && town->IsInUse() && town->IsVisited())
            place(*m_pictures[town->IsCity() == 1 ? kMarkerCity : kMarkerPort], town->GetPosition());
    }
    // Villages come after the towns, so their markers lie on top where two overlap.
    CVillageElement* villages = GetVillageElement();
    for (int v = 0; v < kVillageCount; ++v) {
        const CVillage* village = villages->GetVillage(v);
        if (village && village->IsInUse() && village->IsDiscovered())
            place(*m_pictures[kMarkerVillage], village->GetPosition());
    }
}

template class TMapMarkers<CTextureSurface>;
template class TMapMarkers<CSurface>;
