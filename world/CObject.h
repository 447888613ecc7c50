#pragma once
// The interfaces of every world record: CObject (what lists and pickers ask
// of a record) and CSaveObject (new game, save, load).
#include <cstdint>

class CSaveDataFile;
struct SGameSeed;

// The class numbers of world records, bits 24-31 of an ObjectHandle. The
// player's own person is a class of its own (2), between the persons and the
// items, so that the fleet is 8, the player's fleet data 11 and the mobile
// ship 14; callers name the classes rather than write their numbers.
enum ObjectClassId : int {
    kClassWorldData = 0,
    kClassPerson = 1,
    kClassPlayerPerson = 2,
    kClassItem = 3,
    kClassForce = 4,
    kClassTown = 5,
    kClassAdman = 6,
    kClassRemains = 7,
    kClassFleet = 8,
    kClassShip = 9,
    kClassShipType = 10,
    kClassPlayerFleetData = 11,
    kClassCulture = 12,
    kClassScheme = 13,
    kClassMobileShip = 14,
    kClassForceFailure = 15,
    kClassEvent = 16,
    kClassTradingItem = 17,
    kClassBattleResult = 18,
    kClassVillage = 19,
    kClassRequest = 20,
    kObjectClassCount = 21,
};

// No data and, as the records are plain members of fixed arrays, no virtual
// destructor.
class CObject {
public:
    virtual int GetClassId() const = 0;
    virtual int GetIndex() const = 0;
    virtual const char* GetName() const = 0;
    virtual int GetMaxNameLength() const = 0;
    virtual int IsInUse() const = 0;

protected:
    ~CObject() = default;
};

class CSaveObject : public CObject {
public:
    virtual int InitNewGame(const SGameSeed& seed) = 0;
    virtual int Save(CSaveDataFile& file) = 0;
    virtual int Load(CSaveDataFile& file) = 0;

protected:
    ~CSaveObject() = default;
};
