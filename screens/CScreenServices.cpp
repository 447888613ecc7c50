/*
 * Forwards the virtual calls of two interfaces, the world's and the game's, to the free functions
 * that run the screens. One CScreenServices object inherits both, so a single instance answers
 * either side. The methods keep no state and check no arguments; they pass them on and hand back
 * what the screen returns.
 */
#include "screens/CScreenServices.h"

#include "screens/CCrewView.h"
#include "screens/CFleetInformationView.h"
#include "screens/CItemInformationView.h"
#include "screens/CRequestInformationView.h"
#include "screens/CSelectObjectFuncView.h"
#include "screens/CSelectItemView.h"
#include "screens/CSelectPersonView.h"
#include "screens/CSelectShipView.h"
#include "screens/ItemCard.h"
#include "screens/ItemUse.h"

// The leading :: matters here and in the methods below: without it the name would find the member
// itself, which would then call itself without end.
const char* CScreenServices::GetPostName(int post) const { return ::GetPostName(post); }

int CScreenServices::RunCrewView(int sailors, uint32_t layer) const { return ::RunCrewView(sailors, layer); }

void CScreenServices::BrowsePersons(int* persons, int count, int sortKey, int equipMode, uint32_t layer) const
{
    ::BrowsePersons(persons, count, sortKey, equipMode, layer);
}

void CScreenServices::BrowseShips(SSelectShipParams& params) const { ::BrowseShips(params); }

int CScreenServices::SelectFleet(const int* fleets, int count, uint32_t layer) const
{
    return ::SelectFleet(fleets, count, layer);
}

void CScreenServices::ShowFleetInformation(int fleet, int orders, const POINT* anchor, uint32_t layer) const
{
    ::ShowFleetInformation(fleet, orders, anchor, layer);
}

int CScreenServices::SelectItem(const int* items, int count, int* tab, int priceMode, uint32_t layer) const
{
    return ::SelectItem(items, count, tab, priceMode, layer);
}

int CScreenServices::BrowseItems(const int* items, int count, int first, const POINT* anchor, uint32_t layer) const
{
    return ::BrowseItems(items, count, first, anchor, layer);
}

void CScreenServices::ShowItem(int item, const POINT* anchor, uint32_t layer) const { ::ShowItem(item, anchor, layer); }

void CScreenServices::ShowRequestInformation(int offer, int request, const POINT* anchor, uint32_t layer) const
{
    ::ShowRequestInformation(offer, request, anchor, layer);
}

void CScreenServices::DrawItemCard(CSurfaceBase* surface, int item) const { ::DrawItemCard(surface, item); }

void InstallScreenAnswers()
{
    // Static, like the grid below, because the installers are given its address and it has to
    // outlive this function. A second call installs the same two objects again.
    static const CScreenServices s_screens;
    InstallWorldScreens(&s_screens);
    InstallGameScreens(&s_screens);
    static CLoadedItemMapGrid s_grid;
    InstallItemMapGrid(&s_grid);
}
