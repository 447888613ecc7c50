#pragma once
// What befalls the player's fleet at sea. A happening is drawn now and then
// and may start a sea incident (scurvy, rats, weather, monsters, hazards),
// which shapes the days until it ends; mutiny, confusion and a leak act at
// once and leave no incident. Every day an incident ages, may shift with the
// weather and gives its experience.
#include "world/CPlayerFleetData.h"

constexpr int kHappeningKindCount = 20;

// A latitude in whole degrees is in cold sea in the world's current month.
int IsColdSea(int latitude);
// The ocean scene runs and no land lies near the player's fleet.
int IsFarFromLand();
// A happening kind 0-19 drawn from the table of the days at sea.
int PickHappeningKind(int daysAtSea);
// Checks the kind's conditions; when something happens writes the incident
// (a SeaIncident), says its lines and gives its experience. 0 when nothing
// happens.
int StartHappening(int kind, int* incident);
// A new incident's shock on the moods of the persons on board.
void ShockMoodsByIncident(int incident, const SPersonKind* persons, int count);
// The three happenings that act at once.
void RunConfusion(const SPersonKind* persons, int count);
void RunMutiny(const SPersonKind* persons, int count);
void RunLeak();
// The day's experience of an incident for the persons on board.
void GiveIncidentExperience(int incident, const SPersonKind* persons, int count);

// The daily update at sea: the incident that holds ages, the rats may be
// hunted and rain, snow and lightning may turn; with no incident, a
// happening may be drawn.
void AgeIncident();
void DrawHappening(const SPersonKind* persons, int count);
