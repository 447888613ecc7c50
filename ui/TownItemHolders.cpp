/*
 * Keeps a fixed table that ties a person to a town and an item, and hands it out whole or one row
 * by town. Both ways give pointers into the same constant table, so they stay valid for the whole
 * run and nothing is to be freed.
 */
#include "ui/TownItemHolders.h"

namespace {

// Rows run by person, 214 to 234, and not by town: 29 and 61 stand out of order near the end, so a
// search by town cannot stop early or halve the table. No town and no item occurs twice. The
// declared count fixes the size: a row too many does not compile, while a row too few leaves one
// of zeros, which would read as person 0 in town 0.
constexpr SItemHolder kHolders[kTownItemHolderCount] = {
    {214, 7, 127},  {215, 0, 128},  {216, 5, 129},  {217, 2, 130},  {218, 11, 131}, {219, 13, 132},
    {220, 15, 133}, {221, 19, 134}, {222, 22, 135}, {223, 25, 136}, {224, 34, 139}, {225, 38, 138},
    {226, 42, 142}, {227, 47, 140}, {228, 50, 141}, {229, 54, 137}, {230, 57, 143}, {231, 59, 144},
    {232, 29, 145}, {233, 65, 146}, {234, 61, 147},
};

} // namespace

// Gives a bare pointer without a length; callers have to stop after kTownItemHolderCount rows, as
// there is no end mark.
const SItemHolder* GetTownItemHolders() { return kHolders; }

// Town 34, for example, gives the row of person 224 and item 139, while town 1 is in no row and
// gives null.
const SItemHolder* FindTownItemHolder(int town)
{
    // The first match is enough because each town stands in one row only. The stored byte is
    // compared as an int, so a negative town or one above 255 matches nothing and needs no check
    // of its own.
    for (const SItemHolder& h : kHolders) {
        if (h.town == town)
            return &h;
    }
    return nullptr;
}
