#pragma once
// The fixed tables of the animated figures: which figure kind (picture set
// 0-54) shows a person, which archive "CHARA%02d.tv4" and which entry of it
// holds the strip of an action, the size of its frames, the frame sequence
// that animates it, and the duel's special moves.
#include "platform/Types.h"

#include <cstdint>

constexpr int kFigureKindCount = 55;  // kinds 0-54
constexpr int kNoFigureKind = 56;
constexpr int kNoFigureAction = 31;
constexpr int kNoFigurePerson = 244;
constexpr int kNoSpecialMove = 12;
constexpr int kFigureFrameWidth = 56;
constexpr int kFigureFrameHeight = 48;

// Figure kinds that stand for one person each, the generic figures, the two
// sailors, the townsfolk and the rat.
constexpr int kFirstGenericFigureKind = 39; // 39-48, "CHARA39.tv4"
constexpr int kBrawlerFigureKind = 48;      // every other person with a figure
constexpr int kOwnSailorFigureKind = 49;    // 49-50, "CHARA40.tv4"
constexpr int kOtherSailorFigureKind = 50;
constexpr int kTownsmanFigureKind = 51;     // 51-54, "CHARA41.tv4"
constexpr int kTownswomanFigureKind = 52;
constexpr int kOldManFigureKind = 53;
constexpr int kRatFigureKind = 54;

// Play modes of a frame sequence.
constexpr int kAnimePlayOnce = 0; // stops on the last frame
constexpr int kAnimeStopped = 1;
constexpr int kAnimeLoop = 2;

// The longest sequence of any action (action 24 and special move 8).
constexpr int kMaxFigureSequence = 31;

// How an action is animated: display frames per animation frame, play mode
// and the strip frame shown at each position.
struct SFigureAnimation {
    int ticks = 1;
    int mode = kAnimePlayOnce;
    int length = 0;
    uint32_t frames[kMaxFigureSequence] = {};
};

// The figure kind of a person while `protagonist` (0-6) is the hero:
// kNoFigureKind for a person without a figure.
int PersonToFigureKind(int person, int protagonist);
// The person a figure kind stands for; kNoFigurePerson for the kinds that
// stand for nobody in particular.
int FigureKindToPerson(int kind);

// The duel's special move of a figure kind (0-10), kNoSpecialMove without one.
// The duel asks it with person numbers, which equal the kinds 0-38.
int GetSpecialMoveKind(int kind);
bool HasSpecialMove(int kind);

// The file number of a kind's archive "CHARA%02d.tv4" (0-41); -1 outside 0-54.
int GetFigureFileNumber(int kind);
// The archive entry holding the strip of an action for a kind; -1 when the
// kind has no such action (the figure then shows action 0). `holdsItem20`:
// the player holds item 20, which gives kind 30 a gesture of its own.
int GetFigureEntry(int kind, int action, bool holdsItem20);
// The size of one frame of the strip of an action for a kind.
SIZE GetFigureFrameSize(int kind, int action);
// The frame sequence of an action for a kind (the action's own table, the
// gestures of action 12 by kind, action 20 by the kind's special move,
// actions 21 and 23 by kind, the rat's one sequence). False, and `out`
// untouched, for an action outside 0-29 or a special move the kind lacks.
bool GetFigureAnimation(int kind, int action, bool holdsItem20, SFigureAnimation* out);

// The duel attacker's double blow, played on the current strip.
inline constexpr uint8_t g_duelAttackFrames[14] = {0, 1, 2, 3, 4, 11, 11, 12, 13, 11, 12, 13, 13, 13};

// The column of the special-move table for the kind of the figure that
// suffers the move (0-4).
int GetSpecialMoveFrameColumn(int kind);
// The sequence the figure of `kind` plays while it suffers special move
// `move` (0-10 but 8), at the length of that move's action 20; 0 for move 8
// (played as action 24) and for a move outside 0-10.
int GetSpecialMoveFrames(int move, int kind, uint32_t out[kMaxFigureSequence]);
