#pragma once
// The sites of a town: the ruins (9), the church (10) and the city gate
// (11) lead to the town's site. The first visit to any of them finds it:
// its picture in a wave, fame for the player's force and new demand for
// the town's goods elsewhere. Later visits on the town's own day of the
// month offer a small scene after which the player's people gain.
#include "engine/CSurfaceSprite.h"

#include <memory>

class CTownScene;

class CMpRemains {
public:
    void Run(CTownScene* scene, int place);

    // The discovery: the picture's wave, the fame and the demand spread.
    void Discover(int place);
    // The place's scene on the town's day, when the keeper's offer is taken.
    void RunDayEvent(int place);

private:
    CTownScene* m_scene = nullptr;
    std::unique_ptr<CSurfaceSprite> m_sprite;
};

// The day of the month (from 1) a town holds its scenes.
int GetTownSiteDay(int town);
// The gains of kind 0-7 for the player's people after a site's scene.
void ApplySiteGains(int kind, int town);
// The demand the site spreads: `tokens` of the protagonist's token items
// held; the towns that received demand, the last one named. 98 for none.
int SpreadSiteDemand(int place, int tokens);
