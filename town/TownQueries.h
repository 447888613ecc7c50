#pragma once
// Queries several places of a town share: items by owner, the forces of
// the town's region that the player knows, the force picker of the
// stratagems and the documents, the hidden items of a region, the goods in
// fashion on board, and the lesser of the town's two special demands.
class CTown;
struct STownDemand;

// The items (index order) whose owner is of that kind: for the player
// without the conqueror's tokens and token maps, for a town only the town's.
int ListItemsByOwnerKind(int out[], int ownerKind, int town);
// The forces holding a share in the current town's region, ascending,
// without the player's and those whose leader the player does not know.
int ListRegionForces(int out[]);
// Purposes of ChooseTownForce that make an officer speak.
enum ForcePickPurpose : int { kPickForDocument = 4, kPickForStratagem = 5 };
// A force picked by the player among the region's known forces (or all 25),
// never the player's, the excluded one or one not in use; 26 on cancel or
// when none qualifies.
int ChooseTownForce(int excludedForce, int purpose, int allForces);
// The items of the region placed in the world, not found and not revealed.
int ListPlacedRegionItems(int out[], int region);
// The player's fleet carries the goods in fashion at grade 1.
int FleetCarriesFashionGoods();
// The second demand when it holds goods and the first is empty or larger;
// else the first.
const STownDemand* GetLesserDemandEntry(const CTown* town);
