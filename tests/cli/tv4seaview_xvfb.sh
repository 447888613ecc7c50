#!/bin/sh
# The sea view in a real window through SDL, under a virtual X server: its
# frames are the headless ones pixel for pixel; then keys and a click played
# by xdotool steer the fleet. Skipped (77) where
# Xvfb or xdotool is missing.
. "$(dirname "$0")/lib.sh"
need_x xdotool

sample_set "$T/data"
cp "$(dirname "$TV4SEAVIEW")/World0.DLL" "$(dirname "$TV4SEAVIEW")/World1.DLL" "$T/data/" || fail "copy the libraries"
# The pointer rests where X puts it at the start, the middle of the screen:
# the headless run parks it there too.
printf '0 move 320 240\n' >"$T/park.txt"
TV4_INPUT_SCRIPT="$T/park.txt" "$TV4SEAVIEW" --data "$T/data" --headless --frames 40 --capture "$T/headless" >/dev/null ||
  fail "headless run"
ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
  x_run \
  "$TV4SEAVIEW" --data "$T/data" --frames 40 --capture "$T/window" >"$T/out" 2>&1 || fail "window run: $(cat "$T/out")"
[ "$(ls "$T/window" | wc -l)" -eq 40 ] || fail "40 frames shown: $(cat "$T/out")"
same_frames "$T/headless" "$T/window" "the window and headless"

# The weather, the sky and a battle of ships in the window: the headless
# frames again.
TV4_INPUT_SCRIPT="$T/park.txt" "$TV4SEAVIEW" --data "$T/data" --headless --frames 30 --ships 20 --battle \
  --incident 4 --weather 2 --at 36,-30 --capture "$T/headless_battle" >/dev/null || fail "headless battle run"
ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
  x_run \
  "$TV4SEAVIEW" --data "$T/data" --frames 30 --ships 20 --battle --incident 4 --weather 2 --at 36,-30 \
  --capture "$T/window_battle" >"$T/out" 2>&1 || fail "window battle run: $(cat "$T/out")"
same_frames "$T/headless_battle" "$T/window_battle" "the window and headless battle"

# By hand: the right key held and a click on the sea west of the fleet,
# played into the window (it lies at (192, 144) on the 1024 x 768 screen).
cat >"$T/play.sh" <<'PLAY'
#!/bin/sh
"$TV4SEAVIEW" --data "$T/data" --frames 150 --capture "$T/played" >"$T/played.out" 2>&1 &
pid=$!
xdotool search --sync --onlyvisible --name "Forvik" >/dev/null 2>&1
sleep 1.5
xdotool keydown Right; sleep 0.6; xdotool keyup Right; sleep 0.2
xdotool mousemove 252 444; sleep 0.2
xdotool mousedown 1; sleep 0.2; xdotool mouseup 1
wait $pid
PLAY
export T TV4SEAVIEW
ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
  x_run sh "$T/play.sh" || fail "played run: $(cat "$T/played.out")"
grep -q "^150 frames" "$T/played.out" || fail "played run: $(cat "$T/played.out")"
"$TV4SEAVIEW" --data "$T/data" --headless --frames 150 >"$T/still" || fail "run without input"
cmp -s "$T/played.out" "$T/still" && fail "the keys and the click did not steer: $(cat "$T/played.out")"
[ -z "${TV4_SEAVIEW_KEEP:-}" ] || cp "$T/played/frame0149.png" "$TV4_SEAVIEW_KEEP"
exit 0
