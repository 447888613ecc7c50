/*
 * Hands over pointers; the facts object is static, so it outlives the call.
 */
#include "world/WorldAnswers.h"

#include "world/CWorldFigureFacts.h"
#include "world/CWorldMessagePersons.h"

void InstallWorldAnswers()
{
    static const CWorldFigureFacts s_facts;
    InstallMessagePersons(&GetWorldMessagePersons());
    InstallFigureFacts(&s_facts);
}
