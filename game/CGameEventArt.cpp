#include "game/CGameEventArt.h"

#include "engine/CSurface.h"
#include "game/CGameScreens.h"
#include "game/CGameTown.h"
#include "world/CPerson.h"
#include "world/CPersonElement.h"
#include "world/CRemainsElement.h"

void CGameEventArt::DrawItemCard(CSurfaceBase* surface, int item) const
{
    GetGameScreens().DrawItemCard(surface, item);
}

CSurface* CGameEventArt::CreateBustUpSurface(int person) const
{
    const CPerson* p = GetPersonElement()->GetPerson(person);
    return p ? p->CreateBustUpSurface() : nullptr;
}

void CGameEventArt::DrawTownPicture(CSurfaceBase* surface, int town, int facility, int x, int y) const
{
    GetGameTown().DrawTownPicture(surface, town, facility, x, y);
}

void CGameEventArt::DrawRemainsPicture(CSurfaceBase* surface, int picture, int framed) const
{
    if (!framed) {
        ::DrawRemainsPicture(surface, picture, 0);
        return;
    }
    SIZE size = surface->GetSize();
    DrawRemainsPictureInto(surface, picture, RECT{0, 0, size.cx, size.cy});
}
