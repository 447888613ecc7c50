/*
 * Works out the sighting distance from the lookout's observation skill and the fleet's figurehead.
 */
#include "sea/SearchRadius.h"

#include "world/CFleet.h"
#include "world/CFleetElement.h"
#include "world/CPlayerFleetData.h"
#include "world/Hero.h"
#include "world/tables/PersonTables.h"

namespace {
// The figurehead that lets the lookout see farther.
constexpr int kFarSightFigurehead = 5;
} // namespace

int GetSearchRadius()
{
    const int observation = GetFleetElement()->GetPlayerFleetData()->GetPostSkill(kPostLookout, kSkillObservation, 0);
    CFleet* fleet = GetFleetElement()->GetFleet(GetHero());
    // Whole tens of skill count: observation 85 gives 8 + 32 = 40, or 56 with the figurehead.
    return observation / 10 + (fleet && fleet->HasFigurehead(kFarSightFigurehead) ? 48 : 32);
}
