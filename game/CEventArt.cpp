#include "game/CEventArt.h"

#include "game/CGameScreens.h"
#include "world/CPerson.h"
#include "world/CPersonElement.h"

void CEventArt::DrawItemCard(CSurfaceBase* surface, int item) { GetGameScreens().DrawItemCard(surface, item); }

CSurface* CEventArt::CreateBustUpSurface(int person)
{
    CPersonElement* persons = GetPersonElement();
    const CPerson* p = persons ? persons->GetPerson(person) : nullptr;
    return p ? p->CreateBustUpSurface() : nullptr;
}

void CEventArt::DrawTownPicture(CSurfaceBase*, int, int, int, int) {}

void CEventArt::DrawRemainsPicture(CSurfaceBase*, int, int) {}
