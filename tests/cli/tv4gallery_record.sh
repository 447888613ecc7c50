#!/bin/sh
# Input played into the gallery's real window (under a virtual X server, by
# xdotool) is recorded, and the recording played headless gives the same
# frames, pixel for pixel. Skipped (77) where Xvfb or xdotool is missing.
. "$(dirname "$0")/lib.sh"
need_x xdotool

sample_set "$T/data"
# The window lies in the middle of the 1024 × 768 screen, at (192, 144).
cat >"$T/play.sh" <<'PLAY'
#!/bin/sh
"$TV4GALLERY" --data "$T/data" --frames 150 --capture "$T/window" >"$T/out" 2>&1 &
pid=$!
xdotool search --sync --onlyvisible --name "Forvik" >/dev/null 2>&1
xdotool mousemove 400 300; sleep 0.1
xdotool mousemove 304 344; sleep 0.1
xdotool mousedown 1; sleep 0.1
xdotool mousemove 400 400; sleep 0.1
xdotool mousemove 500 480; sleep 0.1
xdotool mouseup 1; sleep 0.1
xdotool keydown Right; sleep 0.3; xdotool keyup Right
xdotool key space; sleep 0.1; xdotool key Return
xdotool click 5; xdotool click 5
wait $pid
PLAY
export T TV4GALLERY
# The X and GL libraries keep allocations until the process ends.
ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy TV4_RECORD_INPUT="$T/input.txt" \
  x_run sh "$T/play.sh" || fail "window run: $(cat "$T/out")"
[ "$(ls "$T/window" | wc -l)" -eq 150 ] || fail "150 frames shown: $(cat "$T/out")"
grep -q "button down left" "$T/input.txt" || fail "no click recorded: $(cat "$T/input.txt")"
grep -q "key down right" "$T/input.txt" || fail "no key recorded: $(cat "$T/input.txt")"

TV4_INPUT_SCRIPT="$T/input.txt" "$TV4GALLERY" --data "$T/data" --headless --frames 150 --capture "$T/replay" >/dev/null ||
  fail "headless replay"
same_frames "$T/window" "$T/replay" "the played window and its replay"
exit 0
