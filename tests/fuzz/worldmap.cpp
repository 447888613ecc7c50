// The map grid "World.dat" read from a file of any length and any cells, and
// asked every query at points on and off the map. Each input is its first
// byte (0: the file has its exact length; else that many bytes, as a signed
// number, more or fewer) and then records of eight bytes: patches of one
// cell over the sample world's grid, or queries. A file of the wrong length
// is refused; on a grid that loaded, no query reads outside it and every
// answer keeps its rules: land blocks, and what a search finds is not land.
#include "tests/fuzz/FuzzFolder.h"
#include "tools/geo/Geography.h"
#include "world/COceanMapData.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

void Require(bool ok)
{
    if (!ok)
        abort();
}

int32_t Signed16(const uint8_t* b) { return int16_t(uint16_t(b[0] | b[1] << 8)); }

const std::vector<uint8_t>& SampleGrid()
{
    static const std::vector<uint8_t> bytes = [] {
        std::string error;
        const geo::SGeography* g = geo::GetSampleGeography(&error);
        Require(g != nullptr);
        return g->grid.Encode();
    }();
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    std::vector<uint8_t> file = SampleGrid();
    const uint8_t* rec = data + 1;
    size_t records = (size - 1) / 8;
    for (size_t i = 0; i < records; ++i) {
        const uint8_t* b = rec + 8 * i;
        if (b[0] % 6 == 0) {
            size_t cell = (size_t(b[1]) | size_t(b[2]) << 8 | size_t(b[3]) << 16) % (kMapGridBytes / 2);
            file[2 * cell] = b[4];
            file[2 * cell + 1] = b[5];
        }
    }
    file.resize(size_t(int64_t(file.size()) + int8_t(data[0])));

    FuzzFolder();
    FILE* f = fopen((FuzzFolder() + "/World.dat").c_str(), "wb");
    Require(f != nullptr);
    Require(file.empty() || fwrite(file.data(), 1, file.size(), f) == file.size());
    fclose(f);

    COceanMapData grid;
    int loaded = grid.Load();
    Require(loaded == (file.size() == kMapGridBytes));
    for (size_t i = 0; i < records; ++i) {
        const uint8_t* b = rec + 8 * i;
        SWorldPos p{Signed16(b + 1) + kWorldWidth / 2, Signed16(b + 3) + kWorldHeight / 2};
        int landHere = grid.IsLandCell(GetMapColumn(p.x), GetMapRow(p.y));
        switch (b[0] % 6) {
        case 0: break;
        case 1:
            Require(!landHere || grid.IsBlocked(p));
            grid.IsNearCoast(p);
            break;
        case 2: Require(!(grid.IsOpenSea(p) && (landHere || grid.IsBlocked(p)))); break;
        case 3: {
            SWorldPos out;
            if (grid.FindFreeCellToward(p, &out, b[5], b[6] % 40)) {
                Require(GetMapRow(out.y) >= 0 && GetMapRow(out.y) < kMapRows);
                Require(!grid.IsLandCell(GetMapColumn(out.x), GetMapRow(out.y)));
            } else {
                Require(out == p);
            }
            break;
        }
        case 4: {
            SWorldPos fine{p.x * kFineScale + b[5], p.y * kFineScale + b[6]};
            SWorldPos before = fine;
            if (grid.SnapToWater(&fine))
                Require(!grid.IsLandCell(GetMapColumn(fine.x / kFineScale), GetMapRow(fine.y / kFineScale)));
            else
                Require(fine == before);
            break;
        }
        default: {
            RECT r;
            int coast = 0;
            grid.GetTileRect(uint16_t(b[5] | b[6] << 8), &r, &coast);
            Require(r.right - r.left == 16 && r.bottom - r.top == 16);
            break;
        }
        }
    }
    return 0;
}
