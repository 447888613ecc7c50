#include "sea/CCombatCrew.h"

#include "world/CFleetElement.h"
#include "world/CPersonElement.h"
#include "world/CPlayerFleetData.h"

namespace {

constexpr int kFirstFightingCabin = 4;
constexpr int kMaxFighters = 20;
constexpr int kMinFighters = 4;

// The officers in the flagship's cabins 4-30 who may fight, at most 20.
int CountFighters()
{
    CPlayerFleetData* data = GetFleetElement()->GetPlayerFleetData();
    int count = 0;
    for (int cabin = kFirstFightingCabin; cabin < kFlagshipCabins && count < kMaxFighters; ++cabin) {
        const CPerson* person = GetPersonElement()->GetPerson(data->GetCabinPerson(cabin));
        if (person && person->CanFight())
            ++count;
    }
    return count;
}

// No melee is staged here yet: the screens come with the figures.
void RunMelee(SMeleeResult& out, int enemyCommander)
{
    out = SMeleeResult{};
    if (!GetPersonElement()->GetPerson(enemyCommander) || CountFighters() < kMinFighters)
        return;
}

} // namespace

void RunCrewMeleeBox(SMeleeResult& out, int enemyCommander) { RunMelee(out, enemyCommander); }

void RunCrewMeleeDeck(SMeleeResult& out, int enemyCommander) { RunMelee(out, enemyCommander); }
