#!/bin/sh
# The person, ship and item screens headless over a new game of the sample
# world: an input script equips the protagonist through his person screen,
# looks at an officer, chooses a person and a ship, turns the ship list's
# page and browses the items held; each result is printed, and the same
# script gives the same frames every time.
. "$(dirname "$0")/lib.sh"

sample_set "$T/data"
SCRIPT="$(dirname "$0")/data/screens_input.txt"
TV4_INPUT_SCRIPT="$SCRIPT" "$TV4SCREENS" --data "$T/data" --headless --capture "$T/a" >"$T/out" || fail "scripted run"
cat >"$T/expected" <<'OUT'
person screen closed, wearing 43 209 209 209 209
officers closed
person 18 마르코　스피놀라
ships closed, tab 1
ship 0 메리
item 43 레이피어, shown last 42
quit
OUT
diff "$T/expected" "$T/out" || fail "the results differ"
# The quit comes on frame 430, the last frame shown.
frame_count "$T/a" 431
# A skill's tooltip; the weapon on the panel; the officers' list; the
# ship list's second page.
frames_differ "$T/a" 0015 0028 "no tooltip over the skill"
frames_differ "$T/a" 0028 0105 "the weapon is not worn"
frames_differ "$T/a" 0145 0160 "the officer was not shown"
frames_differ "$T/a" 0255 0270 "the ship list kept its page"
TV4_INPUT_SCRIPT="$SCRIPT" "$TV4SCREENS" --data "$T/data" --headless --capture "$T/b" >/dev/null || fail "second run"
same_frames "$T/a" "$T/b" "two runs of the script"

# Without a script it stops after its frames; missing pictures and bad
# arguments are refused.
"$TV4SCREENS" --data "$T/data" --headless --frames 12 >"$T/out" || fail "unscripted run"
grep -q "^stopped after 12 frames" "$T/out" || fail "not stopped: $(cat "$T/out")"
mkdir "$T/empty"
"$TV4SCREENS" --data "$T/empty" --headless --frames 5 2>"$T/err"; [ $? -eq 1 ] || fail "missing pictures accepted"
grep -q "infobox" "$T/err" || fail "no word of the missing pictures: $(cat "$T/err")"
"$TV4SCREENS" --hero 7 2>/dev/null; [ $? -eq 2 ] || fail "a protagonist past 6 refused"
"$TV4SCREENS" --bogus 2>/dev/null; [ $? -eq 2 ] || fail "unknown option refused"
exit 0
