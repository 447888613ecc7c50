#!/bin/sh
# A new game's opening event in a real window through SDL, under a virtual
# X server, by mouse as a player meets it: from the title into a new game
# with the first protagonist, the event screen with the opening's caption,
# its scene and its messages, which clicks leave for the town; the system
# menu's quit then leads back to the title. The window shows the caption's
# frame of the headless reference. Skipped (77) where xvfb-run or xdotool is missing.
. "$(dirname "$0")/lib.sh"
need_x xdotool

game_folder
D="$(dirname "$0")/data"
printf 'FullScreen=0\n' >"$T/config/tv4fv/settings.ini"

cat >"$T/play.sh" <<'PLAY'
#!/bin/sh
. "$WINDOW_SH"
KEY_WAIT=90
# The movie and the pictures, the animation skipped, the title left by
# clicks beside its menu; a new game with the first protagonist.
start_game
key Return
click 600 20
click 600 20
click 312 226
click 184 150
click 424 408
click 464 443
frames 120
# The opening's caption; its scene plays; then each message is left by a
# click (the first mate's, the gold's, the hero's), and the third choice,
# a walk through the streets, leads to the town map (the bar, the first,
# would keep the player there).
click 320 200
frames 240
click 320 200
click 320 200
click 320 200
click 320 200
click 320 200
click 320 200
click 336 265
frames 60
# The town's system command, its quit, the question, yes.
click 440 463
frames 30
click 320 239
frames 30
click 312 226
frames 90
click 312 226
frames 60
end_game
PLAY
play_window
md5sum "$T"/w/*.png | cut -d' ' -f1 | sort -u >"$T/shown"
grep -q "$(md5sum <"$D/event_caption.png" | cut -d' ' -f1)" "$T/shown" ||
  fail "the window never showed the frame of event_caption.png"
exit 0
