#pragma once
// The 70 request slots (69 is the player's current request).
#include "world/TWorldRecord.h"
#include "world/WorldTables.h"

#include <cstdint>

class CRequest : public TWorldRecord<kClassRequest, 0> {
public:
    static constexpr int kFree = 15;
    static constexpr int kItemTransport = 7;

    int GetIndex() const override;
    int IsInUse() const override { return m_kind != kFree; }
    // A new game: free.
    int InitNewGame(const SGameSeed&) override
    {
        m_kind = kFree;
        m_item = kEmptyEquipmentSlot;
        return 1;
    }
    // RequestKind 0-13, 15 free; the item it names, 209 none.
    int GetKind() const { return m_kind; }
    int GetItem() const { return m_item; }

    uint8_t m_kind = kFree;
    uint8_t m_item = kEmptyEquipmentSlot;
};

class CRequestElement : public TRecordElement<CRequest, kRequestCount, kElementRequests> {
public:
    // The record of the request the player accepted.
    static constexpr int kPlayerRequest = 69;

    // Request 0-69, null outside.
    CRequest* GetRequest(int index) { return GetRecord(index); }

protected:
    ~CRequestElement() = default;
};
