#!/bin/sh
# The deck screens headless over a new game of the sample world: an input
# script posts Marco from the unplaced into a deck cabin and reads his
# remark, takes the protagonist up and puts him back by cancel, moves Marco
# to the next cabin and leaves; looks at the flagship's deck plan with the
# pointer on the lookout post; and plays the victory celebration. The posts
# are printed, and the same script gives the same frames every time.
. "$(dirname "$0")/lib.sh"

sample_set "$T/data"
SCRIPT="$(dirname "$0")/data/deck_input.txt"
TV4_INPUT_SCRIPT="$SCRIPT" "$TV4SCREENS" --data "$T/data" --headless --capture "$T/a" >"$T/out" || fail "scripted run"
cat >"$T/expected" <<'OUT'
posts 5:18 14:0
deck of ship 0 closed
celebrated
quit
OUT
diff "$T/expected" "$T/out" || fail "the results differ"
# The quit comes on frame 600, the last frame shown.
frame_count "$T/a" 601
# Marco's remark; the protagonist held away from his cabin and back; the
# lookout's tooltip; the banner dropping.
frames_differ "$T/a" 0125 0150 "no remark over Marco"
frames_differ "$T/a" 0185 0215 "the protagonist was not put back"
frames_differ "$T/a" 0400 0430 "no tooltip over the lookout post"
frames_differ "$T/a" 0490 0510 "the banner did not drop"
TV4_INPUT_SCRIPT="$SCRIPT" "$TV4SCREENS" --data "$T/data" --headless --capture "$T/b" >/dev/null || fail "second run"
same_frames "$T/a" "$T/b" "two runs of the script"
exit 0
