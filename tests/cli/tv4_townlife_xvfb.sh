#!/bin/sh
# Town life in a real window through SDL, under a virtual X server, by mouse
# and keys: from the title into a new game; the plaza (a shop's keeper, the
# way out by its button), the bar (a drink and the keeper's rumour), the inn
# (one night), the town's site found; then the system menu ends the game
# and the title is closed. The window shows the headless references of the inn's question, the
# next day and the site found (the plaza's crowd and the bar's pan follow the
# window's clock and are not compared). Skipped (77) where xvfb-run or
# xdotool is missing.
. "$(dirname "$0")/lib.sh"
need_x xdotool

game_folder
# Without the story: its opening and departure are the event tests' to see.
rm -f "$G"/ev?.tv4
D="$(dirname "$0")/data"
printf 'FullScreen=0\n' >"$T/config/tv4fv/settings.ini"

# The window lies in the middle of the 1024 × 768 screen, at (192, 144):
# a point (x, y) of the game is (x + 192, y + 144) on the screen.
cat >"$T/play.sh" <<'PLAY'
#!/bin/sh
key() { xdotool keydown "$1"; sleep 0.1; xdotool keyup "$1"; sleep 2; }
click() {
  xdotool mousemove $(($1 + 192)) $(($2 + 144)); sleep 1
  xdotool mousedown 1; sleep 0.1; xdotool mouseup 1; sleep 3
}
# Waits until the game has shown $1 more frames (at most two minutes): a
# loaded machine shows fewer frames a second.
frames() {
  n=$(($(ls "$T/w" 2>/dev/null | wc -l) + $1)) i=0
  while [ "$(ls "$T/w" 2>/dev/null | wc -l)" -lt $n ] && [ $i -lt 600 ]; do sleep 0.2; i=$((i + 1)); done
}
"$G/tv4" --capture "$T/w" >"$T/out" 2>&1 &
pid=$!
xdotool search --sync --onlyvisible --name "Forvik" >/dev/null 2>&1
sleep 16
key Return
click 600 20
click 600 20
click 312 226
click 184 150
click 424 408
sleep 2
# The plaza: the welcome read, the first shop's keeper, out by the button.
click 443 72
click 320 420
click 248 168
click 320 420
click 50 432
sleep 2
# The bar: the greeting, a drink, the keeper's two lines, out.
click 56 64
key Return
key Return
key Return
key Return
key Escape
# The inn, once the picture has panned to its side under the resting
# pointer: the greeting, one night, yes, the keeper's good night, out.
xdotool mousemove $((60 + 192)) $((357 + 144)); frames 540
click 60 357
key Return
key Return
key Return
key Return
sleep 2
key Escape
# The site: found, its fame.
click 440 350
sleep 6
key Return
key Return
sleep 4
# The system menu (F5): "게임 종료", yes, back to the title, which the
# signal ends.
key F5
click 312 226
click 312 226
sleep 3
kill -TERM $pid
wait $pid
echo "exit $?" >>"$T/out"
PLAY
export T G XDG_CONFIG_HOME="$T/config" XDG_RUNTIME_DIR="$T/run"
ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
  xvfb-run -a -s "-screen 0 1024x768x24" sh "$T/play.sh" || fail "window run: $(cat "$T/out")"
tail -n 1 "$T/out" | grep -q '^exit 0$' || fail "the game did not end cleanly: $(cat "$T/out")"
md5sum "$T"/w/*.png | cut -d' ' -f1 | sort -u >"$T/shown"
for name in inn night site; do
  grep -q "$(md5sum <"$D/townlife_$name.png" | cut -d' ' -f1)" "$T/shown" ||
    fail "the window never showed the frame of townlife_$name.png"
done
exit 0
