#include "sea/CombatRules.h"

#include "engine/Random.h"
#include "world/CPerson.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace {

struct SPersonValue {
    int person;
    int value;
};

constexpr SPersonValue kMeleePercents[] = {
    {39, 50}, {42, 50}, {45, 50},
    {1, 40}, {4, 40}, {5, 40}, {19, 40}, {48, 40}, {52, 40},
    {3, 30}, {30, 30}, {44, 30}, {54, 30}, {55, 30},
    {46, 20}, {47, 20}, {50, 20}, {51, 20}, {53, 20},
};
constexpr int kOtherMeleePercent = 10;

constexpr SPersonValue kSpecialMoveMessages[] = {
    {1, 1889},  {3, 1880},  {4, 1893},  {5, 1894},  {6, 1895},  {9, 2065},  {10, 1881}, {12, 1884},
    {13, 1891}, {14, 1900}, {15, 1882}, {17, 1890}, {18, 1887}, {19, 1883}, {20, 1888}, {23, 1886},
    {24, 1885}, {25, 1879}, {28, 1892}, {30, 1899}, {31, 1896}, {33, 1897}, {37, 1898},
};

int Find(const SPersonValue* table, size_t n, int person, int otherwise)
{
    const SPersonValue* end = table + n;
    const SPersonValue* hit = std::find_if(table, end, [&](const SPersonValue& e) { return e.person == person; });
    return hit == end ? otherwise : hit->value;
}

constexpr int kDeckMeetingX[kDeckCells] = {112, 192, 272, 360, 96,  176, 256, 344, 144, 232,
                                           312, 392, 80,  160, 240, 328, 136, 216, 296, 384};
constexpr int kRallyChances[kMaxRallies] = {75, 40, 10, 5};
constexpr int kFirstNamedByFamily = 39; // persons 39-56 go by their second name part
constexpr int kLastNamedByFamily = 56;

} // namespace

int GetCommanderMeleePercent(int person)
{
    return Find(kMeleePercents, std::size(kMeleePercents), person, kOtherMeleePercent);
}

int GetCommanderMeleeBonus(const CPerson& commander)
{
    return commander.GetLevel() * GetCommanderMeleePercent(commander.GetIndex()) / 100;
}

int ResolveMeleeFight(int a, int b, int r)
{
    if (std::abs(a - b) <= r)
        return kMeleeDrawn;
    return a > b ? kMeleeWon : kMeleeLost;
}

int GetFighterStrength(int swordsmanship, int morale) { return swordsmanship * morale / 100; }

int GetSailorStrength(int enemyStrength, int morale, bool champion)
{
    const int b = enemyStrength * morale / 100;
    return champion ? b : b * 8 / 10;
}

int ClampMorale(int morale) { return std::clamp(morale, kMoraleMin, kMoraleMax); }

POINT GetMeleeCellOrigin(int pair) { return POINT{pair % 5 * 88 + 28, pair / 5 * 72 + 168}; }

POINT GetWinMarkerEnd(int side, int n)
{
    const int x = n % 7 * 24 + 304;
    return POINT{side == kPlayerSide ? x : x - 280, n / 7 * 28 + 88};
}

POINT GetWinMarkerStart(POINT a, POINT b)
{
    const int smaller = std::min(a.x, b.x), larger = std::max(a.x, b.x);
    return POINT{(smaller - larger + 56) / 2 + larger - 12, a.y};
}

POINT GetDeckPlayerPlace(int cell) { return POINT{cell % 4 * 24 + 320, cell / 4 * 32 + 232}; }

POINT GetDeckEnemyPlace(int cell) { return POINT{cell % 4 * 24 + 48, cell / 4 * 32 + 232}; }

int GetDeckMeetingX(int cell) { return cell >= 0 && cell < kDeckCells ? kDeckMeetingX[cell] : 0; }

bool IsInDanger(int lifePoints, int otherSwordsmanship) { return lifePoints - otherSwordsmanship / 8 <= 0; }

int GetRallyChance(int ralliesBefore)
{
    return ralliesBefore >= 0 && ralliesBefore < kMaxRallies ? kRallyChances[ralliesBefore] : 0;
}

int ComputeDuelDamage(int exchange, int actorSwordsmanship, int victimLifePoints)
{
    const int base = GetRandom(5) + actorSwordsmanship / 8 + 1;
    int damage = base;
    switch (exchange) {
    case kFirstStrongBlow:
    case kSecondStrongBlow: damage = base * 3 / 2; break;
    case kFirstSpecialMove:
    case kSecondSpecialMove: damage = GetRandom(10) + base * 3 / 2 + 10; break;
    case kFirstRally:
    case kSecondRally: damage = base / 3 + (base / 12 > 0 ? GetRandom(base / 12) : 0); break;
    default: break;
    }
    // A victim without life points left takes nothing: the duel is over.
    return std::min(std::max(damage, 1), std::max(victimLifePoints, 0));
}

int GetInjuryOdds(int exchange)
{
    switch (exchange) {
    case kFirstBlow:
    case kSecondBlow: return 20;
    case kFirstRally:
    case kSecondRally: return 0;
    default: return 10;
    }
}

int GetInjuredHealth(int health)
{
    if (health == kHealthy || health == kTired)
        return kLightlyWounded;
    return health == kLightlyWounded ? kSeriouslyWounded : health;
}

int GetDuelAttackVariant(int figureKind)
{
    switch (figureKind) {
    case 43: return 2;
    case 45: return 3;
    case 40:
    case 42:
    case 44: return 1;
    default: return 0;
    }
}

namespace {

constexpr int kSpecialMoveKinds = 11;
constexpr int kMotionSteps = 7;
using MotionTable = SDuelMotion[kMotionSteps];
constexpr SDuelMotion kStill = {-1, 0, 0};

// The second person's figure stands left of the first: thrown back is to
// the left. By figure kind: the heavy figures 5 and 42 give less ground,
// the light figure 45 more.
enum { kHeavyFive, kHeavyFortyTwo, kLightFortyFive, kAnyOther, kVariants };
constexpr MotionTable kSecondMotions[kSpecialMoveKinds][kVariants] = {
    // 0: three quick cuts, a step back after each.
    {{{4, -1, 0}, {5, -1, 0}, {7, -2, 0}, kStill},
     {{4, -1, 0}, {7, -1, 0}, kStill},
     {{4, -2, 0}, {5, -2, -1}, {7, -3, 1}, kStill},
     {{4, -2, 0}, {5, -2, 0}, {7, -3, 0}, kStill}},
    // 1: a long rush that drives the other across the deck.
    {{{5, -2, 0}, {9, -2, 0}, {15, -4, 0}, kStill},
     {{5, -1, 0}, {9, -1, 0}, {15, -2, 0}, kStill},
     {{5, -3, 0}, {9, -4, -2}, {12, -2, 2}, {15, -6, 0}, kStill},
     {{5, -3, 0}, {9, -3, 0}, {15, -5, 0}, kStill}},
    // 2: cuts from below that lift the other (42 stands firm).
    {{{3, -2, -1}, {6, -2, -1}, {9, -2, 2}, kStill},
     {{3, -1, 0}, {9, -1, 0}, kStill},
     {{3, -2, -1}, {6, -2, -1}, {9, -2, 2}, kStill},
     {{3, -2, -1}, {6, -2, -1}, {9, -2, 2}, kStill}},
    // 3: a leap and a blow from above, the other beaten down.
    {{{6, -1, 1}, {8, -1, 0}, {12, -2, -1}, kStill},
     {{6, 0, 1}, {12, -1, -1}, kStill},
     {{6, -2, 2}, {8, -2, 0}, {12, -4, -2}, kStill},
     {{6, -2, 1}, {8, -2, 0}, {12, -3, -1}, kStill}},
    // 4: a whirl of blows, the other staggering.
    {{{4, -1, 0}, {8, 1, 0}, {10, -2, 0}, kStill},
     {{4, -1, 0}, {10, -1, 0}, kStill},
     {{4, -3, 0}, {8, 2, 0}, {10, -4, 0}, kStill},
     {{4, -2, 0}, {8, 1, 0}, {10, -3, 0}, kStill}},
    // 5: a thrust, a feint and a thrust.
    {{{5, -2, 0}, {11, -2, 0}, kStill},
     {{5, -1, 0}, {11, -1, 0}, kStill},
     {{5, -3, 0}, {7, 1, 0}, {11, -4, 0}, kStill},
     {{5, -2, 0}, {7, 1, 0}, {11, -3, 0}, kStill}},
    // 6: blows to the legs, the other hopping back (42 stands firm).
    {{{3, -2, -2}, {4, 0, 2}, {5, -2, -2}, {6, 0, 2}, {8, -2, 0}, kStill},
     {{3, -1, 0}, {8, -1, 0}, kStill},
     {{3, -2, -2}, {4, 0, 2}, {5, -2, -2}, {6, 0, 2}, {8, -2, 0}, kStill},
     {{3, -2, -2}, {4, 0, 2}, {5, -2, -2}, {6, 0, 2}, {8, -2, 0}, kStill}},
    // 7: a shot and two blasts that throw the other off his feet.
    {{{4, -1, 0}, {9, -3, -1}, {14, -4, 1}, kStill},
     {{4, -1, 0}, {9, -2, 0}, {14, -2, 0}, kStill},
     {{4, -2, 0}, {9, -5, -3}, {11, -1, 3}, {14, -6, 0}, kStill},
     {{4, -2, 0}, {9, -4, -2}, {11, 0, 2}, {14, -5, 0}, kStill}},
    // 8: the other is dragged close and flung away, whatever he is.
    {{{6, 2, 0}, {12, 2, 0}, {19, -8, 0}, kStill},
     {{6, 2, 0}, {12, 2, 0}, {19, -8, 0}, kStill},
     {{6, 2, 0}, {12, 2, 0}, {19, -8, 0}, kStill},
     {{6, 2, 0}, {12, 2, 0}, {19, -8, 0}, kStill}},
    // 9: a storm of cuts, the other driven back step by step (42 firm).
    {{{4, -2, 0}, {6, -2, 0}, {10, -3, 0}, kStill},
     {{4, -1, 0}, {10, -1, 0}, kStill},
     {{4, -2, 0}, {6, -2, 0}, {10, -3, 0}, kStill},
     {{4, -2, 0}, {6, -2, 0}, {10, -3, 0}, kStill}},
    // 10: a throw over the shoulder.
    {{{5, -1, -2}, {10, -2, 0}, {13, -2, 2}, kStill},
     {{5, 0, -1}, {13, -1, 1}, kStill},
     {{5, -2, -4}, {10, -3, 0}, {13, -3, 4}, kStill},
     {{5, -2, -3}, {10, -2, 0}, {13, -2, 3}, kStill}},
};
// The first person's figure (on the right, facing left) moves in two kinds
// only: it leaps in for the blow from above, and it is thrown back by the
// recoil of its own shot.
constexpr MotionTable kFirstMotions[kSpecialMoveKinds] = {
    {kStill},
    {kStill},
    {kStill},
    {{2, -2, -2}, {4, -2, -2}, {6, -2, 4}, {14, 6, 0}, kStill},
    {kStill},
    {kStill},
    {kStill},
    {{4, 3, 0}, {9, 2, 0}, {14, -5, 0}, kStill},
    {kStill},
    {kStill},
    {kStill},
};

int MotionVariant(int figureKind)
{
    switch (figureKind) {
    case 5: return kHeavyFive;
    case 42: return kHeavyFortyTwo;
    case 45: return kLightFortyFive;
    default: return kAnyOther;
    }
}

} // namespace

const SDuelMotion* GetSecondFigureMotion(int moveKind, int figureKind)
{
    if (moveKind < 0 || moveKind >= kSpecialMoveKinds)
        return nullptr;
    return kSecondMotions[moveKind][MotionVariant(figureKind)];
}

const SDuelMotion* GetFirstFigureMotion(int moveKind)
{
    return moveKind < 0 || moveKind >= kSpecialMoveKinds ? nullptr : kFirstMotions[moveKind];
}

int GetSpecialMoveMessage(int person)
{
    return Find(kSpecialMoveMessages, std::size(kSpecialMoveMessages), person, -1);
}

const char* GetDuelName(const CPerson& person)
{
    const int n = person.GetIndex();
    const char* name = n >= kFirstNamedByFamily && n <= kLastNamedByFamily ? person.GetFamilyName() : person.GetFirstName();
    return name ? name : "";
}
