#!/bin/sh
# Sailing headless, from the title into a new game with the first
# protagonist: the fleet puts to sea from Hormuz, leaves the port's reach
# by the direction keys (turned aside at the coasts), comes back by them,
# and the first mate asks whether to enter; yes by the mouse enters the
# town map. The question's frame and the town's are those of the references.
. "$(dirname "$0")/lib.sh"

game_folder
# Without the story: its opening is the event tests' to see.
rm -f "$G"/ev?.tv4
D="$(dirname "$0")/data"
export XDG_CONFIG_HOME="$T/config" XDG_RUNTIME_DIR="$T/run"

TV4_INPUT_SCRIPT="$D/sail_input.txt" timeout 300 "$G/tv4" --headless --capture "$T/s" 2>"$T/err" ||
  fail "scripted run: $(cat "$T/err")"
frames_differ "$T/s" 1200 1400 "the fleet does not sail"
cmp -s "$T/s/frame1640.png" "$D/sail_entry_question.png" || fail "the entry question differs at frame 1640"
cmp -s "$T/s/frame1800.png" "$D/sail_town.png" || fail "the town entered differs at frame 1800"
exit 0
