#pragma once
// The fleet, ship, person and item screens' answers to what the world and
// the game ask of them. The fleet picker, the fleet pop-up and the request pop-up are not
// built yet and stop the program when they are reached.
#include "game/CGameScreens.h"
#include "world/CWorldScreens.h"

class CScreenServices : public CWorldScreens, public CGameScreens {
public:
    const char* GetPostName(int post) const override;
    int RunCrewView(int sailors, uint32_t layer) const override;

    void BrowsePersons(int* persons, int count, int sortKey, int equipMode, uint32_t layer) const override;
    void BrowseShips(SSelectShipParams& params) const override;
    int SelectFleet(const int* fleets, int count, uint32_t layer) const override;
    void ShowFleetInformation(int fleet, int orders, const POINT* anchor, uint32_t layer) const override;
    int SelectItem(const int* items, int count, int* tab, int priceMode, uint32_t layer) const override;
    int BrowseItems(const int* items, int count, int first, const POINT* anchor, uint32_t layer) const override;
    void ShowItem(int item, const POINT* anchor, uint32_t layer) const override;
    void ShowRequestInformation(int offer, int request, const POINT* anchor, uint32_t layer) const override;
    void DrawItemCard(CSurfaceBase* surface, int item) const override;
};

// Installs them as the answers to the world and to the game, and the grid
// the item maps read (at start-up).
void InstallScreenAnswers();
