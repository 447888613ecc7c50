/*
 * Works out a ship's hull, sail, crew and gun figures from a few raw readings: type, masts,
 * fittings, cabins, guns and figurehead. The getters here forward to the record that GetShipIndex
 * names, while a class that overrides them, as CShip does, feeds its own fields to the same
 * formulas. A size class outside 0-2 brings the hull, sail and crew figures to zero. Sail figures
 * go through one SShipRig reading, so the four of them agree. AddDurability and AddCrew clamp
 * against these figures and store through the virtual setters.
 */
#include "world/CShipObject.h"

#include "engine/CBitmap.h"
#include "engine/CSurface.h"
#include "world/CShipElement.h"
#include "world/CShipTypeElement.h"
#include "world/SCannonType.h"

#include <algorithm>
#include <memory>

namespace {

// Per size class 0-2.
constexpr int kCrewUnit[3] = {3, 5, 10};
constexpr int kArmourDurability[3] = {6, 8, 10};
constexpr int kHullDrag[3] = {0, 4, 10};

constexpr int kDurabilityFigurehead = 3; // +10 durability
constexpr int kGunPowerFigurehead = 4;   // +2 gun power
constexpr int kPictureSize = 48;
constexpr int kPicturedTypes = 34; // the sea creatures and the ghost ship have none

} // namespace

int GetCrewUnit(int sizeClass)
{
    return sizeClass >= 0 && sizeClass < 3 ? kCrewUnit[sizeClass] : 0;
}

// ---- the record an object stands for

CShip* CShipObject::GetShipRecord() const
{
    // The result can be null, so the forwarding getters below test it and fall back to their
    // "none" values.
    int index = GetShipIndex();
    return index == kNoShip ? nullptr : GetShipElement()->GetShip(index);
}

CShipType* CShipObject::GetShipType() const
{
    return GetShipTypeElement()->GetShipType(GetType());
}

// CShip overrides this and the six getters that follow with its own fields, so the call on the
// record ends there and does not come back here.
int CShipObject::GetType() const
{
    const CShip* r = GetShipRecord();
    return r ? r->GetType() : kNoShipType;
}

int CShipObject::GetPrice() const
{
    const CShip* r = GetShipRecord();
    return r ? r->GetPrice() : 0;
}

int CShipObject::GetMast(int mast) const
{
    const CShip* r = GetShipRecord();
    return r ? r->GetMast(mast) : 0;
}

int CShipObject::GetFittings() const
{
    const CShip* r = GetShipRecord();
    return r ? r->GetFittings() : 0;
}

int CShipObject::GetCabin(int cabin) const
{
    const CShip* r = GetShipRecord();
    return r ? r->GetCabin(cabin) : kNoCabin;
}

int CShipObject::GetGunType() const
{
    const CShip* r = GetShipRecord();
    return r ? r->GetGunType() : kNoGuns;
}

int CShipObject::GetFigurehead() const
{
    const CShip* r = GetShipRecord();
    return r ? r->GetFigurehead() : kNoFigurehead;
}

// ---- hull, masts and fittings

int CShipObject::GetSizeClass() const
{
    const CShipType* t = GetShipType();
    return t ? t->GetSizeClass() : 4;
}

// The range test matters because a ship without a type has size class 4, which would read past the
// three entries.
int CShipObject::SizeTable(const int (&table)[3]) const
{
    int size = GetSizeClass();
    return size >= 0 && size < 3 ? table[size] : 0;
}

int CShipObject::GetBaseDurability() const
{
    const CShipType* t = GetShipType();
    return t ? t->GetDurability() : 0;
}

int CShipObject::HasFitting(int bit) const
{
    return bit >= 0 && bit < 15 ? (GetFittings() >> bit) & 1 : 0;
}

int CShipObject::HasMast(int mast) const { return (GetMast(mast) & kMastPresent) != 0; }
int CShipObject::IsSquareRigged(int mast) const { return (GetMast(mast) & kMastSquareRigged) != 0; }
int CShipObject::HasTopSail(int mast) const { return (GetMast(mast) & kMastTopSail) != 0; }
int CShipObject::HasStaySail(int mast) const { return (GetMast(mast) & kMastStaySail) != 0; }

int CShipObject::CountMasts() const
{
    int n = 0;
    for (int m = 0; m < kShipMastCount; ++m)
        n += HasMast(m);
    return n;
}

int CShipObject::CountCabins(int kind) const
{
    int n = 0;
    for (int c = 0; c < kShipCabinCount; ++c)
        n += GetCabin(c) == kind;
    return n;
}

// The first match wins: a ship with both a spritsail and a bow gun shows the spritsail.
int CShipObject::GetBowFitting() const
{
    for (int bit : {kFittingSpritsail, kFittingBowGun, kFittingRam})
        if (HasFitting(bit))
            return bit;
    return kNoFitting;
}

int CShipObject::GetSternFitting() const
{
    for (int bit : {kFittingJiggerSpanker, kFittingSternGun})
        if (HasFitting(bit))
            return bit;
    return kNoFitting;
}

// Size class 1 with both armours and figurehead 3 gives base + 8 * 2 + 10 = base + 26. Without the
// size test, a ship with no type could still get the figurehead's 10.
int CShipObject::GetMaxDurability() const
{
    if (GetSizeClass() > 2)
        return 0;
    int armour = HasFitting(kFittingArmour1) + HasFitting(kFittingArmour2);
    return GetBaseDurability() + SizeTable(kArmourDurability) * armour +
           (GetFigurehead() == kDurabilityFigurehead ? 10 : 0);
}

// ---- sails and oars

namespace {

int RigHas(const SShipRig& rig, int bit) { return (rig.fittings >> bit) & 1; }

// A square-rigged mast with a top sail counts 7 + 3 = 10. The caller must pass a mast from 0 to 2,
// since the index is not tested here.
int SquarePowerOfMast(const SShipRig& rig, int mast)
{
    const int m = rig.masts[mast];
    return ((m & kMastPresent) && (m & kMastSquareRigged) ? 7 : 0) + (m & kMastTopSail ? 3 : 0);
}

// Counterpart for masts that are present but not square-rigged: with a stay sail 8 + 4 = 12.
int LateenPowerOfMast(const SShipRig& rig, int mast)
{
    const int m = rig.masts[mast];
    return ((m & kMastPresent) && !(m & kMastSquareRigged) ? 8 : 0) + (m & kMastStaySail ? 4 : 0);
}

// A large hull with both armours and both holds drags 10 + 2 + 4 = 16.
int HullDrag(const SShipRig& rig)
{
    const int size = rig.sizeClass >= 0 && rig.sizeClass < 3 ? kHullDrag[rig.sizeClass] : 0;
    return size + RigHas(rig, kFittingArmour1) + RigHas(rig, kFittingArmour2) +
           2 * (RigHas(rig, kFittingHold1) + RigHas(rig, kFittingHold2));
}

// The drag is taken from each figure separately and each stops at 0, so a missing sail cannot eat
// into the others. Size class 1 without armour or holds has drag 4; a square middle mast with top
// sail plus a spritsail then gives squarePower 8 * (10 + 2) - 4 = 92.
SSailFigures SailFigures(const SShipRig& rig)
{
    SSailFigures f;
    if (rig.sizeClass > 2)
        return f;
    const int drag = HullDrag(rig);
    f.squarePower = std::max(0, 8 * (SquarePowerOfMast(rig, 1) + 2 * RigHas(rig, kFittingSpritsail)) - drag);
    f.squareBonus = std::max(0, 5 * (SquarePowerOfMast(rig, 0) + SquarePowerOfMast(rig, 2)) - drag);
    f.lateenPower = std::max(0, 8 * (LateenPowerOfMast(rig, 1) + 3 * RigHas(rig, kFittingJiggerSpanker)) - drag);
    f.lateenBonus = std::max(0, 6 * (LateenPowerOfMast(rig, 0) + LateenPowerOfMast(rig, 2)) - drag);
    return f;
}

} // namespace

SShipRig CShipObject::GetRig() const
{
    SShipRig rig;
    rig.sizeClass = GetSizeClass();
    for (int m = 0; m < kShipMastCount; ++m)
        rig.masts[m] = GetMast(m);
    rig.fittings = GetFittings();
    return rig;
}

int CShipObject::GetSquarePowerOfMast(int mast) const
{
    return mast >= 0 && mast < kShipMastCount ? SquarePowerOfMast(GetRig(), mast) : 0;
}

int CShipObject::GetLateenPowerOfMast(int mast) const
{
    return mast >= 0 && mast < kShipMastCount ? LateenPowerOfMast(GetRig(), mast) : 0;
}

int CShipObject::GetHullDrag() const
{
    return HullDrag(GetRig());
}

SSailFigures CShipObject::GetSailFigures() const
{
    return SailFigures(GetRig());
}

int CShipObject::GetSquareSailPower() const
{
    return GetSailFigures().squarePower;
}

int CShipObject::GetSquareSailBonus() const
{
    return GetSailFigures().squareBonus;
}

int CShipObject::GetLateenSailPower() const
{
    return GetSailFigures().lateenPower;
}

int CShipObject::GetLateenSailBonus() const
{
    return GetSailFigures().lateenBonus;
}

// With squarePower 92 and the other three at 0 the result is 92 / 8 = 11, the fraction dropped
// after summing.
int CShipObject::GetSailingPower() const
{
    const SSailFigures f = GetSailFigures();
    return (f.squarePower + f.squareBonus + f.lateenPower + f.lateenBonus) / 8;
}

int CShipObject::GetRowingSpeed() const
{
    // A unit of 0 means no valid size class and must be caught before the division. Three oar
    // cabins at size class 1 give 30 / 5 = 6.
    int unit = SizeTable(kCrewUnit);
    return unit ? 10 * CountCabins(kCabinOars) / unit : 0;
}

// ---- crew

int CShipObject::GetSailCrew() const
{
    int unit = SizeTable(kCrewUnit);
    if (!unit)
        return 0;
    int n = 0;
    // Stay and top sails need hands just where the mast itself stands. At size class 1 a mast with
    // both takes 5 + 1 + 2 = 8.
    for (int m = 0; m < kShipMastCount; ++m)
        if (HasMast(m))
            n += unit + HasStaySail(m) + 2 * HasTopSail(m);
    return n + HasFitting(kFittingSpritsail) + 4 * HasFitting(kFittingJiggerSpanker);
}

int CShipObject::GetGunCrew() const
{
    if (GetSizeClass() > 2)
        return 0;
    return 20 * CountCabins(kCabinGunDeck) + 2 * HasFitting(kFittingSternGun) + 2 * HasFitting(kFittingBowGun);
}

int CShipObject::GetOarCrew() const
{
    return GetSizeClass() > 2 ? 0 : 40 * CountCabins(kCabinOars);
}

int CShipObject::GetQuartersCapacity() const
{
    return GetSizeClass() > 2 ? 0 : 60 * CountCabins(kCabinCrewQuarters);
}

int CShipObject::GetRequiredCrew() const
{
    if (GetSizeClass() > 2)
        return 0;
    return SizeTable(kCrewUnit) + GetOarCrew() + GetGunCrew() + GetSailCrew();
}

// Built on the required crew, so it cannot fall below it: size class 1 without quarters holds 25
// more than it requires.
int CShipObject::GetMaxCrew() const
{
    if (GetSizeClass() > 2)
        return 0;
    return 5 * SizeTable(kCrewUnit) + GetRequiredCrew() + GetQuartersCapacity();
}

// ---- guns

int CShipObject::GetGunPower() const
{
    // The :: picks the free function that rates a gun type; the member of the same name would hide
    // it.
    return ::GetGunPower(GetGunType()) + (GetFigurehead() == kGunPowerFigurehead ? 2 : 0);
}

int CShipObject::GetDeckFactor() const
{
    // The added 1 keeps some firepower on a ship without gun decks; two decks give a factor of 7.
    return 3 * CountCabins(kCabinGunDeck) + 1;
}

int CShipObject::GetFirepower() const
{
    if (GetSizeClass() > 2)
        return 0;
    return GetDeckFactor() * GetGunPower();
}

int CShipObject::GetGunCount() const
{
    if (GetSizeClass() > 2)
        return 0;
    // No gun deck still counts 2 guns and five decks stop at 96. The stern and bow guns come after
    // the clamp, so the total can reach 108.
    return std::clamp(24 * CountCabins(kCabinGunDeck), 2, 96) + 6 * HasFitting(kFittingSternGun) +
           6 * HasFitting(kFittingBowGun);
}

// ---- changes

void CShipObject::AddDurability(int delta)
{
    // The upper limit applies to losses too, so a value above the maximum is cut to it by any
    // change.
    int v = GetDurability() + delta;
    SetDurability(v <= 0 ? 0 : std::min(v, GetMaxDurability()));
}

void CShipObject::AddCrew(int delta)
{
    int v = GetCrew() + delta;
    // Gains stop at the maximum, losses just at 0. With a maximum of 50 and 60 aboard, -5 leaves
    // 55 but +5 leaves 50.
    SetCrew(delta > 0 ? std::min(v, GetMaxCrew()) : std::max(v, 0));
}

// ---- the picture

CSurface* CShipObject::CreatePicture() const
{
    // The unique_ptr frees the surface if Create fails; release at the end hands it to the caller.
    auto s = std::make_unique<CSurface>();
    if (!s->Create(SIZE{kPictureSize, kPictureSize}))
        return nullptr;
    s->FillRect(nullptr, 0);
    int type = GetType();
    if (type >= 0 && type < kPicturedTypes) {
        // A missing picture leaves the surface blank.
        CBitmap bitmap;
        if (bitmap.LoadBitmapEntry("StlShip.tv4", type))
            s->DrawBitmap(bitmap, nullptr, nullptr);
    }
    return s.release();
}
