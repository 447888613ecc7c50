#pragma once
// What ships and ship types answer alike: the hull, rig, fittings, cabins and
// guns a shipyard builds and a ship carries.
#include <cstdint>

// Bits of a mast byte.
constexpr uint8_t kMastPresent = 1 << 0;
constexpr uint8_t kMastSquareRigged = 1 << 1; // clear: lateen
constexpr uint8_t kMastTopSail = 1 << 2;      // square-sail power on either rig
constexpr uint8_t kMastStaySail = 1 << 3;     // fore-and-aft power

// Bit numbers of the fittings word.
enum ShipFitting : int {
    kFittingSpritsail = 0,
    kFittingJiggerSpanker = 1,
    kFittingArmour1 = 2,
    kFittingArmour2 = 3,
    kFittingHold1 = 4,
    kFittingHold2 = 5,
    kFittingBowGun = 6,
    kFittingSternGun = 7,
    kFittingRam = 8,
    kNoFitting = 10, // what GetBowFitting and GetSternFitting answer for none
};
// Bit 15 of a ship's stored fittings: a prize taken in battle; never part of
// GetFittings.
constexpr uint16_t kPrizeMark = 1 << 15;

constexpr int kShipMastCount = 3;
constexpr int kShipCabinCount = 31;
constexpr int kNoFigurehead = 13;
constexpr int kNoCabin = 24;
constexpr int kNoGuns = 7;

class CShipBase {
public:
    virtual int IsInUse() const = 0;
    virtual const char* GetName() const = 0;
    // 0-38, 40 none.
    virtual int GetType() const = 0;
    // A type's shipyard price; a ship's valuation.
    virtual int GetPrice() const = 0;
    // Mast 0 fore, 1 main, 2 aft.
    virtual int GetMast(int mast) const = 0;
    virtual int GetFittings() const = 0;
    // Cabin 0-30; 24 none.
    virtual int GetCabin(int cabin) const = 0;
    // Cannon type 0-5, 7 none.
    virtual int GetGunType() const = 0;
    // 0-11, 13 none.
    virtual int GetFigurehead() const = 0;
    virtual int GetDurability() const = 0;
    virtual int GetCrew() const = 0;

protected:
    ~CShipBase() = default;
};
