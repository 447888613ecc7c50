#include "world/CFleetElement.h"

#include "world/CWorld.h"

int CFleet::GetIndex() const
{
    return GetFleetElement()->IndexOf(this);
}

int CFleet::GetForceIndex() const
{
    const CPerson* commander = GetPersonElement()->GetPerson(m_commander);
    return commander ? commander->GetForce() : kNoForce;
}

int CFleet::GetNumberInForce() const
{
    int force = GetForceIndex();
    if (force == kNoForce)
        return -1;
    int rank = 0;
    for (int f = 0; f < GetIndex(); ++f) {
        const CFleet* other = GetFleetElement()->GetFleet(f);
        rank += other->IsInUse() && other->GetForceIndex() == force;
    }
    return rank;
}

int CFleetElement::FindFleetByCommander(int person) const
{
    if (person < 0 || person >= kNoPerson)
        return kNoFleet;
    for (int f = 0; f < kFleetCount; ++f)
        if (m_fleets.Get(f)->IsInUse() && m_fleets.Get(f)->GetCommanderIndex() == person)
            return f;
    return kNoFleet;
}
