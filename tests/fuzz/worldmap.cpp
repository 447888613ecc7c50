// The map grid "World.dat" read from a file of any length and any cells, and
// asked every query at points on and off the map. Each input is its first
// byte (0: the file has its exact length; else that many bytes, as a signed
// number, more or fewer) and then records of eight bytes: patches of one
// cell over a grid of islands, or queries. A file of the wrong length
// is refused; on a grid that loaded, no query reads outside it and every
// answer keeps its rules: land blocks, and what a search finds is not land.
#include "tests/fuzz/FuzzFolder.h"
#include "world/COceanMapData.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

void Require(bool ok)
{
    if (!ok)
        abort();
}

int32_t Signed16(const uint8_t* b) { return int16_t(uint16_t(b[0] | b[1] << 8)); }

// Square islands of land 24 cells wide, every third one along each row of
// them, each inside a ring of coast, on open sea; the top and bottom rows of
// the map land.
const std::vector<uint8_t>& BaseGrid()
{
    static const std::vector<uint8_t> bytes = [] {
        std::vector<uint8_t> out(kMapGridBytes, 0);
        for (int r = 0; r < kMapRows; ++r)
            for (int c = 0; c < kMapColumns; ++c) {
                int ic = c % 32, ir = r % 32, island = (c / 32 + r / 32) % 3 == 0;
                uint16_t tile = 0;
                if (r == 0 || r == kMapRows - 1 || (island && ic >= 4 && ic < 28 && ir >= 4 && ir < 28))
                    tile = 14 * 16 + uint16_t(c % 16);
                else if (island && ic >= 3 && ic < 29 && ir >= 3 && ir < 29)
                    tile = 2 * 16 + uint16_t(r % 16);
                size_t i = 2 * (size_t(r) * kMapColumns + size_t(c));
                out[i] = uint8_t(tile);
                out[i + 1] = uint8_t(tile >> 8);
            }
        return out;
    }();
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    // The base grid is written once; each run changes only its patched
    // cells and its length, and puts them back afterwards.
    const std::vector<uint8_t>& base = BaseGrid();
    static const std::string path = [&] {
        std::string p = FuzzFolder() + "/World.dat";
        FILE* f = fopen(p.c_str(), "wb");
        Require(f && fwrite(base.data(), 1, base.size(), f) == base.size());
        fclose(f);
        return p;
    }();
    const uint8_t* rec = data + 1;
    size_t records = std::min<size_t>((size - 1) / 8, 48);
    std::vector<size_t> patched;
    FILE* f = fopen(path.c_str(), "r+b");
    Require(f != nullptr);
    for (size_t i = 0; i < records; ++i) {
        const uint8_t* b = rec + 8 * i;
        if (b[0] % 6 == 0) {
            size_t cell = (size_t(b[1]) | size_t(b[2]) << 8 | size_t(b[3]) << 16) % (kMapGridBytes / 2);
            Require(fseek(f, long(2 * cell), SEEK_SET) == 0 && fwrite(b + 4, 1, 2, f) == 2);
            patched.push_back(cell);
        }
    }
    const size_t length = size_t(int64_t(kMapGridBytes) + int8_t(data[0]));
    if (length > kMapGridBytes) {
        Require(fseek(f, 0, SEEK_END) == 0);
        for (size_t i = kMapGridBytes; i < length; ++i)
            fputc(int(i), f);
    }
    fclose(f);
    Require(truncate(path.c_str(), off_t(length)) == 0);

    COceanMapData grid;
    int loaded = grid.Load();
    Require(loaded == (length == kMapGridBytes));
    // A grid refused reads as land everywhere: one record of each kind
    // shows that (a search for water then walks the whole map).
    if (!loaded)
        records = std::min<size_t>(records, 6);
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

    f = fopen(path.c_str(), "r+b");
    Require(f != nullptr);
    for (size_t cell : patched)
        Require(fseek(f, long(2 * cell), SEEK_SET) == 0 && fwrite(&base[2 * cell], 1, 2, f) == 2);
    if (length < kMapGridBytes)
        Require(fseek(f, long(length), SEEK_SET) == 0 &&
                fwrite(&base[length], 1, kMapGridBytes - length, f) == kMapGridBytes - length);
    fclose(f);
    Require(truncate(path.c_str(), off_t(kMapGridBytes)) == 0);
    return 0;
}
