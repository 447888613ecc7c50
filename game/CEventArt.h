#pragma once
// The pictures the event screen borrows from the rest of the game: the
// item card, a person's bust-up, a town's picture for a facility and a
// site's picture. The game answers (game/CGameEventArt.h), asking the
// screens and the towns for theirs.
class CSurface;
class CSurfaceBase;

class CEventArt {
public:
    virtual ~CEventArt() = default;
    // Onto a 272 x 256 surface; item 0-207.
    virtual void DrawItemCard(CSurfaceBase* surface, int item) const = 0;
    // The person's bust-up picture (0-242, the protagonist's number giving
    // the player's own), owned by the caller; null when none.
    virtual CSurface* CreateBustUpSurface(int person) const = 0;
    // Town 0-96 and its facility, the picture's top-left corner at (x, y).
    virtual void DrawTownPicture(CSurfaceBase* surface, int town, int facility, int x, int y) const = 0;
    // The site's picture; framed: its part inside the 16-pixel frame of the
    // screen fills the surface (the event background lies in that frame).
    virtual void DrawRemainsPicture(CSurfaceBase* surface, int picture, int framed) const = 0;
};

// The installed answers; a fault before they are installed.
const CEventArt& GetEventArt();
// At start-up: the answers they replace (a test that installs its own puts
// those back).
const CEventArt* InstallEventArt(const CEventArt* art);
