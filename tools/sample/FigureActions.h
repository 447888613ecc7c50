#pragma once
// The choreography of the animated figures: what each frame of each strip
// shows, for any figure kind.
#include "tools/sample/FigurePainter.h"

namespace sample {

// A figure kind of the sample set: what it is, how it looks.
struct FigureKindLook {
    const char* what;
    FigureLook look;
    Rgb moveColour;   // the trails of its special move
    int gestureShift; // its gesture (action 12) stands this far right of the usual place
};

// The look of figure kind 0-54.
const FigureKindLook& GetFigureKindLook(int kind);

// What a strip of an archive shows.
enum class Strip : uint8_t {
    // Actions 0-19 of a person, in action order.
    Stand, Mast, Lookout, Deck, Survey, Helm, Desk, Drill, Guns, Timber, SickBay, Galley, Gesture,
    Animals, Prayer, Celebrate, Confused, Dying, Walk, Fight,
    SpecialMove,   // action 20, by the kind's special move
    GestureItem,   // kind 30's gesture while the player holds item 20
    DuelBlow,      // the duel blow of a generic figure with its own (then struck and thrown about)
    Thrown,        // action 24: thrown through the air
    Famine,        // actions 25, 26 and 29 of the townsfolk
    Plague,        // actions 27 and 28
    RatIdle, RatRun, RatNibble, RatWash,
};

// Draws frame `i` of a strip of figure kind `kind`, facing right, onto a
// frame canvas of the strip's frame size filled with the colour key.
void DrawStripFrame(int kind, Strip strip, int i, Canvas& frame);

} // namespace sample
