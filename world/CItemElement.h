#pragma once
// The 208 items.
#include "world/CLocator.h"
#include "world/SFixedRecords.h"
#include "world/TWorldRecord.h"
#include "world/WorldTables.h"

class CItem : public TWorldRecord<kClassItem, 26>, public CLocator {
public:
    int GetIndex() const override;
    int IsInUse() const override { return 1; }
    const char* GetName() const override { return m_name; }
    // A new game: the item's fixed record and its name.
    int InitNewGame(const SGameSeed& seed) override;
    void InitFromFixed(const SFixedItem& fixed, const char* name);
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
    int IsPlaced() const { return (m_flags & kPlaced) != 0; }
    int GetValue() const { return int(m_value); }
    int GetRegion() const { return m_region; }
    // The town that keeps it, 98 none.
    int GetHoldingTown() const { return m_town; }
    // Taken from a town, the player or his lending (a person's slot is the
    // person's to clear).
    void ClearHolder()
    {
        m_flags = uint8_t(m_flags & ~(kHeldByPlayer | kLent));
        m_town = kNoTown;
    }

    // The player holds it now (neither lent out nor kept in a town), and
    // the collection records it as obtained.
    void GiveToPlayer();

    // The fields the new game fills (saving them comes with the items'
    // rules).
    static constexpr uint8_t kPlaced = 1 << 0;
    static constexpr uint8_t kHeldByPlayer = 1 << 2;
    static constexpr uint8_t kLent = 1 << 4;
    char m_name[kItemNameMax + 1] = {};
    uint32_t m_value = 0;
    uint8_t m_region = kNoSeaArea;
    uint8_t m_town = kNoTown;
    SWorldPos m_position;
    uint8_t m_kind = 0;
    uint8_t m_relatedPost = 24;
    uint8_t m_effect = 0;
    uint8_t m_flags = 0;
};

// Figureheads: items 114-123 are figureheads 0-9, item 199 is 10 and 200
// is 11. The item of a figurehead number (209 for any other number) and the
// number of an item (13 for any other item).
int GetFigureheadItem(int figurehead);
int GetFigureheadNumber(int item);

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
