#pragma once
// A ship in play: a ship record, a mobile ship of the sea battle or a ship of
// a battle fought unseen. Every figure of its performance is computed here on
// demand from its type, rig, fittings, cabins, guns and figurehead, so that a
// remodelled ship changes at once.
#include "world/CShipBase.h"

class CShip;
class CShipType;
class CSurface;

// What GetShipObjectKind answers.
enum ShipObjectKind : int {
    kShipObjectRecord = 0,
    kShipObjectMobile = 1,
    kShipObjectUnseenBattle = 3,
};

// The cabin kinds the rules count.
enum CountedCabinKind : int {
    kCabinCrewQuarters = 7,
    kCabinGunDeck = 8,
    kCabinSupplyStore = 9,
    kCabinCargoHold = 10,
    kCabinOars = 11,
};

// The crew unit of a size class 0-2; 0 for anything else.
int GetCrewUnit(int sizeClass);

// What the sails are figured from, read at once: the size class (4 without
// a type), the three mast bytes and the fittings.
struct SShipRig {
    int sizeClass = 4;
    int masts[3] = {};
    int fittings = 0;
};

// A ship's four sail figures.
struct SSailFigures {
    int squarePower = 0;
    int squareBonus = 0;
    int lateenPower = 0;
    int lateenBonus = 0;
};

class CShipObject : public CShipBase {
public:
    virtual int GetShipObjectKind() const = 0;
    // -1 when the object has none.
    virtual int GetShipReference() const = 0;
    virtual void SetDurability(int value) = 0;
    // The object gives up its ship.
    virtual void Clear() = 0;
    virtual void SetCrew(int value) = 0;
    // The ship record the object stands for: 0-206, 208 none.
    virtual int GetShipIndex() const = 0;
    // The rig through the ship interface; a record reads its own fields.
    virtual SShipRig GetRig() const;
    // The cabins of the kind; a record counts its own bytes.
    virtual int CountCabins(int kind) const;

    // For an object that stands for a ship record: the record's values, or
    // type 40, price 0, no masts, no fittings, no cabins, no guns and no
    // figurehead without one.
    int GetType() const override;
    int GetPrice() const override;
    int GetMast(int mast) const override;
    int GetFittings() const override;
    int GetCabin(int cabin) const override;
    int GetGunType() const override;
    int GetFigurehead() const override;

    // The record named by GetShipIndex, null for 208; the type record.
    CShip* GetShipRecord() const;
    CShipType* GetShipType() const;
    // 0-2; 4 without a type, for which every figure below is 0.
    int GetSizeClass() const;
    int GetBaseDurability() const;

    int HasFitting(int bit) const;
    int HasMast(int mast) const;
    int IsSquareRigged(int mast) const;
    int HasTopSail(int mast) const;
    int HasStaySail(int mast) const;
    int CountMasts() const;
    // The one fitting the bow shows (spritsail, bow gun, ram) and the stern
    // (jigger spanker, stern gun); 10 none.
    int GetBowFitting() const;
    int GetSternFitting() const;

    int GetMaxDurability() const;
    int GetSquarePowerOfMast(int mast) const;
    int GetLateenPowerOfMast(int mast) const;
    int GetHullDrag() const;
    int GetSquareSailPower() const;
    int GetSquareSailBonus() const;
    int GetLateenSailPower() const;
    int GetLateenSailBonus() const;
    // The four above from one reading of the rig.
    SSailFigures GetSailFigures() const;
    int GetSailingPower() const;
    int GetRowingSpeed() const;

    int GetSailCrew() const;
    int GetGunCrew() const;
    int GetOarCrew() const;
    int GetQuartersCapacity() const;
    // The sailors needed to sail at full speed, and the most the ship holds.
    int GetRequiredCrew() const;
    int GetMaxCrew() const;

    int GetGunPower() const;
    int GetDeckFactor() const;
    // The damage of one broadside.
    int GetFirepower() const;
    int GetGunCount() const;

    // Stored through SetDurability and SetCrew, within 0 and the maximum.
    void AddDurability(int delta);
    void AddCrew(int delta);

    // A new 48 × 48 surface with the ship's side picture; the caller owns it.
    CSurface* CreatePicture() const;

protected:
    ~CShipObject() = default;

private:
    int SizeTable(const int (&table)[3]) const;
};
