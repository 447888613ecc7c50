/*
 * Starts the visits by building the place's object as a temporary that lives until its call
 * returns. Nothing can be remembered in its members between visits, so the inn's rumour flag
 * belongs to the caller and comes in by pointer.
 */
#include "town/TownPlaceVisits.h"

#include "town/CBar.h"
#include "town/CGuild.h"
#include "town/CInn.h"
#include "town/CMpRemains.h"
#include "town/CPalace.h"
#include "town/CPlazaView.h"
#include "town/CTrade.h"
#include "town/TownPlaces.h"

// Each place refuses a town closed to the player; their menus follow.
void RunPlaza(CTownScene* scene) { CPlazaView().Run(scene); }
void RunMarket(CTownScene* scene) { CTrade().Visit(scene); }
void RunBar(CTownScene* scene) { CBar().Run(scene); }
void RunGuild(CTownScene* scene) { CGuild().Visit(scene); }
void RunPalace(CTownScene* scene) { CPalace().Visit(scene); }
void RunInn(CTownScene* scene, int* rumourFlag) { CInn().Run(scene, rumourFlag); }
void RunTownSite(CTownScene* scene, int place) { CMpRemains().Run(scene, place); }
void RunTownRouteMap() {}
