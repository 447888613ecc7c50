#pragma once
// The 105 trade goods and the goods in fashion.
#include "world/TWorldRecord.h"
#include "world/WorldTables.h"

#include <cstdint>

class CTradingItem : public TWorldRecord<kClassTradingItem, 16> {
public:
    int GetIndex() const override;
    int IsInUse() const override { return 1; }
};

class CTradingItemElement : public TRecordElement<CTradingItem, kTradingItemCount, kElementTradingItems> {
public:
    // Goods 0-104, null outside.
    CTradingItem* GetTradingItem(int index) { return GetRecord(index); }

    uint8_t goodsInFashion = kNoGoods;

protected:
    ~CTradingItemElement() = default;
};
