/*
 * Works out who holds an item, moves it between holders, and handles the rent, discovery share,
 * pictures and usage rules that go with it. The holder is spread over several records: flags and a
 * town byte in the item, equipment slots in persons, figureheads in ships. GetOwner pieces these
 * together, while SetOwner first asks CanTake, then empties the old places through TakeFromHolder
 * and writes the new one, so that an item does not end up with two holders. Token positions are
 * worked out from saved place numbers after a new game or a load.
 */
#include "world/CItemElement.h"

#include "engine/CBitmap.h"
#include "engine/CSurface.h"
#include "engine/Cp949.h"
#include "world/CFixedDataSource.h"
#include "world/CFleetElement.h"
#include "world/CForceElement.h"
#include "world/CPersonElement.h"
#include "world/CRequestElement.h"
#include "world/CShipElement.h"
#include "world/CWorldHost.h"
#include "world/Hero.h"
#include "world/SGameSeed.h"
#include "world/math/Random.h"
#include "world/save/CSaveDataFile.h"
#include "world/save/SSystemData.h"
#include "world/tables/PersonTables.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

constexpr const char* kKindNames[] = {
    "원산물", "항해용품", "무기", "방어구", "장비품", "선수상", "신비의 물건",
    "여성이 동경하는 물건", "패자의 증표", "증표의 지도", "유적지도", "유품", "보물지도",
};
constexpr int kTreasureMapItem = 191;
constexpr int kNoPostKind = 24;

// Obtaining a local product tells the events so.
constexpr int kLocalProductFlag = 29;
// Messages: the share a discovery brought, the month's rent.
constexpr int kDiscoveryShareMessage = 298;
constexpr int kRentMessage = 91;
// A discovery brings value / 2000 share, twice that to protagonists 0 and 5.
constexpr int kShareValueDivisor = 2000;
constexpr int kRentValueDivisor = 50;

constexpr int kFirstFigureheadItem = 114;           // figureheads 0-9
constexpr int kLateFigureheadItems[2] = {199, 200}; // figureheads 10 and 11

constexpr int kIconSize = 56;
constexpr int kSmallIconSize = 32;

bool IsEquipmentKind(int kind) { return kind >= 2 && kind <= 4; }

// The caller owns the surface. Null comes back only if it cannot be created; a bad index or a
// picture that fails to load leaves a surface filled with 0.
CSurface* CreateItemPicture(const char* archive, int size, int index)
{
    auto s = std::make_unique<CSurface>();
    if (!s->Create(SIZE{size, size}))
        return nullptr;
    s->FillRect(nullptr, 0);
    CBitmap bitmap;
    if (index >= 0 && index < kItemCount && bitmap.LoadBitmapEntry(archive, index))
        s->DrawBitmap(bitmap, nullptr, nullptr);
    return s.release();
}

// Removes, in place and keeping the order, every entry `drop` picks.
template <class F>
void RemoveItems(int* items, int* count, F drop)
{
    if (!items || !count || *count <= 0)
        return;
    int* end = std::remove_if(items, items + *count, drop);
    *count = int(end - items);
}

} // namespace

// One row per token, one column per place. Saves hold only the column number, so reordering a row
// would move tokens in existing saves.
const SWorldPos g_tokenPlaces[kTokenCount][kTokenPlaceCount] = {
    {{20936, 2920}, {20920, 4088}, {21912, 3928}, {22552, 3512}, {20568, 3096}, {19656, 4360}, {21336, 3624}, {22328, 3704}},
    {{23624, 6152}, {20808, 5880}, {24072, 5704}, {22984, 5672}, {22248, 6536}, {23592, 6536}, {21112, 6216}, {24360, 5416}},
    {{17464, 8200}, {18408, 8872}, {20264, 9288}, {22360, 13832}, {23624, 13064}, {25416, 11480}, {24424, 10872}, {20840, 9496}},
    {{27144, 7192}, {28104, 7720}, {28264, 8424}, {25608, 8328}, {28872, 8680}, {29240, 8040}, {29960, 7592}, {30040, 7432}},
    {{32168, 8584}, {31144, 10328}, {33640, 9176}, {33992, 10264}, {32176, 10080}, {31224, 8552}, {33448, 9960}, {33736, 8456}},
    {{34328, 6920}, {32536, 7592}, {33752, 7320}, {33128, 5768}, {33560, 6520}, {33480, 5448}, {34312, 5800}, {32328, 7784}},
    {{11800, 8744}, {11256, 7048}, {12984, 7992}, {10888, 8984}, {10200, 8056}, {9192, 7192}, {9704, 6712}, {9480, 7960}},
};

const char* GetItemKindName(int kind)
{
    return kind >= 0 && kind < kItemKindCount ? Cp949(kKindNames[kind]) : "";
}

// ---- the record

int CItem::InitNewGame(const SGameSeed& seed)
{
    int i = GetIndex();
    const SFixedItem* fixed = seed.worldData ? seed.worldData->GetFixItem(i) : nullptr;
    if (fixed) {
        InitFromFixed(*fixed, seed.worldData->GetFixItemName(i));
        return 1;
    }
    // Zero would be a real region, post and town, so those three fields get their none values by
    // hand.
    SFixedItem empty{};
    empty.region = kNoSeaArea;
    empty.post = kNoPostKind;
    empty.town = kNoTown;
    InitFromFixed(empty, "");
    return 1;
}

void CItem::InitFromFixed(const SFixedItem& fixed, const char* name)
{
    std::memset(m_name, 0, sizeof m_name);
    if (name)
        std::strncpy(m_name, name, kItemNameMax);
    m_kind = fixed.kind;
    m_value = fixed.value;
    m_position = {fixed.x, fixed.y};
    m_region = fixed.region;
    m_relatedPost = fixed.post;
    m_effect = fixed.effect;
    // A town byte outside the table would be taken for a holder.
    m_town = fixed.town < kTownCount ? fixed.town : uint8_t(kNoTown);
    m_flags = fixed.flags;
}

int CItem::Save(CSaveDataFile& file)
{
    // Only the town and the flags go to the file. Load leaves name, kind, value and position as
    // they are, so the record must already be filled from the fixed data.
    return file.Field(&m_town, 0) & file.Field(&m_flags, 0);
}

int CItem::Load(CSaveDataFile& file)
{
    // Read into locals, so a failed read leaves the record untouched. A town out of range is
    // replaced by kNoTown and still makes the load fail, while the flags are kept.
    uint8_t town = kNoTown, flags = 0;
    if (!(file.Field(&town, 0) & file.Field(&flags, 0)))
        return 0;
    bool sound = town < kTownCount || town == kNoTown;
    m_town = sound ? town : uint8_t(kNoTown);
    m_flags = flags;
    return file.Check(sound);
}

SItemOwner* CItem::GetOwner(SItemOwner* out) const
{
    *out = GetOwner();
    return out;
}

// The first match wins: the player, then lent, then a town, then the records of persons or ships,
// each searched only for the kinds looked for there. The discovered and placed flags decide last,
// so an item can keep its placed flag unseen while a town has it.
SItemOwner CItem::GetOwner() const
{
    if (IsHeldByPlayer())
        return SItemOwner(SItemOwner::kPlayer);
    if (IsLent())
        return SItemOwner(SItemOwner::kLent);
    if (m_town != kNoTown)
        return SItemOwner::ForTown(m_town);
    int index = GetIndex();
    if (IsEquipmentKind(m_kind)) {
        int person = GetPersonElement()->FindItemHolder(index);
        if (person != kNoPerson)
            return SItemOwner::ForPerson(person);
    }
    if (m_kind == kItemFigurehead) {
        int ship = GetShipElement()->FindShipWithFigurehead(GetFigureheadNumber(index));
        if (ship != kNoShip)
            return SItemOwner::ForShip(ship);
    }
    return SItemOwner(IsDiscovered() || !IsPlaced() ? SItemOwner::kNobody : SItemOwner::kPlaced);
}

// Changes nothing in the world, so SetOwner can refuse before the item leaves its holder.
// personSlot is written only for a person, and a slot named by the caller is checked for range
// alone.
bool CItem::CanTake(const SItemOwner& owner, int slot, int hint, int* personSlot) const
{
    switch (owner.kind) {
    case SItemOwner::kPlayer:
    case SItemOwner::kLent:
    case SItemOwner::kPlaced:
    case SItemOwner::kNobody: return true;
    case SItemOwner::kPerson: {
        const CPerson* person = GetPersonElement()->GetPerson(owner.index);
        if (!person)
            return false;
        if (slot == kAnySlot) {
            // The item's own slot, ignoring that this item may be in it now:
            // it leaves its holder before it is put in.
            slot = person->GetSlotForItem(GetIndex(), hint);
            // A result of kEquipmentSlots or more means no slot was found. An item already sitting
            // in slot 2 then gets slot 2 again, so handing it to its present holder succeeds.
            if (slot >= kEquipmentSlots) {
                int own = person->FindEquipmentSlot(GetIndex());
                slot = own < kEquipmentSlots ? own : slot;
            }
        }
        *personSlot = slot;
        return slot >= 0 && slot < kEquipmentSlots;
    }
    case SItemOwner::kShip: {
        const CShip* ship = GetShipElement()->GetShip(owner.index);
        // 13 is GetFigureheadNumber's answer for an item without a figurehead number, so such an
        // item is refused whatever its kind says.
        return m_kind == kItemFigurehead && GetFigureheadNumber(GetIndex()) != 13 && ship && ship->IsInUse();
    }
    case SItemOwner::kTown: return owner.index >= 0 && owner.index < kTownCount;
    }
    return false;
}

void CItem::TakeFromHolder()
{
    int index = GetIndex();
    // Any slot of any person that holds it: the player's record stands at
    // the protagonist's index.
    for (int p = 0; p < kPersonCount; ++p) {
        CPerson* person = GetPersonElement()->GetPerson(p);
        for (int s = 0; s < kEquipmentSlots; ++s)
            if (person->GetEquipment(s) == index)
                person->SetEquipment(s, kEmptyEquipmentSlot);
    }
    // The search is repeated after each removal, so a figurehead borne by several ships is taken
    // from all of them.
    int figurehead = GetFigureheadNumber(index);
    for (int ship = GetShipElement()->FindShipWithFigurehead(figurehead); ship != kNoShip;
         ship = GetShipElement()->FindShipWithFigurehead(figurehead))
        GetShipElement()->GetShip(ship)->RemoveFigurehead();
    m_flags = uint8_t(m_flags & ~(kHeldByPlayer | kLent));
    m_town = kNoTown;
}

int CItem::SetOwner(const SItemOwner& owner, int slot, int hint)
{
    int personSlot = kNoEquipmentSlot;
    if (!CanTake(owner, slot, hint, &personSlot))
        return 0;
    // Must come after CanTake, so that a refusal changes nothing, and before the switch, whose
    // cases add the new holder without clearing an old one.
    TakeFromHolder();
    int index = GetIndex();
    switch (owner.kind) {
    case SItemOwner::kPlayer:
        m_flags |= kHeldByPlayer;
        g_systemData.SetItemObtained(index);
        if (m_kind == kItemLocalProduct)
            GetWorldHost().SetEventFlag(kLocalProductFlag, true);
        break;
    case SItemOwner::kLent: m_flags |= kLent; break;
    case SItemOwner::kPerson: GetPersonElement()->GetPerson(owner.index)->SetEquipment(personSlot, index); break;
    case SItemOwner::kShip: GetShipElement()->GetShip(owner.index)->SetFigurehead(GetFigureheadNumber(index)); break;
    case SItemOwner::kTown: m_town = uint8_t(owner.index); break;
    case SItemOwner::kPlaced: m_flags |= kPlaced; break;
    case SItemOwner::kNobody: m_flags = uint8_t(m_flags & ~kPlaced); break;
    }
    return 1;
}

void CItem::Discover()
{
    if (IsDiscovered())
        return;
    // SetOwner leaves the placed flag alone when the player takes an item, so it is cleared here.
    // Setting the discovered flag makes a second call return at once, so the share is granted only
    // once.
    m_flags = uint8_t((m_flags | kDiscovered) & ~kPlaced);
    SetOwner(SItemOwner(SItemOwner::kPlayer), kAnySlot, 0);
    if (m_region >= kRegionCount)
        return;
    CForce* force = GetForceElement()->GetForce(CForceElement::GetPlayerForceIndex());
    if (!force)
        return;
    // Rounded down before doubling: a value of 9000 gives 4, or 8 to protagonists 0 and 5, and a
    // value under 2000 gives nothing, so no message appears.
    int gain = int(m_value / kShareValueDivisor);
    int hero = GetHero();
    if (hero == 0 || hero == 5)
        gain *= 2;
    int before = force->GetShare(m_region);
    force->AddShare(m_region, gain);
    int rise = force->GetShare(m_region) - before;
    if (rise > 0)
        ShowWorldMessage(kDiscoveryShareMessage, {SMessageArg::FullWidth(rise)});
}

CSurface* CItem::CreateIcon() const
{
    return CreateItemPicture("Item56.tv4", kIconSize, GetIndex());
}

CSurface* CItem::CreateSmallIcon() const
{
    return CreateItemPicture("Item32.tv4", kSmallIconSize, GetIndex());
}

// ---- figureheads

int GetFigureheadItem(int figurehead)
{
    if (figurehead >= 0 && figurehead < 10)
        return kFirstFigureheadItem + figurehead;
    if (figurehead == 10 || figurehead == 11)
        return kLateFigureheadItems[figurehead - 10];
    return kEmptyEquipmentSlot;
}

// Undoes GetFigureheadItem: items 114-123 give 0-9, 199 gives 10 and 200 gives 11. Anything else
// gives 13; 12 is never returned.
int GetFigureheadNumber(int item)
{
    if (item >= kFirstFigureheadItem && item < kFirstFigureheadItem + 10)
        return item - kFirstFigureheadItem;
    for (int k = 0; k < 2; ++k)
        if (item == kLateFigureheadItems[k])
            return 10 + k;
    return 13;
}

// ---- the table

int CItemElement::InitNewGame(const SGameSeed& seed)
{
    // The table must come first, since it sets positions from the fixed data, which PlaceTokens
    // then overwrites for the tokens.
    m_table.InitNewGame(seed);
    for (uint8_t& place : m_tokenPlaces)
        place = uint8_t(GetRandom(kTokenPlaceCount));
    PlaceTokens();
    return 1;
}

void CItemElement::PlaceTokens()
{
    int first = GetFirstHeroTokenItem();
    // Tokens are consecutive items. Token 2 with place 3 lands at 22360, 13832; the modulo keeps
    // the place inside the row.
    for (int n = 0; n < kTokenCount; ++n)
        GetItem(first + n)->SetPosition(g_tokenPlaces[n][m_tokenPlaces[n] % kTokenPlaceCount]);
}

int CItemElement::Save(CSaveDataFile& file)
{
    int ok = m_table.Save(file);
    for (uint8_t& place : m_tokenPlaces)
        ok &= file.Field(&place, 0);
    return ok;
}

int CItemElement::Load(CSaveDataFile& file)
{
    int ok = m_table.Load(file);
    for (uint8_t& place : m_tokenPlaces) {
        uint8_t read = 0;
        if (!file.Field(&read, 0)) {
            ok = 0;
            continue;
        }
        // A place outside the table keeps the one drawn at the new game.
        if (file.Check(read < kTokenPlaceCount))
            place = read;
        else
            ok = 0;
    }
    // Positions are not in the save, so they are set again from the place numbers, even when part
    // of the load failed.
    PlaceTokens();
    return ok;
}

int64_t CItemElement::GetMonthlyRent()
{
    int64_t rent = 0;
    // Each item is rounded down by itself: two lent items worth 99 bring 1 each, not 3 together.
    for (int i = 0; i < kItemCount; ++i)
        if (GetItem(i)->IsLent())
            rent += GetItem(i)->GetValueU() / kRentValueDivisor;
    return rent;
}

void CItemElement::OnCalendarStep(const SCalendar&)
{
    int64_t rent = GetMonthlyRent();
    if (rent == 0)
        return;
    ShowWorldMessage(kRentMessage, {SMessageArg::FullWidth(rent)});
    if (CForce* force = GetForceElement()->GetForce(CForceElement::GetPlayerForceIndex()))
        force->AddGold(rent);
}

int CItemElement::IsBonusFree(int person)
{
    const CPerson* p = GetPersonElement()->GetPerson(person);
    if (!p)
        return 0;
    if (p->IsPlayer() || !p->IsWithPlayerFleet())
        return 1;
    const CFleet* own = GetFleetElement()->GetFleet(GetHero());
    int place = own ? own->FindPlaceCaptainedBy(person) : -1;
    // Captains of places 1-4 are free as well. Place 0, or no place found, is not, and
    // CanPersonUse then goes by the person's cabin.
    return place >= 1 && place <= 4;
}

int CItemElement::CanPersonUse(int item, int person)
{
    const CItem* it = GetItem(item);
    if (!it || !GetPersonElement()->GetPerson(person))
        return 0;
    int post = it->GetRelatedPost();
    if (post == kNoPostKind || IsBonusFree(person))
        return 1;
    // A person who is not free must have the cabin whose kind equals the item's post.
    return GetFleetElement()->GetPlayerFleetData()->GetCabinKindOfPerson(person) == post;
}

// ---- item lists

void RemoveUnsellableItems(int* items, int* count)
{
    RemoveItems(items, count, [](int i) {
        const CItem* item = GetItemElement()->GetItem(i);
        // An index without an item gets -1 and so matches neither kind below; it stays in the list
        // unless it is the treasure map's own number.
        int kind = item ? item->GetKind() : -1;
        return i == kTreasureMapItem || kind == kItemMysterious || kind == kItemKeepsake;
    });
}

void RemoveRequestedItem(int* items, int* count)
{
    const CPlayerPerson* player = GetPersonElement()->GetPlayerPerson();
    // Once the request is accomplished, its item is no longer held back from the list.
    if (player->GetFlags() & CPlayerPerson::kRequestAccomplished)
        return;
    const CRequest* request = GetRequestElement()->GetRequest(CRequestElement::kPlayerRequest);
    if (request->GetKind() != CRequest::kItemTransport)
        return;
    int requested = request->GetItem();
    RemoveItems(items, count, [requested](int i) { return i == requested; });
}
