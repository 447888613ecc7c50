#pragma once
// What every place of a town shares: the town the player's fleet lies in,
// the places' names and sides of the town picture, the refusal of a town the
// player attacked, and the remarks on arriving.
#include <cstdint>

class CFleet;
class CForce;
class CPerson;
class CTown;
class CTownScene;

// The side of the town picture a place lies on, as the picture's scroll:
// 0 left, 72 the middle, 143 right.
constexpr int kScrollLeft = 0;
constexpr int kScrollMiddle = 72;
constexpr int kScrollRight = 143;

// The town of the player's fleet; null at sea.
CTown* GetCurrentTown();
// Its index, 98 at sea.
int GetCurrentTownIndex();

// The player's fleet and force (null when missing) and the force's gold.
CFleet* GetPlayerFleet();
CForce* GetPlayerForce();
int64_t GetPlayerGold();
void ChangePlayerGold(int64_t delta);

// The names of places 0-11 (CP949); null for other numbers.
const char* GetPlaceName(int place);
// The scroll that shows the place's side of the picture.
int GetPlaceSide(int place);

// A town the player attacked refuses its places (message 141): 1 then.
int IsTownClosedToPlayer();
// Either of the town's two special demands names goods; 0 for no town.
int TownHasSpecialDemand(const CTown* town);
// The escort of the player's request reaches its town: the request counts
// as carried out and the client thanks the player, once.
int CheckEscortArrival();
// The person the player's request seeks is in this town and not yet found.
int IsPersonSearchDue();
// The person the player's request seeks is found in this town: the
// request's progress is marked and the client speaks, once. 1 then.
int CheckPersonSearch();
// The particle after an amount: "를" after 2, 4, 5, 9, else "을".
const char* AmountParticle(int64_t amount);
// The keeper of a place of the current town; null for none.
CPerson* GetPlaceKeeper(int place);

// A town's and a goods' names, "" for none; a town's region, -1 for none.
const char* GetTownNameOf(int town);
const char* GetGoodsNameOf(int goods);
int GetTownRegionOf(int town);
// Days passing in a town: the scene's, else (a place run without its
// scene) the world's own steps.
void PassTownDays(CTownScene* scene, int days);
