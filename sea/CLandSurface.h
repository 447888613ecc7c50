#pragma once
// The land of the map square: 17 x 17 cells of the map grid around the
// fleet drawn from the chip sheet, sea cells transparent, kept in a front
// surface and scrolled a cell at a time through a back surface as the fleet
// crosses cell borders, so that only the cells coming into view are drawn.
// The 3D picture keeps it in texture surfaces, the pseudo-3D picture in
// plain surfaces; both behave the same.
#include "engine/CSurface.h"
#include "engine/CTextureSurface.h"
#include "world/COceanMapData.h"

#include <cstdint>
#include <memory>

// The land layer of both map sprites: 17 x 17 cells.
constexpr SIZE kLandLayerSize{272, 272};

template <class Surface>
class TLandLayer {
public:
    static constexpr int kCell = 16;

    TLandLayer() = default;
    virtual ~TLandLayer() { TLandLayer::Release(); }
    TLandLayer(const TLandLayer&) = delete;
    TLandLayer& operator=(const TLandLayer&) = delete;

    // The chip sheet, the key pixel (pure red in the sheet's format), the
    // two surfaces, and every cell drawn. 0, with nothing kept, on failure.
    int Create(SIZE size, const COceanMapData* grid);
    virtual void Release();
    // Every cell of the front surface drawn anew.
    void Redraw();
    // This frame: scrolled, or redrawn after a long jump, to the fleet's
    // cell; nothing when the fleet stayed in its cell.
    void Follow();
    // The window moved by the fleet's offset inside its cell.
    void GetSourceRect(RECT* out, const RECT& window) const;
    // One block of the front surface from one map cell.
    void DrawCell(int blockX, int blockY, int column, int row);
    // The old picture moved by whole cells (old origin less new), the cells
    // that came into view drawn.
    void Scroll(int deltaColumn, int deltaRow);

    Surface* GetFront() const { return m_front.get(); }
    uint32_t GetKeyPixel() const { return m_keyPixel; }
    int GetOriginColumn() const { return m_originColumn; }
    int GetOriginRow() const { return m_originRow; }

private:
    // The map cell at the square's top-left corner for the fleet's position.
    void OriginFor(int* column, int* row) const;

    std::unique_ptr<Surface> m_front;
    std::unique_ptr<Surface> m_back;
    uint32_t m_keyPixel = 0;
    const COceanMapData* m_grid = nullptr;
    std::unique_ptr<CSurface> m_chips;
    int m_originColumn = 0; // 0..2499
    int m_originRow = 0;    // may lie north of the map; wrapped as drawn
    bool m_reportedBadCell = false;
};

class CLandTextureSurface : public TLandLayer<CTextureSurface> {};
class CLandSurface : public TLandLayer<CSurface> {};

// Division and remainder rounding down, for the cells west of the seam and
// north of the map's edge.
inline int FloorDiv(int a, int b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }
inline int FloorMod(int a, int b) { return a - FloorDiv(a, b) * b; }

extern template class TLandLayer<CTextureSurface>;
extern template class TLandLayer<CSurface>;
