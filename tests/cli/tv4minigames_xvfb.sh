#!/bin/sh
# The stone wall and the water measuring in a real window through SDL, under
# a virtual X server, the mouse played by xdotool: the nine stones pressed in
# their order win; four pourings and "포기한다" lose with counter 3 at 4; the
# river is crossed in nine crossings; both runaways of the catch game are
# caught; the five differences are found; the rats on the flagship are
# caught.
# The games to play are the arguments (wall water river catch spot rats),
# all of them without any. Skipped (77) where Xvfb or xdotool is missing.
. "$(dirname "$0")/lib.sh"
need_x xdotool

GAMES=${*:-wall water river catch spot rats}
sample_set "$T/data"
# The window lies in the middle of the 1024 × 768 screen, at (192, 144).
cat >"$T/play.sh" <<'PLAY'
#!/bin/sh
wanted() { case " $GAMES " in *" $1 "*) return 0 ;; esac; return 1; }
click() { xdotool mousemove $((192 + $1)) $((144 + $2)); sleep 0.2; xdotool mousedown 1; sleep 0.15; xdotool mouseup 1; sleep 0.4; }
start() { # game frames output: the game in its window, $pid
  "$TV4MINIGAMES" --game "$1" --data "$T/data" --frames "$2" >"$T/$3" 2>&1 &
  pid=$!
  xdotool search --sync --onlyvisible --name "Forvik" >/dev/null 2>&1
  sleep 1.5
}
if wanted wall; then
start stonewall 900 wall
# Stones 4, 7, 6, 4, 0, 3, 1, 5, 2.
for at in "357 125" "294 178" "169 175" "357 125" "153 47" "209 127" "333 55" "461 119" "471 37"; do
  click $at
done
wait $pid
fi
if wanted water; then
start water 900 water
for pour in "176 240 320 248" "320 248 464 262" "464 262 176 240" "320 248 464 262"; do
  set -- $pour
  click $1 $2
  click $3 $4
  sleep 0.6
done
click 568 464
wait $pid
fi
if wanted river; then
start river 3000 river
# Figure 0 ferries the others one by one; on the left bank figure i stands at
# x 106 + 20 i, on the right at 474 + 20 i.
for i in 1 2 3 4 5; do
  click 474 188
  click $((474 + 20 * i)) 188
  sleep 0.3
  click 320 252
  sleep 1.5
  if [ $i -lt 5 ]; then
    click 106 188
    sleep 0.3
    click 320 252
    sleep 1.5
  fi
done
wait $pid
fi
if wanted catch; then
start catch 3000 catch
# The seventeen markers that catch both runaways, at their cells' points;
# after each of chaser 1's steps the runaways answer.
for at in "297 284" "458 284" "298 248" "512 284" "350 248" "458 284" "298 248" "455 248" "297 284" \
  "403 248" "351 284" "350 248" "352 321" "406 321" "408 362" "464 362" "468 406"; do
  click $at
  sleep 0.8
done
wait $pid
fi
if wanted spot; then
start spot 900 spot
# A wrong place marked and cleared again, the five candles, then "종료".
for at in "493 328" "493 328" "437 328" "466 275" "419 170" "551 150" "520 47" "436 464"; do
  click $at
done
wait $pid
fi
if wanted rats; then
start rats 3000 rats
# The two messages closed, then the countdown; the cabins clicked in turn
# catch the rats, and each catch's word is closed by the next click.
click 4 470
click 4 470
sleep 4.5
sweep=
for at in "124 188" "204 188" "284 188" "364 188" "444 188" "524 188" "124 252" "204 252" "284 252" "364 252" "444 252"; do
  set -- $at
  sweep="$sweep mousemove $((192 + $1)) $((144 + $2)) click 1 sleep 0.05"
done
n=0
while [ $n -lt 120 ] && kill -0 $pid 2>/dev/null; do
  # One sweep of the cabins in one xdotool: under load, starting a process
  # for each click left the rats the time to hide.
  xdotool $sweep
  n=$((n + 1))
done
wait $pid
fi
PLAY
wanted() { case " $GAMES " in *" $1 "*) return 0 ;; esac; return 1; }
export T TV4MINIGAMES GAMES
# The X and GL libraries keep allocations until the process ends.
ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
  x_run sh "$T/play.sh" || fail "window run: $(cd "$T" && cat $GAMES 2>/dev/null)"
! wanted wall || [ "$(tail -n 1 "$T/wall")" = "stonewall result 1 counter3 1" ] || fail "the wall: $(cat "$T/wall")"
! wanted water || [ "$(tail -n 1 "$T/water")" = "water result 0 counter3 4" ] || fail "the water: $(cat "$T/water")"
! wanted river || [ "$(tail -n 1 "$T/river")" = "river result 1 counter3 9" ] || fail "the river: $(cat "$T/river")"
! wanted catch || [ "$(tail -n 1 "$T/catch")" = "catch result 1 counter3 12" ] || fail "the catch game: $(cat "$T/catch")"
! wanted spot || [ "$(tail -n 1 "$T/spot")" = "spot result 1 counter3 65535" ] || fail "spot the differences: $(cat "$T/spot")"
! wanted rats || [ "$(tail -n 1 "$T/rats")" = "rats result 1 counter3 65535" ] || fail "the rat hunt: $(cat "$T/rats")"
exit 0
