#!/bin/sh
# The screen of buttons in a real window through SDL, under a virtual X
# server: a click and the keys (played by xdotool) press buttons, and Escape
# quits. Skipped (77) where Xvfb or xdotool is missing.
. "$(dirname "$0")/lib.sh"
need_x xdotool

# The window lies in the middle of the 1024 × 768 screen, at (192, 144):
# the second die is at (452, 244) on the screen.
cat >"$T/play.sh" <<'PLAY'
#!/bin/sh
"$TV4VIEWS" --frames 600 >"$T/out" 2>&1 &
pid=$!
xdotool search --sync --onlyvisible --name "Forvik" >/dev/null 2>&1
sleep 1.5
xdotool mousemove 512 254; sleep 0.2
xdotool mousedown 1; sleep 0.2; xdotool mouseup 1; sleep 0.2
xdotool keydown Down; sleep 0.1; xdotool keyup Down; sleep 0.2
xdotool keydown Return; sleep 0.1; xdotool keyup Return; sleep 0.2
xdotool keydown Escape; sleep 0.1; xdotool keyup Escape
wait $pid
PLAY
export T TV4VIEWS
# The X and GL libraries keep allocations until the process ends.
ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
  x_run sh "$T/play.sh" || fail "window run: $(cat "$T/out")"
printf 'button 2\nbutton 4 by key\nquit\n' >"$T/expected"
diff "$T/expected" "$T/out" || fail "the presses in the window differ: $(cat "$T/out")"
exit 0
