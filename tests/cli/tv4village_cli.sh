#!/bin/sh
# A village landing headless, from the title into a new game with the
# merchant of Lisbon: water and food bought, the fleet sails west by a click
# on the sea, two months over the Atlantic, until the lookout sees the
# village of the Azores; the first mate asks whether to land, yes shows the
# landing menu of an odd village that neither three nor five divides
# ("보급" and "출항" only), the supply fills the stores and leaves "출항"
# alone, and setting sail the villagers' gold is told. Only the frames
# compared are captured.
. "$(dirname "$0")/lib.sh"

game_folder
# Without the story: its opening is the event tests' to see.
rm -f "$G"/ev?.tv4
D="$(dirname "$0")/data"
export XDG_CONFIG_HOME="$T/config" XDG_RUNTIME_DIR="$T/run"

TV4_INPUT_SCRIPT="$D/village_input.txt" timeout 120 "$G/tv4" --headless --capture "$T/v" \
  --capture-frames 4800,4980,5030,5290,5330 2>"$T/err" || fail "scripted run: $(cat "$T/err")"
while read -r frame name what; do
  cmp -s "$T/v/frame$frame.png" "$D/village_$name.png" || fail "$what differs at frame $frame"
done <<'FRAMES'
4800 discovery the lookout's word of the village
4980 question the first mate's question
5030 menu the landing menu
5290 supplied the stores filled, "출항" left
5330 gold the villagers' gold
FRAMES
exit 0
