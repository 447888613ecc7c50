// The 25 forces of the sample world. The protagonists lead forces 0, 2, 1,
// 3, 20, 13 and 21 from the towns where their stories begin; the rivals the
// computer turn names (7 for protagonist 0, 9 and 19 for protagonist 1, 4
// for protagonist 2) and the forces that act in the East Indies (15, 16)
// sit where those rules expect them.
#include "tools/records/RecordSource.h"

namespace records {
namespace {

constexpr uint8_t N = kNoForce;

} // namespace

// name, leader, kind, home port, overlord, gold, shares in regions 0-6
const SForceSource g_forces[kForceCount] = {
    {"페헤이라 상회", 0, 0, 11, N, 6000, {0, 300, 0, 0, 0, 0, 0}},              // 0 Lisbon
    {"헤이든 가문", 2, 0, 2, N, 3000, {250, 0, 0, 0, 0, 0, 0}},                 // 1 Amsterdam
    {"스반베리 해적단", 1, 1, 7, N, 8000, {300, 0, 0, 0, 0, 0, 0}},             // 2 Stockholm
    {"해동 탐험대", 3, 2, 57, N, 10000, {0, 0, 0, 0, 0, 300, 0}},               // 3 Hanyang
    {"블레이크 상회", 39, 0, 0, N, 60000, {1800, 200, 0, 0, 0, 0, 300}},         // 4 London
    {"한자 동맹", 40, 0, 6, N, 45000, {1600, 0, 0, 0, 0, 0, 0}},                 // 5 Lubeck
    {"스페인 무적함대", 41, 2, 13, N, 90000, {200, 2200, 200, 0, 0, 0, 600}},     // 6 Seville
    {"그리마니 상회", 42, 0, 18, N, 70000, {0, 2000, 0, 200, 0, 0, 0}},           // 7 Venice
    {"오스만 해군", 43, 3, 22, N, 85000, {0, 2400, 300, 400, 0, 0, 0}},          // 8 Istanbul
    {"덴마크 해군", 44, 2, 9, N, 40000, {1500, 0, 0, 0, 0, 0, 0}},               // 9 Copenhagen
    {"알제 해적단", 45, 1, 27, N, 25000, {0, 900, 200, 0, 0, 0, 0}},             // 10 Algiers
    {"마스리 상회", 46, 0, 25, N, 40000, {0, 1000, 300, 300, 0, 0, 0}},          // 11 Alexandria
    {"뭉가 상회", 47, 0, 75, N, 30000, {0, 0, 1200, 200, 0, 0, 0}},              // 12 Mombasa
    {"카리미 상회", 5, 0, 41, N, 20000, {0, 0, 0, 400, 0, 0, 0}},                // 13 Hormuz
    {"캘리컷 왕국", 48, 2, 42, N, 50000, {0, 0, 0, 1800, 0, 0, 0}},              // 14 Calicut
    {"말라카 해군", 49, 2, 47, N, 45000, {0, 0, 0, 200, 1600, 0, 0}},            // 15 Malacca
    {"남해 해적단", 50, 1, 51, N, 20000, {0, 0, 0, 0, 1000, 0, 0}},              // 16 Palembang
    {"임씨 선단", 51, 0, 55, N, 65000, {0, 0, 0, 0, 300, 1900, 0}},              // 17 Quanzhou
    {"니시무라 수군", 52, 2, 59, N, 50000, {0, 0, 0, 0, 0, 1500, 0}},            // 18 Osaka
    {"신대륙 총독군", 53, 3, 61, N, 95000, {0, 200, 0, 0, 0, 0, 2400}},          // 19 Havana
    {"무라카미 해적단", 4, 1, 60, N, 2000, {0, 0, 0, 0, 0, 200, 0}},             // 20 Naha
    {"타이노 연합", 6, 2, 67, 19, 6000, {0, 0, 0, 0, 0, 0, 300}},                // 21 Portobelo
    {"카리브 해적단", 54, 1, 64, N, 22000, {0, 0, 0, 0, 0, 0, 1100}},            // 22 Jamaica
    {"포르투갈 인도령", 55, 3, 43, N, 60000, {0, 0, 200, 1500, 300, 0, 0}},       // 23 Goa
    {"라구사 공화국", 56, 0, 23, N, 30000, {0, 800, 0, 0, 0, 0, 0}},             // 24 Ragusa
};

// a, b, relation, friendship; every other pair is at peace with a
// friendship that follows the leaders' groups.
const SForcePair g_forcePairs[] = {
    {0, 23, 1, 85},  // the Portuguese at home and in the Indies
    {6, 19, 1, 85},  // the Spanish crown and its New World
    {19, 21, 0, 40}, // the overlord and its vassal
    {0, 7, 0, 25},   // rivals in the Mediterranean trade
    {2, 9, 0, 20},   // the privateer and the Danish navy
    {2, 19, 0, 25},  // ... and the treasure fleets
    {1, 4, 0, 20},   // the fallen house and the London merchants
    {6, 10, 2, 5},   // Spain and the corsairs of Algiers
    {7, 8, 2, 10},   // Venice and the Ottomans
    {14, 23, 2, 10}, // Calicut and the Portuguese Indies
    {15, 16, 2, 5},  // Malacca and the pirates of the southern seas
    {19, 22, 2, 5},  // the viceroy and the Caribbean pirates
    {6, 22, 2, 10},
    {4, 5, 0, 65},   // old trading partners
    {17, 18, 0, 35},
};
const int g_forcePairCount = int(sizeof g_forcePairs / sizeof g_forcePairs[0]);

} // namespace records
