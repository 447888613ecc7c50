/*
 * Answers the message code's questions about persons from the world's tables. Questions about a
 * given person accept null and yield an empty text, no surface or 0. Those about the hero look the
 * player person up at each call, so they follow a new game or a load without any refresh. The
 * hero's three names need that person to exist.
 */
#include "world/CWorldMessagePersons.h"

#include "world/CFleetElement.h"
#include "world/CForceElement.h"
#include "world/CPersonElement.h"
#include "world/Hero.h"

namespace {

// Turns a missing name into an empty text, so the name getters here never return null.
const char* OrEmpty(const char* text) { return text ? text : ""; }

} // namespace

const char* CWorldMessagePersons::GetShortName(const CPerson* person) const
{
    return person ? OrEmpty(person->GetShortName()) : "";
}

CSurface* CWorldMessagePersons::CreateBustUpSurface(const CPerson* person) const
{
    return person ? person->CreateBustUpSurface() : nullptr;
}

int CWorldMessagePersons::GetSex(const CPerson* person) const
{
    return person ? person->GetSex() : 0;
}

int CWorldMessagePersons::GetPersonType(const CPerson* person) const
{
    return person ? person->GetPersonType() : 0;
}

const CPerson* CWorldMessagePersons::GetHero() const
{
    return GetPersonElement()->GetPlayerPerson();
}

int CWorldMessagePersons::GetProtagonist() const
{
    return GetPlayerPersonIndex();
}

const CPerson* CWorldMessagePersons::GetPostSpeaker(int post) const
{
    // The post is looked up in the player's fleet data, so the answer changes with whoever that
    // data gives for it.
    return GetFleetElement()->GetPlayerFleetData()->GetPostSpeaker(post);
}

const char* CWorldMessagePersons::GetHeroFamilyName() const
{
    return OrEmpty(GetPersonElement()->GetPlayerPerson()->GetFamilyName());
}

const char* CWorldMessagePersons::GetHeroFirstName() const
{
    return OrEmpty(GetPersonElement()->GetPlayerPerson()->GetFirstName());
}

const char* CWorldMessagePersons::GetHeroFullName() const
{
    return OrEmpty(GetPersonElement()->GetPlayerPerson()->GetFullName());
}

const char* CWorldMessagePersons::GetPlayerForceName() const
{
    // The player's force may have no record; its name is then empty.
    const CForce* force = GetForceElement()->GetForce(CForceElement::GetPlayerForceIndex());
    return force ? OrEmpty(force->GetName()) : "";
}

const CWorldMessagePersons& GetWorldMessagePersons()
{
    // Built on the first call and shared by every caller; it has no fields of its own here, so
    // sharing it carries nothing from one message to the next.
    static const CWorldMessagePersons persons;
    return persons;
}
