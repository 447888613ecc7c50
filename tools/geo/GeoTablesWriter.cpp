/*
 * Turns the junction positions and route rows of a finished geography into the text of a C++
 * source file with two constant arrays, and returns that text without saving it.
 */
#include "tools/geo/GeoTablesWriter.h"

#include <cstdio>

namespace geo {

std::string WriteSeaRouteTablesSource(const SGeography& g)
{
    std::string out =
        "// Written by `tv4data geotables` from the sample world's geography\n"
        "// (tools/geo); regenerate rather than edit.\n"
        "#include \"world/tables/SeaRouteTables.h\"\n\n"
        "const int32_t g_junctionTable[kJunctionCount][2] = {\n";
    char line[128];
    for (int j = 0; j < kJunctionCount; ++j) {
        // Four pairs share a line: j 0 opens it with the indent and j 3 ends it; the last junction
        // also ends its line, so a short last row still gets its newline.
        std::snprintf(line, sizeof line, "%s{%d, %d},%s", j % 4 == 0 ? "    " : " ", g.junctions[j].x,
                      g.junctions[j].y, j % 4 == 3 || j == kJunctionCount - 1 ? "\n" : "");
        out += line;
    }
    out += "};\n\nconst uint8_t g_routeDefinitions[kRouteCount][6] = {\n";
    for (int r = 0; r < kRouteCount; ++r) {
        const uint8_t* row = g.routes[r];
        std::snprintf(line, sizeof line, "    {%d, %d, %d, %d, %d, %d}, // %d\n", row[0], row[1], row[2], row[3],
                      row[4], row[5], r);
        out += line;
    }
    out += "};\n";
    return out;
}

} // namespace geo
