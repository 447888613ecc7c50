#pragma once
// The ports at sea: each step of sailing by hand a port not yet known is
// discovered when the lookout sees it, and a known one in reach is offered
// for entry, once until the fleet has left its reach; on an automatic
// voyage the destination's arrival is offered instead, and the voyage goes
// on leg by leg while water and food last.
#include "ui/MessageFunctions.h"
#include "world/math/SWorldPos.h"

#include <cstdint>

class CSailingScene;

// A port or village the lookout has found: his cry, the sound, the name,
// and experience for everyone in a lookout cabin.
void AnnounceDiscovery(const char* name, const SpeakerKindTable& lookoutLines, uint32_t a, uint32_t b);
// Where a town is reached: its position and, both ways, 24 map units for
// a city, 16 for a port.
int GetTownReachOffset(int town);

class CPortEntry {
public:
    explicit CPortEntry(CSailingScene& scene) : m_scene(scene) {}

    // Discovers the towns in sight; the last town in reach (with the
    // entry test), else 98.
    int FindPortInReach(int entryTest);
    // 1 when the scene must return (the fleet entered a town).
    int CheckPortEntry();
    int CheckRouteArrival();

private:
    enum Answer : int { kDeclined, kEntered, kBattle, kStayed };
    // The first mate asks about entering: declined; entered (the scene
    // must return); a battle the arrival's events began; or still at sea.
    int AskToEnter(int town);

    CSailingScene& m_scene;
};
