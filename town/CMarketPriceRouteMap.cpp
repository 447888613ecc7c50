/*
 * Narrows and decorates the base route map through its virtual hooks. A town must pass the test
 * here and then the base class's own before it appears, while tooltip and mark work from the town
 * behind a marker. The mark's picture belongs to the map and is lent by pointer to the sprites of
 * the marked towns.
 */
#include "town/CMarketPriceRouteMap.h"

#include "engine/Cp949.h"
#include "engine/Random.h"
#include "sea/CFashionSprite.h"
#include "town/CPriceInformationView.h"
#include "town/TownPlaces.h"
#include "ui/CRingStringBuffer.h"
#include "world/CTown.h"
#include "world/CTownElement.h"
#include "world/Hero.h"

#include <cstdio>

int CMarketPriceRouteMap::IsTownShown(int town, int area)
{
    const CTown* record = GetTownElement()->GetTown(town);
    return record && record->IsVisited() && CSelectTownRouteMap::IsTownShown(town, area);
}

int CMarketPriceRouteMap::IsFleetShown(int fleet) { return fleet == GetHero(); }

std::string CMarketPriceRouteMap::GetTooltipText(const CSeaAreaMapObject* object, const CLocator* locator,
                                                 int several)
{
    const auto* view = dynamic_cast<const CSeaAreaTownView*>(object);
    // Several objects at once, or one that is no town, have no single fee to quote, so the base
    // text stands in.
    const CTown* town = view && !several ? view->GetTown() : nullptr;
    if (!town)
        return CSelectTownRouteMap::GetTooltipText(object, locator, several);
    char text[160];
    std::snprintf(text, sizeof text, Cp949("%s\n열람료 금화 %s닢"), town->GetName(),
                  FormatFullWidthNumber(GetPriceInformationFee(view->GetTownIndex(), GetCurrentTownIndex())));
    return text;
}

void CMarketPriceRouteMap::DecorateTownView(CSeaAreaTownView* marker)
{
    const CTown* town = marker ? marker->GetTown() : nullptr;
    if (!town || town->CountDemands() < 1)
        return;
    if (!m_demandPicture.GetSurface() && !LoadMarker(m_demandPicture, kDemandPicture))
        return;
    const SIZE size = m_demandPicture.GetSize();
    auto mark = std::make_unique<CFashionSprite>(GetRandom(5));
    mark->SetSurface(&m_demandPicture);
    // Centred: a mark 16 wide on a marker 40 wide starts at 12; a wider mark gets a negative
    // offset and overhangs.
    const POINT offset{(marker->GetWidth() - size.cx) / 2, (marker->GetHeight() - size.cy) / 2};
    marker->AttachDecoration(std::move(mark), offset, size);
}
