#pragma once
// The visits of the town's places that the scene runs and other parts of
// the town build: the plaza, the market, the bar, the guild, the palace and
// the governor's office, the inn and the sites; and the route map of the
// town's command bar. A town the player attacked turns the player away from
// each of them but the palace, whose military investment can mend that.
class CTownScene;

void RunPlaza(CTownScene* scene);
void RunMarket(CTownScene* scene);
void RunBar(CTownScene* scene);
void RunGuild(CTownScene* scene);
// Both the palace (6) and the governor's office (7).
void RunPalace(CTownScene* scene);
// `rumourFlag`: the inn's item rumour told once a stay.
void RunInn(CTownScene* scene, int* rumourFlag);
// The ruins (9), the church (10) and the city gate (11).
void RunTownSite(CTownScene* scene, int place);
void RunTownRouteMap();
