#pragma once
// The item card: the 272 × 256 picture of one item that the item pop-up
// shows and the event stills borrow (its name, kind, 56-pixel icon, related
// post, effect value and description); and the names of the ship's posts.

class CSurfaceBase;

constexpr int kItemCardWidth = 272;
constexpr int kItemCardHeight = 256;

// The card of item 0-207 on a surface of at least 272 × 256: the frame of
// the shared pictures (a dark panel without it) and the item's fields. 0 for
// an item outside the table.
int DrawItemCard(CSurfaceBase* surface, int item);

// The name of CrewPost 0-15 ("함장" ... "갑판요원"); null outside.
const char* GetPostName(int post);
