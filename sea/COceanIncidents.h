#pragma once
// The current sea incident played out step by step in the ocean scene: its
// sounds, the cold and the fright it brings, the creatures that come, the
// whale, dolphin, siren and calm stories, and the drifting objects it
// leaves near the fleet, which harm the ships that touch them.
#include <cstdint>

class CSeaLifeScene;

class COceanIncidents {
public:
    static constexpr int kCreatureFleet = 62;

    // One simulation step. Each moment of an incident (the steps since it
    // began) acts once: in a battle the world clock stands for two steps of
    // three, and those steps must not repeat the moment.
    void ApplyIncident(CSeaLifeScene& scene);
    // The drifting objects drift, and those that touch a ship of the
    // player's fleet do their harm and vanish.
    void ApplyHazards(CSeaLifeScene& scene);

    // Fleet 62 in use with the built-in creature ship alone, on a free cell
    // one or two steps from the player's fleet in a random direction.
    static void SetUpCreatureFleet(const CSeaLifeScene& scene, int ship);
    // Objects on free cells 2-4 steps from the player's fleet in the
    // direction (0-7; 9 a random one each).
    static void PlaceDriftingObjects(const CSeaLifeScene& scene, int count, int direction);

private:
    void Play(CSeaLifeScene& scene, int incident, uint32_t n);

    // The moment last acted on: the incident, the step it began, the steps
    // since.
    int m_incident = -1;
    uint32_t m_start = 0;
    uint32_t m_moment = 0;
};
