#pragma once
// The event-file compiler: a readable text description of a hero's event
// file turned into the binary "evN.tv4" the game loads.
//
// The text is UTF-8, one statement a line; '#' starts a comment (outside a
// quoted text, and but for "#N", a message number in a choice). A quoted text may hold \" \\ and \n. Numbers are decimal or
// 0x-hex; '*' stands for 255 ("any") in dates.
//
//   stamp N                           the file's version stamp
//
//   trigger KIND [@name]              a trigger record; KIND is found, contact,
//                                     battle, encounter, arrive, townmap, leave,
//                                     facility, landing (or 0-8). Records are
//                                     numbered globally by kind, then in order.
//     high S / low S                  script numbers of a match / of a failure
//     state occurred|disabled|repeat  bits the state word starts with
//     place V [MODE]                  place value; MODE commander, force,
//                                     creature, any (kinds 1-3) or town,
//                                     culture, region, towns (kinds 4-7)
//     facility F                      the town place, kind 7
//     date on|until|from Y M D S      year from the game's first, month 0-11
//                                     (12 birth month), day 0-30 (31 birth day),
//                                     step 0-47; '*' any
//     after T... / notafter T...      triggers (numbers or @names) that must /
//                                     must not have occurred
//     outcome N...                    battle outcomes 0-3 accepted (kind 2)
//     towns T...                      the town set (mode towns)
//     allof|anyof|noneof|notallof F.. up to four event flags
//     require CMP C...                condition numbers tested with CMP: lt, eq,
//                                     gt, le, ne, ge
//     oneof CMP:C ...                 an any-of group of up to four slots
//     once / repeat                   disable after a held run / run the low
//                                     script while it keeps holding
//
//   exec S script|archive F [chain] [refresh]   execute element S (or: exec S none)
//   message N KIND V LAYOUT "text"    KIND person, post, box, caption, silent
//   condition N WORD | flag F         condition word N
//   update N WORD | set F | clear F   update word N
//   script F                          script F of the script table; then commands:
//     end [NEXT]   jump L   jump0 L   jump1 L   jump2 L   L:   wait N   click
//     choose "a" "b" ["c"]            (#M for an item from the message table)
//     msg M   say KIND V LAYOUT "text"
//     fadeout|fadein black|white D    background town T F|event P|site P [effect K V S]
//     clearstills   anim N   infobox show|draw|hide
//     music T   scenemusic   stopmusic F   sound E   stopsound E
//     test C   testword WORD   occurred T (an @name given before)
//     apply U   applyword WORD            (update word U, or one given inline)
//     minigame G   gototown [F]   movefleet P T   contact P   eventfleet N
//     endgame ending|over|title   raw U16...
//
// Gaps in the numbered tables are filled: execute element 0 (no script), an
// empty silent message, a script that only ends.
#include "tools/datakit/Lw2Writer.h"

#include <string>

namespace datakit {

// False with "line N: why" in `error`.
bool CompileEventFile(const std::string& source, Bytes& out, std::string* error);

} // namespace datakit
