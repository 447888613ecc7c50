#!/bin/sh
# The game's menus in a real window through SDL, under a virtual X server,
# by mouse and keys as a player meets them: from the title into a new game
# with the first protagonist; in the town the information menu, its fleet
# picker and a commissioned fleet's card, and the system menu, whose quit
# question leads back to the title. The window shows the frames of the
# headless references. Skipped (77) where xvfb-run or xdotool is missing.
. "$(dirname "$0")/lib.sh"
need_x xdotool

game_folder
# Without the story: its opening is the event tests' to see.
rm -f "$G"/ev?.tv4
D="$(dirname "$0")/data"
printf 'FullScreen=0\n' >"$T/config/tv4fv/settings.ini"

# The window lies in the middle of the 1024 × 768 screen, at (192, 144):
# a point (x, y) of the game is (x + 192, y + 144) on the screen.
cat >"$T/play.sh" <<'PLAY'
#!/bin/sh
# Each frame is written out as well: the program runs slower than alone,
# and every step waits for its screen with room to spare.
key() { xdotool keydown "$1"; sleep 0.1; xdotool keyup "$1"; sleep 3; }
click() {
  xdotool mousemove $(($1 + 192)) $(($2 + 144)); sleep 1
  xdotool mousedown 1; sleep 0.1; xdotool mouseup 1; sleep 3
}
"$G/tv4" --capture "$T/w" >"$T/out" 2>&1 &
pid=$!
xdotool search --sync --onlyvisible --name "Forvik" >/dev/null 2>&1
# The movie and the two pictures take about ten seconds; the animation is
# skipped and the title left by clicks beside the menu, which a click
# there leaves alone; a new game begun with the first protagonist.
sleep 16
key Return
click 600 20
click 600 20
click 312 226
click 184 150
click 424 408
sleep 2
# The information menu, the fleet picker, the second fleet's card, closed;
# the picker closed, the menu left.
click 248 464
sleep 1
click 320 239
click 200 159
sleep 2
click 432 312
click 320 343
click 352 291
# The system menu, its quit question, yes.
click 440 464
sleep 1
click 312 226
sleep 3
click 312 226
sleep 2
kill -TERM $pid
wait $pid
echo "exit $?" >>"$T/out"
PLAY
export T G XDG_CONFIG_HOME="$T/config" XDG_RUNTIME_DIR="$T/run"
ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
  xvfb-run -a -s "-screen 0 1024x768x24" sh "$T/play.sh" || fail "window run: $(cat "$T/out")"
tail -n 1 "$T/out" | grep -q '^exit 0$' || fail "the game did not end cleanly: $(cat "$T/out")"
md5sum "$T"/w/*.png | cut -d' ' -f1 | sort -u >"$T/shown"
# The information menu is the headless reference's to the pixel; the fleet
# card behind it shows the world's own draws, which in a window follow the
# clock the game was started at.
grep -q "$(md5sum <"$D/menus_information.png" | cut -d' ' -f1)" "$T/shown" ||
  fail "the window never showed the frame of menus_information.png"
exit 0
