#!/bin/sh
# The person, ship and item screens in a real window through SDL, under a
# virtual X server: by keys and clicks the protagonist puts on a weapon
# through his person screen, the person picker chooses Marco, the ship list
# turns its page, an item's pop-up shows the next item, and Escape quits.
# Skipped (77) where Xvfb or xdotool is missing.
. "$(dirname "$0")/lib.sh"
need_x xdotool

sample_set "$T/data"
# The window lies in the middle of the 1024 × 768 screen, at (192, 144):
# a point (x, y) of the game is (x + 192, y + 144) on the screen.
cat >"$T/play.sh" <<'PLAY'
#!/bin/sh
key() { xdotool keydown "$1"; sleep 0.1; xdotool keyup "$1"; sleep 0.4; }
click() {
  xdotool mousemove $(($1 + 192)) $(($2 + 144)); sleep 0.3
  xdotool mousedown 1; sleep 0.1; xdotool mouseup 1; sleep 0.5
}
"$TV4SCREENS" --data "$T/data" --frames 3000 >"$T/out" 2>"$T/err" &
pid=$!
xdotool search --sync --onlyvisible --name "Forvik" >/dev/null 2>&1
sleep 2
# The person screen: the weapon slot, the first icon, its card closed, yes.
key Return
click 272 112; click 80 144; click 416 344; key Return
click 584 248
# The person picker: the second figure.
key Down; key Down; key Return
click 228 172
# The ship list: its second page, then Escape.
key Down; key Down; key Down; key Return
click 384 16; key Escape
# The items: the first icon, the next item, close.
key Down; key Down; key Down; key Down; key Down; key Return
click 80 144; click 300 344; click 416 344
key Escape
wait $pid
PLAY
export T TV4SCREENS
# The X and GL libraries keep allocations until the process ends.
ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
  x_run sh "$T/play.sh" || fail "window run: $(cat "$T/err")"
cat >"$T/expected" <<'OUT'
person screen closed, wearing 43 209 209 209 209
person 18 마르코　스피놀라
ships closed, tab 1
item 43 레이피어, shown last 42
quit
OUT
diff "$T/expected" "$T/out" || fail "the results in the window differ: $(cat "$T/err")"
exit 0
