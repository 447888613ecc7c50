/*
 * Turns the sample world into C++ source text for one library's starting records.
 * BuildWorldDataImage first fills a binary image from the record builders and packs the item names
 * into one block; WriteWorldDataSource then prints that image as a single aggregate initializer,
 * one row per record, through the Line helpers. The initializer is positional, so the order of
 * values in each helper, and of the blocks, has to match the declarations of the structs. Row
 * comments take their names from the source tables in UTF-8, while the image holds CP949.
 */
#include "tools/records/WorldDataWriter.h"

#include "platform/text/Cp949.h"
#include "tools/records/BuiltInTablesWriter.h"
#include "tools/records/RecordSource.h"
#include "world/tables/BuiltInTables.h"
#include "world/tables/PlaceNames.h"

#include <cstdio>
#include <cstring>
#include <memory>

namespace records {
namespace {

// The 64-bit parameter lets one helper print every field: a uint8_t comes out as a number, and a
// large uint32_t such as a town's places does not turn negative.
std::string Num(int64_t v)
{
    return std::to_string(v);
}

template <class T, size_t N>
std::string List(const T (&values)[N])
{
    std::string s = "{";
    for (size_t i = 0; i < N; ++i)
        s += (i ? ", " : "") + Num(values[i]);
    return s + "}";
}

// Joins first, middle and family name, skipping null parts; the struct itself stores family before
// middle. Without a first name the result begins with a space, harmless in the row comments it
// serves. The number must be below kPersonCount.
std::string PersonName(int p)
{
    const SPersonSource& s = g_persons[p];
    std::string n = s.first ? s.first : "";
    for (const char* part : {s.middle, s.family})
        if (part)
            n += std::string(" ") + part;
    return n;
}

// The bare 0 and {} entries are written without looking at the record, so a value BuildFixedFleet
// put there would be lost from the output.
std::string FleetLine(const SFixedFleet& r)
{
    return "{" + Num(r.commander) + ", " + List(r.ships) + ", {}, " + Num(r.x) + ", " + Num(r.y) + ", " + Num(r.town) +
           ", " + Num(r.fatigue) + ", " + Num(r.mission) + ", " + Num(r.target) + ", 0, " + Num(r.cargoGoods) + ", " +
           Num(r.flags) + ", 0}";
}

std::string PersonLine(const SFixedPerson& r)
{
    return "{{}, " + Num(r.experienceA) + ", " + Num(r.experienceB) + ", " + List(r.attributes) + ", " + Num(r.sex) +
           ", " + Num(r.group) + ", " + Num(r.personType) + ", " + Num(r.zodiac) + ", " + Num(r.force) + ", " +
           Num(r.portrait) + ", " + Num(r.faceCrop) + ", {}, " + Num(r.extra) + "}";
}

std::string ForceLine(const SFixedForce& r)
{
    return "{{}, " + Num(r.leader) + ", " + Num(r.kind) + ", " + Num(r.homePort) + ", 0, " + Num(r.gold) + ", " +
           List(r.shares) + ", " + Num(r.overlord) + ",\n        " + List(r.relations) + ",\n        " +
           List(r.friendships) + ", {}}";
}

std::string ItemLine(const SFixedItem& r)
{
    return "{" + Num(r.nameOffset) + ", " + Num(r.value) + ", " + Num(r.x) + ", " + Num(r.y) + ", " + Num(r.kind) +
           ", " + Num(r.region) + ", " + Num(r.post) + ", " + Num(r.effect) + ", " + Num(r.town) + ", " +
           Num(r.flags) + ", {}}";
}

// Slot i of products and slot i of productStates describe the same goods, so both lists are
// printed in full, empty slots included, to keep them aligned.
std::string TownLine(const SFixedTown& r)
{
    std::string products = "{";
    for (int i = 0; i < 5; ++i) {
        const SFixedProduct& p = r.products[i];
        products += std::string(i ? ", " : "") + "{" + Num(p.goods) + ", 0, " + Num(p.development) + ", " +
                    Num(p.baseAmount) + ", 0}";
    }
    products += "}";
    std::string shares = "{";
    for (int i = 0; i < 3; ++i)
        shares += std::string(i ? ", " : "") + "{" + Num(r.shares[i].force) + ", " + Num(r.shares[i].share) + "}";
    shares += "}";
    std::string states = "{";
    for (int i = 0; i < 5; ++i) {
        const STownProduct& p = r.productStates[i];
        states += std::string(i ? ", " : "") + "{" + Num(p.flags) + ", 0, " + Num(p.basePrice) + ", " + Num(p.stock) +
                  ", " + Num(p.bought) + "}";
    }
    states += "}";
    std::string demands = "{{" + Num(r.demands[0].goods) + ", " + Num(r.demands[0].value) + "}, {" +
                          Num(r.demands[1].goods) + ", " + Num(r.demands[1].value) + "}}";
    return "{" + EscapedLiteral(r.name) + ", " + Num(r.x) + ", " + Num(r.y) + ", " + Num(r.anchorX) + ", " + Num(r.anchorY) +
           ", " + Num(r.isCity) + ", " + Num(r.culture) + ", " + Num(r.site) + ", 0,\n        " + products + ", " +
           Num(r.flags) + ", " + Num(r.places) + ", " + shares + ", " + Num(r.development) + ", " +
           Num(r.armament) + ", {}, " + Num(r.pendingDevelopment) + ", " + Num(r.pendingArmament) + ",\n        " +
           states + ", " + demands + ", " + Num(r.status) + ", " + Num(r.statusAge) + "}";
}

} // namespace

// Returns false at the first item name that fails, leaving the image partly filled; error may be
// null. Clearing the image first also zeroes the unused tail of the name block.
bool BuildWorldDataImage(int library, const geo::SGeography& g, worlddata::SWorldDataImage& out, std::string* error)
{
    std::memset(&out, 0, sizeof out);
    for (int f = 0; f < kFleetCount; ++f)
        out.fleets[f] = BuildFixedFleet(library, f, g);
    for (int p = 0; p < kPersonCount; ++p)
        out.persons[p] = BuildFixedPerson(library, p);
    for (int f = 0; f < kForceCount; ++f)
        out.forces[f] = BuildFixedForce(library, f);
    for (int t = 0; t < kTownCount; ++t)
        out.towns[t] = BuildFixedTown(library, t, g);
    uint32_t used = 0;
    for (int i = 0; i < kItemCount; ++i) {
        out.items[i] = BuildFixedItem(library, i, g);
        std::string name = plat::Utf8ToCp949(g_items[i].name);
        // Converting back and comparing catches a name that CP949 cannot hold unchanged. The
        // length counts bytes, not characters: a Hangul syllable takes two, so 13 of them reach
        // 26.
        if (plat::Cp949ToUtf8(name) != g_items[i].name || name.size() > size_t(kItemNameMax)) {
            if (error)
                *error = std::string("item ") + std::to_string(i) + ": no name of at most 26 CP949 bytes: " + g_items[i].name;
            return false;
        }
        // The source's literal adds a terminator of its own after the last.
        if (used + name.size() + 1 >= kItemNameBlockMax) {
            if (error)
                *error = "the item names do not fit the string block";
            return false;
        }
        // Names lie back to back with their terminators: lengths of 8 and 6 bytes give offsets 0
        // and 9, and used becomes 16.
        out.items[i].nameOffset = used;
        std::memcpy(out.names + used, name.c_str(), name.size() + 1);
        used += uint32_t(name.size() + 1);
    }
    out.nameBlockSize = used;
    return true;
}

// Returns an empty string when the image cannot be built, with the reason in error if one was
// passed.
std::string WriteWorldDataSource(int library, const geo::SGeography& g, std::string* error)
{
    auto image = std::make_unique<worlddata::SWorldDataImage>();
    if (!BuildWorldDataImage(library, g, *image, error))
        return {};
    const worlddata::SWorldDataImage& w = *image;
    std::string lib = std::to_string(library);
    std::string s;
    // The newline matters for more than layout: each row ends in a // comment, which would
    // otherwise swallow the row after it.
    auto line = [&](const std::string& text) { s += text + "\n"; };
    line("// Written by `tv4data worlddata` from the sample world (tools/records,");
    line("// tools/geo); regenerate rather than edit. The records of World" + lib + ".DLL.");
    line("#include \"tools/worlddata/WorldDataImage.h\"");
    line("");
    line("namespace worlddata {");
    line("");
    line("extern const SWorldDataImage g_world" + lib + " = {");
    line("    {");
    // An empty fleet's commander number lies outside g_persons, so the name is looked up only
    // below kPersonCount.
    for (int f = 0; f < kFleetCount; ++f)
        line("        " + FleetLine(w.fleets[f]) + ", // fleet " + Num(f) +
             (w.fleets[f].commander < kPersonCount ? " " + PersonName(w.fleets[f].commander) : ""));
    line("    },");
    line("    {");
    for (int p = 0; p < kPersonCount; ++p)
        line("        " + PersonLine(w.persons[p]) + ", // " + Num(p) + " " + PersonName(p));
    line("    },");
    line("    {");
    for (int f = 0; f < kForceCount; ++f)
        line("        " + ForceLine(w.forces[f]) + ", // " + Num(f) + " " + g_forces[f].name);
    line("    },");
    line("    {");
    for (int t = 0; t < kTownCount; ++t)
        line("        " + TownLine(w.towns[t]) + ", // " + Num(t) + " " + plat::Cp949ToUtf8(GetTownName(t)));
    line("    },");
    line("    {");
    for (int i = 0; i < kItemCount; ++i)
        line("        " + ItemLine(w.items[i]) + ", // " + Num(i) + " " + g_items[i].name);
    line("    },");
    line("    " + Num(w.nameBlockSize) + ",");
    // The names one a line, each with its terminator.
    for (int i = 0; i < kItemCount; ++i) {
        std::string name(w.names + w.items[i].nameOffset);
        std::string literal = EscapedLiteral(name);
        // Puts the terminator inside the closing quote. Only the last literal gets a comma, so the
        // compiler joins them all into one string, whose offsets match nameOffset. A name starting
        // with a digit cannot run into the previous \0, since escapes are resolved before literals
        // are joined.
        literal.insert(literal.size() - 1, "\\0");
        line("    " + literal + (i + 1 < kItemCount ? "" : ","));
    }
    line("};");
    line("");
    line("} // namespace worlddata");
    return s;
}

} // namespace records
