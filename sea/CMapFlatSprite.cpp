/*
 * Turns the flat map square into a perspective picture without a 3D device. Compose has the sea,
 * land and markers put together in m_square, Project stretches its texture rows into bands of
 * m_picture, and the sprite is then invalidated so that Draw copies the result to the target. In
 * the speed-first mode the sea layer stays null and the land layer paints its own water.
 */
#include "sea/CMapFlatSprite.h"

#include "engine/CRenderTarget.h"
#include "sea/C3DMapData.h"
#include "world/save/SSystemData.h"

#include <algorithm>

namespace {

constexpr int kSpeedFirst = 2;
constexpr SIZE kSquare{C3DMapData::kSquareSize, C3DMapData::kSquareSize};

} // namespace

CMapFlatSprite::~CMapFlatSprite() { Release(); }

int CMapFlatSprite::Create(const RECT& view, const COceanMapData* grid)
{
    Release();
    m_rect = view;
    m_picture = std::make_unique<CSurface>();
    m_square = std::make_unique<CSurface>();
    m_land = std::make_unique<CLandSurface>();
    // The projection is written a row at a time: kept in system memory.
    m_picture->SetForceSystemMemory(1);
    m_square->SetForceSystemMemory(1);
    bool ok = m_picture->Create(SIZE{view.right - view.left, view.bottom - view.top}) && m_square->Create(kSquare);
    if (ok && g_systemData.GetGraphicsMode() != kSpeedFirst) {
        m_sea = std::make_unique<COceanSurface>();
        ok = m_sea->Create(kSeaLayerSize);
    }
    // The sprite joins the screen last, once all its parts exist; a failure anywhere in the chain
    // skips the rest and releases what was made.
    ok = ok && m_land->Create(kLandLayerSize, grid) && m_markers.Load() && AddToScreen(kOrder);
    if (!ok) {
        Release();
        return 0;
    }
    Invalidate();
    return 1;
}

void CMapFlatSprite::Release()
{
    RemoveFromScreen();
    m_markers.Release();
    m_sea.reset();
    m_land.reset();
    m_square.reset();
    m_picture.reset();
}

void CMapFlatSprite::Compose()
{
    if (!m_square || !m_land)
        return;
    ComposeMapSquare(*m_square, m_sea.get(), *m_land, m_markers);
    Project();
    Invalidate();
}

void CMapFlatSprite::Project()
{
    const int width = m_picture->GetWidth(), height = m_picture->GetHeight();
    int y = m_projection->GetHorizonY() - m_rect.top;
    for (const SMapRow& row : m_projection->GetRowTable()) {
        // While the camera rises the bands run on below the picture: they
        // are cut at its bottom as at its sides.
        if (y >= height)
            break;
        RECT band{row.left - m_rect.left, y, row.right - m_rect.left, y + row.height};
        y += row.height;
        RECT visible{std::max<int32_t>(band.left, 0), std::max<int32_t>(band.top, 0), std::min(band.right, width),
                     std::min(band.bottom, height)};
        // Passing this test also means that the band is wider than zero, which the divisions below
        // rely on.
        if (visible.left >= visible.right || visible.top >= visible.bottom)
            continue;
        // The texture row, cut as the band was across; every screen row of
        // the band repeats it.
        int64_t bandWidth = band.right - band.left;
        // The cut edges are scaled from band width to the 256 texture columns. A band from -128 to
        // 384 in a picture 384 wide is visible from 0, so its source runs from 128 * 256 / 512 =
        // 64 to 256. The product is taken in 64 bits because a band can be far wider than the
        // picture.
        RECT src{int32_t((visible.left - band.left) * int64_t(C3DMapData::kSquareSize) / bandWidth), row.textureRow,
                 int32_t((visible.right - band.left) * int64_t(C3DMapData::kSquareSize) / bandWidth),
                 row.textureRow + 1};
        if (src.left >= src.right)
            continue;
        m_picture->Blit(m_square.get(), &visible, &src);
    }
}

int CMapFlatSprite::Draw(CRenderTarget& target)
{
    RECT clip;
    if (!m_picture || !target.GetClippedUpdateRect(m_rect, &clip))
        return 0;
    int horizon = m_projection->GetHorizonY();
    if (clip.bottom <= horizon)
        return 0;
    // Project writes nothing above the horizon and does not clear the picture, so rows up there
    // may hold bands of an earlier frame and must stay out of the copy.
    clip.top = std::max<int32_t>(clip.top, horizon);
    RECT src{clip.left - m_rect.left, clip.top - m_rect.top, clip.right - m_rect.left, clip.bottom - m_rect.top};
    return target.BltFrom(&clip, m_picture.get(), &src, kBltWait);
}
