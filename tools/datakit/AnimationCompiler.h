#pragma once
// The animation compiler: a readable text description of one animation
// turned into an entry of "EVA.TV4".
//
// The text is UTF-8, one statement a line; '#' starts a comment outside a
// quoted text. Numbers are decimal or 0x-hex. FRAMES is one frame "S" or a
// span "S..E" (both counted; a single frame is a span of one); frames are
// 33-ms steps from the animation's start, and pictures commands that start
// before frame 0 run while the animation loads. A RECT is four numbers
// left top right bottom: every rectangle of the format is read so, those of
// the pans and zooms as well. Colours are "R G B".
//
// The picture track, run in the order written, one command after another
// (each waits for its start frame, then draws until its end frame):
//   FRAMES colour R G B                       the fill colour of later commands
//   FRAMES load SLOT PICTURE                  event picture 0-399 into slot 0 or 1
//                                             (its number is stored where the
//                                             end frame would be)
//   FRAMES fill EFFECT RECT                   the fill colour brought into RECT
//   FRAMES picture SLOT EFFECT SRC DEST       SRC of the slot's picture stretched
//                                             over DEST and brought in
//   FRAMES panzoom SLOT SRC DEST SRC2 DEST2   from SRC shown in DEST to SRC2 in
//                                             DEST2, the old place filled
//   FRAMES wave SLOT AMPLITUDE PERIOD SRC DEST   lines of the picture swaying
//   FRAMES scroll SLOT FROM STRIP SRC DEST    SRC stretched to a strip STRIP
//                                             pixels deep pushed into DEST from
//                                             FROM: top, bottom, left, right
//   FRAMES sweep PICTURE KIND FLAG GAP        the picture uncovered by a gap
//                                             (KIND across, down, slant, rising;
//                                             FLAG 1 the other way)
//   FRAMES wait                               nothing drawn until the end frame
//   FRAMES raw OPCODE U16...                  any group: the opcode, then its
//                                             operands from byte 8
// EFFECT is a transition: copy (at once), push-top, push-bottom, push-left,
// push-right, dissolve, blinds-rows, blinds-columns, staircase, grid-borders,
// grid-centres, implode, explode, wipe-top, wipe-bottom, wipe-left,
// wipe-right, spiral-in, spiral-out, iris-close, iris-open, dissolve2 (the
// numbers 0-21 in that order), or a number.
//
// The captions:
//   text FRAMES X Y H IN D OUT D2 "text"      shown from S to E at (X, Y) in
//                                             characters H high (H / 2 wide);
//                                             brought in by IN over D frames and
//                                             out by OUT over the last D2 frames;
//                                             IN and OUT: none, slide-top,
//                                             slide-bottom, slide-left,
//                                             slide-right, dissolve, wipe-top,
//                                             wipe-bottom, wipe-left, wipe-right,
//                                             or a number
// The music and the sound effects, each carried out at its frame:
//   music F play TRACK | stop FADE | pause | resume | raw CMD VALUE
//                                             (FADE in frames)
//   sound F play EFFECT | stop EFFECT FADE | stopall | raw CMD A B
#include "tools/datakit/Lw2Writer.h"

#include <string>

namespace datakit {

// False with "line N: why" in `error`.
bool CompileAnimation(const std::string& source, Bytes& out, std::string* error);

} // namespace datakit
