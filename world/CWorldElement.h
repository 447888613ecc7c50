#pragma once
// The interface of each of the fifteen parts of the world.
class CSaveDataFile;
struct SGameSeed;
struct SCalendar;

enum WorldElementKind : int {
    kElementWorldData = 0,
    kElementPersons = 1,
    kElementItems = 2,
    kElementForces = 3,
    kElementTowns = 4,
    kElementSites = 5,
    kElementFleets = 6,
    kElementMobileShips = 7,
    kElementShips = 8,
    kElementShipTypes = 9,
    kElementCultures = 10,
    kElementSchemes = 11,
    kElementTradingItems = 12,
    kElementVillages = 13,
    kElementRequests = 14,
};

class CWorldElement {
public:
    virtual int InitNewGame(const SGameSeed& seed) = 0;
    virtual int Save(CSaveDataFile& file) = 0;
    virtual int Load(CSaveDataFile& file) = 0;
    virtual int GetKind() const = 0;
    // The table's periodic rule; most tables have none.
    virtual void OnCalendarStep(const SCalendar& calendar) {}

protected:
    ~CWorldElement() = default;
};
