#!/bin/sh
# A name typed on the text pad in a real window through SDL, under a virtual
# X server: Return opens the name entry, the mouse (played by xdotool) picks
# 가 and accepts the three fields, Escape quits. Skipped (77) where Xvfb
# or xdotool is missing.
. "$(dirname "$0")/lib.sh"
need_x xdotool

sample_set "$T/data"
# The window lies in the middle of the 1024 × 768 screen, at (192, 144): the
# pad beside the name window at (448, 160), set key ㄱ at (492, 240), the
# grid's first cell at (464, 442), the pad's accept at (544, 376).
cat >"$T/play.sh" <<'PLAY'
#!/bin/sh
"$TV4PADS" --data "$T/data" --frames 900 >"$T/out" 2>&1 &
pid=$!
xdotool search --sync --onlyvisible --name "Forvik" >/dev/null 2>&1
sleep 1.5
key() { xdotool keydown "$1"; sleep 0.1; xdotool keyup "$1"; sleep 0.3; }
click() { xdotool mousemove "$1" "$2"; sleep 0.2; xdotool mousedown 1; sleep 0.15; xdotool mouseup 1; sleep 0.3; }
key Return
click 492 240
click 464 442
click 544 376
click 544 376
click 544 376
key Escape
wait $pid
PLAY
export T TV4PADS
# The X and GL libraries keep allocations until the process ends.
ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
  x_run sh "$T/play.sh" || fail "window run: $(cat "$T/out")"
printf 'name 1 [알레산드로가] [] [카르발로]\nquit\n' >"$T/expected"
diff "$T/expected" "$T/out" || fail "the name typed in the window differs: $(cat "$T/out")"
exit 0
