#!/bin/sh
# The widgets in a real window through SDL, under a virtual X server: the
# keys choose in a menu and in the list, a click opens the picker and a
# click chooses in it, and Escape quits. Skipped (77) where Xvfb or
# xdotool is missing.
. "$(dirname "$0")/lib.sh"
need_x xdotool

sample_set "$T/data"
# The window lies in the middle of the 1024 × 768 screen, at (192, 144):
# the main menu's third item is at (520, 397) on the screen, the picker's
# third row at (392, 320).
cat >"$T/play.sh" <<'PLAY'
#!/bin/sh
key() { xdotool keydown "$1"; sleep 0.1; xdotool keyup "$1"; sleep 0.4; }
click() { xdotool mousemove "$1" "$2"; sleep 0.3; xdotool mousedown 1; sleep 0.1; xdotool mouseup 1; sleep 0.4; }
"$TV4WIDGETS" --data "$T/data" --frames 900 >"$T/raw" 2>"$T/err" &
pid=$!
xdotool search --sync --onlyvisible --name "Forvik" >/dev/null 2>&1
sleep 2
key Return; key Return
click 520 397; click 392 320
key Down; key Return; key Down; key Return
key Escape
wait $pid
PLAY
export T TV4WIDGETS
# The X and GL libraries keep allocations until the process ends.
ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
  x_run sh "$T/play.sh" || fail "window run: $(cat "$T/err")"
printf 'menu 0\npicked 2 독일\nlist 1 쌀\nquit\n' >"$T/expected"
diff "$T/expected" "$T/raw" || fail "the choices in the window differ: $(cat "$T/err")"
exit 0
