#pragma once
// The other fleets in view of the player's: which of them are in the
// encounter, the meetings that may turn into a battle (events, pirates,
// forces at war or with a plan against the player, allies drawn in, a
// coastal fort that opens fire), how the fleets met follow their world
// positions while sailing, how their ships keep formation, and how their
// leaders steer in a battle.
#include "world/math/SWorldPos.h"

class CSeaLifeScene;

class COceanEncounters {
public:
    // Sailing: fleets that drew away leave, fleets at middle distance join
    // as not yet met; at the scene's start the near ones join instead.
    static void Upkeep(int sceneStart);
    // The near fleets not yet met are met, once each; the fort check
    // follows. 1 when a battle started (no further meeting is held then).
    static int CheckMeetings(CSeaLifeScene& scene);
    // Sailing: the flagships of the fleets met stand where the world's
    // movement put their fleets.
    static void FollowWorld(CSeaLifeScene& scene);
    // Every ship but a fleet's first keeps its place on the fleet's track;
    // in a battle a ship breaking off flees.
    static void MoveFollowers(CSeaLifeScene& scene);
    // Battle: the flagships of places 1-3 steer by their place's mode and
    // target choice.
    static void SteerBattleLeaders(CSeaLifeScene& scene);

    // "최단 거리" within 10 map units on both axes, else the compass point
    // of `to` seen from `from`, in CP949 for the game's messages.
    static const char* GetDirectionText(const SWorldPos& from, const SWorldPos& to);
    // The heading a leader wants by steering mode 0-4 (above 4 as 4), with
    // the squared distance, the heading to the target, the target's own
    // heading and the gun's range.
    static int GetSteeringHeading(int mode, int squaredDistance, int towardTarget, int targetHeading, int range);
};
