#!/bin/sh
# The game's menus headless, from the title into a new game with the first
# protagonist, by mouse: in the town the information menu opens the person
# list, the fleet's ship list, the fleet picker and a commissioned fleet's
# card with its report, and its items row, finding none, is disabled. A
# request taken at the guild and an item bought there, and a ship bought at
# the shipyard, the menu offers the items held, their picker and the item's
# card, and the request's card; the command bar's deck shows the officers'
# posts, where the hero is picked up (the cabins he may take marked), put
# in the crew's quarters and back in the captain's cabin. The system menu
# opens the options and the sea's graphics mode, and its quit question
# leads back to the title. The frames of the menus, cards and posts are
# those of the references.
. "$(dirname "$0")/lib.sh"

game_folder
# Without the story: its opening is the event tests' to see.
rm -f "$G"/ev?.tv4
D="$(dirname "$0")/data"
export XDG_CONFIG_HOME="$T/config" XDG_RUNTIME_DIR="$T/run"

# Each frame: what it shows.
cat >"$T/frames" <<'FRAMES'
0645 information the information menu in the town
0715 persons the person list of the navigators
0830 ships the ship list of the fleet
0950 fleet_picker the fleet picker
1030 fleet_card the card of a commissioned fleet, its report slid out
1390 items_disabled the information menu, its items row disabled once none were found
3950 information_held the information menu with the items held and the request
4050 items the picker of the items held
4120 item_card the card of the item held, to equip
4350 request the card of the request taken
4760 posts_held the hero picked up from his cabin, the cabins he may take marked
4850 posts_moved the hero in the crew's quarters
4995 posts_back the hero back in the captain's cabin
5250 system the system menu with the sea's settings
5330 options the options menu
5650 graphics the graphics-mode menu
5950 quit the quit question
FRAMES
list=$(cut -d' ' -f1 "$T/frames" | sed 's/^0*//' | tr '\n' ',')
TV4_INPUT_SCRIPT="$D/menus_input.txt" timeout 300 "$G/tv4" --headless --capture "$T/m" \
  --capture-frames "${list}6110" 2>"$T/err" || fail "scripted run: $(cat "$T/err")"
while read -r frame name what; do
  cmp -s "$T/m/frame$frame.png" "$D/menus_$name.png" || fail "$what differs at frame $frame"
done <"$T/frames"
# Yes to the question: the title again.
frames_differ "$T/m" 5950 6110 "the quit question stays"
cmp -s "$T/m/frame6110.png" "$T/m/frame0645.png" && fail "still in the town after quitting"
exit 0
