#!/bin/sh
# The game's menus headless, from the title into a new game with the first
# protagonist, by mouse: in the town the information menu opens the person
# list, the fleet's ship list, the fleet picker and a commissioned fleet's
# card with its report, and its items row, finding none, is disabled; the
# system menu opens the options and the sea's graphics mode, and its quit
# question leads back to the title. The frames of the menus and the card
# are those of the references.
. "$(dirname "$0")/lib.sh"

game_folder
# Without the story: its opening is the event tests' to see.
rm -f "$G"/ev?.tv4
D="$(dirname "$0")/data"
export XDG_CONFIG_HOME="$T/config" XDG_RUNTIME_DIR="$T/run"

TV4_INPUT_SCRIPT="$D/menus_input.txt" timeout 300 "$G/tv4" --headless --capture "$T/m" 2>"$T/err" ||
  fail "scripted run: $(cat "$T/err")"
# Each frame: what it shows.
while read -r frame name what; do
  cmp -s "$T/m/frame$frame.png" "$D/menus_$name.png" || fail "$what differs at frame $frame"
done <<'FRAMES'
0645 information the information menu in the town
0715 persons the person list of the navigators
0830 ships the ship list of the fleet
0950 fleet_picker the fleet picker
1030 fleet_card the card of a commissioned fleet, its report slid out
1390 items_disabled the information menu, its items row disabled once none were found
1590 system the system menu with the sea's settings
1670 options the options menu
1990 graphics the graphics-mode menu
2290 quit the quit question
FRAMES
# Yes to the question: the title again.
frames_differ "$T/m" 2290 2450 "the quit question stays"
cmp -s "$T/m/frame2450.png" "$T/m/frame0645.png" && fail "still in the town after quitting"
exit 0
