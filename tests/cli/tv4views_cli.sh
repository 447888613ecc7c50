#!/bin/sh
# The screen of buttons headless: an input script works it with the keys,
# the mouse and a joystick, through a second modal screen and out by the
# quit button; the same script gives the same frames every time.
. "$(dirname "$0")/lib.sh"

SCRIPT="$(dirname "$0")/data/views_input.txt"
TV4_INPUT_SCRIPT="$SCRIPT" "$TV4VIEWS" --headless --capture "$T/a" >"$T/out" || fail "scripted run"
cat >"$T/expected" <<'OUT'
button 5 by key
button 3
button 4 by key
value 5
value 10
value 15
value 20
value 25
value 30
value 45
value 100
dialog
dialog cancel
dialog
dialog ok
quit
OUT
diff "$T/expected" "$T/out" || fail "the presses differ"
# Frame 0 of the script is taken by the start; the quit comes on frame 97.
frame_count "$T/a" 97
# The focus frame moved with the key; the dialog covered the screen.
frames_differ "$T/a" 0000 0002 "the focus did not move"
frames_differ "$T/a" 0070 0074 "no dialog shown"
TV4_INPUT_SCRIPT="$SCRIPT" "$TV4VIEWS" --headless --capture "$T/b" >/dev/null || fail "second run"
same_frames "$T/a" "$T/b" "two runs of the script"

# Without a script it stops after its frames; bad arguments are refused.
"$TV4VIEWS" --headless --frames 12 >"$T/out" || fail "unscripted run"
grep -q "^stopped after 12 frames" "$T/out" || fail "not stopped: $(cat "$T/out")"
"$TV4VIEWS" --frames 0 2>/dev/null; [ $? -eq 2 ] || fail "bad frame count refused"
"$TV4VIEWS" --bogus 2>/dev/null; [ $? -eq 2 ] || fail "unknown option refused"
exit 0
