/*
 * Generates the C++ source of the built-in person, force, culture and goods tables from the record
 * sources. WriteBuiltInTablesSource appends the text line by line to a CSourceWriter, which also
 * turns each name into an escaped CP949 literal. A name that can't be converted doesn't stop the
 * run: the error is kept and checked at the end, and then no text is returned at all.
 */
#include "tools/records/BuiltInTablesWriter.h"

#include "platform/text/Cp949.h"
#include "tools/records/RecordSource.h"

#include <cstdio>

namespace records {
namespace {

class CSourceWriter {
public:
    std::string out;
    // Holds the first failed conversion; later ones don't replace it.
    std::string error;

    // A CP949 literal of a UTF-8 text, every byte escaped; "nullptr" for null.
    std::string Literal(const char* utf8)
    {
        if (!utf8)
            return "nullptr";
        std::string cp949 = plat::Utf8ToCp949(utf8);
        // Converting back and comparing reveals characters that CP949 can't hold.
        if (plat::Cp949ToUtf8(cp949) != utf8 && error.empty())
            error = std::string("no CP949 form of \"") + utf8 + "\"";
        return EscapedLiteral(cp949);
    }
    void Line(const std::string& text) { out += text + "\n"; }
};

// Null parts are skipped along with their space: "A", null, "C" gives "A C".
std::string Join(const char* a, const char* b, const char* c)
{
    std::string s = a ? a : "";
    for (const char* part : {b, c})
        if (part)
            s += std::string(" ") + part;
    return s;
}

} // namespace

std::string EscapedLiteral(const std::string& bytes)
{
    std::string lit = "\"";
    char hex[8];
    // The unsigned type matters: a negative char would be widened and printed as FFFFFFB0 instead
    // of B0. Escaping every byte also keeps a following letter or digit from being read as part of
    // a hex escape.
    for (unsigned char c : bytes) {
        std::snprintf(hex, sizeof hex, "\\x%02X", c);
        lit += hex;
    }
    return lit + "\"";
}

std::string WriteBuiltInTablesSource(std::string* error)
{
    CSourceWriter w;
    w.Line("// Written by `tv4data recordtables` from the sample world's records");
    w.Line("// (tools/records); regenerate rather than edit.");
    w.Line("#include \"world/tables/BuiltInTables.h\"");
    w.Line("");
    w.Line("const SPersonNameRow g_personNameTable[kPersonCount] = {");
    for (int p = 0; p < kPersonCount; ++p) {
        const SPersonSource& s = g_persons[p];
        // The row holds first, family, middle, but the trailing comment reads first, middle,
        // family.
        w.Line("    {" + w.Literal(s.first) + ", " + w.Literal(s.family) + ", " + w.Literal(s.middle) + "}, // " +
               std::to_string(p) + " " + Join(s.first, s.middle, s.family));
    }
    w.Line("};");
    w.Line("");
    w.Line("const char* const g_forceNameTable[kForceCount] = {");
    for (int f = 0; f < kForceCount; ++f)
        w.Line("    " + w.Literal(g_forces[f].name) + ", // " + std::to_string(f) + " " + g_forces[f].name);
    w.Line("};");
    w.Line("");
    w.Line("const SCultureRow g_cultureTable[kCultureCount] = {");
    for (int c = 0; c < kCultureCount; ++c) {
        const SCultureSource& s = g_cultures[c];
        char head[64];
        // The text ends inside a // comment that the name completes, so the prices must start on a
        // new line.
        std::snprintf(head, sizeof head, ", %d, %d, %d, // %d ", s.region, s.demandBuildUp, s.demandFade, c);
        w.Line("    {" + w.Literal(s.name) + head + s.name);
        std::string row = "     {";
        for (int g = 0; g < kTradingItemCount; ++g) {
            // Breaks the row before items 15, 30 and so on; item 0 gets no separator.
            if (g > 0)
                row += g % 15 == 0 ? ",\n      " : ", ";
            row += std::to_string(GetCulturePrice(c, g));
        }
        // Closes the price list and then the culture's row.
        w.Line(row + "}},");
    }
    w.Line("};");
    w.Line("");
    w.Line("const SGoodsRow g_goodsTable[kTradingItemCount] = {");
    for (int g = 0; g < kTradingItemCount; ++g) {
        const SGoodsSource& s = g_goods[g];
        char rest[96];
        std::snprintf(rest, sizeof rest, ", %d, %d, %d, %d, %d}, // %d ", s.basePrice, s.kind, s.keyItem,
                      GetDevelopmentPerGrade(g), s.onMarket ? 1 : 0, g);
        w.Line("    {" + w.Literal(s.name) + rest + s.name);
    }
    w.Line("};");
    // A single bad name discards the whole output, so a partly wrong table is not returned.
    if (!w.error.empty()) {
        if (error)
            *error = w.error;
        return {};
    }
    return w.out;
}

} // namespace records
