#!/bin/sh
# The sea-area map headless over a new game of the sample world: an input
# script looks at a town's name, goes to the North Sea and back, picks
# Lisbon out of the pile it shares with the player's fleet, then sends the
# fleet on an automatic voyage to Seville, which hands over to the ocean
# scene along the planned route; off Seville the first mate asks whether
# to put in, and yes enters the town. There the market sells two loads of
# swords, the port fills the stores, and the automatic voyage goes back to
# Lisbon, whose market buys the swords dearer: the gold ends higher than
# the 6000 the game began with. Last, the market's price information picks
# Seville on the map of the towns visited, its fee of 50 under the pointer,
# and the map's money shows the fee paid. The map, the pile, the panels, the ocean,
# the question, the two trades and the price map are kept as reference frames, and the
# same script gives the same frames every time.
. "$(dirname "$0")/lib.sh"

D="$(dirname "$0")/data"
sample_set "$T/data"
# Without the story: its opening is the event tests' to see.
rm -f "$T"/data/ev?.tv4
SCRIPT="$D/seamap_input.txt"
run() {
  TV4_INPUT_SCRIPT="$SCRIPT" "$TV4SEAMAP" --data "$T/data" --share 13 --surveyor 58 --headless --frames "$2" \
    --capture "$1" >"$T/out" || fail "scripted run"
}
run "$T/a" 2400
cat >"$T/expected" <<'OUT'
scene town
gold 6480
voyage 13 -> 11, 1 legs: 19
stopped after 2400 frames
OUT
diff "$T/expected" "$T/out" || fail "the results differ"
[ "$(sed -n 's/^gold //p' "$T/out")" -gt 6000 ] || fail "no profit"
frame_count "$T/a" 2400
# The tooltip, the North Sea, the pile, Lisbon's panel, Seville's, the
# ocean on the route, the question off Seville, the swords bought there,
# sold in Lisbon, the gold after, the price map and the fee paid.
for f in 0030:map 0060:northsea 0110:pile 0130:lisbon 0190:seville 0250:ocean 0370:arrival 0745:bought \
  1825:sold 2115:gold 2259:pricemap 2339:paid; do
  cmp -s "$T/a/frame${f%%:*}.png" "$D/seamap_${f##*:}.png" || fail "${f##*:} differs at frame ${f%%:*}"
done
# The same script gives the same frames: its first part again.
run "$T/b" 420
same_frames "$T/b" "$T/a" "two runs of the script"


# Missing pictures and bad arguments are refused.
mkdir "$T/empty"
"$TV4SEAMAP" --data "$T/empty" --headless --frames 5 2>"$T/err"; [ $? -eq 1 ] || fail "missing pictures accepted"
grep -q "RouteFrm" "$T/err" || fail "no word of the missing pictures: $(cat "$T/err")"
"$TV4SEAMAP" --share 97 2>/dev/null; [ $? -eq 2 ] || fail "a town past 96 refused"
"$TV4SEAMAP" --bogus 2>/dev/null; [ $? -eq 2 ] || fail "unknown option refused"
exit 0
