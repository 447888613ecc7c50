/*
 * Forwards each part of the ocean scene's step to the incident, encounter or search rules, and
 * reports after those that may end play whether the game is still in its playing state.
 */
#include "sea/COceanLife.h"

#include "sea/COceanEncounters.h"
#include "sea/COceanSearch.h"
#include "sea/CSeaLifeScene.h"
#include "ui/GameState.h"

// The scene itself sees whether a rule handed the game another scene.
int COceanLife::GoesOn() const { return g_gameState == kGamePlaying; }

int COceanLife::RunSeaIncidents()
{
    m_incidents.ApplyIncident(m_scene);
    return GoesOn();
}

void COceanLife::JoinNearFleets() { COceanEncounters::Upkeep(1); }

int COceanLife::CheckMeetings()
{
    COceanEncounters::CheckMeetings(m_scene);
    return GoesOn();
}

int COceanLife::UpdateEncounter()
{
    COceanEncounters::Upkeep(0);
    return CheckMeetings();
}

void COceanLife::MoveOtherFleets()
{
    if (m_scene.IsInBattle())
        COceanEncounters::SteerBattleLeaders(m_scene);
    else
        COceanEncounters::FollowWorld(m_scene);
    // Runs after the leaders have moved in either branch, so the followers act on their leaders'
    // new places.
    COceanEncounters::MoveFollowers(m_scene);
}

int COceanLife::RunHazards()
{
    m_incidents.ApplyHazards(m_scene);
    return GoesOn();
}

void COceanLife::RunSearch() { COceanSearch::Search(m_scene); }
