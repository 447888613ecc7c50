#pragma once
// The camera of the sea view: a square of 256 x 256 map units around the
// player's fleet (north up, the fleet at (128, 192)) bent into a strip of 17
// rows seen in perspective, transformed once per build into screen
// vertices. Everything that draws or picks in the sea view goes through it:
// the 3D map draws the vertices, the pseudo-3D map the row table, the sky
// follows the horizon, ships, towns and the search circle place themselves
// with the mapping, and the map view asks it what lies under the mouse.
#include "engine/D3DMatrix.h"
#include "platform/raster/Device3D.h"
#include "platform/Types.h"

#include <cstdint>
#include <vector>

class CMobileShip;

// One band of the pseudo-3D picture: a texture row of the map square
// stretched over [left, right) for `height` screen rows.
struct SMapRow {
    int32_t textureRow;
    int32_t height;
    int32_t left;
    int32_t right;
};

class C3DMapData {
public:
    static constexpr int kRows = 17;
    static constexpr int kVertexCount = 2 * kRows;
    static constexpr int kSquareSize = 256;
    // Where the player's fleet lies in the map square.
    static constexpr int kFleetX = 128;
    static constexpr int kFleetY = 192;
    static constexpr int kNoTown = 98;
    static constexpr int kNoVillage = 25;

    explicit C3DMapData(const RECT& view);
    virtual ~C3DMapData() = default;

    // The mesh for the camera tilt (0 sailing, up to 17 while the camera
    // rises), its transformation, the horizon and the row table; 0 for a
    // view without area.
    int Build(int tilt);
    // The rows shaded into a haze (0 light, 1 dark, 2 red) in graphics
    // mode 0; nothing in the other modes. After Build, which rewrites the
    // vertices.
    int SetShading(int kind);

    // The first map-square row that is visible, and its screen y.
    int GetHorizonRow() const;
    int GetHorizonY() const;
    int GetHorizonIndex() const { return m_horizon; }

    // A map-square point to the screen in place; optionally the reciprocal
    // w there and a size in map units scaled to pixels. 0, nothing changed,
    // for a point off the mesh.
    int SquareToScreen(float point[2], float* depth, float* size) const;
    int SquareToScreenInt(POINT* point) const;
    // The screen back to the map square, between the horizon and the near
    // row; x is not limited to the square.
    int ScreenToSquare(float point[2]) const;
    int ScreenToSquareInt(POINT* point) const;

    // What lies under the mouse: a tooltip (1 when one was shown), and the
    // ship, town or village for a click.
    int ShowHoverTip() const;
    CMobileShip* PickShip() const;
    int PickTown() const;
    int PickVillage() const;

    const RECT& GetViewRect() const { return m_view; }
    const plat::TLVertex* GetVertices() const { return m_vertices; }
    const std::vector<SMapRow>& GetRowTable() const { return m_rows; }
    const D3DMatrix& GetProjection() const { return m_projection; }
    const D3DMatrix& GetViewMatrix() const { return m_viewMatrix; }

private:
    void FindHorizon();
    void BuildRowTable();
    // The mouse in the map square, when it lies on the view and the sea.
    bool MouseOnSquare(POINT* square) const;
    // A marker's centre within a click's reach of the mouse, on the screen.
    bool Picks(const float centre[2], const POINT& mouse) const;

    RECT m_view;
    int m_horizon = kVertexCount - 2;
    plat::TLVertex m_vertices[kVertexCount] = {};
    std::vector<SMapRow> m_rows;
    D3DMatrix m_projection{};
    D3DMatrix m_viewMatrix{};
};

// A world position's point in the map square around the player's fleet.
void GetSquarePoint(int32_t worldX, int32_t worldY, float point[2]);
