#!/bin/sh
# A new game's opening event headless, from the title with the first
# protagonist: entering the home port's town map the event screen opens in
# its frame and the story's opening caption shows over its picture. The
# frame is that of the reference.
. "$(dirname "$0")/lib.sh"

game_folder
D="$(dirname "$0")/data"
export XDG_CONFIG_HOME="$T/config" XDG_RUNTIME_DIR="$T/run"

TV4_INPUT_SCRIPT="$D/event_input.txt" timeout 300 "$G/tv4" --headless --capture "$T/e" 2>"$T/err" ||
  fail "scripted run: $(cat "$T/err")"
while read -r frame name what; do
  cmp -s "$T/e/frame$frame.png" "$D/event_$name.png" || fail "$what differs at frame $frame"
done <<'FRAMES'
0660 caption the opening's caption on the event screen
FRAMES
exit 0
