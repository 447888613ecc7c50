#pragma once
// What the computer fleets' rules choose with no fleet of their own: the
// stock ships they buy and the pirates' ships, and the fate of a ruined
// force's fleets.

// A random built-in ship 100-193 of the type; 208 when none is.
int FindStockShipOfType(int type);
// The stock ship a new pirate of the town's region sails (any without a
// town).
int PickPirateShip(int town);

enum FleetFate : int { kFateTurnPirate = 0, kFateJoinForce = 1, kFateWipedOut = 2 };
// By the ruined force's kind, whether the fleet's commander led it, and how
// many forces could take the fleet in.
int DecideFleetFate(int forceKind, int wasLeader, int candidates);
