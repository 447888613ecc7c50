#pragma once
// The fleets' rules of one step that look at two fleets or at the whole
// table: the head wind, who seeks and who can be met at sea, what a meeting
// is, what the player hears of it, and the vassals that pay tribute.
#include "world/math/SAngle.h"
#include "world/math/SWorldPos.h"

class CFleet;

// The month's wind at the position blows against the heading (the wind's
// direction less the heading within 96..160).
int IsHeadWind(const SWorldPos& pos, SAngle heading);

enum MeetingKind : int {
    kMeetingBattle = 0,  // forces at war
    kMeetingPirate = 1,  // the player's force and a pirate
    kMeetingWanderer = 2, // the player's force finds a wanderer
    kMeetingNone = 3,
};
// At sea and free to look for others: the player's force's fleets, and
// the others on patrol or piracy. The step, which knows who is in the
// encounter, says so itself.
int CanSeekFleets(const CFleet& a);
int CanSeekFleets(const CFleet& a, bool inEncounter);
// In use, not in the encounter, not retreating; in port too.
int CanBeMet(const CFleet& b);
int CanBeMet(const CFleet& b, bool inEncounter);
int GetMeetingKind(const CFleet& seeker, const CFleet& other);
// The commander on the player's side tells of it.
void AnnounceMeeting(const CFleet& seeker, const CFleet& other, int kind);
// A force in use whose overlord is the player's force, richer than 99,999.
int IsTributaryVassal(int force);
