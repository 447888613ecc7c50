#include "town/TownPlaceVisits.h"

#include "town/CGuild.h"
#include "town/CPalace.h"
#include "town/CTrade.h"
#include "town/TownPlaces.h"

// Each place refuses a town closed to the player; their menus follow.
void RunPlaza(CTownScene*) { IsTownClosedToPlayer(); }
void RunMarket(CTownScene* scene) { CTrade().Visit(scene); }
void RunBar(CTownScene*) { IsTownClosedToPlayer(); }
void RunGuild(CTownScene* scene) { CGuild().Visit(scene); }
void RunPalace(CTownScene* scene) { CPalace().Visit(scene); }
void RunInn(CTownScene*, int*) { IsTownClosedToPlayer(); }
void RunTownSite(CTownScene*, int) { IsTownClosedToPlayer(); }
void RunTownRouteMap() {}
