/*
 * Answers the sea rules' requests for sound, event runs, item cards and discovery titles by
 * passing them to the game's own managers and views.
 */
#include "sea/COceanLifeServices.h"

#include "game/CEvent.h"
#include "game/CSceneManager.h"
#include "game/CSoundManager.h"
#include "game/SEventRequest.h"
#include "screens/CItemInformationView.h"
#include "sea/CDiscoverTitleView.h"

namespace {

constexpr uint32_t kItemLayer = 401;

// The scene the events left, when another, goes to the game object.
SSceneDesc RunAndHandOn(const SEventRequest& request)
{
    // RunEvents reports the scene it ended on; the change is requested only when that differs from
    // the current one, so events that lead nowhere leave the scene alone.
    const SSceneDesc left = g_event.RunEvents(request);
    if (!left.Equals(GetCurrentSceneDesc()))
        ChangeScene(left);
    return left;
}

} // namespace

void COceanLifeServices::FadeOutLoopingSounds() { g_soundManager.FadeOutLoopingSounds(); }
void COceanLifeServices::PlaySound(int effect, int loopKind) { g_soundManager.PlaySound(effect, loopKind, 1); }
void COceanLifeServices::StopSound(int effect) { g_soundManager.StopSound(effect, 0); }
void COceanLifeServices::StopMusic() { g_soundManager.StopMusic(0); }

int COceanLifeServices::RunMeetingEvents(int fleet)
{
    SEventRequest request;
    request.SetFleet(fleet, kTriggerEncounter);
    const SSceneDesc left = RunAndHandOn(request);
    // Tells the caller which fleet the events began a battle with, or kNoFleet when they left no
    // battle.
    return left.IsBattle() ? left.GetFleet() : kNoFleet;
}

void COceanLifeServices::RunFoundEvents(int item)
{
    SEventRequest request;
    request.SetFound(item);
    RunAndHandOn(request);
}

void COceanLifeServices::ShowItem(int item) { BrowseItems(&item, 1, 0, nullptr, kItemLayer); }
// The leading :: picks the free function; without it the method would call itself without end.
void COceanLifeServices::ShowDiscoveryTitle(int area) { ::ShowDiscoveryTitle(area); }
