#!/bin/sh
# The gallery headless: one PNG per frame, the same frames whether only what
# changed is redrawn or the whole screen, and its refusals.
. "$(dirname "$0")/lib.sh"

sample_set "$T/data"
"$TV4GALLERY" --data "$T/data" --headless --frames 70 --capture "$T/dirty" >"$T/out" || fail "headless run"
grep -q "^70 frames, dirty rectangles" "$T/out" || fail "frames counted: $(cat "$T/out")"
[ "$(ls "$T/dirty" | wc -l)" -eq 70 ] || fail "70 frames captured"
[ -f "$T/dirty/frame0000.png" ] && [ -f "$T/dirty/frame0069.png" ] || fail "frame names"
# Things move: consecutive frames differ, and the pushed layer shows another picture.
cmp -s "$T/dirty/frame0010.png" "$T/dirty/frame0011.png" && fail "a still picture"
cmp -s "$T/dirty/frame0030.png" "$T/dirty/frame0050.png" && fail "no layer pushed"

"$TV4GALLERY" --data "$T/data" --headless --frames 70 --full-redraw --capture "$T/full" >"$T/out" || fail "full-redraw run"
grep -q "full redraw" "$T/out" || fail "full redraw named"
same_frames "$T/dirty" "$T/full" "dirty rectangles and full redraw"

# An input script drives the frames: the same frames every time, in either
# drawing mode, and not those of the fixed path.
SCRIPT="$(dirname "$0")/data/gallery_input.txt"
TV4_INPUT_SCRIPT="$SCRIPT" "$TV4GALLERY" --data "$T/data" --headless --frames 60 --capture "$T/input" >/dev/null || fail "scripted run"
TV4_INPUT_SCRIPT="$SCRIPT" "$TV4GALLERY" --data "$T/data" --headless --frames 60 --full-redraw --capture "$T/input2" >/dev/null ||
  fail "scripted full-redraw run"
same_frames "$T/input" "$T/input2" "two runs of the script"
cmp -s "$T/input/frame0020.png" "$T/dirty/frame0020.png" && fail "the script changed nothing"
cmp -s "$T/input/frame0012.png" "$T/input/frame0013.png" && fail "the drag moved nothing"
printf '0 move 1 1\n1 fly away\n' >"$T/bad.txt"
TV4_INPUT_SCRIPT="$T/bad.txt" "$TV4GALLERY" --data "$T/data" --headless --frames 2 >/dev/null 2>"$T/err" || fail "bad script run"
grep -q "line 2" "$T/err" || fail "bad script line not named: $(cat "$T/err")"

"$TV4GALLERY" --frames 0 2>/dev/null; [ $? -eq 2 ] || fail "bad frame count refused"
"$TV4GALLERY" --bogus 2>/dev/null; [ $? -eq 2 ] || fail "unknown option refused"
mkdir "$T/empty"
"$TV4GALLERY" --data "$T/empty" --headless --frames 3 2>"$T/err"; [ $? -eq 1 ] || fail "missing pictures refused"
grep -q "Gallery.tv4" "$T/err" || fail "missing archive named"
exit 0
