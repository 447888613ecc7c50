#pragma once
// The guild's side of requests: which requests a town offers, what the
// guild checks when the player comes back, the reward and the regional share
// paid at the requesting town, the treasure map the guild may trade for part
// of a reward, and the penalty of giving a request up. The records
// themselves are the world's (world/CRequestElement.h).
class CRequest;

constexpr int kMaxTownOffers = 3;

// The offers (records 0-68 in use) whose requesting town is `town`, at most
// three; their count.
int ListTownOffers(int town, int out[kMaxTownOffers]);
// The commanders a pirate hunt of the current town may name: those of the
// fleets in use without a force bound for a town of the region, else of the
// pirate fleets 0-62 not in use and not destroyed; never a commander whose
// extra word is set. Their count.
int ListPirateHuntTargets(int out[]);
// Up to three new offers of the current town, each generator tried in turn
// on a free record after its chance is drawn.
void MakeTownOffers();
// The offers of the current town: stale item purchases (items the player
// holds) withdrawn; new ones made only when none is left.
void PrepareTownOffers();

// The goals reached at the current town's guild: the achieved mark set, or
// the request completed; otherwise the mark cleared.
void CheckRequestAtGuild(CRequest& request);
// Pays and ends the player's request at its requesting town.
void CompleteRequest(CRequest& request);
// The reward paid, perhaps traded in part for the treasure map.
void PayRequestReward(unsigned reward);
// The cheapest of the items is placed and becomes the treasure map's target;
// the map is the player's.
void PlaceTreasure(const int* items, int count);

// The player's current request has its goal reached.
int IsRequestAchieved();
void SetRequestAchieved(int on);
// The debt an achieved debt collection holds for its client; 0 otherwise.
unsigned GetCollectedDebt(const CRequest& request);
// The gold giving the player's request up costs.
unsigned GetAbandonPenalty();
// A new random amount of loads for a goods request (1-25), by the player's
// level.
int DrawGoodsAmount();

// The player's items that may change hands at a guild or a palace: not the
// tokens and their maps, not the item of the current transport request, not
// the treasure map, the mysterious items or keepsakes; their count.
int ListTradableItems(int* out);

// What the guild asks for an item and what it pays, with an accountant of
// that accounting skill or without one (skill < 0).
unsigned GetGuildBuyPrice(unsigned value, int accountantSkill);
unsigned GetGuildSellPrice(unsigned value, int accountantSkill);
