#pragma once
// The route map on which the market's price information picks the town
// whose prices to look at: only the towns the player has visited and the
// player's own fleet are shown, each town's tooltip tells the viewing fee,
// and a town with a special demand wears a pulsing mark.
#include "engine/CSurface.h"
#include "sea/CSelectTownRouteMap.h"

class CMarketPriceRouteMap : public CSelectTownRouteMap {
public:
    // The picture of the special-demand mark in "RouteMkr.tv4".
    static constexpr int kDemandPicture = 12;

    int IsTownShown(int town, int area) override;
    int IsFleetShown(int fleet) override;
    // "name\n열람료 금화 N닢" for one town, else the usual text.
    std::string GetTooltipText(const CSeaAreaMapObject* object, const CLocator* locator, int several) override;
    void DecorateTownView(CSeaAreaTownView* town) override;

private:
    CSurface m_demandPicture;
};
