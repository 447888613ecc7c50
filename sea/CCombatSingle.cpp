#include "sea/CCombatSingle.h"

#include "world/CPersonElement.h"

// No blow is exchanged here yet: the duel screen comes with the figures.
int RunDuel(int first, int second)
{
    (void)second;
    const CPerson* person = GetPersonElement()->GetPerson(first);
    return !person || person->GetLifePoints() > 0;
}
