#pragma once
// The pictures the event screen borrows from other parts of the game: the
// item card, a person's bust-up, a town's picture for a facility and a
// site's picture. The built-in one finds bust-ups through the world, asks
// the screens for the item card and draws nothing of the rest; the places
// that own the other pictures install one that draws them.
#include "engine/CSurface.h"

class CSurfaceBase;

class CEventArt {
public:
    virtual ~CEventArt() = default;
    // Onto a 272 x 256 surface; item 0-207.
    virtual void DrawItemCard(CSurfaceBase* surface, int item);
    // The person's bust-up picture (0-242, the protagonist's number giving
    // the player's own), owned by the caller; null when none.
    virtual CSurface* CreateBustUpSurface(int person);
    // Town 0-96 and its facility, the picture's top-left corner at (x, y).
    virtual void DrawTownPicture(CSurfaceBase* surface, int town, int facility, int x, int y);
    // The site's picture; framed: its part inside the 16-pixel frame fills
    // the surface.
    virtual void DrawRemainsPicture(CSurfaceBase* surface, int picture, int framed);
};
