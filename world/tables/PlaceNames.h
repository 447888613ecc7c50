#pragma once
// The names of the 97 towns and the 25 sites as the game shows them (CP949).
#include "world/WorldTables.h"

extern const char* const g_townNameTable[kTownCount];
extern const char* const g_siteNameTable[kRemainsCount];

// Town 0-96, site 0-24; an empty text outside.
const char* GetTownName(int town);
const char* GetSiteNameEntry(int site);
