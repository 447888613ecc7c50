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
//   condition N COND                  condition word N (forms below)
//   update N UPD                      update word N (forms below)
//   script F                          script F of the script table; then commands:
//   archive F                         the same for entry F of the hero's script
//                                     archive (written with the archive only)
//     end [NEXT]   jump L   jump0 L   jump1 L   jump2 L   L:   wait N   click
//     choose "a" "b" ["c"]            (#M for an item from the message table)
//     msg M   say KIND V LAYOUT "text"
//     fadeout|fadein black|white D    background town T F|event P|site P [effect K V S]
//     crew POST LAYOUT V...           the holder of the crew post (0-15, 17 the
//                                     crew at large) speaks the variant of his
//                                     person type 0-8 (texts or #M; fewer than
//                                     nine repeat the last)
//     fill R G B [clear] [effect K V S]   the background in one colour (clear:
//                                     the stills go first)
//     still item|portrait|blank|picture N  at A | X Y  [effect K V S]
//                                     a still at keypad anchor A (1-9) or at X Y
//     sweep P across|down|slant|rising FLAG GAP SPEED   event picture P uncovered
//                                     by a gap (FLAG 1: the other way)
//     clearstills   anim N   infobox show|draw|hide
//     music T   scenemusic   stopmusic F   sound E   stopsound E
//     test C   testword COND   occurred T (an @name given before)
//     apply U   applyword UPD             (update word U, or one given inline)
//     minigame G   gototown [F]   movefleet P T   contact P   eventfleet N
//     endgame ending|over|title   raw U16...
//
// A condition (COND) answers 0 below, 1 equal, 2 above (a question: 1 yes);
// a number is the word itself. P person, F force, T town, I item, G goods:
//   true                              always 1
//   random V                          a draw 0-999 against V
//   flag F                            the event flag is set
//   placed I                          the item lies in the world to be found
//   post P|any Q|none                 P (anybody) holds crew post Q on the flagship
//   aboard P / member P               P sails with the player / is in his force
//   holds I                           the player, or one who sails with him, has I
//   origin S N                        ship record S (0-7) was copied from ship N (100-)
//   date Y M D S                      against the date; Y, M, S may be '*', M and
//                                     D "birth" (the hero's birthday)
//   person P WHAT B                   WHAT stamina agility charm intellect spirit luck
//                                     life level levela levelb experience
//                                     experiencea experienceb (against B), a skill
//                                     vitality ... observation (B its value, a
//                                     multiple of 5), equips I, health, mood,
//                                     acquaintance, force (1 when equal)
//   playerfleet cargo G C | water C | food C | crew C | durability C
//   fleet commander P|leader F  inuse | intown T | inculture C | inregion R |
//                                     inport | fatigue N | mission M | flag BIT
//   force F  exists | gold N | overlord F2 | relation F2 normal|allied|war|ruined
//            [T] | friendship F2 N | leadsculture C | leadsregion R | share R N
//            | totalshare N | plan P | target F2        (shares in tens)
//   town T  share F B | fewdemands | demands | demand G B | status S
//   scheme KIND A T [X] / scheme free KIND goodwill agreement annulment
//                                     ceasefire war intimidation lure forgery
//                                     rumour bribery; X the third force or town
//   counter N [days] V                counter 0-3 (days since it) against V
//   site S                            the site has been found
// An update (UPD); a number is the word itself:
//   set F / clear F                   an event flag
//   place I / unplace I               the item lies in the world to be found, or not
//   join P [POST] / leave P           P joins the player's force (into a cabin of
//                                     the post, 0-15) or leaves it
//   give I / take I                   the item to the player (told) / to nobody
//   rebuild S N T                     ship record S a new copy of ship N (100-206) at T
//   days N                            N days pass, step by step
//   person P WHAT V                   stamina ... luck (+V), life (+V), item I, health,
//                                     mood, acquaintance, experiencea / experienceb
//                                     (+V, a multiple of 100), force F
//   playerfleet cargo G A | provisions | crew PERCENT | repair PERCENT
//   fleet commander P|leader F  annihilate | fatigue D | mission M T |
//                                     flag BIT on|off | ship PLACE N (100-)
//   force F  ruin | gold A | overlord F2|none | relation F2 KIND [T] |
//            friendship F2 D | plan P | target F2 | share R A   (share in tens)
//   town T  share F D | demand G V | nodemand G | facility PLACE open|close |
//           item I | inuse on|off
//   status FROM|any TO  town T | culture C | region R | all
//   scheme KIND A T DAYS [X]          started in a free slot (X as above)
//   counter N today | = V | reset | + D | - D
// Amounts of gold are written whole; they must be a 13-bit number (signed for
// updates) times a power of ten up to 10^7.
//
// Gaps in the numbered tables are filled: execute element 0 (no script), an
// empty silent message, a script that only ends.
#include "tools/datakit/Lw2Writer.h"

#include <string>
#include <vector>

namespace datakit {

// False with "line N: why" in `error`.
bool CompileEventFile(const std::string& source, Bytes& out, std::string* error);
// With the entries of the hero's script archive ("scN.tv4"), 0 up to the
// last one given (gaps hold a script that only ends).
bool CompileEventFile(const std::string& source, Bytes& out, std::vector<Bytes>* archive, std::string* error);

} // namespace datakit
