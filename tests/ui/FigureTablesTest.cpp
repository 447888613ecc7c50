// The fixed tables of the animated figures.
#include "ui/FigureTables.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Pins the lookups that lead from a person to a figure kind, and from a kind and action to a
// special move, an archive entry, a frame size and a frame sequence. Expected values are written
// out as literals, and a few checks compare one table with another, so editing one row can break a
// test that reads a different table. The two helpers turn raw frame arrays into vectors, which
// lets a whole sequence be compared at once. The tests share no state and can run in any order.
std::vector<uint32_t> Frames(const SFigureAnimation& a) { return {a.frames, a.frames + a.length}; }

// The lookup writes into the caller's buffer and returns how many entries it filled. The buffer
// starts uninitialised, so only the first n values are copied out. A count of zero gives an empty
// vector, which is how a move without frames shows up below.
std::vector<uint32_t> MoveFrames(int move, int kind)
{
    uint32_t out[kMaxFigureSequence];
    int n = GetSpecialMoveFrames(move, kind, out);
    return {out, out + n};
}

} // namespace

TEST(FigureTables, PersonsAndKindsMapBothWays)
{
    // The protagonist matters for person 5: kind 40 under 0 and 3, but kind 5 under 4 and 6.
    // Several persons may share a kind, as with 48 and 56, so the mapping can't simply be
    // inverted. Person -1 falls to kind 56.
    struct Case {
        int person, protagonist, kind;
    } cases[] = {
        {0, 0, 0},     {38, 2, 38},   {5, 0, 40},    {5, 3, 40},    {5, 4, 5},     {5, 6, 5},
        {39, 0, 39},   {42, 0, 41},   {44, 0, 42},   {45, 0, 43},   {52, 0, 44},   {54, 0, 45},
        {55, 0, 47},   {72, 0, 46},   {89, 0, 53},   {178, 0, 51},  {214, 0, 52},  {40, 0, 48},
        {97, 0, 48},   {192, 0, 48},  {199, 0, 48},  {201, 0, 48},  {98, 0, 56},   {167, 0, 56},
        {198, 0, 56},  {202, 0, 56},  {243, 0, 56},  {244, 0, 56},  {-1, 0, 56},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PersonToFigureKind(c.person, c.protagonist), c.kind) << c.person << " under " << c.protagonist;

    // Back: the persons of kinds 0-38 and of the named kinds; nobody for the rest.
    const int persons[55 - 39] = {39, 244, 42, 44, 45, 52, 54, 72, 55, 244, 244, 244, 178, 214, 89, 244};
    // Kinds 39 to 54 index the array from zero, so kind 41 reads persons[2], which is 42. The loop
    // must stop before 55, where the array ends.
    for (int kind = 0; kind < 55; ++kind)
        EXPECT_EQ(FigureKindToPerson(kind), kind <= 38 ? kind : persons[kind - 39]) << kind;
    EXPECT_EQ(FigureKindToPerson(56), 244);
    // Wherever a kind names a person, that person is drawn with the kind.
    for (int kind = 0; kind < 55; ++kind) {
        // 244 is the answer for a kind without a person of its own. Person 244 itself maps to kind
        // 56, so the round trip can't hold for those kinds and they are left out.
        if (int p = FigureKindToPerson(kind); p != 244) {
            // The protagonist has to be one that leaves person 5 at kind 5. Under 0 that person
            // becomes kind 40 and the round trip for kind 5 would fail.
            EXPECT_EQ(PersonToFigureKind(p, 6), kind) << kind;
        }
    }
}

TEST(FigureTables, SpecialMovesByKind)
{
    // Indexed by kind; 12 stands for no special move. Kind 17, for instance, has move 8, and kind
    // 0 has none.
    const int moves[39] = {12, 6, 12, 0, 6, 1, 1, 12, 12, 7, 4, 12, 3, 1, 5, 4, 12, 8, 5, 3,
                           6, 12, 12, 5, 3, 0, 12, 12, 2, 12, 6, 3, 12, 9, 12, 12, 12, 10, 12};
    for (int kind = 0; kind < 39; ++kind) {
        EXPECT_EQ(GetSpecialMoveKind(kind), moves[kind]) << kind;
        EXPECT_EQ(HasSpecialMove(kind), moves[kind] != 12) << kind;
    }
    for (int kind : {39, 40, 48, 53, 54, 56, -1})
        EXPECT_FALSE(HasSpecialMove(kind)) << kind;
}

TEST(FigureTables, ArchivesAndEntriesOfActions)
{
    // An entry of -1 means the kind has no picture for that action, even where the file number is
    // valid: kind 0 with action 20 gives file 0 and entry -1. Kinds sharing a file are told apart
    // by entry, so action 21 is entry 3 for kind 39 and 10 for kind 40. The item flag moves action
    // 12 of kind 30 from entry 12 to 21 but leaves kind 29 alone.
    struct Case {
        int kind, action;
        bool item20;
        int file, entry;
    } cases[] = {
        {0, 0, false, 0, 0},     {0, 19, false, 0, 19},   {7, 21, false, 7, 19},   {7, 22, false, 7, 19},
        {7, 23, false, 7, 19},   {0, 20, false, 0, -1},   {1, 20, false, 1, 20},   {7, 24, false, 7, -1},
        {30, 12, false, 30, 12}, {30, 12, true, 30, 21},  {29, 12, true, 29, 12},  {38, 18, false, 38, 18},
        {39, 0, false, 39, 0},   {39, 17, false, 39, 1},  {39, 18, false, 39, 2},  {39, 19, false, 39, 3},
        {39, 21, false, 39, 3},  {39, 22, false, 39, 3},  {39, 23, false, 39, 3},  {39, 24, false, 39, 5},
        {40, 21, false, 39, 10}, {40, 23, false, 39, 10}, {46, 21, false, 39, 45}, {47, 23, false, 39, 52},
        {48, 24, false, 39, 59}, {41, 5, false, 39, -1},  {45, 20, false, 39, -1},  {49, 0, false, 40, 0},
        {49, 22, false, 40, 2},  {50, 18, false, 40, 4},  {50, 21, false, 40, -1},  {50, 23, false, 40, -1},
        {51, 29, false, 41, 2},  {52, 27, false, 41, 7},  {53, 26, false, 41, 10}, {54, 0, false, 41, 12},
        {54, 28, false, 41, 15}, {51, 19, false, 41, -1}, {56, 0, false, -1, -1},  {-1, 0, false, -1, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetFigureFileNumber(c.kind), c.file) << c.kind;
        EXPECT_EQ(GetFigureEntry(c.kind, c.action, c.item20), c.entry) << c.kind << " action " << c.action;
    }
}

TEST(FigureTables, FrameSizes)
{
    // The size depends on both kind and action: kind 1 is 56 wide for action 19 and 128 for action
    // 20. Having a special move does not by itself mean a wide frame, since kind 3 has move 0 and
    // stays at 56.
    struct Case {
        int kind, action, width, height;
    } cases[] = {
        {0, 0, 56, 48},   {1, 20, 128, 48}, {4, 20, 128, 48},  {10, 20, 128, 48}, {15, 20, 128, 48},
        {17, 20, 128, 48}, {20, 20, 128, 48}, {30, 20, 128, 48}, {33, 20, 128, 88}, {3, 20, 56, 48},
        {39, 24, 128, 88}, {54, 0, 56, 32},  {54, 18, 56, 32},  {1, 19, 56, 48},
    };
    for (const Case& c : cases) {
        SIZE s = GetFigureFrameSize(c.kind, c.action);
        EXPECT_EQ(s.cx, c.width) << c.kind << " action " << c.action;
        EXPECT_EQ(s.cy, c.height) << c.kind << " action " << c.action;
    }
}

TEST(FigureTables, FrameSequences)
{
    // One struct is reused for all lookups, so each expected success is an ASSERT: a failed lookup
    // ends the test before old or unset frames are compared.
    SFigureAnimation a;
    ASSERT_TRUE(GetFigureAnimation(0, 18, false, &a));
    EXPECT_EQ(a.ticks, 6);
    EXPECT_EQ(a.mode, kAnimeLoop);
    // The sequence swings up and down and ends on 1, so looping back to the opening 2 continues
    // the swing without a jump.
    EXPECT_EQ(Frames(a), (std::vector<uint32_t>{2, 3, 4, 3, 2, 1, 0, 1}));
    ASSERT_TRUE(GetFigureAnimation(39, 24, false, &a));
    EXPECT_EQ(a.mode, kAnimePlayOnce);
    // A repeated number holds a picture longer; frame 0 stays for six entries before the action
    // starts.
    EXPECT_EQ(Frames(a), (std::vector<uint32_t>{0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14,
                                                15, 16, 17, 18, 19, 18, 19, 20, 21, 22, 23}));
    ASSERT_TRUE(GetFigureAnimation(52, 29, false, &a));
    EXPECT_EQ(Frames(a), (std::vector<uint32_t>{8, 7, 8, 8, 9, 7, 8, 7}));

    // The gestures given by kind, and kind 30's with the item.
    ASSERT_TRUE(GetFigureAnimation(0, 12, true, &a));
    EXPECT_EQ(a.ticks, 6);
    EXPECT_EQ(Frames(a), (std::vector<uint32_t>{0, 1, 2, 3, 4}));
    ASSERT_TRUE(GetFigureAnimation(4, 12, false, &a));
    EXPECT_EQ(Frames(a), (std::vector<uint32_t>{0, 1, 2, 0, 1, 2, 0, 3, 3, 4, 5, 6, 4, 5, 6, 4, 5, 6}));
    ASSERT_TRUE(GetFigureAnimation(19, 12, false, &a));
    EXPECT_EQ(a.ticks, 3);
    EXPECT_EQ(Frames(a), (std::vector<uint32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    ASSERT_TRUE(GetFigureAnimation(30, 12, true, &a));
    // The item gives kind 30 its own sequence here, matching the separate archive entry it gets
    // for action 12.
    EXPECT_EQ(Frames(a), (std::vector<uint32_t>{0, 1, 2, 3, 4, 5, 6, 7, 6, 7}));
    // Every filled-in row keeps to 3 or 6 ticks and 4 to 18 frames.
    for (int kind = 0; kind <= 38; ++kind)
        for (bool item : {false, true}) {
            ASSERT_TRUE(GetFigureAnimation(kind, 12, item, &a));
            EXPECT_TRUE(a.ticks == 3 || a.ticks == 6) << kind;
            EXPECT_GE(a.length, 4) << kind;
            // Kind 4's sequence above has exactly 18 entries and sits on this limit.
            EXPECT_LE(a.length, 18) << kind;
        }
    EXPECT_FALSE(GetFigureAnimation(40, 12, false, &a));

    // Special moves by kind.
    ASSERT_TRUE(GetFigureAnimation(12, 20, false, &a)); // move 3
    EXPECT_EQ(a.mode, kAnimePlayOnce);
    EXPECT_EQ(Frames(a), (std::vector<uint32_t>{0, 1, 2, 2, 2, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    ASSERT_TRUE(GetFigureAnimation(17, 20, false, &a)); // move 8
    // The length is asserted first because the checks below read up to index 30. They probe the
    // edges of the held frames: 13 at indices 13 and 14, 14 at 15 and 29, then 15 at the end.
    ASSERT_EQ(a.length, 31);
    EXPECT_EQ(a.frames[13], 13u);
    EXPECT_EQ(a.frames[14], 13u);
    EXPECT_EQ(a.frames[15], 14u);
    EXPECT_EQ(a.frames[29], 14u);
    EXPECT_EQ(a.frames[30], 15u);
    ASSERT_TRUE(GetFigureAnimation(37, 20, false, &a)); // move 10
    EXPECT_EQ(Frames(a), (std::vector<uint32_t>{0, 1, 2, 2, 3, 2, 1, 0, 0, 4, 0, 1, 2, 2, 3, 5, 6, 7, 8, 9, 10}));
    ASSERT_TRUE(GetFigureAnimation(5, 20, false, &a)); // move 1
    EXPECT_EQ(a.length, 20);
    EXPECT_EQ(a.frames[19], 19u);
    // Kind 0 has move 12 in the table of moves, that is none, so action 20 has no sequence.
    EXPECT_FALSE(GetFigureAnimation(0, 20, false, &a));

    // The duel blow and being struck, by kind.
    struct Blow {
        // `length` is the entry count of action 21, and `struck` is the first new frame number
        // action 23 uses after its opening 0 to 5. They are equal in each row because the struck
        // frames are numbered straight after the blow's: for kind 40 the blow ends on 13 and being
        // struck goes on with 14, 15, 15, 16, 16.
        int kind, length, struck;
    } blows[] = {{40, 14, 14}, {42, 14, 14}, {44, 14, 14}, {47, 14, 14}, {43, 12, 12},
                 {45, 10, 10}, {39, 11, 11}, {3, 11, 11}, {48, 11, 11}};
    for (const Blow& b : blows) {
        ASSERT_TRUE(GetFigureAnimation(b.kind, 21, false, &a));
        EXPECT_EQ(a.length, b.length) << b.kind;
        EXPECT_EQ(a.frames[a.length - 1], uint32_t(b.length - 1)) << b.kind;
        ASSERT_TRUE(GetFigureAnimation(b.kind, 23, false, &a));
        uint32_t s = uint32_t(b.struck);
        EXPECT_EQ(Frames(a), (std::vector<uint32_t>{0, 1, 2, 3, 4, 5, s, s + 1, s + 1, s + 2, s + 2})) << b.kind;
    }

    // The rat plays one sequence whatever it is asked.
    for (int action : {0, 18, 25}) {
        ASSERT_TRUE(GetFigureAnimation(54, action, false, &a));
        EXPECT_EQ(a.ticks, 3);
        EXPECT_EQ(a.mode, kAnimeLoop);
        EXPECT_EQ(Frames(a), (std::vector<uint32_t>{0, 1, 2, 3, 4}));
    }
    EXPECT_FALSE(GetFigureAnimation(0, 30, false, &a));
}

TEST(FigureTables, SpecialMoveFramesOfTheStruckFigure)
{
    EXPECT_EQ(MoveFrames(0, 7), (std::vector<uint32_t>{0, 0, 0, 11, 11, 11, 12, 11, 12, 13, 13, 13}));
    EXPECT_EQ(MoveFrames(3, 20), (std::vector<uint32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 8, 8, 8, 8, 11, 12, 13}));
    EXPECT_EQ(MoveFrames(10, 39), (std::vector<uint32_t>{0, 1, 2, 3, 4, 31, 32, 33, 34, 34, 35, 34, 34, 36, 36, 37,
                                                         38, 37, 38, 39, 39}));
    // Moves 0, 2 and 7 share their rows.
    EXPECT_EQ(MoveFrames(2, 45), MoveFrames(0, 45));
    EXPECT_EQ(MoveFrames(7, 41), MoveFrames(0, 41));
    // Moves 8 and 11 give the struck figure no frames, and the count is then zero.
    EXPECT_TRUE(MoveFrames(8, 39).empty());
    EXPECT_TRUE(MoveFrames(11, 39).empty());

    // Columns by kind, and each move as long as the mover's action 20.
    const int columns[][2] = {{39, 0}, {41, 0}, {46, 0}, {48, 0}, {43, 1}, {40, 2}, {42, 2},
                              {44, 2}, {47, 2}, {45, 3}, {0, 4},  {38, 4}, {50, 4}, {54, 4}};
    for (const auto& c : columns)
        EXPECT_EQ(GetSpecialMoveFrameColumn(c[0]), c[1]) << c[0];
    // Gives for each move a kind that performs it, the reverse of the table of moves by kind: kind
    // 3 has move 0 and kind 37 has move 10.
    const int moverOf[11] = {3, 5, 28, 12, 10, 14, 1, 9, 17, 33, 37};
    for (int m = 0; m <= 10; ++m) {
        // Move 8 has no struck frames while its mover plays 31, so the lengths can't agree.
        if (m == 8)
            continue;
        SFigureAnimation a;
        ASSERT_TRUE(GetFigureAnimation(moverOf[m], 20, false, &a));
        // One kind for each of the columns 0 to 4. Mover and struck figure need equally long
        // sequences to stay in step, so lengthening a mover's row means lengthening all five
        // columns.
        for (int kind : {39, 43, 40, 45, 0})
            EXPECT_EQ(int(MoveFrames(m, kind).size()), a.length) << "move " << m << " kind " << kind;
    }
}
