/*
 * Passes each drawing request of the event screen on to the part of the game that has the picture;
 * it keeps no state.
 */
#include "game/CGameEventArt.h"

#include "engine/CSurface.h"
#include "game/CGameScreens.h"
#include "game/CGameTown.h"
#include "world/CPerson.h"
#include "world/CPersonElement.h"
#include "world/CRemainsElement.h"

namespace {

// The screen inside its 16-pixel frame, where the event background lies.
constexpr RECT kScreenInsideFrame{16, 16, 624, 464};

} // namespace

void CGameEventArt::DrawItemCard(CSurfaceBase* surface, int item) const
{
    GetGameScreens().DrawItemCard(surface, item);
}

// Null for an unknown person, so callers must check.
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
    // Framed pictures go into the inner 608 x 448 pixels. The unframed call needs its "::", or
    // this method would call itself.
    if (framed)
        DrawRemainsPicturePart(surface, picture, kScreenInsideFrame);
    else
        ::DrawRemainsPicture(surface, picture, 0);
}
