#!/bin/sh
# The game's menus in a real window through SDL, under a virtual X server,
# by mouse and keys as a player meets them: from the title into a new game
# with the first protagonist; in the town the information menu, its fleet
# picker and a commissioned fleet's card, the officers' posts from the
# command bar's deck, where the hero is moved and moved back, and the
# system menu, whose quit question leads back to the title. The window
# shows the frames of the headless references. Skipped (77) where Xvfb or xdotool is missing.
. "$(dirname "$0")/lib.sh"
need_x xdotool

window_game_folder
# Without the story: its opening is the event tests' to see.
rm -f "$G"/ev?.tv4

cat >"$T/play.sh" <<'PLAY'
#!/bin/sh
. "$WINDOW_SH"
KEY_WAIT=90
# Each frame is written out as well: the program runs slower than alone,
# and every step waits for its screen with room to spare.
# The movie and the two pictures take about ten seconds; the animation is
# skipped and the title left by clicks beside the menu, which a click
# there leaves alone; a new game begun with the first protagonist.
new_game 184 150
frames 60
# The information menu, the fleet picker, the second fleet's card, closed;
# the picker closed, the menu left.
click 248 464
frames 30
click 320 239
click 200 159
frames 60
click 432 312
click 320 343
click 352 291
# The deck's officers' posts by the command bar: the hero picked up, put in
# the crew's quarters and back in the captain's cabin, the posts decided.
click 152 464
frames 90
click 284 250
await menus_posts_held.png
click 124 250
await menus_posts_moved.png
click 124 250
click 284 250
click 592 455
# The system menu, its quit question, yes.
click 440 464
frames 30
quit_to_title
PLAY
play_window
md5sum "$T"/w/*.png | cut -d' ' -f1 | sort -u >"$T/shown"
# The information menu is the headless reference's to the pixel; the fleet
# card behind it shows the world's own draws, which in a window follow the
# clock the game was started at.
grep -q "$(md5sum <"$D/menus_information.png" | cut -d' ' -f1)" "$T/shown" ||
  fail "the window never showed the frame of menus_information.png"
exit 0
