#!/bin/sh
# The town headless, from the title into a new game: in the town the
# pointer rests on the shipyard and the picture pans toward the harbour;
# the shipyard sells a ship (named as it is) for twice its price, buys it
# back for its price, has nothing to repair and leads to the dock, which
# offers only the exchange for a single ship; the port fills the water and
# food for gold, counts the days they last, and the set-sail menu puts the
# fleet to sea. The frames are those of the references.
. "$(dirname "$0")/lib.sh"

game_folder
# Without the story: its opening and departure are the event tests' to see.
rm -f "$G"/ev?.tv4
D="$(dirname "$0")/data"
export XDG_CONFIG_HOME="$T/config" XDG_RUNTIME_DIR="$T/run"

TV4_INPUT_SCRIPT="$D/town_input.txt" timeout 300 "$G/tv4" --headless --capture "$T/t" 2>"$T/err" ||
  fail "scripted run: $(cat "$T/err")"
while read -r frame name what; do
  cmp -s "$T/t/frame$frame.png" "$D/town_$name.png" || fail "$what differs at frame $frame"
done <<'FRAMES'
0680 walk the town map panning toward the shipyard, its name beside the pointer
0800 shipyard the shipyard's menu over the harbour's side
0940 ships the standard ships and their prices
1240 bought the purchase menu, the ship paid for
1480 sell the question before selling
1800 dock the dock of a single ship
2000 supplies the offer of water and food, the panel showing the fleet
2120 days the days the stores last
2240 set_sail the set-sail menu
2440 sea the sea after leaving
FRAMES
frames_differ "$T/t" 0600 0680 "the picture did not pan"
frames_differ "$T/t" 0680 0720 "the pan stopped short of the harbour"
exit 0
