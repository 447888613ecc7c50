/*
 * Owns the three scene objects of a game and moves play from one to the next. RequestScene
 * replaces m_current at once, while ChangeScene and RunSceneStartEvents park a scene of another
 * kind in m_second, where it waits for CommitSceneChange to move the fleet and swap the two. Where
 * events are raised, the descriptor they return counts, not the one asked for. The scenes must be
 * created before one can run.
 */
#include "game/CSceneManager.h"

#include "engine/CDDrawManager.h"
#include "game/CEvent.h"
#include "game/CGameSea.h"
#include "game/CGameTown.h"
#include "game/CSoundManager.h"
#include "game/CTv4Game.h"
#include "ui/GameState.h"
#include "world/CFleetElement.h"
#include "world/CForceElement.h"
#include "world/CMobileShipElement.h"
#include "world/CPerson.h"
#include "world/CTownElement.h"
#include "world/CWorldData.h"
#include "world/Hero.h"

namespace {

CFleet* PlayerFleet()
{
    return GetFleetElement()->GetFleet(GetHero());
}

// The town in the player's fleet record: the port it lies in or last left.
int RecordedTown()
{
    CFleet* fleet = PlayerFleet();
    return fleet ? fleet->GetTownIndex() : kNoTown;
}

SSceneDesc RunEvents(const SEventRequest& request, const SSceneDesc& scene)
{
    return g_event.RunEventsForScene(request, scene);
}

constexpr int kArrivalFatiguePercent = 80;

} // namespace

CSceneManager::~CSceneManager() = default;

int CSceneManager::CreateScenes()
{
    m_ocean.reset(GetGameSea().MakeOceanScene());
    m_seaArea.reset(GetGameSea().MakeSeaAreaScene());
    m_town.reset(GetGameTown().MakeTownScene());
    ChooseFirstScene();
    return 1;
}

void CSceneManager::DestroyScenes()
{
    // This pointer does not own its scene, so it is cleared first and cannot be left pointing at a
    // destroyed one.
    m_running = nullptr;
    m_ocean.reset();
    m_seaArea.reset();
    m_town.reset();
}

CScene* CSceneManager::GetScene(int kind) const
{
    switch (kind) {
    case kSceneOcean:
        return m_ocean.get();
    case kSceneSeaArea:
        return m_seaArea.get();
    case kSceneTown:
        return m_town.get();
    default:
        return nullptr;
    }
}

void CSceneManager::ChooseFirstScene()
{
    CFleetElement* fleets = GetFleetElement();
    CFleet* fleet = PlayerFleet();
    SSceneDesc first;
    // Slot 0 is the player's: CommitSceneChange fills it on the way to the ocean and clears it on
    // arrival in a town from there. While it is empty, the game begins in a town or, with no town
    // or no fleet, on the sea-area map.
    if (!fleets->GetEncounterFleet(0)) {
        int town = fleet ? fleet->GetTown() : kNoTown;
        if (town == kNoTown)
            first = SSceneDesc::SeaArea(GetWorld()->currentArea);
        else
            first = SSceneDesc(town, kPlaceTownMap);
    } else if (GetMobileShipElement()->IsBattleActive()) {
        int place = fleets->FindOpponentSlot();
        const SEncounterSlot* slot = fleets->GetEncounterSlot(place);
        first = SSceneDesc::Battle(slot ? slot->fleet : kNoFleet);
    } else {
        int route = fleet ? fleet->GetTownNavigator()->route : kNoRoute;
        // Sailing mode is 0 without a route and 1 with one; a missing fleet counts as having no
        // route.
        first = SSceneDesc::Sailing(route == kNoRoute ? 0 : 1);
    }
    // Equal descriptors make CScene::Start report an unchanged scene when the game is not a new
    // one.
    m_current = first;
    m_second = first;
}

int CSceneManager::RunSceneStartEvents()
{
    const SSceneDesc starting = m_current;
    SEventRequest request;
    // The sea-area map raises no events, so `left` keeps this value and the scene goes on.
    SSceneDesc left = starting;
    if (starting.GetKind() == kSceneOcean) {
        request.SetPlace(RecordedTown(), kTriggerLeave);
        left = RunEvents(request, starting);
    } else if (starting.GetKind() == kSceneTown) {
        request.SetPlace(starting.GetTown(), kTriggerTownMap);
        left = RunEvents(request, starting);
    }
    // Events may still have picked another place of the same kind, which is taken over without a
    // commit.
    if (left.GetKind() == starting.GetKind()) {
        m_current = left;
        return g_gameState == kGamePlaying;
    }
    // Another kind of scene: it is the next one, so that the commit takes
    // the fleet from the scene that was starting to the one asked for.
    m_second = left;
    return 0;
}

int CSceneManager::RequestScene(const SSceneDesc& requested, int outcome)
{
    SEventRequest request;
    bool raise = true;
    if (requested.GetKind() == kSceneTown) {
        if (requested.GetPlace() == kPlaceTownMap)
            request.SetPlace(RecordedTown(), kTriggerTownMap);
        else
            request.SetFacility(RecordedTown(), requested.GetPlace());
    } else if (requested.IsBattle() && requested.GetFleet() != kNoFleet) {
        // A battle request without a fleet matches none of the branches that raise events and
        // becomes current as it stands.
        request.SetFleet(requested.GetFleet(), kTriggerContact);
    } else if (requested.GetKind() == kSceneOcean && !requested.IsBattle() && m_current.IsBattle() &&
               m_current.GetFleet() != kNoFleet) {
        // A battle gives way to plain sailing. The opponent's details are read from m_current, so
        // the request has to be filled in before m_current is overwritten below.
        request.SetBattleEnd(m_current.GetFleet(), m_current.GetForce(), m_current.GetCommander(),
                             m_current.GetCreatureKind(), outcome);
    } else {
        raise = false;
    }
    m_current = raise ? RunEvents(request, requested) : requested;
    return g_gameState == kGamePlaying;
}

int CSceneManager::ChangeScene(const SSceneDesc& requested)
{
    SSceneDesc next = requested;
    if (m_current.GetKind() == kSceneOcean && requested.GetKind() == kSceneTown) {
        SEventRequest request;
        // The town comes from the request because the fleet's own record changes only at the
        // commit, in EnterTown.
        request.SetPlace(requested.GetTown(), kTriggerArrival);
        next = RunEvents(request, requested);
    }
    // The kind is compared after the events. If an arrival event answers with an ocean descriptor,
    // the ship stays at sea: the descriptor becomes current and the running scene goes on.
    if (next.GetKind() == m_current.GetKind()) {
        m_current = next;
        return 0;
    }
    // m_current stays as it is, since the commit needs it to tell where the fleet comes from.
    m_second = next;
    return 1;
}

void CSceneManager::CommitSceneChange()
{
    const int next = m_second.GetKind(), now = m_current.GetKind();
    CFleetElement* fleets = GetFleetElement();
    CFleet* fleet = PlayerFleet();
    // Without a fleet, or between scenes of one kind, the commit is just the swap at the end.
    if (next != now && fleet) {
        if (next == kSceneOcean) {
            if (now == kSceneTown)
                fleet->PutToSea();
            // From the sea-area map the fleet is already at sea and needs only its slot; from a
            // town it has put to sea just above.
            if (now == kSceneSeaArea || now == kSceneTown)
                fleets->SetEncounterSlot(0, GetHero(), SEncounterSlot::kPlayer);
        } else if (next == kSceneSeaArea) {
            if (now == kSceneTown)
                fleet->PutToSea();
        } else if (next == kSceneTown) {
            if (now == kSceneOcean) {
                fleets->ClearEncounterSlot(0);
                fleets->GetPlayerFleetData()->ClearIncident();
                // Integer arithmetic rounds down: a fatigue of 50 becomes 40, and 7 becomes 5. An
                // arrival from the sea-area map skips this whole block, so fatigue and wind stay
                // as they were.
                fleet->SetFatigue(fleet->GetFatigue() * kArrivalFatiguePercent / 100);
                GetWorld()->windDrift = kCalmWindDrift;
                GetWorld()->gust = 0;
            }
            if (now == kSceneOcean || now == kSceneSeaArea) {
                int town = m_second.GetTown();
                fleet->EnterTown(town);
                // The leaders of the forces that hold shares in the town
                // come to know the player.
                if (CTown* t = GetTownElement()->GetTown(town)) {
                    for (int i = 0; i < kTownShareSlots; ++i) {
                        const STownShare* share = t->GetShareEntry(i);
                        CForce* force = share ? GetForceElement()->GetForce(share->force) : nullptr;
                        CPerson* leader = force ? force->GetLeader() : nullptr;
                        // Leaders already above 0 are passed over, so coming back to the town does
                        // not raise them again.
                        if (leader && leader->GetAcquaintance() <= 0)
                            leader->RaiseAcquaintance(1, 1);
                    }
                }
            }
        }
    }
    // Afterwards m_second holds the scene just left, which CScene::Start compares with the new
    // one.
    std::swap(m_current, m_second);
}

int CSceneManager::RunCurrentScene(int newGame)
{
    // m_running stays set after the scene returns, so name and music notices still reach the scene
    // that ran last. An unknown kind gives null, and nothing runs.
    m_running = GetScene(m_current.GetKind());
    if (m_running)
        m_running->Start(newGame);
    g_soundManager.StopAllSounds();
    return g_gameState == kGamePlaying;
}

void CSceneManager::GetRunningSceneRect(RECT* out) const
{
    if (m_running)
        m_running->GetScreenRect(out);
    else
        *out = RECT{0, 0, CDDrawManager::kScreenWidth, CDDrawManager::kScreenHeight};
}

void CSceneManager::NotifyNameChanged(int which)
{
    if (m_running)
        m_running->OnNameChanged(which);
}

void CSceneManager::PlaySceneMusic()
{
    if (m_running)
        m_running->PlayMusic();
}

const SSceneDesc& GetCurrentSceneDesc()
{
    return GetGame()->GetCurrentDesc();
}

int RunSceneStartEvents()
{
    return GetGame()->RunSceneStartEvents();
}

int ChangeScene(const SSceneDesc& requested)
{
    return GetGame()->ChangeScene(requested);
}
