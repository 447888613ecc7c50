/*
 * Holds the ship records and the table over them: filling a record from the named-ship table or
 * from another ship, remodelling it, packing its cargo, saving it and searching the table. Type,
 * mast, fitting and cabin changes end in NoteRigChanged. Slots below kOwnShipCount go through the
 * save file; those from there on are set up again from the named-ship table on loading. Beside the
 * records runs m_copiedFrom, which InitFromShip sets and Clear resets. Prizes carry a mark in the
 * stored fittings until they are released or docked.
 */
#include "world/CShipElement.h"

#include "engine/Cp949.h"
#include "world/CFleetElement.h"
#include "world/CItemElement.h"
#include "world/CPersonElement.h"
#include "world/CShipTypeElement.h"
#include "world/CTradingItemElement.h"
#include "world/Hero.h"
#include "world/SCannonType.h"
#include "world/SGameSeed.h"
#include "world/ShipReference.h"
#include "world/save/CSaveDataFile.h"

#include <cstring>

namespace {

// Zeroes the whole field first, so a null text gives an empty name and the bytes behind a short
// name are zero. The text must not lie inside the field itself, as it would be wiped before being
// read.
void CopyName(char (&field)[19], const char* text)
{
    std::memset(field, 0, sizeof field);
    if (!text)
        return;
    // Whole characters only, up to 18 bytes.
    size_t n = 0;
    while (int len = Cp949CharLength(text + n)) {
        // With 17 bytes taken, a two-byte character would make 19, over the limit of 18, so the
        // name ends at 17 instead of keeping half a character.
        if (n + size_t(len) > sizeof field - 1)
            break;
        n += size_t(len);
    }
    std::memcpy(field, text, n);
}

constexpr SCargoEntry kEmptyCargo{};

} // namespace

// Kind 0 is water; any other value gets the name for food.
const char* GetSupplyName(int kind)
{
    return kind == 0 ? "\xB9\xB0" : "\xBD\xC4\xB7\xAE"; // 물, 식량
}

bool SCargoEntry::IsFashionTopGrade() const
{
    // The test against kNoGoods comes first so that an empty slot cannot match when no goods are
    // in fashion. Cargo with price 0 does not count either.
    return goods != kNoGoods && goods == GetTradingItemElement()->GetGoodsInFashion() && grade == 1 && price != 0;
}

// ---- set-up and copying

int CShip::InitNewGame(const SGameSeed&)
{
    int index = GetIndex();
    *this = CShip{};
    NoteRigChanged();
    if (index < kNamedShipFirst || index >= kShipCount)
        return 1; // free (type 40)
    const SNamedShipRow& row = g_namedShipTable[index - kNamedShipFirst];
    CopyName(m_name, row.name);
    m_captain = row.captain;
    m_type = row.type;
    m_fittings = row.fittings;
    std::memcpy(m_masts, row.masts, sizeof m_masts);
    // The table spells cabins as codes, which must be translated to cabin kinds before they are
    // stored.
    for (int c = 0; c < kShipCabinCount; ++c)
        m_cabins[c] = uint8_t(ShipCabinKindOfCode(row.cabins[c]));
    m_gunType = row.gunType;
    // Durability and crew come last because they are worked out from the record filled in above.
    m_durability = uint16_t(GetMaxDurability());
    m_crew = uint16_t(GetHalfwayCrew());
    return 1;
}

// Makes this slot a new ship built like the source, at full durability. Returns 0 and leaves the
// slot untouched when the source does not exist or is this very ship.
int CShip::InitFromShip(int source, int dockTown)
{
    const CShip* from = GetShipElement()->GetShip(source);
    if (!from || from == this)
        return 0;
    // A fresh record: no captain, figurehead, stores, crew, and every cargo
    // slot wholly empty, not just its goods.
    CShip copy;
    copy.m_type = from->m_type;
    std::memcpy(copy.m_name, from->m_name, sizeof copy.m_name);
    std::memcpy(copy.m_masts, from->m_masts, sizeof copy.m_masts);
    // A copied prize mark would make ReleasePrizeShips or DockPrizeShips treat the new ship as a
    // prize.
    copy.m_fittings = uint16_t(from->m_fittings & ~kPrizeMark);
    std::memcpy(copy.m_cabins, from->m_cabins, sizeof copy.m_cabins);
    copy.m_gunType = from->m_gunType;
    copy.m_dockTown = uint8_t(dockTown);
    *this = copy;
    NoteRigChanged();
    // Must follow the assignment, since the maximum is that of this record and not of the local
    // copy.
    m_durability = uint16_t(GetMaxDurability());
    GetShipElement()->SetCopiedFrom(GetIndex(), source);
    return 1;
}

void CShip::Clear()
{
    // The copy link is dropped even when the slot is already free, hence before the test below.
    int index = GetIndex();
    if (index < CShipElement::kExplicitShips)
        GetShipElement()->SetCopiedFrom(index, kNoShip);
    if (index < 0 || index >= kOwnShipCount || !IsInUse())
        return;
    // The figurehead goes back to the player as an item before the slot is freed; a ship without
    // one yields no item here.
    int item = RemoveFigurehead();
    if (CItem* figurehead = GetItemElement()->GetItem(item))
        figurehead->SetOwner(SItemOwner(SItemOwner::kPlayer), CItem::kAnySlot, 0);
    // Freeing changes the type but leaves name, captain, cargo and stored fittings as they were.
    // InitFromShip overwrites them all when the slot is used again.
    m_type = kNoShipType;
    NoteRigChanged();
}

// ---- the ship interface

int CShip::GetMast(int mast) const
{
    return mast >= 0 && mast < kShipMastCount ? m_masts[mast] : 0;
}

int CShip::GetCabin(int cabin) const
{
    return cabin >= 0 && cabin < kShipCabinCount ? m_cabins[cabin] : kNoCabin;
}

SShipRig CShip::GetRig() const
{
    SShipRig rig;
    const CShipType* type = GetShipTypeElement()->GetShipType(m_type);
    // Without a valid type the size class is 4.
    rig.sizeClass = type ? type->GetSizeClass() : 4;
    for (int m = 0; m < kShipMastCount; ++m)
        rig.masts[m] = m_masts[m];
    rig.fittings = GetFittings();
    return rig;
}

int CShip::HasCabinOfKind(int kind) const
{
    return std::memchr(m_cabins, kind, sizeof m_cabins) != nullptr;
}

int CShip::CountCabins(int kind) const
{
    int n = 0;
    for (uint8_t c : m_cabins)
        n += c == kind;
    return n;
}

int CShip::GetShipReference() const
{
    return MakeShipReference(kShipReferenceRecord, GetIndex());
}

int CShip::GetGunResaleValue() const
{
    return GetGunPrice(GetGunType(), CountCabins(kCabinGunDeck), 1);
}

// Half the type's price plus sails, fittings and guns; damage and cabins other than gun decks make
// no difference. A type price of 10000 with one top sail, one stay sail, a spritsail, a ram and
// one hold fitting gives 5000 + 200 + 500 + 400 + 1000 = 7100, before guns. A free slot is worth
// 0.
int CShip::GetPrice() const
{
    const CShipType* type = GetShipType();
    if (!type)
        return 0;
    int value = type->GetPrice() / 2;
    for (int m = 0; m < kShipMastCount; ++m)
        value += 100 * (HasTopSail(m) + HasStaySail(m));
    value += 500 * HasFitting(kFittingSpritsail);
    for (int bit : {kFittingJiggerSpanker, kFittingBowGun, kFittingSternGun, kFittingRam})
        value += 400 * HasFitting(bit);
    for (int bit : {kFittingArmour1, kFittingArmour2, kFittingHold1, kFittingHold2})
        value += 1000 * HasFitting(bit);
    return value + GetGunResaleValue();
}

// ---- captain and figurehead

int CShip::GetCaptain() const
{
    if (m_captain != kNoPerson)
        return m_captain;
    const CFleet* own = GetFleetElement()->GetFleet(GetHero());
    return own ? own->GetDefaultSpeaker() : kNoPerson;
}

CPerson* CShip::GetCaptainPerson() const
{
    return GetPersonElement()->GetPerson(GetCaptain());
}

int CShip::GetFigureheadItem() const
{
    // The :: is needed because the member of the same name hides the free function.
    return ::GetFigureheadItem(m_figurehead);
}

// Reads the item before wiping the field and hands it to the caller, who must find it an owner.
// The maximum is taken again without the figurehead, and durability above it is cut down.
int CShip::RemoveFigurehead()
{
    int item = GetFigureheadItem();
    m_figurehead = kNoFigurehead;
    int max = GetMaxDurability();
    if (m_durability > max)
        m_durability = uint16_t(max);
    return item;
}

// ---- remodelling and naming

void CShip::SetCabinKind(int cabin, int kind)
{
    if (cabin >= 0 && cabin < kShipCabinCount)
        m_cabins[cabin] = uint8_t(kind);
    NoteRigChanged();
}

// Takes a mask such as kMastTopSail (4), not a bit number as SetFitting does: a mast byte of 3
// becomes 7 with it on, and 3 again with it off.
void CShip::SetMastBit(int mast, uint8_t bit, int on)
{
    if (mast < 0 || mast >= kShipMastCount)
        return;
    m_masts[mast] = uint8_t(on ? m_masts[mast] | bit : m_masts[mast] & ~bit);
    NoteRigChanged();
}

void CShip::SetMast(int mast, int value)
{
    if (mast >= 0 && mast < kShipMastCount)
        m_masts[mast] = uint8_t(value);
    NoteRigChanged();
}

void CShip::SetType(int type)
{
    m_type = uint8_t(type);
    NoteRigChanged();
}

CShip* CShip::SetFitting(int bit, int on)
{
    // The upper bound, bit 8, keeps kNoFitting (10) and the prize mark (15) out of reach; such
    // numbers leave the fittings unchanged.
    if (bit >= 0 && bit <= kFittingRam)
        m_fittings = uint16_t(on ? m_fittings | 1u << bit : m_fittings & ~(1u << bit));
    NoteRigChanged();
    return this;
}

void CShip::SetName(const char* text)
{
    CopyName(m_name, text);
}

void CShip::SetPrizeMark(int on)
{
    // No NoteRigChanged here, since the mark is not part of GetFittings and so not of the rig.
    m_fittings = uint16_t(on ? m_fittings | kPrizeMark : m_fittings & ~kPrizeMark);
}

// ---- cargo

const SCargoEntry* CShip::GetCargo(int slot) const
{
    return slot >= 0 && slot < kShipCargoSlots ? &m_cargo[slot] : nullptr;
}

void CShip::PutCargo(int slot, int goods, int grade, int price)
{
    if (slot >= 0 && slot < kShipCargoSlots)
        m_cargo[slot] = {uint8_t(goods), uint8_t(grade), uint16_t(price)};
}

// Returns the slot number as given, even when it is out of range and nothing was stored.
int CShip::SetCargo(int slot, const SCargoEntry& entry)
{
    if (slot >= 0 && slot < kShipCargoSlots)
        m_cargo[slot] = entry;
    return slot;
}

int CShip::CountCargo() const
{
    int n = 0;
    for (const SCargoEntry& c : m_cargo)
        n += c.goods != kNoGoods;
    return n;
}

// Moves the cargo to the front in its old order and returns the number of filled slots: goods,
// empty, goods becomes goods, goods, empty and gives 2. Slot numbers and GetCargo pointers taken
// earlier may then mean other cargo.
int CShip::PackCargo()
{
    SCargoEntry old[kShipCargoSlots];
    std::memcpy(old, m_cargo, sizeof old);
    int n = 0;
    for (SCargoEntry& c : m_cargo)
        c = kEmptyCargo;
    for (const SCargoEntry& c : old)
        if (c.goods != kNoGoods)
            m_cargo[n++] = c;
    return n;
}

// ---- saving

int CShip::Transfer(CSaveDataFile& f)
{
    int ok = 1;
    for (char& c : m_name)
        ok &= f.Field(reinterpret_cast<int8_t*>(&c), 0);
    ok &= f.Field(&m_captain, 0);
    ok &= f.Field(&m_type, 0);
    for (uint8_t& m : m_masts)
        ok &= f.Field(&m, 0);
    ok &= f.Field(&m_fittings, 0);
    for (uint8_t& c : m_cabins)
        ok &= f.Field(&c, 0);
    ok &= f.Field(&m_gunType, 0);
    ok &= f.Field(&m_figurehead, 0);
    ok &= f.Field(&m_durability, 0);
    ok &= f.Field(&m_water, 0);
    ok &= f.Field(&m_food, 0);
    for (SCargoEntry& c : m_cargo) {
        ok &= f.Field(&c.goods, 0);
        ok &= f.Field(&c.grade, 0);
        ok &= f.Field(&c.price, 0);
    }
    ok &= f.Field(&m_crew, 0);
    ok &= f.Field(&m_dockTown, 0);
    return ok;
}

// Every value one that a save writes: each later indexes a table.
bool CShip::IsSound() const
{
    // The last byte must be zero, or reading the name as a string would run past the field.
    if (m_name[sizeof m_name - 1] != 0)
        return false;
    if (m_type >= kShipTypeCount && m_type != kNoShipType)
        return false;
    if (m_captain > kNoPerson || (m_dockTown >= kTownCount && m_dockTown != kNoTown))
        return false;
    if (m_gunType >= 6 && m_gunType != kNoGuns)
        return false;
    if (m_figurehead >= 12 && m_figurehead != kNoFigurehead)
        return false;
    for (uint8_t c : m_cabins)
        if (c > kNoCabin)
            return false;
    // The grade is checked in empty slots too, so an empty entry must also carry a grade from 1 to
    // 5.
    for (const SCargoEntry& c : m_cargo)
        if ((c.goods >= kTradingItemCount && c.goods != kNoGoods) || c.grade < 1 || c.grade > 5)
            return false;
    return true;
}

// Slots from kOwnShipCount on write nothing and count as a success; Load skips them in the same
// way, which keeps the file in step.
int CShip::Save(CSaveDataFile& file)
{
    return GetIndex() < kOwnShipCount ? Transfer(file) : 1;
}

int CShip::Load(CSaveDataFile& file)
{
    if (GetIndex() >= kOwnShipCount)
        return InitNewGame(SGameSeed{});
    int ok = Transfer(file);
    NoteRigChanged();
    // An unsound record is replaced by an empty one, while the return value still tells of the
    // field reads alone.
    if (!file.Check(IsSound()))
        *this = CShip{};
    return ok;
}

// ---- the table

int CShipElement::InitNewGame(const SGameSeed& seed)
{
    m_table.InitNewGame(seed);
    for (uint8_t& b : m_copiedFrom)
        b = kNoShip;
    return 1;
}

int CShipElement::Save(CSaveDataFile& file)
{
    int ok = m_table.Save(file);
    for (uint8_t& b : m_copiedFrom)
        ok &= file.Field(&b, 0);
    return ok;
}

int CShipElement::Load(CSaveDataFile& file)
{
    int ok = m_table.Load(file);
    for (uint8_t& b : m_copiedFrom) {
        ok &= file.Field(&b, 0);
        // A ship's model may be a named ship or none; anything else is set to none.
        if (!file.Check(b == kNoShip || (b >= kNamedShipFirst && b < kShipCount)))
            b = kNoShip;
    }
    return ok;
}

// Searches from kPoolFirst, so free slots below it are not handed out. Null when the pool is full.
CShip* CShipElement::FindFreeShip()
{
    for (int i = kPoolFirst; i < kOwnShipCount; ++i)
        if (!GetShip(i)->IsInUse())
            return GetShip(i);
    return nullptr;
}

int CShipElement::ListDockedShips(int out[kOwnShipCount], int town)
{
    int n = 0;
    for (int i = 0; i < kOwnShipCount; ++i) {
        const CShip* s = GetShip(i);
        if (s->IsInUse() && s->GetDockTown() == town)
            out[n++] = i;
    }
    return n;
}

int CShipElement::FindShipOfCaptain(int person)
{
    // The captain byte itself: the stock sailor who speaks for a ship
    // without captain commands none of them.
    if (person < 0 || person >= kNoPerson)
        return kNoShip;
    for (int i = 0; i < kOwnShipCount; ++i) {
        const CShip* s = GetShip(i);
        if (s->IsInUse() && s->GetCaptainIndex() == person)
            return i;
    }
    return kNoShip;
}

// Unlike the captain search, this one covers the named ships as well. Refusing numbers outside
// 0-11 keeps kNoFigurehead from matching a ship without one.
int CShipElement::FindShipWithFigurehead(int figurehead)
{
    if (figurehead < 0 || figurehead >= 12)
        return kNoShip;
    for (int i = 0; i < kShipCount; ++i) {
        const CShip* s = GetShip(i);
        if (s->IsInUse() && s->GetFigurehead() == figurehead)
            return i;
    }
    return kNoShip;
}

int CShipElement::ListVariantShips(int type, int out[kNamedShipCount])
{
    int n = 0;
    // The last variant ship is included in the range.
    for (int i = kNamedShipFirst; i <= kVariantShipLast; ++i)
        if (GetShip(i)->GetType() == type)
            out[n++] = i;
    return n;
}

int CShipElement::ReleasePrizeShips()
{
    int any = 0;
    for (int i = kPoolFirst; i < kOwnShipCount; ++i) {
        CShip* s = GetShip(i);
        if (s->IsPrize()) {
            // The mark has to be removed separately, because Clear leaves the stored fittings
            // alone and the freed slot would still pass as a prize.
            s->SetPrizeMark(0);
            s->Clear();
            any = 1;
        }
    }
    return any;
}

// Keeps the prizes as ordinary ships docked in the town. It is the alternative to
// ReleasePrizeShips: whichever runs first takes the marks away, leaving the other nothing to do.
int CShipElement::DockPrizeShips(int town)
{
    int any = 0;
    for (int i = kPoolFirst; i < kOwnShipCount; ++i) {
        CShip* s = GetShip(i);
        if (s->IsPrize()) {
            s->SetPrizeMark(0);
            s->SetDockTown(town);
            any = 1;
        }
    }
    return any;
}
