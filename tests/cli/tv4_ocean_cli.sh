#!/bin/sh
# The ocean headless, from the title into a new game with the first
# protagonist: the fleet puts to sea from its town and is told the day and
# the weather once; it sails by a click on the sea and by the keys, stands
# still while paused and goes on after; the information menu opens over
# the sea and closes; a model button under the pointer names what it
# does; the route map of the fleet's sea area opens from the command bar,
# stands while it is open, shows the card of the player's force from its
# row of forces and closes onto the sea; the command bar's deck shows the
# officers' posts, and their decision the sea again. A second game sails
# from Hormuz to Muscat, asks for the battle against the town, takes its
# fort from anchor and sails on in the same sea. The frames are those of
# the references.
. "$(dirname "$0")/lib.sh"

game_folder
# Without the story: its opening and departure are the event tests' to see.
rm -f "$G"/ev?.tv4
D="$(dirname "$0")/data"
export XDG_CONFIG_HOME="$T/config" XDG_RUNTIME_DIR="$T/run"

TV4_INPUT_SCRIPT="$D/ocean_input.txt" timeout 300 "$G/tv4" --headless --capture "$T/o" 2>"$T/err" ||
  fail "scripted run: $(cat "$T/err")"
while read -r frame name what; do
  cmp -s "$T/o/frame$frame.png" "$D/ocean_$name.png" || fail "$what differs at frame $frame"
done <<'FRAMES'
1100 departure the message of the departure
1300 sailing the fleet sailing west
1340 paused the pause sign
1500 information the information menu over the sea
1620 hover the anchor button's help
1730 routemap the route map of the Indian Ocean
1800 force_card the card of the player's force over the map, its towns marked
2100 posts the officers' posts, the hero in the captain's cabin
FRAMES
# The message goes with its click (the sailing frame shows it gone).
frames_differ "$T/o" 1100 1160 "the departure's message stays"
# Paused nothing moves, and the sea goes on after.
cmp -s "$T/o/frame1340.png" "$T/o/frame1390.png" || fail "the sea moved while paused"
frames_differ "$T/o" 1390 1440 "the sea stands after the pause"
# The menu closed, the sea again.
frames_differ "$T/o" 1500 1560 "the information menu stays"
# The map stands while open; closed, the sea again.
cmp -s "$T/o/frame1690.png" "$T/o/frame1730.png" || fail "the route map moved"
# The card closed, the routes again; the map closed, the sea.
frames_differ "$T/o" 1800 1870 "the force card stays"
frames_differ "$T/o" 1870 1930 "the route map stays"
frames_differ "$T/o" 1930 1940 "the sea stands after the route map"
frames_differ "$T/o" 2100 2200 "the posts stay"
frames_differ "$T/o" 2200 2210 "the sea stands after the posts"

# The battle for Muscat: the first mate's question, the battle under way
# with the flagship in the panel, the town taken, the fleet at sea again.
rm -rf "$T/b"
TV4_INPUT_SCRIPT="$D/ocean_battle_input.txt" timeout 300 "$G/tv4" --headless --capture "$T/b" \
  --capture-frames 1440,2200,3035,3100,3120 2>"$T/err" || fail "battle run: $(cat "$T/err")"
while read -r frame name what; do
  cmp -s "$T/b/frame$frame.png" "$D/ocean_$name.png" || fail "$what differs at frame $frame"
done <<'FRAMES'
1440 battle_question the question whether to attack Muscat
2200 battle the battle with the flagship in the panel
3035 battle_won the word that Muscat is taken
3120 battle_sailing the fleet at sea again
FRAMES
# The sea goes on after the battle, in the same scene.
frames_differ "$T/b" 3100 3120 "the sea stands after the battle"
exit 0
