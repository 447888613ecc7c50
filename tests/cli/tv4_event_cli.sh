#!/bin/sh
# A new game's opening event headless, from the title with the first
# protagonist: entering the home port's town map the event screen opens in
# its frame over the town's picture, the morning's caption and the hero's
# first words follow, and a click leaves it for the town. The frames are
# those of the references.
. "$(dirname "$0")/lib.sh"

game_folder
D="$(dirname "$0")/data"
export XDG_CONFIG_HOME="$T/config" XDG_RUNTIME_DIR="$T/run"

TV4_INPUT_SCRIPT="$D/event_input.txt" timeout 300 "$G/tv4" --headless --capture "$T/e" 2>"$T/err" ||
  fail "scripted run: $(cat "$T/err")"
while read -r frame name what; do
  cmp -s "$T/e/frame$frame.png" "$D/event_$name.png" || fail "$what differs at frame $frame"
done <<'FRAMES'
0618 caption the caption of the opening on the event screen
0660 hero the hero's first words
0740 town the town after the event
FRAMES
# The hero's words wait for the click.
cmp -s "$T/e/frame0660.png" "$T/e/frame0700.png" || fail "the hero's words did not wait"
exit 0
