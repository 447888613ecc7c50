#include "tools/geo/CoastTiles.h"

#include <array>
#include <cstddef>

namespace geo {
namespace {

constexpr uint16_t kFirstCoastTile = 2 * 16;

// Every shape once, in the order of their tiles.
struct ShapeList {
    std::array<CoastShape, 256> shapes{};
    int count = 0;
    std::array<uint8_t, 256> indexOf{}; // by sides << 4 | corners
};

const ShapeList& Shapes()
{
    static const ShapeList list = [] {
        ShapeList l;
        for (int sides = 0; sides < 16; ++sides)
            for (int corners = 0; corners < 16; ++corners)
                if ((corners & CornersBesideSides(sides)) == 0) {
                    l.indexOf[size_t(sides << 4 | corners)] = uint8_t(l.count);
                    l.shapes[size_t(l.count++)] = CoastShape{sides, corners};
                }
        return l;
    }();
    return list;
}

} // namespace

int CornersBesideSides(int sides)
{
    int corners = 0;
    if (sides & 1)
        corners |= 1 | 2; // north: north-west and north-east
    if (sides & 2)
        corners |= 2 | 4; // east: north-east and south-east
    if (sides & 4)
        corners |= 4 | 8; // south: south-east and south-west
    if (sides & 8)
        corners |= 8 | 1; // west: south-west and north-west
    return corners;
}

uint16_t CoastTile(int sides, int corners)
{
    sides &= 15;
    corners &= 15 & ~CornersBesideSides(sides);
    return uint16_t(kFirstCoastTile + Shapes().indexOf[size_t(sides << 4 | corners)]);
}

bool GetCoastShape(uint16_t tile, CoastShape* out)
{
    const ShapeList& l = Shapes();
    if (tile < kFirstCoastTile || tile >= kFirstCoastTile + l.count)
        return false;
    *out = l.shapes[size_t(tile - kFirstCoastTile)];
    return true;
}

} // namespace geo
