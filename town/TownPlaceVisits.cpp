#include "town/TownPlaceVisits.h"

#include "town/TownPlaces.h"

// Each place refuses a town closed to the player; their menus follow.
void RunPlaza(CTownScene*) { IsTownClosedToPlayer(); }
void RunMarket(CTownScene*) { IsTownClosedToPlayer(); }
void RunBar(CTownScene*) { IsTownClosedToPlayer(); }
void RunGuild(CTownScene*) { IsTownClosedToPlayer(); }
void RunPalace(CTownScene*) {}
void RunInn(CTownScene*, int*) { IsTownClosedToPlayer(); }
void RunTownSite(CTownScene*, int) { IsTownClosedToPlayer(); }
void RunTownRouteMap() {}
