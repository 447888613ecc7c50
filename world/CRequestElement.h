#pragma once
// The 70 request records (records 0-68 the month's offers, 69 the player's
// accepted request) and the built-in table of the persons requests name.
#include "world/TWorldRecord.h"
#include "world/WorldTables.h"

#include <cstdint>

// One person that requests name: someone to find or escort (kind 0), or a
// debtor or criminal (kind 1).
struct SRequestTarget {
    char name[18]; // CP949, NUL-terminated
    uint8_t region;
    uint8_t kind;
    uint8_t bustUp; // the picture shown with the person's words

    // The money tied to the person.
    int GetReward() const { return 150000 - 10000 * kind; }
};

constexpr int kRequestTargetCount = 100;
constexpr int kNoRequestTarget = 255;

// Row 0-99; null outside.
const SRequestTarget* GetRequestTarget(int row);

enum RequestKind : int {
    kRequestDocumentDelivery = 0,
    kRequestGoodsPurchase = 1,
    kRequestGoodsTransport = 2,
    kRequestPersonSearch = 3,
    kRequestEscort = 4,
    kRequestDebtCollection = 5,
    kRequestCriminalChase = 6,
    kRequestItemTransport = 7,
    kRequestItemPurchase = 8,
    kRequestTreasureHunt = 9,
    kRequestPirateHunt = 10,
    kRequestVillageSearch = 11,
    kRequestIntroductionLetter = 12,
    kRequestRecommendationLetter = 13,
    kRequestKindCount = 14,
};

class CRequest : public TWorldRecord<kClassRequest, 0> {
public:
    static constexpr int kFree = kFreeRequestKind;
    static constexpr int kItemTransport = kRequestItemTransport;
    static constexpr int kMaxAmount = 25;

    int GetIndex() const override;
    int IsInUse() const override { return m_kind != kFree; }
    // The kind's name; null for a free request.
    const char* GetName() const override;
    int InitNewGame(const SGameSeed&) override
    {
        Clear();
        return 1;
    }
    // Load refuses values no save writes (a kind, town, goods, item, village
    // or row outside its table, an amount above 25).
    int Save(CSaveDataFile& file) override;
    int Load(CSaveDataFile& file) override;

    // Free, every reference none.
    void Clear();

    void SetDocumentDelivery(int town);
    void SetGoodsPurchase(int goods, int amount);
    void SetGoodsTransport(int town, int goods, int amount);
    void SetPersonSearch(int town);
    void SetEscort(int town);
    void SetDebtCollection(int town);
    void SetCriminalChase(int town);
    void SetItemTransport(int town, int item);
    void SetItemPurchase(int item);
    void SetTreasureHunt(int item);
    void SetPirateHunt(int person);
    void SetVillageSearch(int village);
    void SetIntroductionLetter();
    void SetRecommendationLetter();

    // One of the target rows of that region and kind, at random; none when
    // the region has no rows.
    void PickTargetRow(int region, int kind);

    int GetClientTown() const { return m_client; }
    // RequestKind 0-13, 15 free.
    int GetKind() const { return m_kind; }
    int GetGoods() const { return m_goods; }
    int GetAmount() const { return m_amount; }
    // The item it names, 209 none.
    int GetItem() const { return m_item; }
    // A town (98 none); for an item purchase the index of the item's owner.
    int GetTarget() const { return m_target; }
    int GetVillage() const { return m_village; }
    // A target row (255 none); for a pirate hunt the person to defeat.
    int GetTargetRow() const { return m_targetRow; }
    // The target row's entry; null when the request names none.
    const SRequestTarget* GetTargetEntry() const;

    uint8_t m_client = kNoTown;
    uint8_t m_kind = kFree;
    uint8_t m_goods = kNoGoods;
    uint16_t m_amount = 0;
    uint8_t m_item = kEmptyEquipmentSlot;
    uint8_t m_target = kNoTown;
    uint8_t m_village = kNoVillage;
    uint8_t m_targetRow = kNoRequestTarget;

private:
    // Clear, then the player's town as client and the kind.
    void Begin(int kind);
    void BeginPersonRequest(int kind, int town, bool targetRegion, int rowKind);
    // The town's region, or -1 for none.
    static int RegionOf(int town);
};

class CRequestElement : public TRecordElement<CRequest, kRequestCount, kElementRequests> {
public:
    // The record of the request the player accepted.
    static constexpr int kPlayerRequest = 69;

    // Request 0-69, null outside.
    CRequest* GetRequest(int index) { return GetRecord(index); }
    // The first of the offer records 0-68 not in use; null when all are.
    CRequest* FindFreeRequest();
    // At a month's start every offer is withdrawn; the player's stays.
    void OnCalendarStep(const SCalendar& calendar) override;

protected:
    ~CRequestElement() = default;
};

// The requests of the running game (g_world's).
CRequestElement* GetRequestElement();
