#!/bin/sh
# Life at sea headless, from the title into a new game with the first
# protagonist, by mouse and keys: the fleet puts to sea from the town, the
# departure's message is clicked away, the search button asks the lookout,
# yes searches within the circle shown on the sea, and near the coast the
# shore's adventure shows its picture over the sea view with the first
# mate's lines, and the fatigue it costs is told with its number. The
# frames of the question, the picture and the fatigue are those of the
# references; closing the window ends the run.
. "$(dirname "$0")/lib.sh"

game_folder
# Without the story: its opening is the event tests' to see.
rm -f "$G"/ev?.tv4
D="$(dirname "$0")/data"
export XDG_CONFIG_HOME="$T/config" XDG_RUNTIME_DIR="$T/run"

TV4_INPUT_SCRIPT="$D/sealife_input.txt" timeout 300 "$G/tv4" --headless --capture "$T/s" 2>"$T/err" ||
  fail "scripted run: $(cat "$T/err")"
while read -r frame name what; do
  cmp -s "$T/s/frame$frame.png" "$D/sealife_$name.png" || fail "$what differs at frame $frame"
done <<'FRAMES'
1400 search the lookout's question over the search circle
1500 shore the shore's picture over the sea view
1700 fatigue the fatigue the adventure cost, with its number
FRAMES
frames_differ "$T/s" 1200 1400 "the sea before the search"
exit 0
