#!/bin/sh
# The name entries and the value pads headless: an input script types a name
# on the text pad with the mouse, chooses an investment, a birthday and a
# music level, and quits; the same script gives the same frames every time.
. "$(dirname "$0")/lib.sh"

sample_set "$T/data"
SCRIPT="$(dirname "$0")/data/pads_input.txt"
TV4_INPUT_SCRIPT="$SCRIPT" "$TV4PADS" --data "$T/data" --headless --capture "$T/a" >"$T/out" || fail "scripted run"
cat >"$T/expected" <<'OUT'
name 1 [알레산드로가] [] [카르발로]
invest 5000
birthday 1 5/20
music 1 on 1 level 3
quit
OUT
diff "$T/expected" "$T/out" || fail "the results differ"
# The grid showed the set of ㄱ, then emptied when 가 was picked.
frames_differ "$T/a" 0012 0015 "no characters shown"
frames_differ "$T/a" 0015 0019 "the grid did not empty"
TV4_INPUT_SCRIPT="$SCRIPT" "$TV4PADS" --data "$T/data" --headless --capture "$T/b" >/dev/null || fail "second run"
same_frames "$T/a" "$T/b" "two runs of the script"
# Without the pictures the program says what is missing.
mkdir "$T/empty"
"$TV4PADS" --data "$T/empty" --headless >/dev/null 2>"$T/err" && fail "ran without pictures"
grep -q "tv4data sample" "$T/err" || fail "no hint at the missing pictures"
echo ok
