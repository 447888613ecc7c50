#!/bin/sh
# The sea-area map in a real window through SDL, under a virtual X server:
# by clicks and keys the player goes to the North Sea and back, picks
# Lisbon out of the pile it shares with his fleet and closes its panel,
# sends the fleet on an automatic voyage to Seville and, asked off Seville
# whether to put in, enters the town. Skipped (77) where xvfb-run or
# xdotool is missing.
. "$(dirname "$0")/lib.sh"
need_x xdotool

D="$(dirname "$0")/data"
sample_set "$T/data"
# Without the story: its opening is the event tests' to see.
rm -f "$T"/data/ev?.tv4
# The window lies in the middle of the 1024 × 768 screen, at (192, 144):
# a point (x, y) of the game is (x + 192, y + 144) on the screen.
cat >"$T/play.sh" <<'PLAY'
#!/bin/sh
key() { xdotool keydown "$1"; sleep 0.1; xdotool keyup "$1"; sleep 1; }
click() {
  xdotool mousemove $(($1 + 192)) $(($2 + 144)); sleep 0.5
  xdotool mousedown 1; sleep 0.1; xdotool mouseup 1; sleep 1.5
}
"$TV4SEAMAP" --data "$T/data" --share 13 --surveyor 58 --frames 100000 --capture "$T/w" >"$T/out" 2>"$T/err" &
pid=$!
xdotool search --sync --onlyvisible --name "Forvik" >/dev/null 2>&1
sleep 2
# The North Sea and back.
click 320 56
click 320 472
# Lisbon out of the pile, its panel closed.
click 127 236
key Return
click 608 456
# Seville's panel and the automatic voyage.
click 153 252
click 536 456
# Off Seville, yes to the question; then the window is closed.
sleep 20
key Return
sleep 2
kill -TERM $pid
wait $pid
PLAY
export T TV4SEAMAP
ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
  xvfb-run -a -s "-screen 0 1024x768x24" sh "$T/play.sh" || fail "window run: $(cat "$T/err")"
cat >"$T/expected" <<'OUT'
scene town
gold 6000
voyage 11 -> 13, 1 legs: 19
OUT
diff "$T/expected" "$T/out" || fail "the results in the window differ: $(cat "$T/err")"
# The North Sea as the headless run showed it.
md5sum "$T"/w/*.png | cut -d' ' -f1 | sort -u >"$T/shown"
grep -q "$(md5sum <"$D/seamap_northsea.png" | cut -d' ' -f1)" "$T/shown" ||
  fail "the window never showed the frame of seamap_northsea.png"
exit 0
