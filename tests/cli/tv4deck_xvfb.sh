#!/bin/sh
# The deck screens in a real window through SDL, under a virtual X server:
# by clicks and keys Marco is posted from the unplaced, the protagonist is
# taken up and put back with Escape, Marco moves to the next cabin, the
# flagship's deck plan is looked at, the celebration plays and Escape
# quits. Skipped (77) where Xvfb or xdotool is missing.
. "$(dirname "$0")/lib.sh"
need_x xdotool

sample_set "$T/data"
# The window lies in the middle of the 1024 × 768 screen, at (192, 144):
# a point (x, y) of the game is (x + 192, y + 144) on the screen.
cat >"$T/play.sh" <<'PLAY'
#!/bin/sh
key() { xdotool keydown "$1"; sleep 0.1; xdotool keyup "$1"; sleep 0.4; }
move() { xdotool mousemove $(($1 + 192)) $(($2 + 144)); sleep 0.4; }
click() { move "$1" "$2"; xdotool mousedown 1; sleep 0.1; xdotool mouseup 1; sleep 0.6; }
"$TV4SCREENS" --data "$T/data" --frames 4000 >"$T/out" 2>"$T/err" &
pid=$!
xdotool search --sync --onlyvisible --name "Forvik" >/dev/null 2>&1
sleep 2
# The posts: the seventh row.
key Down; key Down; key Down; key Down; key Down; key Down; key Return
click 552 40; click 196 172; click 204 188
click 284 252; move 420 330; key Escape; sleep 0.5
click 204 188; click 124 188
click 592 456
# The deck plan: the eighth row, the ship, "보기"; then Escape.
key Up; key Up; key Up; key Up; key Up; key Up; key Return
click 100 60; key Return
move 52 76; key Escape
# The celebration: the ninth row; it ends by itself.
key Up; key Up; key Up; key Up; key Up; key Return
sleep 4
key Escape
wait $pid
PLAY
export T TV4SCREENS
# The X and GL libraries keep allocations until the process ends.
ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
  x_run sh "$T/play.sh" || fail "window run: $(cat "$T/err")"
cat >"$T/expected" <<'OUT'
posts 5:18 14:0
deck of ship 0 closed
celebrated
quit
OUT
diff "$T/expected" "$T/out" || fail "the results in the window differ: $(cat "$T/err")"
exit 0
