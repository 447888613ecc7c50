#!/bin/sh
# A new game's opening event headless, from the title with the first
# protagonist: entering the home port's town map the event screen opens in
# its frame, the opening's caption over the sea at dawn waits for a click,
# the scene and the messages follow, and the first of the three choices
# leaves it for the town. The frames are those of the references.
. "$(dirname "$0")/lib.sh"

game_folder
D="$(dirname "$0")/data"
export XDG_CONFIG_HOME="$T/config" XDG_RUNTIME_DIR="$T/run"

TV4_INPUT_SCRIPT="$D/event_input.txt" timeout 300 "$G/tv4" --headless --capture "$T/e" 2>"$T/err" ||
  fail "scripted run: $(cat "$T/err")"
while read -r frame name what; do
  cmp -s "$T/e/frame$frame.png" "$D/event_$name.png" || fail "$what differs at frame $frame"
done <<'FRAMES'
0692 caption the caption of the opening on the event screen
1120 menu the opening's choice
1180 town the town after the event
FRAMES
# The caption waits for the click.
cmp -s "$T/e/frame0690.png" "$T/e/frame0696.png" || fail "the caption did not wait"
exit 0
