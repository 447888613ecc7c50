#!/bin/sh
# Sailing into a port in a real window through SDL, under a virtual X
# server, by mouse and keys as a player meets it: from the title into a new
# game with the first protagonist, the town's port, its water and food
# declined, out to sea from Hormuz; the departure's message clicked away,
# the fleet sails south by the down key, out of the port's reach, and north
# by the up key until the first mate asks whether to enter; yes by the mouse
# enters the town map, where the system menu's quit leads back to the title.
# Each step waits for frames the window has shown, the question and the town
# for the window to stand: the sea moves every frame, a question stops it
# and the town map stands. The sea's wind and the day follow the window's
# clock, so the frames are compared among themselves.
# Skipped (77) where xvfb-run or xdotool is missing.
. "$(dirname "$0")/lib.sh"
need_x xdotool

game_folder
# Without the story: its opening and departure are the event tests' to see.
rm -f "$G"/ev?.tv4
printf 'FullScreen=0\n' >"$T/config/tv4fv/settings.ini"

cat >"$T/play.sh" <<'PLAY'
#!/bin/sh
. "$WINDOW_SH"
# How many frames the window has shown so far, under a name.
mark() { shown >"$T/mark.$1"; }
# Waits until the window has shown ten frames alike, at most two minutes.
still() {
  _end=$(($(date +%s) + 120))
  while [ "$(date +%s)" -lt $_end ]; do
    _n=$(($(shown) - 2)) _k=1
    if [ $_n -ge 10 ]; then
      _a=$(printf '%s/w/frame%04d.png' "$T" $_n)
      while [ $_k -lt 10 ] && cmp -s "$_a" "$(printf '%s/w/frame%04d.png' "$T" $((_n - _k)))"; do _k=$((_k + 1)); done
      [ $_k -eq 10 ] && return 0
    fi
    sleep 0.2
  done
  echo "$1 never stood" >>"$T/missed"
  return 1
}
start_game
key Return
click 600 20
click 600 20
click 312 226
click 184 150
click 424 408
frames 60
# To sea; the day's message clicked away.
click 445 253
key Escape
key Escape
key Return
key Return
key Return
key Return
click 300 420 2
# South out of reach, then north until the question stops the sea.
xdotool keydown Down; frames 40; xdotool keyup Down
mark sailing
xdotool keydown Up; still "the entry question"; xdotool keyup Up
mark question
click 312 227
still "the town"
mark town
# The system menu (F5): "게임 종료", yes, back to the title, which the
# signal ends.
key F5
click 312 226
click 312 226
end_game
PLAY
play_window

frame() { printf '%s/w/frame%04d.png' "$T" "$(($(cat "$T/mark.$1") - 2))"; }
# Sailing, the sea moved every frame; the question and the town differ.
sailing=$(cat "$T/mark.sailing") question=$(cat "$T/mark.question")
# (The question stood for ten frames and more before it was seen.)
[ $((question - sailing)) -gt 60 ] || fail "too few frames sailing: $sailing $question"
f=$sailing
while [ $f -lt $((question - 40)) ]; do
  cmp -s "$(printf '%s/w/frame%04d.png' "$T" $f)" "$(printf '%s/w/frame%04d.png' "$T" $((f + 1)))" &&
    fail "the sea stood at frame $f"
  f=$((f + 1))
done
cmp -s "$(frame question)" "$(frame town)" && fail "yes did not leave the question"
exit 0
