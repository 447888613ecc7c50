#pragma once
// The 208 items.
#include "world/CLocator.h"
#include "world/TWorldRecord.h"
#include "world/WorldTables.h"

class CItem : public TWorldRecord<kClassItem, 26>, public CLocator {
public:
    int GetIndex() const override;
    int IsInUse() const override { return 1; }
    SWorldPos GetPosition() const override { return m_position; }
    LocatorId GetLocatorId() const override { return MakeLocatorId(kLocatorItem, GetIndex()); }
    // Held by the player, lent out by him, by a person of his force or set
    // on one of his ships: what the collection records. (The holders come
    // with the item records.)
    int IsInPlayersKeeping() const { return 0; }

    SWorldPos m_position;
};

class CItemElement : public TRecordElement<CItem, kItemCount, kElementItems> {
public:
    // Item 0-207, null outside.
    CItem* GetItem(int index) { return GetRecord(index); }

protected:
    ~CItemElement() = default;
};
