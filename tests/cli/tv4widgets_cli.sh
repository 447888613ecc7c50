#!/bin/sh
# The widgets headless over the sample pictures: an input script works a
# command menu by the keys, the list of goods by the mouse, the wheel, a key
# and the thumb, and the picker of cultures by a click, its button and the
# keys; each choice is printed, and the same script gives the same frames
# every time.
. "$(dirname "$0")/lib.sh"

sample_set "$T/data"
SCRIPT="$(dirname "$0")/data/widgets_input.txt"
TV4_INPUT_SCRIPT="$SCRIPT" "$TV4WIDGETS" --data "$T/data" --headless --capture "$T/a" >"$T/out" || fail "scripted run"
iconv -f UTF-8 -t UTF-8 "$T/out" >/dev/null || fail "the names are not UTF-8"
cat >"$T/expected" <<'OUT'
menu 4
menu 5
list 100 목재
picked 2 독일
picker closed
picked 20 멕시코
quit
OUT
diff "$T/expected" "$T/out" || fail "the choices differ"
# The quit comes on frame 116, the last frame shown.
frame_count "$T/a" 117
# The menu's focus moved; the list scrolled; the picker covered the screen.
frames_differ "$T/a" 0007 0012 "the focus did not move"
frames_differ "$T/a" 0035 0038 "the wheel did not scroll"
frames_differ "$T/a" 0066 0070 "no picker shown"
TV4_INPUT_SCRIPT="$SCRIPT" "$TV4WIDGETS" --data "$T/data" --headless --capture "$T/b" >/dev/null || fail "second run"
same_frames "$T/a" "$T/b" "two runs of the script"

# Without a script it stops after its frames; missing pictures and bad
# arguments are refused.
"$TV4WIDGETS" --data "$T/data" --headless --frames 12 >"$T/out" || fail "unscripted run"
grep -q "^stopped after 12 frames" "$T/out" || fail "not stopped: $(cat "$T/out")"
mkdir "$T/empty"
"$TV4WIDGETS" --data "$T/empty" --headless --frames 5 2>"$T/err"; [ $? -eq 1 ] || fail "missing pictures accepted"
grep -q "infobox" "$T/err" || fail "no word of the missing pictures: $(cat "$T/err")"
"$TV4WIDGETS" --frames 0 2>/dev/null; [ $? -eq 2 ] || fail "bad frame count refused"
"$TV4WIDGETS" --bogus 2>/dev/null; [ $? -eq 2 ] || fail "unknown option refused"
exit 0
