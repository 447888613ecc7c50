#pragma once
#include "sea/SearchRadius.h"

// How far the lookout sees and what the seas around the fleet hold: the
// search radius, and the two zone tables by latitude and longitude that
// decide how rich a coast's provisions are and which adventures a shore
// offers.

// Whole degrees, south and east positive; the first rectangle of a table
// that holds the point decides (the tables overlap on purpose).
int GetProvisionZone(int latitude, int longitude);
int GetSearchOutcomeZone(int latitude, int longitude);
