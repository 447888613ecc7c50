#!/bin/sh
# The gallery headless: one PNG per frame, the same frames whether only what
# changed is redrawn or the whole screen, and its refusals.
set -u
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$TV4DATA" sample "$T/data" >/dev/null || fail "sample set"
"$TV4GALLERY" --data "$T/data" --headless --frames 70 --capture "$T/dirty" >"$T/out" || fail "headless run"
grep -q "^70 frames, dirty rectangles" "$T/out" || fail "frames counted: $(cat "$T/out")"
[ "$(ls "$T/dirty" | wc -l)" -eq 70 ] || fail "70 frames captured"
[ -f "$T/dirty/frame0000.png" ] && [ -f "$T/dirty/frame0069.png" ] || fail "frame names"
# Things move: consecutive frames differ, and the pushed layer shows another picture.
cmp -s "$T/dirty/frame0010.png" "$T/dirty/frame0011.png" && fail "a still picture"
cmp -s "$T/dirty/frame0030.png" "$T/dirty/frame0050.png" && fail "no layer pushed"

"$TV4GALLERY" --data "$T/data" --headless --frames 70 --full-redraw --capture "$T/full" >"$T/out" || fail "full-redraw run"
grep -q "full redraw" "$T/out" || fail "full redraw named"
for f in "$T"/dirty/*.png; do
  cmp -s "$f" "$T/full/${f##*/}" || fail "${f##*/} differs between dirty rectangles and full redraw"
done

"$TV4GALLERY" --frames 0 2>/dev/null; [ $? -eq 2 ] || fail "bad frame count refused"
"$TV4GALLERY" --bogus 2>/dev/null; [ $? -eq 2 ] || fail "unknown option refused"
mkdir "$T/empty"
"$TV4GALLERY" --data "$T/empty" --headless --frames 3 2>"$T/err"; [ $? -eq 1 ] || fail "missing pictures refused"
grep -q "Gallery.tv4" "$T/err" || fail "missing archive named"
exit 0
