#pragma once
// The rules of life at sea in the places an ocean scene's step gives them:
// the incident's moment, the fleets that join, leave and are met, the other
// fleets' movement, the drifting hazards, and the search command. The scene
// holds one and calls each part at its place; each part that may end the
// scene's loop answers 0 when the game has left playing (whether a rule
// handed the game another scene the scene sees for itself).
#include "sea/COceanIncidents.h"

class CSeaLifeScene;

class COceanLife {
public:
    explicit COceanLife(CSeaLifeScene& scene) : m_scene(scene) {}

    // Step, first: the current incident's moment.
    int RunSeaIncidents();
    // The scene's start, outside a battle: the fleets very near join; then
    // the start's meetings.
    void JoinNearFleets();
    int CheckMeetings();
    // Step, sailing: fleets that drew away leave, fleets nearer join, the
    // near ones are met.
    int UpdateEncounter();
    // Step: the leaders steer in a battle or follow the world while
    // sailing; then every fleet's followers.
    void MoveOtherFleets();
    // Step: the drifting objects.
    int RunHazards();
    // The search command.
    void RunSearch();

    COceanIncidents& GetIncidents() { return m_incidents; }

private:
    int GoesOn() const;

    CSeaLifeScene& m_scene;
    COceanIncidents m_incidents;
};
