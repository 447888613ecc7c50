#pragma once
// The running game's pictures for the event screen: the item card of the
// screens, the bust-ups and site pictures of the world, the town pictures
// of the towns.
#include "game/CEventArt.h"

class CGameEventArt : public CEventArt {
public:
    void DrawItemCard(CSurfaceBase* surface, int item) const override;
    CSurface* CreateBustUpSurface(int person) const override;
    void DrawTownPicture(CSurfaceBase* surface, int town, int facility, int x, int y) const override;
    void DrawRemainsPicture(CSurfaceBase* surface, int picture, int framed) const override;
};
