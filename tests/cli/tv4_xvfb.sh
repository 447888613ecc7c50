#!/bin/sh
# The game in a real window through SDL, under a virtual X server: the
# opening plays its logo movie in the window, a key skips the animation to
# the title and another leaves the title; a second start while it runs
# ends at once, and the close that SIGTERM asks for ends the first cleanly
# with its collection file written. Skipped (77) where Xvfb or xdotool
# is missing.
. "$(dirname "$0")/lib.sh"
need_x xdotool

window_game_folder

cat >"$T/play.sh" <<'PLAY'
#!/bin/sh
"$G/tv4" --capture "$T/w" >"$T/out" 2>&1 &
pid=$!
xdotool search --sync --onlyvisible --name "Forvik" >/dev/null 2>&1
# The movie and the two pictures take about ten seconds; then the
# animation, skipped, and the title, left.
key() { xdotool keydown "$1"; sleep 0.1; xdotool keyup "$1"; }
sleep 12
key Return
sleep 2
ls "$T/w" | wc -l >"$T/skipped"
key Return
sleep 1.5
"$G/tv4" >"$T/second" 2>&1 || echo "second start: $?" >>"$T/second"
kill -0 $pid || echo "first copy gone" >>"$T/second"
kill -TERM $pid
wait $pid
echo "exit $?" >>"$T/out"
PLAY
export T G XDG_CONFIG_HOME="$T/config" XDG_RUNTIME_DIR="$T/run"
ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
  x_run sh "$T/play.sh" || fail "window run: $(cat "$T/out")"
grep -q 'already running' "$T/second" || fail "the second start did not stop: $(cat "$T/second")"
grep -q 'gone\|second start' "$T/second" && fail "second start: $(cat "$T/second")"
tail -n 1 "$T/out" | grep -q '^exit 0$' || fail "the close did not end the game cleanly: $(cat "$T/out")"
[ "$(wc -c <"$G/savedata.tv4")" -eq 256 ] || fail "no collection file written"
# The movie moved in the window; the title menu followed the title.
# (However slow the machine, the movie's first ninety frames shown are
# not all alike.)
[ "$(cat "$T"/w/frame00[0-8]?.png | wc -c)" -gt 0 ] || fail "no frames captured in the window"
[ "$(md5sum "$T"/w/frame00[0-8]?.png | cut -d' ' -f1 | sort -u | wc -l)" -ge 10 ] ||
  fail "the movie did not move in the window"
[ "$(ls "$T/w" | wc -l)" -gt "$(cat "$T/skipped")" ] || fail "nothing shown after the title"
exit 0
