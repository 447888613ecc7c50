/*
 * Gives persons without a force a little experience at each calendar step and finds who has an
 * item equipped. Both walks go through GetPerson, so the protagonist's number yields the player's
 * person.
 */
#include "world/CPersonElement.h"

#include "world/CItemElement.h"
#include "world/math/Random.h"

void CPersonElement::OnCalendarStep(const SCalendar&)
{
    for (int i = 0; i < kPersonCount; ++i) {
        CPerson* person = GetPerson(i);
        int category = GetPersonCategory(i);
        if (person->GetForce() != kNoForce || category > 2)
            continue;
        uint32_t a = 3 + GetRandom(2);
        uint32_t b = 2 + GetRandom(4);
        person->AddExperience(a, b, 1);
    }
}

int CPersonElement::FindItemHolder(int item)
{
    const CItem* it = GetItemElement()->GetItem(item);
    if (!it)
        return kNoPerson;
    // An item of another kind keeps this empty range, so no slot is compared and the result is
    // 244.
    int first = 0, last = -1;
    switch (it->GetKind()) {
    case kItemWeapon: first = last = 0; break;
    case kItemArmour: first = last = 1; break;
    case kItemEquipment: first = 2, last = 4; break;
    }
    for (int p = 0; p < kPersonCount; ++p) {
        const CPerson* person = GetPerson(p);
        for (int s = first; s <= last; ++s)
            if (person->GetEquipment(s) == item)
                return p;
    }
    return kNoPerson;
}
