#!/bin/sh
# The name entries and the value pads headless: an input script types a name
# on the text pad with the mouse, chooses an investment, a birthday and a
# music level, and quits; the same script gives the same frames every time.
set -u
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$TV4DATA" sample "$T/data" >/dev/null || fail "sample data"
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
cmp -s "$T/a/frame0012.png" "$T/a/frame0015.png" && fail "no characters shown"
cmp -s "$T/a/frame0015.png" "$T/a/frame0019.png" && fail "the grid did not empty"
TV4_INPUT_SCRIPT="$SCRIPT" "$TV4PADS" --data "$T/data" --headless --capture "$T/b" >/dev/null || fail "second run"
for f in "$T"/a/*.png; do
  cmp -s "$f" "$T/b/${f##*/}" || fail "${f##*/} differs between two runs of the script"
done
# Without the pictures the program says what is missing.
mkdir "$T/empty"
"$TV4PADS" --data "$T/empty" --headless >/dev/null 2>"$T/err" && fail "ran without pictures"
grep -q "tv4data sample" "$T/err" || fail "no hint at the missing pictures"
echo ok
