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

    // Kind 0-12 (2 weapon, 3 armour, 4 equipment); the cabin kind the item
    // is meant for (24 none), whose skill its effect value raises.
    int GetKind() const { return m_kind; }
    int GetRelatedPost() const { return m_relatedPost; }
    int GetEffectValue() const { return m_effect; }
    int IsHeldByPlayer() const { return (m_flags & kHeldByPlayer) != 0; }

    // Filled by the item records' set-up.
    static constexpr uint8_t kHeldByPlayer = 1 << 2;
    SWorldPos m_position;
    uint8_t m_kind = 0;
    uint8_t m_relatedPost = 24;
    uint8_t m_effect = 0;
    uint8_t m_flags = 0;
};

class CItemElement : public TRecordElement<CItem, kItemCount, kElementItems> {
public:
    // Item 0-207, null outside.
    CItem* GetItem(int index) { return GetRecord(index); }
    // Whether a person may profit from any item whatever cabin he holds:
    // the protagonist, anyone not sailing with the player's fleet, and the
    // captains of its other ships.
    static int IsBonusFree(int person);

protected:
    ~CItemElement() = default;
};
