/*
 * Fills the trade goods from the built-in table and draws the year's fashion from what the
 * player's own towns sell. Only the flags of each good and the good in fashion pass through the
 * save file; price, kind and the other row values stay as InitNewGame set them. Save and Load must
 * keep the same field order.
 */
#include "world/CTradingItemElement.h"

#include "engine/CSurface.h"
#include "engine/Cp949.h"
#include "world/CForceElement.h"
#include "world/CTownElement.h"
#include "world/CWorldHost.h"
#include "world/math/Random.h"
#include "world/save/CSaveDataFile.h"
#include "world/tables/BuiltInTables.h"

#include <memory>

namespace {

const char* const kKindNames[kGoodsKindCount] = {"식료품", "조미료", "진미", "향신료", "기호품", "주류", "귀금속",
                                                 "공예품", "섬유", "직물", "사치품", "향료", "장식품", "보석",
                                                 "약", "염료", "무기", "광석", "잡화"};
// Same order as kKindNames, since both are indexed by kind. A Hangul syllable takes two bytes in
// code page 949, so a two-syllable name gets two spaces (4 + 2) and the one-syllable name four (2
// + 4) to reach six bytes.
const char* const kKindColumnNames[kGoodsKindCount] = {
    "식료품", "조미료", " 진미 ", "향신료", "기호품", " 주류 ", "귀금속", "공예품", " 섬유 ", " 직물 ",
    "사치품", " 향료 ", "장식품", " 보석 ", "  약  ", " 염료 ", " 무기 ", " 광석 ", " 잡화 "};

// The surface belongs to the unique_ptr until the bitmap is loaded, so a failed load frees it;
// release then passes ownership to the caller.
CSurface* LoadIcon(const char* archive, int entry)
{
    auto s = std::make_unique<CSurface>();
    return s->LoadBitmapEntry(archive, entry, 0) ? s.release() : nullptr;
}

} // namespace

const char* CTradingItem::GetName() const
{
    int i = GetIndex();
    return i >= 0 && i < kTradingItemCount ? g_goodsTable[i].name : "";
}

int CTradingItem::InitNewGame(const SGameSeed&)
{
    int i = GetIndex();
    if (i < 0 || i >= kTradingItemCount)
        return 0;
    const SGoodsRow& row = g_goodsTable[i];
    m_basePrice = row.basePrice;
    m_developmentPerGrade = row.developmentPerGrade;
    m_kind = row.kind;
    m_keyItem = row.keyItem;
    // This also drops any market flag that SetOnMarket raised in an earlier game.
    m_flags = row.flags;
    return 1;
}

int CTradingItem::Save(CSaveDataFile& file)
{
    return file.Field(&m_flags, 0);
}

int CTradingItem::Load(CSaveDataFile& file)
{
    return file.Field(&m_flags, 0);
}

CSurface* CTradingItem::CreateIcon48() const
{
    return LoadIcon("TItem48.tv4", GetIndex());
}

CSurface* CTradingItem::CreateIcon24() const
{
    return LoadIcon("TItem24.tv4", GetIndex());
}

int CTradingItemElement::InitNewGame(const SGameSeed& seed)
{
    m_table.InitNewGame(seed);
    goodsInFashion = kNoGoods;
    return 1;
}

int CTradingItemElement::Save(CSaveDataFile& file)
{
    int ok = m_table.Save(file);
    return ok & file.Field(&goodsInFashion, 0);
}

int CTradingItemElement::Load(CSaveDataFile& file)
{
    int ok = m_table.Load(file);
    // The good is read even when the table failed, but the && below then skips the range check, so
    // a value is judged only after successful reads.
    ok &= file.Field(&goodsInFashion, 0);
    // Anything but a good or none is damage.
    return ok && file.Check(goodsInFashion < kTradingItemCount || goodsInFashion == kNoGoods);
}

int CTradingItemElement::CollectFashionCandidates(uint8_t out[kTradingItemCount]) const
{
    bool taken[kTradingItemCount] = {};
    int count = 0;
    int player = CForceElement::GetPlayerForceIndex();
    for (int t = 0; t < kTownCount; ++t) {
        const CTown* town = GetTownElement()->GetTown(t);
        if (town->GetSoleOwner() != player)
            continue;
        for (int slot = 0; slot < kProductSlots; ++slot) {
            int goods = town->GetProductGoods(slot, 1);
            // The range test must stand before taken[goods], which it keeps inside the array.
            // Since taken admits each good once, out can never need more than kTradingItemCount
            // places.
            if (goods >= kTradingItemCount || town->GetProductGrade(slot) != 1 || taken[goods])
                continue;
            taken[goods] = true;
            out[count++] = uint8_t(goods);
        }
    }
    return count;
}

void CTradingItemElement::OnCalendarStep(const SCalendar&)
{
    uint8_t candidates[kTradingItemCount];
    int count = CollectFashionCandidates(candidates);
    // The old good is kept because the message depends on it. With candidates 7 and 30 and 7 in
    // fashion, drawing 7 again shows 132 and drawing 30 shows 130. With no candidates, 131 appears
    // only if a fashion is ending.
    int old = goodsInFashion;
    if (count == 0) {
        if (old != kNoGoods)
            ShowWorldMessage(131);
        goodsInFashion = kNoGoods;
        return;
    }
    goodsInFashion = PickRandom(candidates, count, uint8_t(kNoGoods));
    const char* name = GetTradingItem(goodsInFashion)->GetName();
    ShowWorldMessage(goodsInFashion == old ? 132 : 130, {name, SMessageArg::Particle(0)});
}

// An unknown kind gives null here, unlike CTradingItem::GetName, which falls back to an empty
// string.
const char* GetGoodsKindName(int kind)
{
    return kind >= 0 && kind < kGoodsKindCount ? Cp949(kKindNames[kind]) : nullptr;
}

const char* GetGoodsKindColumnName(int kind)
{
    return kind >= 0 && kind < kGoodsKindCount ? Cp949(kKindColumnNames[kind]) : nullptr;
}
