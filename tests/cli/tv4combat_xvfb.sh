#!/bin/sh
# The combat screens in a real window through SDL, under a virtual X
# server: by keys the boarding melee in boxes and then the duel are chosen
# from the menu and played to their end, and Escape quits. Skipped (77)
# where Xvfb or xdotool is missing.
. "$(dirname "$0")/lib.sh"
need_x xdotool

sample_set "$T/data"
cat >"$T/play.sh" <<'PLAY'
#!/bin/sh
key() { xdotool keydown "$1"; sleep 0.1; xdotool keyup "$1"; sleep 0.3; }
downs() { n=$1; while [ "$n" -gt 0 ]; do key Down; n=$((n - 1)); done; }
"$TV4SCREENS" --data "$T/data" --frames 6000 >"$T/out" 2>"$T/err" &
pid=$!
xdotool search --sync --onlyvisible --name "Forvik" >/dev/null 2>&1
sleep 2
# The melee in boxes, the tenth row; it plays for about 13 seconds.
downs 9; key Return
sleep 16
# The duel, the twelfth row.
downs 11; key Return
sleep 22
key Escape
wait $pid
PLAY
export T TV4SCREENS
# The X and GL libraries keep allocations until the process ends.
ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
  x_run sh "$T/play.sh" || fail "window run: $(cat "$T/err")"
grep -q "^melee box: 0 won, 2 lost, officer 244$" "$T/out" || fail "no melee in the window: $(cat "$T/out" "$T/err")"
grep -q "^duel: " "$T/out" || fail "no duel in the window: $(cat "$T/out" "$T/err")"
tail -n 1 "$T/out" | grep -q "^quit$" || fail "not quit: $(cat "$T/out")"
exit 0
