#!/bin/sh
# The combat screens headless over a new game of the sample world: an input
# script stages the boarding melee in boxes, then on the deck, then the
# protagonist's duel with a pirate captain. The results are printed; the
# score dropping over the boxes, the markers flying on the deck and a blow's
# damage in the duel are the reference frames, and the same script gives
# the same frames every time.
. "$(dirname "$0")/lib.sh"

D="$(dirname "$0")/data"
sample_set "$T/data"
SCRIPT="$D/combat_input.txt"
TV4_INPUT_SCRIPT="$SCRIPT" "$TV4SCREENS" --data "$T/data" --headless --frames 1700 --capture "$T/a" >"$T/out" ||
  fail "scripted run"
cat >"$T/expected" <<'OUT'
melee box: 0 won, 2 lost, officer 244
melee deck: 5 won, 2 lost, officer 244
duel: fallen, life 0 against 75
quit
OUT
diff "$T/expected" "$T/out" || fail "the results differ"
# The quit comes on frame 1580, the last frame shown.
frame_count "$T/a" 1581
cmp -s "$T/a/frame0295.png" "$D/combat_box_score.png" || fail "the boxes' score frame differs"
cmp -s "$T/a/frame0800.png" "$D/combat_deck.png" || fail "the deck's frame differs"
cmp -s "$T/a/frame1290.png" "$D/combat_duel.png" || fail "the duel's frame differs"
TV4_INPUT_SCRIPT="$SCRIPT" "$TV4SCREENS" --data "$T/data" --headless --frames 1700 --capture "$T/b" >/dev/null ||
  fail "second run"
same_frames "$T/a" "$T/b" "two runs of the script"
exit 0
