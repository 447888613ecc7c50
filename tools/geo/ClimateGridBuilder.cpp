#include "tools/geo/ClimateGridBuilder.h"

#include "tools/geo/LandMask.h"

#include <cmath>
#include <cstdio>
#include <vector>

namespace geo {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kCellDegrees = 360.0 / kClimateColumns; // 7.2, square cells
constexpr int kMaskPerCell = kMaskColumns / kClimateColumns;  // 50 mask cells a side
constexpr uint16_t kUnreadBits = 0x0A00;

struct SFlow {
    int direction; // sixteenths of a turn, 0 north, clockwise
    int strength;
};

double LatitudeOfRow(int row) { return 90.0 - (row + 0.5) * kCellDegrees; }
double LongitudeOfColumn(int column) { return -180.0 + (column + 0.5) * kCellDegrees; }

// The share of land in each grid cell.
std::vector<double> LandShares(const std::vector<uint8_t>& land)
{
    std::vector<double> share(size_t(kClimateRows) * kClimateColumns, 0.0);
    for (int r = 0; r < kClimateRows; ++r)
        for (int c = 0; c < kClimateColumns; ++c) {
            int count = 0;
            for (int y = 0; y < kMaskPerCell; ++y)
                for (int x = 0; x < kMaskPerCell; ++x)
                    count += land[size_t(r * kMaskPerCell + y) * kMaskColumns + size_t(c * kMaskPerCell + x)];
            share[size_t(r) * kClimateColumns + c] = double(count) / (kMaskPerCell * kMaskPerCell);
        }
    return share;
}

// The wind belts by latitude, moved north by `shift` degrees.
struct SWindBelt {
    double upTo;          // |latitude| below this
    SFlow north, south;   // toward which the air moves
};
constexpr SWindBelt kWindBelts[] = {
    {5, {12, 0}, {12, 0}},    // the calms of the doldrums
    {15, {11, 4}, {13, 4}},   // trade winds near the equator
    {27, {10, 5}, {14, 5}},   // trade winds
    {34, {9, 1}, {7, 1}},     // horse latitudes
    {42, {3, 4}, {5, 5}},     // westerlies
    {58, {3, 5}, {4, 6}},     // westerlies, the roaring forties
    {64, {2, 3}, {5, 4}},     // the polar front
    {180, {11, 3}, {15, 3}},  // polar easterlies
};

SFlow WindAt(int grid, int row, int column)
{
    double lat = LatitudeOfRow(row), lon = LongitudeOfColumn(column);
    // The monsoons turn with the season.
    if (lon >= 40 && lon < 125 && lat >= 0 && lat < 28)
        return grid == kWindGridFirstHalf ? SFlow{10, 4} : SFlow{2, 5};
    if (lon >= 105 && lon < 150 && lat >= 22 && lat < 45)
        return grid == kWindGridFirstHalf ? SFlow{6, 4} : SFlow{14, 3};
    // The belts follow the sun north in the second half of the year.
    double p = lat - (grid == kWindGridSecondHalf ? 7.0 : 0.0);
    for (const SWindBelt& b : kWindBelts)
        if (std::fabs(p) < b.upTo) {
            SFlow f = p >= 0 ? b.north : b.south;
            // Summer air over the pole circles the other way.
            if (p >= 64 && grid == kWindGridSecondHalf)
                f.direction = 14;
            return f;
        }
    return {0, 0};
}

// The gyres by latitude: toward which the water moves in the open sea.
struct SCurrentBelt {
    double upTo;
    SFlow north, south;
};
constexpr SCurrentBelt kCurrentBelts[] = {
    {6, {4, 2}, {12, 3}},    // equatorial counter-current / south equatorial
    {20, {12, 2}, {12, 2}},  // the equatorial currents
    {34, {10, 1}, {14, 1}},  // the slow drift inside the subtropical gyres
    {42, {4, 2}, {4, 3}},    // the drift toward the east / the circumpolar current
    {56, {3, 2}, {4, 4}},
    {60, {12, 1}, {4, 3}},
    {76, {12, 1}, {12, 1}},  // the subpolar gyre / the coastal current of the far south
    {180, {9, 0}, {12, 1}},
};

int Wrap(int column) { return (column % kClimateColumns + kClimateColumns) % kClimateColumns; }

SFlow CurrentAt(const std::vector<double>& share, int row, int column)
{
    auto landAt = [&](int r, int c) {
        r = r < 0 ? 0 : r >= kClimateRows ? kClimateRows - 1 : r;
        return share[size_t(r) * kClimateColumns + size_t(Wrap(c))];
    };
    if (landAt(row, column) >= 0.85)
        return {0, 0};
    double lat = LatitudeOfRow(row);
    double a = std::fabs(lat);
    SFlow f{0, 0};
    for (const SCurrentBelt& b : kCurrentBelts)
        if (a < b.upTo) {
            f = lat >= 0 ? b.north : b.south;
            break;
        }

    // Boundary currents of the subtropical gyres: poleward along the western
    // side of an ocean (land to the west), toward the equator along its
    // eastern side.
    auto distanceToLand = [&](int step) {
        for (int d = 1; d <= 2; ++d)
            if (landAt(row, column + step * d) > 0.5)
                return d;
        return 0;
    };
    int west = distanceToLand(-1), east = distanceToLand(1);
    bool northBand = lat >= 10 && lat < 45, southBand = lat <= -10 && lat > -40;
    if (northBand || southBand) {
        if (west) {
            f = northBand ? SFlow{1, west == 1 ? 5 : 4} : SFlow{8, west == 1 ? 4 : 3};
            if (northBand && west == 1 && lat >= 24 && lat < 40)
                f.strength = 6;
        } else if (east) {
            f = northBand ? SFlow{9, east == 1 ? 3 : 2} : SFlow{15, east == 1 ? 3 : 2};
        }
    }

    // Along a coast the water runs with the coastline: the direction becomes
    // the coast's tangent nearest to the gyre's direction.
    double gx = 0, gy = 0; // toward more land; x east, y south
    for (int d = -1; d <= 1; ++d) {
        gx += landAt(row + d, column + 1) - landAt(row + d, column - 1);
        gy += landAt(row + 1, column + d) - landAt(row - 1, column + d);
    }
    if (std::hypot(gx, gy) > 0.15 && a < 76) {
        double theta = f.direction * 2 * kPi / 16;
        double vx = std::sin(theta), vy = -std::cos(theta);
        double tx = -gy, ty = gx;
        if (tx * vx + ty * vy < 0)
            tx = -tx, ty = -ty;
        double turn = std::atan2(tx, -ty) / (2 * kPi);
        f.direction = int(std::lround(turn * 16)) & 15;
        if (f.strength < 2)
            f.strength = 2;
    }
    return f;
}

uint16_t Word(const SFlow& f) { return uint16_t(kUnreadBits | (f.strength & 15) << 4 | (f.direction & 15)); }

} // namespace

bool BuildClimateGrids(SClimateGrids& out, std::string* error)
{
    std::vector<uint8_t> land;
    if (!LoadLandMask(land, error))
        return false;
    std::vector<double> share = LandShares(land);
    for (int r = 0; r < kClimateRows; ++r)
        for (int c = 0; c < kClimateColumns; ++c) {
            out.cells[kWindGridFirstHalf][r][c] = Word(WindAt(kWindGridFirstHalf, r, c));
            out.cells[kWindGridSecondHalf][r][c] = Word(WindAt(kWindGridSecondHalf, r, c));
            out.cells[kCurrentGrid][r][c] = Word(CurrentAt(share, r, c));
        }
    // The first cell of each grid is fixed.
    out.cells[kWindGridFirstHalf][0][0] = 0x0A3B;
    out.cells[kWindGridSecondHalf][0][0] = 0x0A3E;
    out.cells[kCurrentGrid][0][0] = 0x0A09;
    return true;
}

std::string WriteClimateGridsSource(const SClimateGrids& grids)
{
    std::string out =
        "// Written by `tv4data climategrids` from the sample world's land mask\n"
        "// (tools/geo); regenerate rather than edit.\n"
        "#include \"world/tables/ClimateGrids.h\"\n\n"
        "const uint16_t g_climateGrids[kClimateGridCount][kClimateRows][kClimateColumns] = {\n";
    const char* names[kClimateGridCount] = {"wind, months 0-5", "wind, months 6-11", "current"};
    char word[16];
    for (int g = 0; g < kClimateGridCount; ++g) {
        out += std::string("    { // ") + names[g] + "\n";
        for (int r = 0; r < kClimateRows; ++r) {
            out += "        {";
            for (int c = 0; c < kClimateColumns; ++c) {
                std::snprintf(word, sizeof word, "0x%04X", grids.cells[g][r][c]);
                out += word;
                if (c + 1 < kClimateColumns)
                    out += (c + 1) % 10 ? ", " : ",\n         ";
            }
            std::snprintf(word, sizeof word, "}, // %d\n", r);
            out += word;
        }
        out += "    },\n";
    }
    out += "};\n";
    return out;
}

} // namespace geo
