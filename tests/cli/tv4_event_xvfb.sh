#!/bin/sh
# A new game's opening event in a real window through SDL, under a virtual
# X server, by mouse as a player meets it: from the title into a new game
# with the first protagonist, the event screen with the opening's caption,
# its scene and its messages, which clicks leave for the town; the system
# menu's quit then leads back to the title. The window awaits the caption's
# frame of the headless reference. Then a second game the same way with the
# seventh protagonist, whose caption and gold are awaited as the headless
# run shows them. Skipped (77) where Xvfb or xdotool is missing.
. "$(dirname "$0")/lib.sh"
need_x xdotool

window_game_folder

cat >"$T/play.sh" <<'PLAY'
#!/bin/sh
. "$WINDOW_SH"
KEY_WAIT=90
# A new game with the protagonist whose portrait lies at ($1, $2); the
# pointer rests where the headless run rests it, so that the opening's
# caption is the same frame.
opening() {
  new_game "$1" "$2"
  point 464 443
}
# The opening's third choice, a walk through the streets, leads to the town
# map (the bar, the first, would keep the player there); the town's system
# command, its quit, the question, yes.
walk_and_quit() {
  click 336 265
  frames 60
  click 440 463
  frames 30
  click 320 239
  frames 30
  quit_to_title
}
# The first protagonist: the opening's caption, left by a click; its scene
# plays; then each message is left by a click (the first mate's, the
# gold's, the hero's).
opening 184 150
await event_caption.png
press 120
click 320 200
frames 240
for _ in 1 2 3 4 5 6; do click 320 200; done
walk_and_quit
mv "$T/w" "$T/w5"

# The seventh protagonist: every click on the point where the headless run
# rests the pointer, so that the frames are the same.
_seen=0
opening 316 144
await event_hero6_caption.png
press 240
for _ in 1 2 3 4 5 6; do click 464 443 45; done
await event_hero6_gold.png
walk_and_quit
PLAY
play_window
exit 0
