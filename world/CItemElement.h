#pragma once
// The 208 items and the hiding places of the protagonist's seven tokens.
#include "world/CLocator.h"
#include "world/SFixedRecords.h"
#include "world/SItemOwner.h"
#include "world/TWorldRecord.h"
#include "world/WorldTables.h"

class CSurface;

enum ItemKind : int {
    kItemLocalProduct = 0,
    kItemNavigationGoods = 1,
    kItemWeapon = 2,
    kItemArmour = 3,
    kItemEquipment = 4,
    kItemFigurehead = 5,
    kItemMysterious = 6,
    kItemAdmiredByWomen = 7,
    kItemConquerorToken = 8,
    kItemTokenMap = 9,
    kItemRuinsMap = 10,
    kItemKeepsake = 11,
    kItemTreasureMap = 12,
    kItemKindCount = 13,
};

// The name of an item kind 0-12; an empty text outside.
const char* GetItemKindName(int kind);

class CItem : public TWorldRecord<kClassItem, 26>, public CLocator {
public:
    // Flag bits.
    static constexpr uint8_t kPlaced = 1 << 0;       // in the world, waiting to be found
    static constexpr uint8_t kDiscovered = 1 << 1;
    static constexpr uint8_t kHeldByPlayer = 1 << 2;
    static constexpr uint8_t kReserved = 1 << 3;     // kept out of rumours, requests and finds
    static constexpr uint8_t kLent = 1 << 4;         // lent out by the player
    static constexpr uint8_t kLocationRevealed = 1 << 5;
    // SetOwner's slot for "the person's own slot for the item".
    static constexpr int kAnySlot = 6;

    int GetIndex() const override;
    int IsInUse() const override { return 1; }
    const char* GetName() const override { return m_name; }
    // A new game: the item's fixed record and its name.
    int InitNewGame(const SGameSeed& seed) override;
    void InitFromFixed(const SFixedItem& fixed, const char* name);
    // The holding town and the flags; Load refuses a town outside the table.
    int Save(CSaveDataFile& file) override;
    int Load(CSaveDataFile& file) override;
    SWorldPos GetPosition() const override { return m_position; }
    void SetPosition(SWorldPos at) { m_position = at; }
    LocatorId GetLocatorId() const override { return MakeLocatorId(kLocatorItem, GetIndex()); }

    // Kind 0-12 (2 weapon, 3 armour, 4 equipment, 5 figurehead); the cabin
    // kind the item is meant for (24 none), whose skill its effect value
    // raises.
    int GetKind() const { return m_kind; }
    const char* GetKindName() const { return GetItemKindName(m_kind); }
    int GetValue() const { return int(m_value); }
    uint32_t GetValueU() const { return m_value; }
    int GetRegion() const { return m_region; }
    int GetRelatedPost() const { return m_relatedPost; }
    int GetEffectValue() const { return m_effect; }
    // The town that keeps it, 98 none.
    int GetHoldingTown() const { return m_town; }

    int IsPlaced() const { return Flag(kPlaced); }
    void SetPlaced(int on) { SetFlag(kPlaced, on); }
    int IsDiscovered() const { return Flag(kDiscovered); }
    int IsHeldByPlayer() const { return Flag(kHeldByPlayer); }
    int IsReserved() const { return Flag(kReserved); }
    int IsLent() const { return Flag(kLent); }
    int IsLocationRevealed() const { return Flag(kLocationRevealed); }
    void SetLocationRevealed(int on) { SetFlag(kLocationRevealed, on); }
    uint8_t GetFlags() const { return m_flags; }

    // Who holds it: the held and lent flags, the holding town, the person
    // wearing it, the ship carrying it, else placed or nobody.
    SItemOwner* GetOwner(SItemOwner* out) const;
    SItemOwner GetOwner() const;
    // Gives the item to `owner`: for a person into equipment slot `slot`
    // (kAnySlot: the person's slot for it, `hint` letting an occupied one be
    // taken). The new owner is checked first: 0, with the item where it was,
    // when it cannot take it (no slot, no figurehead for a ship, an index
    // outside its table, an unknown kind); else the old holder loses it, the
    // new one has it and 1 is returned.
    int SetOwner(const SItemOwner& owner, int slot, int hint);
    // The first time only: discovered, no longer placed, the player's, and
    // the player's force gains share in the item's region.
    void Discover();

    // New 56 × 56 and 32 × 32 surfaces with the item's picture (blank when
    // it cannot be read); the caller owns them.
    CSurface* CreateIcon() const;
    CSurface* CreateSmallIcon() const;

    // The fields of the fixed record (only the town and the flags change in
    // play).
    char m_name[kItemNameMax + 1] = {};
    uint32_t m_value = 0;
    uint8_t m_region = kNoSeaArea;
    uint8_t m_town = kNoTown;
    SWorldPos m_position;
    uint8_t m_kind = 0;
    uint8_t m_relatedPost = 24;
    uint8_t m_effect = 0;
    uint8_t m_flags = 0;

private:
    int Flag(uint8_t bit) const { return (m_flags & bit) != 0; }
    void SetFlag(uint8_t bit, int on) { m_flags = uint8_t(on ? m_flags | bit : m_flags & ~bit); }
    // Whether `owner` can take the item; for a person the slot it goes into.
    bool CanTake(const SItemOwner& owner, int slot, int hint, int* personSlot) const;
    void TakeFromHolder();
};

// Figureheads: items 114-123 are figureheads 0-9, item 199 is 10 and item
// 200 is 11. The item of a figurehead number (209 for any other number) and
// the number of an item (13 for any other item).
int GetFigureheadItem(int figurehead);
int GetFigureheadNumber(int item);

// The protagonist's seven tokens and where each may lie.
constexpr int kTokenCount = 7;
constexpr int kTokenPlaceCount = 8;
extern const SWorldPos g_tokenPlaces[kTokenCount][kTokenPlaceCount];

class CItemElement : public TRecordElement<CItem, kItemCount, kElementItems> {
public:
    // The items' own set-up, then the tokens' hiding places drawn.
    int InitNewGame(const SGameSeed& seed) override;
    // The 208 items, then the seven hiding places; Load puts the tokens
    // there again and refuses a place outside 0-7.
    int Save(CSaveDataFile& file) override;
    int Load(CSaveDataFile& file) override;
    // The rent of lent items, at the month's last step.
    void OnCalendarStep(const SCalendar& calendar) override;

    // Item 0-207, null outside.
    CItem* GetItem(int index) { return GetRecord(index); }
    // Whether a person may profit from any item whatever cabin he holds:
    // the protagonist, anyone not sailing with the player's fleet, and the
    // captains of its other ships.
    static int IsBonusFree(int person);
    // Whether the person gets the item's effect: no post needed, a person
    // free of cabins, or one holding a flagship cabin of the item's kind.
    int CanPersonUse(int item, int person);
    // The rent the lent items pay this month.
    int64_t GetMonthlyRent();
    // The hiding place 0-7 of token 0-6.
    int GetTokenPlace(int token) const { return token >= 0 && token < kTokenCount ? m_tokenPlaces[token] : 0; }
    // Puts the current protagonist's tokens at their chosen places.
    void PlaceTokens();

protected:
    ~CItemElement() = default;

private:
    uint8_t m_tokenPlaces[kTokenCount] = {};
};

// Item lists, changed in place (the count too), keeping their order:
// without the treasure map (item 191), the mysterious objects and the
// keepsakes, before selling or lending; without the item of the player's
// item-transport request while it is not yet handed over.
void RemoveUnsellableItems(int* items, int* count);
void RemoveRequestedItem(int* items, int* count);

// The items of the running game (g_world's).
CItemElement* GetItemElement();
