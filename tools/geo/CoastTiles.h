#pragma once
// The coast tiles of the map's chip sheet: a coast cell's tile tells which
// of its sides and corners border land, so that its chip can show the shore
// where it lies. Sides: bit 0 north, 1 east, 2 south, 3 west. Corners: bit 0
// north-west, 1 north-east, 2 south-east, 3 south-west; a corner beside a
// land side is part of that side's shore and is not counted.
#include <cstdint>

namespace geo {

struct CoastShape {
    int sides = 0;
    int corners = 0;
};

// The corners that lie beside the land sides.
int CornersBesideSides(int sides);
// The tile of a coast cell of that shape (corners beside land sides left
// out): tiles 32 on, in the coast rows of the sheet.
uint16_t CoastTile(int sides, int corners);
// The shape of a coast tile; false for a tile that is none of them.
bool GetCoastShape(uint16_t tile, CoastShape* out);

} // namespace geo
