#pragma once
// The 105 trade goods and the goods in fashion of the year.
#include "world/TWorldRecord.h"
#include "world/WorldTables.h"

#include <cstdint>

class CSurface;

class CTradingItem : public TWorldRecord<kClassTradingItem, 16> {
public:
    static constexpr uint8_t kOnMarket = 1 << 0;

    int GetIndex() const override;
    const char* GetName() const override;
    int IsInUse() const override { return 1; }
    // Base price, kind, key item, development per grade and flags from the
    // good's row.
    int InitNewGame(const SGameSeed& seed) override;
    // The flags byte.
    int Save(CSaveDataFile& file) override;
    int Load(CSaveDataFile& file) override;

    int GetBasePrice() const { return m_basePrice; }
    int GetDevelopmentPerGrade() const { return m_developmentPerGrade; }
    int GetKind() const { return m_kind; }
    int GetKeyItem() const { return m_keyItem; }
    int GetFlags() const { return m_flags; }
    int IsOnMarket() const { return (m_flags & kOnMarket) != 0; }
    void SetOnMarket() { m_flags |= kOnMarket; }

    // A new 48 × 48 or 24 × 24 surface with the good's icon of "TItem48.tv4"
    // or "TItem24.tv4"; null when it cannot be read. The caller owns it.
    CSurface* CreateIcon48() const;
    CSurface* CreateIcon24() const;

private:
    uint16_t m_basePrice = 0;
    uint16_t m_developmentPerGrade = 0;
    uint8_t m_kind = 0;
    uint8_t m_keyItem = kEmptyEquipmentSlot;
    uint8_t m_flags = 0;
};

class CTradingItemElement : public TRecordElement<CTradingItem, kTradingItemCount, kElementTradingItems> {
public:
    // Every good, then no fashion.
    int InitNewGame(const SGameSeed& seed) override;
    // The 105 flag bytes, then the goods in fashion.
    int Save(CSaveDataFile& file) override;
    int Load(CSaveDataFile& file) override;
    // The goods in fashion of the new year (run in January).
    void OnCalendarStep(const SCalendar& calendar) override;

    // Goods 0-104, null outside.
    CTradingItem* GetTradingItem(int index) { return GetRecord(index); }
    int GetGoodsInFashion() const { return goodsInFashion; }
    // The goods on sale at grade 1 in the towns that the player's force
    // owns whole, each once, in town order; returns their count.
    int CollectFashionCandidates(uint8_t out[kTradingItemCount]) const;

    uint8_t goodsInFashion = kNoGoods;

protected:
    ~CTradingItemElement() = default;
};

// The names of goods kinds 0-18 (null outside) and the same padded to six
// bytes for table columns.
const char* GetGoodsKindName(int kind);
const char* GetGoodsKindColumnName(int kind);

// The trade goods of the running game (g_world's).
CTradingItemElement* GetTradingItemElement();
