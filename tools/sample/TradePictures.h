#pragma once
// The market's pictures: "TradeWin.tv4" (the trading window, its slot and
// ship frames, the product mark, the price information's panel and cells),
// "TButton.tv4" (the trading window's buttons) and the goods' icons
// "TItem48.tv4" and "TItem24.tv4", each goods drawn as what it is (a sack
// of grain, a bottle of wine, bars of gold, a bolt of silk) in its colour.
#include "tools/datakit/Canvas.h"
#include "tools/sample/SampleContext.h"

namespace sample {

constexpr const char* kGoodsIconArchive = "TItem48.tv4";
constexpr const char* kGoodsSmallIconArchive = "TItem24.tv4";

datakit::Canvas DrawGoodsPicture(int goods, int size);

bool WriteTradeWindowPictures(SampleContext& ctx);
bool WriteTradeButtons(SampleContext& ctx);
bool WriteGoodsIcons(SampleContext& ctx);
bool WriteGoodsSmallIcons(SampleContext& ctx);

} // namespace sample
