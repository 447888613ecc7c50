#include "game/CEventArt.h"

#include "world/CPerson.h"
#include "world/CPersonElement.h"

void CEventArt::DrawItemCard(CSurfaceBase*, int) {}

CSurface* CEventArt::CreateBustUpSurface(int person)
{
    CPersonElement* persons = GetPersonElement();
    const CPerson* p = persons ? persons->GetPerson(person) : nullptr;
    return p ? p->CreateBustUpSurface() : nullptr;
}

void CEventArt::DrawTownPicture(CSurfaceBase*, int, int, int, int) {}

void CEventArt::DrawRemainsPicture(CSurfaceBase*, int, int) {}
