#!/bin/sh
# A new game's opening event in a real window through SDL, under a virtual
# X server, by mouse as a player meets it: from the title into a new game
# with the first protagonist, the event screen with the opening's caption,
# its scene and its messages, which clicks leave for the town; the system
# menu's quit then leads back to the title. The window shows the caption's
# frame of the headless reference. Skipped (77) where xvfb-run or xdotool is missing.
. "$(dirname "$0")/lib.sh"
need_x xdotool

game_folder
D="$(dirname "$0")/data"
printf 'FullScreen=0\n' >"$T/config/tv4fv/settings.ini"

# The window lies in the middle of the 1024 × 768 screen, at (192, 144):
# a point (x, y) of the game is (x + 192, y + 144) on the screen.
cat >"$T/play.sh" <<'PLAY'
#!/bin/sh
key() { xdotool keydown "$1"; sleep 0.1; xdotool keyup "$1"; sleep 3; }
click() {
  xdotool mousemove $(($1 + 192)) $(($2 + 144)); sleep 1
  xdotool mousedown 1; sleep 0.1; xdotool mouseup 1; sleep 3
}
"$G/tv4" --capture "$T/w" >"$T/out" 2>&1 &
pid=$!
xdotool search --sync --onlyvisible --name "Forvik" >/dev/null 2>&1
# The movie and the pictures, the animation skipped, the title left by
# clicks beside its menu; a new game with the first protagonist.
sleep 16
key Return
click 600 20
click 600 20
click 312 226
click 184 150
click 424 408
click 464 443
sleep 4
# The opening's caption; its scene plays; then each message is left by a
# click (the first mate's, the gold's, the hero's), and the third choice,
# a walk through the streets, leads to the town map (the bar, the first,
# would keep the player there).
click 320 200
sleep 8
click 320 200
click 320 200
click 320 200
click 320 200
click 320 200
click 320 200
click 336 265
sleep 2
# The town's system command, its quit, the question, yes.
click 440 463
sleep 1
click 320 239
sleep 1
click 312 226
sleep 3
click 312 226
sleep 2
kill -TERM $pid
# A game left with a question open (a click lost under load) would wait for
# ever: ten seconds, then it is stopped and the run fails.
n=0
while kill -0 $pid 2>/dev/null && [ $n -lt 20 ]; do sleep 0.5; n=$((n + 1)); done
kill -KILL $pid 2>/dev/null
wait $pid
echo "exit $?" >>"$T/out"
PLAY
export T G XDG_CONFIG_HOME="$T/config" XDG_RUNTIME_DIR="$T/run"
ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
  xvfb-run -a -s "-screen 0 1024x768x24" sh "$T/play.sh" || fail "window run: $(cat "$T/out")"
tail -n 1 "$T/out" | grep -q '^exit 0$' || fail "the game did not end cleanly: $(cat "$T/out")"
md5sum "$T"/w/*.png | cut -d' ' -f1 | sort -u >"$T/shown"
grep -q "$(md5sum <"$D/event_caption.png" | cut -d' ' -f1)" "$T/shown" ||
  fail "the window never showed the frame of event_caption.png"
exit 0
