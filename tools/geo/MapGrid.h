#pragma once
// The world map grid as the data tool makes it for "World.dat": the game's
// own grid (world/COceanMapData.h) with every cell open to writing, and the
// file's bytes.
#include "tools/datakit/Lw2Writer.h"
#include "world/COceanMapData.h"

#include <cstdint>

namespace geo {

class MapGrid : public COceanMapData {
public:
    MapGrid() { ResetCells(); }

    void SetCell(int column, int row, uint16_t tile) { GetCells()[Index(column, row)] = tile; }
    // Whether a ship can sail straight from a to b (the short way round).
    bool IsLegClear(const SWorldPos& a, const SWorldPos& b) const;

    // The file's bytes (little-endian, no header), and back; Decode refuses a
    // file of any other length.
    datakit::Bytes Encode() const;
    bool Decode(const datakit::Bytes& bytes);

private:
    static size_t Index(int column, int row)
    {
        column %= kMapColumns;
        if (column < 0)
            column += kMapColumns;
        return size_t(row) * kMapColumns + size_t(column);
    }
};

} // namespace geo
