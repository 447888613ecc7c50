#pragma once
// What the game asks of the fleet, ship, person and item screens: the lists,
// pickers and pop-ups the in-game information menu opens, the item pop-up of the
// item museum and the item card of the event stills. Each runs modally on
// the layer given (401 from the game) and is centred on the screen when
// its anchor is null. The screens answer (screens/CScreenServices.h).
#include "platform/Types.h"

#include <cstdint>

class CFleet;
class CSurfaceBase;
class CTown;

// The argument record of the ship lists.
struct SSelectShipParams {
    // What a shipyard offers to build: twice the price, no crew.
    static constexpr int kOfferedForBuilding = 2;

    const int* ships = nullptr; // ship records, the caller's
    int count = 0;
    CFleet* fleet = nullptr; // whose ships they are, for the commander's name; or null
    CTown* town = nullptr;   // the shipyard whose prices are shown, or null
    int displayOption = 0;
    int tab = 0; // the tab shown first (0 or 1), written back on return
};

class CGameScreens {
public:
    virtual ~CGameScreens() = default;
    // The person list for looking only, sorted in place by the sort key;
    // nothing for an empty list.
    virtual void BrowsePersons(int* persons, int count, int sortKey, int equipMode, uint32_t layer) const = 0;
    // The ship list for looking only.
    virtual void BrowseShips(SSelectShipParams& params) const = 0;
    // The fleet picker: the chosen row, or -1.
    virtual int SelectFleet(const int* fleets, int count, uint32_t layer) const = 0;
    // The fleet pop-up; `orders` 1 lets the player give orders.
    virtual void ShowFleetInformation(int fleet, int orders, const POINT* anchor, uint32_t layer) const = 0;
    // The item picker under its category tabs: the chosen item or 209;
    // `tab` gives the tab to open and receives the last one.
    virtual int SelectItem(const int* items, int count, int* tab, int priceMode, uint32_t layer) const = 0;
    // The item pop-up with previous and next and the use, equip and remove
    // buttons: the item shown when it closed.
    virtual int BrowseItems(const int* items, int count, int first, const POINT* anchor, uint32_t layer) const = 0;
    // The pop-up of one item.
    virtual void ShowItem(int item, const POINT* anchor, uint32_t layer) const = 0;
    // The request pop-up: 0 no offer, and the request record (69 the
    // player's current request).
    virtual void ShowRequestInformation(int offer, int request, const POINT* anchor, uint32_t layer) const = 0;
    // Item 0-207's card onto a surface of 272 x 256.
    virtual void DrawItemCard(CSurfaceBase* surface, int item) const = 0;
};

// The installed answer; a fault before one is installed.
const CGameScreens& GetGameScreens();
// At start-up: the answer it replaces (a test that installs its own puts
// that back).
const CGameScreens* InstallGameScreens(const CGameScreens* screens);
