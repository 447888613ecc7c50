// The 69 fleets of the sample world. Fleets 0-6 are the protagonists' own,
// each of his built-in ship(s) in his home port; 7-53 the fleets of the
// computer forces under their leaders and fleet commanders, and the free
// captains, in port or at sea near the towns their missions name; 54-68 are
// empty (62 is the event scripts' fleet, 63-68 the fleets the player
// commissions). Fleet 34's commander is a free trader in library 0 and sails
// for the protagonist of Hormuz in library 1, whose trading fleet it becomes.
#include "tools/records/RecordSource.h"

namespace records {
namespace {

constexpr uint8_t E = kNoShip;
constexpr uint8_t S = kNoTown; // at sea
constexpr SFleetSource N = {kNoPerson, {E, E, E, E, E}, S, 11, S, kNoGoods};

} // namespace

// commander, ships, town (98 at sea), mission and target (for a fleet at
// sea, which sails near its target), summary cargo
const SFleetSource g_fleets[kFleetCount] = {
    // 0-6 the protagonists, without a target: the player's fleet goes where
    // the player sails it, and a protagonist's fleet that is not the
    // player's waits in its home port for its force's orders
    {0, {194, E, E, E, E}, 11, 11, S, kNoGoods},
    {1, {195, E, E, E, E}, 7, 11, S, kNoGoods},
    {2, {196, E, E, E, E}, 2, 11, S, kNoGoods},
    {3, {197, 198, E, E, E}, 57, 11, S, kNoGoods},
    {4, {199, E, E, E, E}, 60, 11, S, kNoGoods},
    {5, {200, E, E, E, E}, 41, 11, S, kNoGoods},
    {6, {201, E, E, E, E}, 67, 11, S, kNoGoods},
    // 7-41 the computer forces: the leader's fleet in the home port, the
    // fleet commander's in port or on patrol, trade or raid
    {39, {147, 152, E, E, E}, 0, 3, 0, 47},    // Blake, London: wool
    {57, {178, 176, E, E, E}, S, 4, 0, kNoGoods}, // off London
    {40, {164, 100, E, E, E}, 6, 3, 6, 94},   // the Hansa, Lubeck: iron ore
    {59, {171, E, E, E, E}, 5, 3, 5, 100},
    {41, {170, 136, 168, E, E}, 13, 3, 13, kNoGoods},
    {60, {169, 167, E, E, E}, S, 4, 13, kNoGoods},  // off Seville
    {42, {187, 186, E, E, E}, 18, 3, 18, 42},
    {61, {185, 156, E, E, E}, S, 1, 11, 57},   // Venice trades at Lisbon
    {43, {187, 186, 185, E, E}, 22, 3, 22, kNoGoods},
    {62, {190, 185, E, E, E}, 24, 3, 24, kNoGoods},
    {44, {179, 178, E, E, E}, 9, 3, 9, kNoGoods},
    {63, {176, 177, E, E, E}, S, 4, 7, kNoGoods},   // the Danes off Stockholm
    {45, {190, 184, E, E, E}, 27, 3, 27, kNoGoods},
    {64, {189, 184, E, E, E}, S, 9, 12, kNoGoods},  // corsairs off Ceuta
    {46, {159, 160, E, E, E}, 25, 3, 25, 48},
    {65, {188, E, E, E, E}, 26, 3, 26, kNoGoods},
    {47, {159, 124, E, E, E}, 75, 3, 75, 67},
    {66, {188, E, E, E, E}, 37, 3, 37, kNoGoods},
    {48, {160, 189, E, E, E}, 42, 3, 42, 22},
    {67, {190, E, E, E, E}, S, 4, 42, kNoGoods},
    {49, {192, 189, E, E, E}, 47, 3, 47, kNoGoods},
    {68, {191, E, E, E, E}, S, 4, 51, kNoGoods},    // Malacca watches Palembang
    {50, {191, 192, E, E, E}, 51, 3, 51, kNoGoods},
    {69, {191, E, E, E, E}, S, 9, 50, kNoGoods},    // pirates off Batavia
    {51, {162, 161, E, E, E}, 55, 3, 55, 43},
    {70, {161, E, E, E, E}, 54, 3, 54, 53},
    {52, {144, 145, E, E, E}, 59, 3, 59, kNoGoods},
    {82, {159, 188, E, E, E}, 39, 3, 39, 31},  // 34: see above
    {71, {143, E, E, E, E}, 58, 3, 58, kNoGoods},
    {53, {170, 168, 136, E, E}, 61, 3, 61, 39},
    {72, {169, 168, E, E, E}, S, 4, 61, kNoGoods},
    {54, {173, 175, E, E, E}, 64, 3, 64, kNoGoods},
    {73, {174, E, E, E, E}, S, 9, 67, kNoGoods},    // off Portobelo
    {55, {168, 134, E, E, E}, 43, 3, 43, 22},
    {56, {148, 165, E, E, E}, 23, 3, 23, 35},
    // 42-53 the free captains: traders wander between ports, raiders keep
    // to the sea
    {74, {176, E, E, E, E}, S, 9, 1, kNoGoods},
    {75, {147, E, E, E, E}, 2, 8, 2, 59},
    {76, {171, E, E, E, E}, 10, 8, 10, kNoGoods},
    {77, {175, E, E, E, E}, S, 9, 8, kNoGoods},
    {78, {148, E, E, E, E}, 30, 8, 30, 35},
    {79, {185, E, E, E, E}, S, 9, 17, kNoGoods},
    {80, {165, E, E, E, E}, 19, 8, 19, 14},
    {81, {190, E, E, E, E}, S, 9, 21, kNoGoods},
    {83, {160, E, E, E, E}, 78, 8, 78, 48},
    {84, {192, E, E, E, E}, 81, 8, 81, kNoGoods},
    {85, {191, 192, E, E, E}, S, 9, 56, kNoGoods},
    {86, {173, E, E, E, E}, S, 9, 62, kNoGoods},
    // 54-68 empty
    N, N, N, N, N, N, N, N, N, N, N, N, N, N, N,
};

} // namespace records
