/*
 * Fixes the sizes of the tables and the index that means "none" for each. Valid indexes run from 0
 * to the count less one.
 */
#pragma once
// Sizes of the world's record tables and the values that stand for "none" in
// references to them.
constexpr int kFleetCount = 69;
constexpr int kFleetShipPlaces = 5;
constexpr int kEncounterPlaces = 4;
constexpr int kProxyFleetReports = 6;
constexpr int kMobileShipCount = 20;
constexpr int kBattleGunCount = 21;
constexpr int kShellCount = 100;
constexpr int kItemCount = 208;
constexpr int kPersonCount = 243; // persons 0-242; the player's person follows
constexpr int kTownCount = 97;
constexpr int kRemainsCount = 25;
constexpr int kForceCount = 25;
constexpr int kForceFailureCount = 7;
constexpr int kBattleResultCount = 5;
constexpr int kShipTypeCount = 39;
constexpr int kShipCount = 207;
constexpr int kCultureCount = 21;
constexpr int kSchemeCount = 24;
constexpr int kTradingItemCount = 105;
constexpr int kGoodsKindCount = 19;
constexpr int kVillageCount = 24;
constexpr int kRequestCount = 70;
constexpr int kJunctionCount = 164;
constexpr int kRouteCount = 200;
constexpr int kHeroCount = 7;

// The player's person takes the number just past the table, so "none" for persons is 244.
constexpr int kPlayerPersonIndex = 243;
constexpr int kNoPerson = 244;
// Most of these are the count plus one: 97 towns give 98, so 97 is neither a town nor "none". Test
// against the constant, not the count.
constexpr int kNoTown = 98;
constexpr int kNoFleet = 70;
// Here "none" equals the count itself, as it does for kNoRemains.
constexpr int kNoItem = 208;
constexpr int kEmptyEquipmentSlot = 209;
// Follows kTradingItemCount (105), not kGoodsKindCount.
constexpr int kNoGoods = 106;
constexpr int kNoForce = 26;
constexpr int kNoShip = 208;
constexpr int kNoRemains = 25;
constexpr int kNoShipType = 40;
constexpr int kNoCulture = 22;
constexpr int kFreeSchemeKind = 11;
constexpr int kFreeRequestKind = 15;
constexpr int kNoVillage = 25;
constexpr int kNoSeaArea = 8;
constexpr int kNoRoute = 201;
constexpr int kNoJunction = 165;
constexpr int kNoMobileShip = 21;
