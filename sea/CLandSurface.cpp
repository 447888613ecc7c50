/*
 * Keeps a tile picture of the map around the fleet and moves it along as the fleet sails. Create
 * loads the chip sheet, takes the key pixel and the origin cell, and draws the whole picture. From
 * then on Follow compares the fleet's cell with the stored origin and hands a small step to Scroll
 * and a long jump to Redraw, both of which paint through DrawCell. GetSourceRect gives the
 * remaining offset inside the cell, so it matches the picture only after Follow has run for the
 * same position.
 */
#include "sea/CLandSurface.h"

#include "sea/COceanSurface.h"
#include "world/CFleet.h"
#include "world/CFleetElement.h"
#include "world/Hero.h"
#include "world/save/SSystemData.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

constexpr int kSpeedFirst = 2; // the graphics mode without a moving sea

SWorldPos FleetPosition()
{
    const CFleet* fleet = GetFleetElement()->GetFleet(GetHero());
    return fleet ? fleet->GetPosition() : SWorldPos{};
}

} // namespace

template <class Surface>
int TLandLayer<Surface>::Create(SIZE size, const COceanMapData* grid)
{
    Release();
    m_grid = grid;
    m_chips = std::make_unique<CSurface>();
    m_front = std::make_unique<Surface>();
    m_back = std::make_unique<Surface>();
    int32_t key = -1;
    if (grid && m_chips->LoadIndexedEntry(kChipArchive, 0, 0, 0))
        key = m_chips->ReadPixel(POINT{0, 0}, MakeColourRef(255, 0, 0));
    if (key < 0 || !m_front->Create(size) || !m_back->Create(size)) {
        Release();
        return 0;
    }
    m_keyPixel = uint32_t(key);
    if (g_systemData.GetGraphicsMode() != kSpeedFirst)
        m_front->SetColourKey(m_keyPixel);
    // DrawCell needs the grid, the chips, the key and the origin, so the first Redraw waits until
    // all four are set.
    OriginFor(&m_originColumn, &m_originRow);
    Redraw();
    return 1;
}

template <class Surface>
void TLandLayer<Surface>::Release()
{
    m_front.reset();
    m_back.reset();
    m_chips.reset();
}

template <class Surface>
void TLandLayer<Surface>::OriginFor(int* column, int* row) const
{
    // The square's corner lies 128 west and 192 north of the fleet. x wraps round the world but y
    // does not: a fleet at y 100 gives -92 and, rounded down, row -6, where plain division would
    // give -5 and shift the picture by a cell.
    SWorldPos p = FleetPosition();
    *column = FloorDiv(FloorMod(p.x - 128, kWorldWidth), kCell);
    *row = FloorDiv(p.y - 192, kCell);
}

template <class Surface>
void TLandLayer<Surface>::Redraw()
{
    if (!m_front)
        return;
    for (int by = 0; by < m_front->GetHeight() / kCell; ++by)
        for (int bx = 0; bx < m_front->GetWidth() / kCell; ++bx)
            DrawCell(bx, by, m_originColumn + bx, m_originRow + by);
}

template <class Surface>
void TLandLayer<Surface>::DrawCell(int blockX, int blockY, int column, int row)
{
    column = FloorMod(column, kMapColumns);
    row = FloorMod(row, kMapRows);
    uint16_t cell = m_grid->GetCell(column, row);
    RECT chip;
    COceanMapData::GetTileRect(cell, &chip, nullptr);
    // A tile past the end of the sheet (a damaged grid) shows the sheet's
    // last chip rather than whatever lies beyond it.
    if (chip.bottom > m_chips->GetHeight() || chip.right > m_chips->GetWidth()) {
        if (!m_reportedBadCell)
            std::fprintf(stderr, "World.dat: cell (%d, %d) holds tile %u, which the chip sheet does not have\n", column,
                         row, unsigned(cell));
        m_reportedBadCell = true;
        int lastRow = m_chips->GetHeight() / kCell - 1, lastColumn = m_chips->GetWidth() / kCell - 1;
        chip = RECT{kCell * lastColumn, kCell * lastRow, kCell * lastColumn + kCell, kCell * lastRow + kCell};
    }
    POINT at{blockX * kCell, blockY * kCell};
    bool sea = IsSeaCell(cell);
    if (g_systemData.GetGraphicsMode() == kSpeedFirst) {
        // No sea layer: the sea chips of the sheet by the cell's parity,
        // and coast and land keyed over them.
        if (sea || IsCoastCell(cell)) {
            // The parity is that of the map cell, not of the block, so the pattern stays fixed to
            // the map while the picture scrolls. Cell (5, 8) takes the chip at (16, 0).
            RECT open{kCell * (column & 1), kCell * (row & 1), 0, 0};
            open.right = open.left + kCell;
            open.bottom = open.top + kCell;
            m_front->BltFastFrom(m_chips->GetSurface(), 0, &at, &open);
        }
        if (!sea) {
            m_chips->SetColourKey(m_keyPixel);
            m_front->BltFastFrom(m_chips->GetSurface(), 1, &at, &chip);
            m_chips->ClearColourKey();
        }
        return;
    }
    if (sea) {
        RECT block{at.x, at.y, at.x + kCell, at.y + kCell};
        m_front->FillRect(&block, m_keyPixel);
    } else {
        // Coast chips carry the key in their water: the sea shows there.
        m_front->BltFastFrom(m_chips->GetSurface(), 0, &at, &chip);
    }
}

template <class Surface>
void TLandLayer<Surface>::Follow()
{
    if (!m_front)
        return;
    int column, row;
    OriginFor(&column, &row);
    if (column == m_originColumn && row == m_originRow)
        return;
    // The short way round the seam.
    int dc = FloorMod(m_originColumn - column, kMapColumns);
    // Old column 2499 and new column 0 differ by 2499, more than half the map, which becomes -1:
    // one cell east instead of a trip round the world.
    if (dc > kMapColumns / 2)
        dc -= kMapColumns;
    int dr = m_originRow - row;
    m_originColumn = column;
    m_originRow = row;
    if (kCell * std::abs(dc) >= m_front->GetWidth() || kCell * std::abs(dr) >= m_front->GetHeight())
        Redraw();
    else
        Scroll(dc, dr);
}

template <class Surface>
void TLandLayer<Surface>::Scroll(int dc, int dr)
{
    // After the swap m_back holds the last picture and m_front a stale one, which the moved part
    // and the newly drawn cells cover completely. Copying between two surfaces avoids an
    // overlapping blit. The colour key goes with the front role, because the composer asks the
    // front surface whether it has one.
    std::swap(m_front, m_back);
    if (g_systemData.GetGraphicsMode() != kSpeedFirst) {
        m_front->SetColourKey(m_keyPixel);
        m_back->ClearColourKey();
    }
    const int w = m_front->GetWidth(), h = m_front->GetHeight();
    const int sx = kCell * dc, sy = kCell * dr;
    // The part of the old picture still in view, moved by whole cells.
    RECT src{sx > 0 ? 0 : -sx, sy > 0 ? 0 : -sy, sx > 0 ? w - sx : w, sy > 0 ? h - sy : h};
    POINT at{sx > 0 ? sx : 0, sy > 0 ? sy : 0};
    if (src.left < src.right && src.top < src.bottom)
        m_front->BltFastFrom(m_back->GetSurface(), 0, &at, &src);
    // With dc = -1 on the 272-pixel layer, pixels 16 to 271 have moved to 0 and block column 16 is
    // drawn. The cells use the new origin, which Follow stores before it calls here.
    const int columns = w / kCell, rows = h / kCell;
    const int newColumns = std::abs(dc), firstColumn = dc > 0 ? 0 : columns - newColumns;
    for (int by = 0; by < rows; ++by)
        for (int bx = firstColumn; bx < firstColumn + newColumns; ++bx)
            DrawCell(bx, by, m_originColumn + bx, m_originRow + by);
    const int newRows = std::abs(dr), firstRow = dr > 0 ? 0 : rows - newRows;
    for (int by = firstRow; by < firstRow + newRows; ++by)
        for (int bx = 0; bx < columns; ++bx)
            DrawCell(bx, by, m_originColumn + bx, m_originRow + by);
}

template <class Surface>
void TLandLayer<Surface>::GetSourceRect(RECT* out, const RECT& window) const
{
    SWorldPos p = FleetPosition();
    // The offset is 0 to 15, so a 256-pixel window ends at pixel 271 at the latest, which is why
    // 17 cells are enough. A fleet at x 1000 gives 872: cell column 54, offset 8.
    int left = FloorMod(p.x - 128, kCell), top = FloorMod(p.y - 192, kCell);
    *out = RECT{left, top, left + (window.right - window.left), top + (window.bottom - window.top)};
}

template class TLandLayer<CTextureSurface>;
template class TLandLayer<CSurface>;
