#!/bin/sh
# The game in a real window through SDL, under a virtual X server: a second
# start while it runs ends at once, and the close that SIGTERM asks for
# ends the first cleanly with its collection file written. Skipped (77)
# where xvfb-run or xdotool is missing.
. "$(dirname "$0")/lib.sh"
need_x xdotool

G="$T/game"
mkdir -p "$G" "$T/run" "$T/config/tv4fv" || fail "folders"
cp "$TV4" "$G/tv4" || fail "copy"
cp "$(dirname "$TV4")/World0.DLL" "$(dirname "$TV4")/World1.DLL" "$G/" || fail "copy the libraries"
"$TV4DATA" sample "$G" >/dev/null || fail "sample set"
printf 'FullScreen=0\n' >"$T/config/tv4fv/settings.ini"

cat >"$T/play.sh" <<'PLAY'
#!/bin/sh
"$G/tv4" >"$T/out" 2>&1 &
pid=$!
xdotool search --sync --onlyvisible --name "Forvik" >/dev/null 2>&1
sleep 0.5
"$G/tv4" >"$T/second" 2>&1 || echo "second start: $?" >>"$T/second"
kill -0 $pid || echo "first copy gone" >>"$T/second"
kill -TERM $pid
wait $pid
echo "exit $?" >>"$T/out"
PLAY
export T G XDG_CONFIG_HOME="$T/config" XDG_RUNTIME_DIR="$T/run"
ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
  xvfb-run -a -s "-screen 0 1024x768x24" sh "$T/play.sh" || fail "window run: $(cat "$T/out")"
grep -q 'already running' "$T/second" || fail "the second start did not stop: $(cat "$T/second")"
grep -q 'gone\|second start' "$T/second" && fail "second start: $(cat "$T/second")"
tail -n 1 "$T/out" | grep -q '^exit 0$' || fail "the close did not end the game cleanly: $(cat "$T/out")"
[ "$(wc -c <"$G/savedata.tv4")" -eq 256 ] || fail "no collection file written"
exit 0
