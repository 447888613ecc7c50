#pragma once
// The arithmetic of the boarding melee and the commander duel, apart from
// their screens: strengths, the outcome of a fight, morale, where boxes,
// cells and markers stand, and the duel's blows.
#include "platform/Types.h"

class CPerson;

// ---- the boarding melee

enum MeleeFight : int { kMeleeWon = 0, kMeleeLost = 1, kMeleeDrawn = 2, kMeleeNotStarted = 3 };
enum MeleeSide : int { kEnemySide = 0, kPlayerSide = 1 };

constexpr int kMoraleStart = 100;
constexpr int kMoraleMin = 50;
constexpr int kMoraleMax = 200;

// What the enemy commander adds to his sailors, in percent of his level,
// chosen by his person number.
int GetCommanderMeleePercent(int person);
int GetCommanderMeleeBonus(const CPerson& commander);

// The player's fighter against an enemy sailor: a = the fighter's strength,
// b = the sailor's, r = the random margin (0-69). A difference that does not
// exceed r is a draw.
int ResolveMeleeFight(int a, int b, int r);
// The strength of the player's side (swordsmanship x morale / 100) and of
// the enemy (strength x morale / 100, a fifth less unless champion).
int GetFighterStrength(int swordsmanship, int morale);
int GetSailorStrength(int enemyStrength, int morale, bool champion);
int ClampMorale(int morale);

// Box form: the top-left of pair i's box.
POINT GetMeleeCellOrigin(int pair);
// The tally place of a side's n-th marker.
POINT GetWinMarkerEnd(int side, int n);
// Between two figures standing at a and b (the first figure's height).
POINT GetWinMarkerStart(POINT a, POINT b);

// Deck form: where the figures of cell c stand and where they meet.
POINT GetDeckPlayerPlace(int cell);
POINT GetDeckEnemyPlace(int cell);
int GetDeckMeetingX(int cell);
constexpr int kDeckCells = 20;

// ---- the commander duel

enum DuelExchange : int {
    kFirstBlow = 0, kSecondBlow = 1,
    kFirstStrongBlow = 2, kSecondStrongBlow = 3,
    kFirstRally = 4, kSecondRally = 5,
    kFirstSpecialMove = 6, kSecondSpecialMove = 7,
};
constexpr int kMaxRallies = 4;

// In danger: the life points minus the other's swordsmanship / 8 are 0 or less.
bool IsInDanger(int lifePoints, int otherSwordsmanship);
// The chance in percent of the n-th rally (0-3).
int GetRallyChance(int ralliesBefore);
// The damage of an exchange (draws GetRandom as the rules ask), at least 1
// and at most the victim's life points (0 for a victim without any).
int ComputeDuelDamage(int exchange, int actorSwordsmanship, int victimLifePoints);
// The chance in 1 of n of an injury (0: none).
int GetInjuryOdds(int exchange);
// The victim's health after an injury.
int GetInjuredHealth(int health);
// The attack's variant (0-3) by the second person's figure kind.
int GetDuelAttackVariant(int figureKind);
// A figure moved by (dx, dy) pixels at a tick of a special move's script;
// a table of them ends with tick -1.
struct SDuelMotion {
    int tick;
    int dx;
    int dy;
};
// The motion of the second person's figure in a special move of the kind
// (0-10), by that figure's own kind; of the first person's figure, which
// only some kinds move (an empty table for the others). Null outside the
// kinds.
const SDuelMotion* GetSecondFigureMotion(int moveKind, int figureKind);
const SDuelMotion* GetFirstFigureMotion(int moveKind);
// The message of a person's special move; -1 for a person without one.
int GetSpecialMoveMessage(int person);
// The name a person is called by in a duel.
const char* GetDuelName(const CPerson& person);
