#!/bin/sh
# The sea view headless: both pictures at places of the Earth, one PNG per
# frame, the fleet moving, the same frames for the same input, and its
# refusals.
. "$(dirname "$0")/lib.sh"

sample_set "$T/data"
cp "$(dirname "$TV4SEAVIEW")/World0.DLL" "$(dirname "$TV4SEAVIEW")/World1.DLL" "$T/data/" || fail "copy the libraries"
"$TV4SEAVIEW" --data "$T/data" --headless --frames 20 --3d 1 --town Lisbon --capture "$T/solid" >"$T/out" ||
  fail "3D run: $(cat "$T/out")"
grep -q "^20 frames, 3D, mode 0" "$T/out" || fail "3D run reported: $(cat "$T/out")"
[ "$(ls "$T/solid" | wc -l)" -eq 20 ] || fail "20 frames captured"
cmp -s "$T/solid/frame0005.png" "$T/solid/frame0006.png" && fail "the sea does not move"
"$TV4SEAVIEW" --data "$T/data" --headless --frames 20 --3d 0 --mode 2 --at 65.8,-179.8 --tilt 17 --capture "$T/flat" \
  >"$T/out" || fail "pseudo-3D run: $(cat "$T/out")"
grep -q "^20 frames, pseudo-3D, mode 2" "$T/out" || fail "pseudo-3D run reported: $(cat "$T/out")"
cmp -s "$T/solid/frame0010.png" "$T/flat/frame0010.png" && fail "the two pictures are the same"

# Sailing east over the seam: the fleet comes out at the map's west end.
"$TV4SEAVIEW" --data "$T/data" --headless --frames 30 --at 0,179.9 --heading 90 --speed 4 >"$T/out" || fail "seam run"
grep -q "fleet at (1[0-9]*, " "$T/out" || fail "not across the seam: $(cat "$T/out")"

# The input turns and speeds the fleet and a click steers it: the same
# frames on two runs, not those of a fleet left alone.
SCRIPT="$(dirname "$0")/data/seaview_input.txt"
TV4_INPUT_SCRIPT="$SCRIPT" "$TV4SEAVIEW" --data "$T/data" --headless --frames 45 --capture "$T/input" >"$T/out1" ||
  fail "scripted run"
TV4_INPUT_SCRIPT="$SCRIPT" "$TV4SEAVIEW" --data "$T/data" --headless --frames 45 --capture "$T/input2" >"$T/out2" ||
  fail "second scripted run"
same_frames "$T/input" "$T/input2" "two runs of the script"
"$TV4SEAVIEW" --data "$T/data" --headless --frames 45 >"$T/still" || fail "run without input"
cmp -s "$T/out1" "$T/still" && fail "the input did not steer: $(cat "$T/out1")"

# The sky and the weather over a flotilla: each weather of the incidents,
# the aurora as the camera rises, a change of weather fading the sky, the
# objects of an incident; every one moves, and each looks unlike the others.
for run in "rain:--incident 4 --weather 2" "snow:--incident 5 --weather 12" "storm:--incident 2 --weather 9" \
  "fog:--incident 7 --weather 3" "lightning:--incident 6 --weather 9" "aurora:--raise" "fade:--change 3,7" \
  "dolphins:--incident 12" "search:--search 70"; do
  name=${run%%:*}
  # shellcheck disable=SC2086
  "$TV4SEAVIEW" --data "$T/data" --headless --frames 24 --ships 12 --at 68,-20 ${run#*:} --capture "$T/w_$name" \
    >/dev/null || fail "$name run"
  frame_count "$T/w_$name" 24
  frames_differ "$T/w_$name" 0004 0020 "$name: nothing moves"
done
for a in rain snow storm fog aurora fade dolphins search; do
  for b in rain snow storm fog aurora fade dolphins search; do
    [ "$a" = "$b" ] || ! cmp -s "$T/w_$a/frame0012.png" "$T/w_$b/frame0012.png" || fail "$a and $b look the same"
  done
done
cmp -s "$T/w_fade/frame0002.png" "$T/w_fade/frame0022.png" && fail "the sky did not change"

# A battle of twenty ships: the same frames on two runs, and frame 40 the
# reference looked at (flags, bars, damage, shells, splashes, every family
# of hull and rig turning).
D="$(dirname "$0")/data"
for n in 1 2; do
  "$TV4SEAVIEW" --data "$T/data" --headless --frames 41 --ships 20 --battle --speed 0.5 --at 36,-30 \
    --capture "$T/battle$n" >/dev/null || fail "battle run $n"
done
same_frames "$T/battle1" "$T/battle2" "two runs of the battle"
[ -z "${TV4_SEAVIEW_KEEP_BATTLE:-}" ] || cp "$T/battle1/frame0040.png" "$TV4_SEAVIEW_KEEP_BATTLE"
cmp -s "$T/battle1/frame0040.png" "$D/seaview_battle.png" || fail "the battle's frame 40 differs from the reference"

"$TV4SEAVIEW" --mode 3 2>/dev/null; [ $? -eq 2 ] || fail "bad mode refused"
"$TV4SEAVIEW" --town Atlantis 2>/dev/null; [ $? -eq 2 ] || fail "unknown town refused"
"$TV4SEAVIEW" --at 95,0 2>/dev/null; [ $? -eq 2 ] || fail "bad latitude refused"
"$TV4SEAVIEW" --incident 26 2>/dev/null; [ $? -eq 2 ] || fail "bad incident refused"
"$TV4SEAVIEW" --ships 21 2>/dev/null; [ $? -eq 2 ] || fail "too many ships refused"
rm "$T/data/ship.tv4"
"$TV4SEAVIEW" --data "$T/data" --headless --frames 3 --ships 5 >"$T/out" 2>&1 || fail "run without ship pictures: $(cat "$T/out")"
rm "$T/data/World.dat"
"$TV4SEAVIEW" --data "$T/data" --headless --frames 3 2>"$T/err"; [ $? -eq 1 ] || fail "missing grid refused"
grep -q "World.dat" "$T/err" || fail "missing grid named: $(cat "$T/err")"
exit 0
