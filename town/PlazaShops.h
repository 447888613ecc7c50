#pragma once
// The plaza's shops and the sums of its commands: how many shops a town's
// development gives, the picture set of its culture, which goods each shop
// sells (the town's levels and date, drawn toward its special demands), the
// goods kind a town in trouble wants handed out, and how far a handout
// lowers the prices of a goods kind.
class CTown;

// What decides the goods of a shop.
struct SPlazaShopFacts {
    int development = 0, armament = 0, town = 0, culture = 0;
    int month = 1, day = 1, years = 0; // month and day from 1
    int goods0 = 106, value0 = 0;      // the two special-demand entries
    int goods1 = 106, value1 = 0;
};

constexpr int kPlazaShopMax = 5;

// One shop below 2000, two below 3000, three below 5000, four below 7000,
// else five.
int GetPlazaShopCount(int development);
// The picture set 0-5 of a culture.
int GetPlazaPictureSet(int culture);
// Where shop n (0-4) stands: its left, the top is 144; its doorstep at
// (left, 163).
int GetPlazaShopX(int shop);
// The goods shop n sells; `kindOf` gives a goods' kind.
int GetPlazaShopGoods(int shop, const SPlazaShopFacts& facts, int (*kindOf)(int goods));
// The facts of a town now.
SPlazaShopFacts GetPlazaShopFacts(const CTown* town);
// The goods kind a town's status wants handed out; -1 for none.
int GetReliefGoodsKind(int status);
// The price drop of a kind: `loads` handed out, `weighted` the sum of price
// times count and `prices` the sum of the prices over its groups; 1-25.
int GetHandoutPriceDrop(int loads, int weighted, int prices);
