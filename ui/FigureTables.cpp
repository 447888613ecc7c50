#include "ui/FigureTables.h"

#include <initializer_list>

namespace {

struct SActionRow {
    uint8_t ticks;
    uint8_t mode;
    uint8_t length;
    uint8_t frames[kMaxFigureSequence];
};

constexpr uint8_t kOnce = kAnimePlayOnce;
constexpr uint8_t kLoop = kAnimeLoop;

// Actions 0-29 as every kind plays them; the rows of 12, 20, 21 and 23 are
// completed by kind below.
constexpr SActionRow kActions[30] = {
    {1, kOnce, 1, {0}},                                     // 0 standing
    {6, kLoop, 4, {0, 1, 2, 3}},                            // 1 at the mast
    {6, kLoop, 12, {0, 0, 0, 0, 0, 1, 2, 2, 2, 2, 2, 1}},   // 2 on the lookout
    {6, kLoop, 16, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}}, // 3 on deck
    {6, kLoop, 5, {0, 1, 2, 3, 4}},                         // 4 surveying
    {6, kLoop, 4, {0, 1, 2, 1}},                            // 5 at the helm
    {6, kLoop, 7, {0, 1, 2, 3, 3, 2, 1}},                   // 6 at a desk
    {3, kLoop, 11, {0, 1, 2, 2, 3, 4, 5, 6, 7, 8, 9}},      // 7 drilling
    {6, kLoop, 8, {0, 1, 2, 3, 4, 5, 6, 6}},                // 8 at the guns
    {4, kLoop, 4, {0, 1, 2, 3}},                            // 9 at the timber
    {4, kLoop, 8, {0, 1, 2, 3, 4, 3, 2, 1}},                // 10 in the sick bay
    {4, kLoop, 6, {0, 1, 2, 3, 4, 5}},                      // 11 in the galley
    {6, kLoop, 0, {}},                                      // 12 the person's own gesture
    {6, kLoop, 8, {0, 1, 2, 3, 4, 5, 6, 7}},                // 13 with the animals
    {6, kLoop, 9, {0, 1, 2, 3, 4, 5, 6, 7, 7}},             // 14 praying
    {6, kLoop, 7, {0, 1, 2, 3, 0, 5, 6}},                   // 15 celebrating
    {6, kLoop, 7, {0, 1, 2, 3, 4, 5, 6}},                   // 16 confused
    {1, kLoop, 1, {0}},                                     // 17 dying
    {6, kLoop, 8, {2, 3, 4, 3, 2, 1, 0, 1}},                // 18 walking
    {3, kLoop, 11, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},     // 19 fighting
    {3, kOnce, 0, {}},                                      // 20 special move
    {3, kLoop, 0, {}},                                      // 21 duel stance and blow
    {3, kOnce, 11, {0, 1, 2, 3, 4, 5, 11, 12, 12, 13, 13}}, // 22 struck
    {3, kOnce, 11, {0, 1, 2, 3, 4, 5}},                     // 23 struck in the duel
    {3, kOnce, 31, {0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 18, 19,
                    20, 21, 22, 23}},                       // 24 thrown through the air
    {4, kOnce, 13, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 8, 9, 8}}, // 25 famine relieved
    {6, kOnce, 6, {0, 1, 1, 1, 1, 0}},                      // 26 famine
    {4, kOnce, 8, {0, 1, 2, 3, 4, 5, 6, 7}},                // 27 plague relieved
    {6, kOnce, 6, {0, 1, 1, 1, 1, 0}},                      // 28 plague
    {4, kLoop, 8, {8, 7, 8, 8, 9, 7, 8, 7}},                // 29 applause
};

struct SGestureRow {
    uint8_t ticks;
    uint8_t length;
    uint8_t frames[18];
};

// Action 12 by kind 0-38; row 39 is kind 30's while the player holds item 20.
constexpr SGestureRow kGestures[40] = {
    {6, 5, {0, 1, 2, 3, 4}},                                           // 0 tosses a coin
    {6, 8, {0, 1, 2, 3, 2, 3, 2, 1}},                                  // 1 drinks from a bottle
    {6, 6, {0, 1, 2, 3, 4, 5}},                                        // 2 bows
    {6, 8, {0, 1, 2, 3, 3, 2, 1, 0}},                                  // 3 studies a chart
    {6, 18, {0, 1, 2, 0, 1, 2, 0, 3, 3, 4, 5, 6, 4, 5, 6, 4, 5, 6}},   // 4 twirls a dagger, laughs
    {6, 8, {0, 1, 0, 1, 2, 3, 2, 3}},                                  // 5 reckons on an abacus
    {6, 8, {0, 1, 2, 3, 4, 3, 2, 1}},                                  // 6 salutes with her sword
    {6, 6, {0, 1, 0, 1, 2, 2}},                                        // 7 nods, arms folded
    {6, 6, {0, 1, 2, 3, 2, 1}},                                        // 8 reads
    {6, 8, {0, 1, 2, 1, 0, 3, 4, 3}},                                  // 9 sings
    {6, 8, {0, 1, 2, 2, 2, 1, 0, 0}},                                  // 10 ponders
    {6, 4, {0, 1, 2, 3}},                                              // 11 checks a phial
    {3, 6, {0, 1, 2, 3, 2, 1}},                                        // 12 mends an instrument
    {6, 6, {0, 1, 2, 3, 4, 5}},                                        // 13 counts coins
    {3, 8, {0, 1, 2, 3, 4, 5, 6, 7}},                                  // 14 shadow-boxes
    {6, 10, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},                           // 15 sword form
    {3, 10, {0, 1, 2, 3, 0, 1, 2, 3, 4, 5}},                           // 16 dances a jig
    {6, 6, {0, 1, 2, 3, 4, 5}},                                        // 17 keeps watch, fidgets
    {6, 8, {0, 0, 1, 2, 3, 3, 2, 1}},                                  // 18 smokes a pipe
    {3, 11, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},                       // 19 plays the lute
    {6, 6, {0, 1, 2, 3, 2, 1}},                                        // 20 polishes his sword
    {6, 8, {0, 1, 2, 3, 4, 5, 4, 3}},                                  // 21 cleans a musket
    {6, 5, {0, 1, 2, 3, 4}},                                           // 22 blesses
    {3, 9, {0, 1, 2, 3, 4, 5, 6, 7, 8}},                               // 23 tosses a pan
    {3, 10, {0, 1, 2, 3, 0, 1, 2, 3, 4, 5}},                           // 24 whittles
    {6, 7, {0, 1, 2, 3, 4, 5, 6}},                                     // 25 throws dice
    {6, 8, {0, 1, 2, 1, 0, 1, 2, 3}},                                  // 26 writes
    {6, 6, {0, 1, 2, 3, 4, 5}},                                        // 27 tastes the soup
    {6, 4, {0, 1, 2, 1}},                                              // 28 fans himself
    {6, 8, {0, 1, 2, 3, 4, 5, 6, 7}},                                  // 29 plays the flute
    {6, 8, {0, 1, 2, 3, 4, 3, 2, 1}},                                  // 30 looks for something
    {3, 8, {0, 1, 2, 3, 4, 5, 6, 7}},                                  // 31 practises cuts
    {6, 5, {0, 1, 2, 3, 4}},                                           // 32 lifts a keg
    {3, 12, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},                   // 33 spins her glaive
    {3, 6, {0, 1, 2, 3, 4, 5}},                                        // 34 waves, hops
    {6, 8, {0, 1, 2, 1, 0, 3, 4, 3}},                                  // 35 peers into the distance
    {6, 4, {0, 1, 2, 3}},                                              // 36 reads the compass
    {3, 12, {0, 1, 2, 3, 0, 1, 2, 3, 4, 5, 6, 7}},                     // 37 drums
    {6, 11, {0, 1, 2, 3, 4, 5, 5, 4, 3, 2, 1}},                        // 38 bows deeply
    {6, 10, {0, 1, 2, 3, 4, 5, 6, 7, 6, 7}},                           // 30 with the cat
};

// Special move by kind 0-38 (kNoSpecialMove = none).
constexpr uint8_t kSpecialMoveByKind[39] = {
    12, 6, 12, 0, 6, 1, 1, 12, 12, 7, 4, 12, 3, 1, 5, 4, 12, 8, 5, 3,
    6, 12, 12, 5, 3, 0, 12, 12, 2, 12, 6, 3, 12, 9, 12, 12, 12, 10, 12,
};

// Length of action 20 by special move 0-10.
constexpr uint8_t kSpecialMoveLength[11] = {12, 20, 12, 16, 17, 21, 16, 12, 31, 17, 21};

// The special-move table: per block of moves, one row of five frame numbers
// (columns 0-4, see GetSpecialMoveFrameColumn) for each position of the move.
// The generic figures' strips hold their blow (11, 12, 14 or 10 frames by
// column), three struck frames, then 26 frames of being thrown, spun,
// dazed and beaten down; the persons' strips (column 4) only their blow and
// the three struck frames.
constexpr uint8_t kSpecialMoveFrames[700] = {
    // moves 0, 2, 7: 12 positions
     0,  0,  0,  0,  0,
     0,  0,  0,  0,  0,
     0,  0,  0,  0,  0,
    11, 12, 14, 10, 11,
    11, 12, 14, 10, 11,
    14, 15, 17, 13, 11,
    15, 16, 18, 14, 12,
    12, 13, 15, 11, 11,
    25, 26, 28, 24, 12,
    25, 26, 28, 24, 13,
    26, 27, 29, 25, 13,
    26, 27, 29, 25, 13,
    // move 3: 16 positions
     0,  0,  0,  0,  0,
     1,  1,  1,  1,  1,
     2,  2,  2,  2,  2,
     3,  3,  3,  3,  3,
     4,  4,  4,  4,  4,
     5,  5,  5,  5,  5,
     6,  6,  6,  6,  6,
     7,  7,  7,  7,  7,
     8,  8,  8,  8,  8,
     8,  8,  8,  8,  8,
     8,  8,  8,  8,  8,
     8,  8,  8,  8,  8,
    31, 32, 34, 30,  8,
    11, 12, 14, 10, 11,
    30, 31, 33, 29, 12,
    16, 17, 19, 15, 13,
    // move 6: 16 positions
     0,  0,  0,  0,  0,
     0,  0,  0,  0,  0,
     0,  0,  0,  0,  0,
     1,  1,  1,  1,  1,
     2,  2,  2,  2,  2,
     3,  3,  3,  3,  3,
     4,  4,  4,  4,  4,
     4,  4,  4,  4,  4,
    31, 32, 34, 30,  4,
    11, 12, 14, 10, 11,
    18, 19, 21, 17, 12,
    12, 13, 15, 11, 11,
    19, 20, 22, 18, 12,
    20, 21, 23, 19, 13,
    20, 21, 23, 19, 13,
    20, 21, 23, 19, 13,
    // move 4: 17 positions
     0,  0,  0,  0,  0,
     1,  1,  1,  1,  1,
     2,  2,  2,  2,  2,
     3,  3,  3,  3,  3,
     3,  3,  3,  3,  3,
     3,  3,  3,  3,  3,
     3,  3,  3,  3,  3,
     3,  3,  3,  3,  3,
    29, 30, 32, 28, 11,
    29, 30, 32, 28, 12,
    12, 13, 15, 11, 12,
    29, 30, 32, 28, 11,
    30, 31, 33, 29, 12,
    15, 16, 18, 14, 12,
    16, 17, 19, 15, 13,
    17, 18, 20, 16, 13,
    28, 29, 31, 27, 13,
    // move 1: 20 positions
     0,  0,  0,  0,  0,
     0,  0,  0,  0,  0,
     0,  0,  0,  0,  0,
     1,  1,  1,  1,  1,
     2,  2,  2,  2,  2,
    11, 12, 14, 10, 11,
    14, 15, 17, 13, 12,
    33, 34, 36, 32, 12,
     0,  0,  0,  0,  0,
    11, 12, 14, 10, 11,
    18, 19, 21, 17, 12,
    19, 20, 22, 18, 12,
    20, 21, 23, 19,  1,
    20, 21, 23, 19,  2,
    31, 32, 34, 30,  3,
    13, 14, 16, 12, 11,
    30, 31, 33, 29, 12,
    16, 17, 19, 15, 13,
    17, 18, 20, 16, 13,
    17, 18, 20, 16, 13,
    // move 5: 21 positions
     0,  0,  0,  0,  0,
     0,  0,  0,  0,  0,
     1,  1,  1,  1,  1,
     2,  2,  2,  2,  2,
     3,  3,  3,  3,  3,
    31, 32, 34, 30,  3,
    11, 12, 14, 10, 11,
    14, 15, 17, 13, 12,
    32, 33, 35, 31, 12,
    11, 12, 14, 10, 11,
    34, 35, 37, 33, 12,
    35, 36, 38, 34, 12,
    12, 13, 15, 11, 11,
    34, 35, 37, 33, 12,
    35, 36, 38, 34, 12,
    11, 12, 14, 10, 11,
    33, 34, 36, 32, 12,
    15, 16, 18, 14, 12,
    13, 14, 16, 12, 11,
    26, 27, 29, 25, 13,
    27, 28, 30, 26, 13,
    // move 9: 17 positions
     0,  0,  0,  0,  0,
     0,  0,  0,  0,  0,
     0,  0,  0,  0,  0,
     0,  0,  0,  0,  0,
     1,  1,  1,  1,  1,
     2,  2,  2,  2,  2,
    31, 32, 34, 30,  3,
    31, 32, 34, 30,  4,
    31, 32, 34, 30,  4,
    31, 32, 34, 30,  4,
    31, 32, 34, 30,  4,
    32, 33, 35, 31,  4,
    11, 12, 14, 10, 11,
    21, 22, 24, 20, 12,
    22, 23, 25, 21, 13,
    23, 24, 26, 22, 13,
    24, 25, 27, 23, 13,
    // move 10: 21 positions
     0,  0,  0,  0,  0,
     1,  1,  1,  1,  1,
     2,  2,  2,  2,  2,
     3,  3,  3,  3,  3,
     4,  4,  4,  4,  4,
    31, 32, 34, 30, 11,
    32, 33, 35, 31, 12,
    33, 34, 36, 32, 12,
    34, 35, 37, 33,  0,
    34, 35, 37, 33,  0,
    35, 36, 38, 34,  1,
    34, 35, 37, 33,  0,
    34, 35, 37, 33,  0,
    36, 37, 39, 35, 11,
    36, 37, 39, 35, 11,
    37, 38, 40, 36, 12,
    38, 39, 41, 37, 13,
    37, 38, 40, 36, 12,
    38, 39, 41, 37, 13,
    39, 40, 42, 38, 13,
    39, 40, 42, 38, 13,
};

struct SMoveBlock {
    int16_t offset; // into kSpecialMoveFrames
    int8_t length;
};

// The table's block for each move: moves 0, 2 and 7 share the first.
constexpr SMoveBlock kMoveBlocks[11] = {
    {0, 12}, {5 * 61, 20}, {0, 12}, {5 * 12, 16}, {5 * 44, 17}, {5 * 81, 21},
    {5 * 28, 16}, {0, 12}, {-1, 0}, {5 * 102, 17}, {5 * 119, 21},
};

bool IsOneOf(int v, std::initializer_list<int> list)
{
    for (int x : list)
        if (v == x)
            return true;
    return false;
}

// Kinds whose duel blow has a strip of its own (CHARA39 entry 4 of the kind).
bool HasOwnDuelBlow(int kind) { return IsOneOf(kind, {40, 42, 43, 44, 45, 47}); }

// The frames of the duel blow (action 21) by kind.
int DuelBlowLength(int kind)
{
    if (IsOneOf(kind, {40, 42, 44, 47}))
        return 14;
    if (kind == 43)
        return 12;
    if (kind == 45)
        return 10;
    return 11;
}

void Copy(const uint8_t* frames, int length, SFigureAnimation* out)
{
    out->length = length;
    for (int i = 0; i < length; ++i)
        out->frames[i] = frames[i];
}

} // namespace

int PersonToFigureKind(int person, int protagonist)
{
    if (person >= 0 && person <= 38)
        return person == 5 && protagonist < 4 ? 40 : person;
    static constexpr int16_t kNamed[][2] = {
        {39, 39}, {42, 41}, {44, 42}, {45, 43}, {52, 44}, {54, 45}, {55, 47}, {72, 46}, {89, 53}, {178, 51}, {214, 52},
    };
    for (const auto& row : kNamed)
        if (row[0] == person)
            return row[1];
    if ((person >= 0 && person < 98) || IsOneOf(person, {192, 199, 200, 201}))
        return kBrawlerFigureKind;
    return kNoFigureKind;
}

int FigureKindToPerson(int kind)
{
    if (kind >= 0 && kind <= 38)
        return kind;
    static constexpr int16_t kPersons[] = {39, 244, 42, 44, 45, 52, 54, 72, 55, 244, 244, 244, 178, 214, 89};
    if (kind >= 39 && kind <= 53)
        return kPersons[kind - 39];
    return kNoFigurePerson;
}

int GetSpecialMoveKind(int kind) { return kind >= 0 && kind <= 38 ? kSpecialMoveByKind[kind] : kNoSpecialMove; }

bool HasSpecialMove(int kind) { return GetSpecialMoveKind(kind) != kNoSpecialMove; }

int GetFigureFileNumber(int kind)
{
    if (kind < 0 || kind > 54)
        return -1;
    if (kind <= 38)
        return kind;
    return kind <= 48 ? 39 : kind <= 50 ? 40 : 41;
}

int GetFigureEntry(int kind, int action, bool holdsItem20)
{
    if (kind < 0 || kind > 54 || action < 0)
        return -1;
    if (kind <= 38) {
        if (action == 12 && kind == 30 && holdsItem20)
            return 21;
        if (action == 20)
            return HasSpecialMove(kind) ? 20 : -1;
        if (action >= 21 && action <= 23)
            return 19;
        return action <= 19 ? action : -1;
    }
    // The struck actions share the strips of the fight and of the duel blow.
    int a = action == 22 ? 19 : action == 23 ? 21 : action;
    if (kind <= 48) {
        static constexpr int8_t kSlot[25] = {0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                                             -1, -1, -1, -1, 1, 2, 3, -1, 3, -1, -1, 5};
        int slot = a < 25 ? kSlot[a] : -1;
        if (a == 21 && HasOwnDuelBlow(kind))
            slot = 4;
        return slot < 0 ? -1 : 6 * (kind - 39) + slot;
    }
    if (kind <= 50) {
        int slot = a == 0 ? 0 : a == 18 ? 1 : a == 19 ? 2 : -1;
        return slot < 0 ? -1 : 3 * (kind - 49) + slot;
    }
    int slot = a == 0 ? 0 : a == 18 ? 1 : IsOneOf(a, {25, 26, 29}) ? 2 : IsOneOf(a, {27, 28}) ? 3 : -1;
    return slot < 0 ? -1 : 4 * (kind - 51) + slot;
}

SIZE GetFigureFrameSize(int kind, int action)
{
    if (kind == kRatFigureKind)
        return {56, 32};
    if (action == 24 || (action == 20 && kind == 33))
        return {128, 88};
    if (action == 20 && IsOneOf(kind, {1, 4, 10, 15, 17, 20, 30}))
        return {128, 48};
    return {kFigureFrameWidth, kFigureFrameHeight};
}

bool GetFigureAnimation(int kind, int action, bool holdsItem20, SFigureAnimation* out)
{
    if (action < 0 || action >= 30 || kind < 0 || kind > 54)
        return false;
    const SActionRow& row = kActions[action];
    if (kind == kRatFigureKind) {
        static constexpr uint8_t kRat[5] = {0, 1, 2, 3, 4};
        out->ticks = 3;
        out->mode = kAnimeLoop;
        Copy(kRat, 5, out);
        return true;
    }
    if (action == 12) {
        if (kind > 38)
            return false;
        const SGestureRow& g = kGestures[kind == 30 && holdsItem20 ? 39 : kind];
        out->ticks = g.ticks;
        out->mode = kAnimeLoop;
        Copy(g.frames, g.length, out);
        return true;
    }
    out->ticks = row.ticks;
    out->mode = row.mode;
    if (action == 20) {
        int m = GetSpecialMoveKind(kind);
        if (m == kNoSpecialMove)
            return false;
        static constexpr uint8_t kMove3[16] = {0, 1, 2, 2, 2, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
        static constexpr uint8_t kMove8[31] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 13, 14,
                                               14, 14, 14, 14, 14, 14, 14, 14, 14, 14, 14, 14, 14, 14, 15};
        static constexpr uint8_t kMove10[21] = {0, 1, 2, 2, 3, 2, 1, 0, 0, 4, 0, 1, 2, 2, 3, 5, 6, 7, 8, 9, 10};
        int length = kSpecialMoveLength[m];
        out->length = length;
        for (int i = 0; i < length; ++i)
            out->frames[i] = m == 3 ? kMove3[i] : m == 8 ? kMove8[i] : m == 10 ? kMove10[i] : uint32_t(i);
        return true;
    }
    if (action == 21) {
        out->length = DuelBlowLength(kind);
        for (int i = 0; i < out->length; ++i)
            out->frames[i] = uint32_t(i);
        return true;
    }
    Copy(row.frames, row.length, out);
    if (action == 23) {
        // After the first six frames of the blow, the kind's struck frames.
        int struck = DuelBlowLength(kind);
        const int tail[5] = {struck, struck + 1, struck + 1, struck + 2, struck + 2};
        for (int i = 0; i < 5; ++i)
            out->frames[6 + i] = uint32_t(tail[i]);
    }
    return true;
}

int GetSpecialMoveFrameColumn(int kind)
{
    if (IsOneOf(kind, {39, 41, 46, 48}))
        return 0;
    if (kind == 43)
        return 1;
    if (IsOneOf(kind, {40, 42, 44, 47}))
        return 2;
    return kind == 45 ? 3 : 4;
}

int GetSpecialMoveFrames(int move, int kind, uint32_t out[kMaxFigureSequence])
{
    if (move < 0 || move > 10 || kMoveBlocks[move].length == 0)
        return 0;
    const SMoveBlock& block = kMoveBlocks[move];
    int column = GetSpecialMoveFrameColumn(kind);
    for (int i = 0; i < block.length; ++i)
        out[i] = kSpecialMoveFrames[block.offset + 5 * i + column];
    return block.length;
}
