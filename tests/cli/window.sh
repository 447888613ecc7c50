# In-window helpers for the play scripts of the window runs, sourced by a
# play.sh that runs under a virtual X server (x_run) with T (the run's folder; the game
# captures its frames into $T/w) and D (the folder of reference frames)
# exported. Every wait counts frames the game has shown, never seconds: a
# loaded machine shows fewer frames a second, and an input sent before the
# game has drawn the screen it is meant for is lost. A press is held until
# the game has shown four frames, so a game that reads the keys' state once
# a frame cannot miss it.
#
# The window lies in the middle of the 1024 × 768 screen, at (192, 144): a
# point (x, y) of the game is (x + 192, y + 144) on the screen. The game
# shows 30 frames a second when the machine keeps up.

shown() { ls "$T/w" 2>/dev/null | wc -l; }
# Each input is noted in $T/actions with the frames shown by then, for the
# account of a failed run.
note() { echo "$(shown) $*" >>"$T/actions"; }

# Waits until the game has shown $1 more frames, at most two minutes.
frames() {
  _n=$(($(shown) + $1)) _end=$(($(date +%s) + 120))
  while [ "$(shown)" -lt $_n ] && [ "$(date +%s)" -lt $_end ]; do sleep 0.1; done
}

# Starts the game with the captured frames in $T/w and its output in
# $T/out, waits for its window, then $1 frames (the title's own pace).
start_game() {
  "$G/tv4" --capture "$T/w" >"$T/out" 2>&1 &
  pid=$!
  xdotool search --sync --onlyvisible --name "Forvik" >/dev/null 2>&1
  frames "${1:-480}"
}

# From the start into a new game: the movie and the pictures left by a key
# and by clicks beside the title's menu, its first row, the protagonist
# whose portrait lies at ($1, $2), and the choice confirmed.
new_game() {
  start_game
  key Return
  click 600 20
  click 600 20
  click 312 226
  click "$1" "$2"
  click 424 408
}

# A key pressed and released, then $2 frames to answer it (KEY_WAIT, 60
# unless the play sets it).
key() { note key "$1"; xdotool keydown "$1"; frames 4; xdotool keyup "$1"; frames "${2:-${KEY_WAIT:-60}}"; }
# A key held for $2 seconds' worth of frames, then a second's.
hold() { xdotool keydown "$1"; frames $(($2 * 30)); xdotool keyup "$1"; frames 30; }
# The key $1 pressed $2 times.
keys() { _k=$2; while [ "$_k" -gt 0 ]; do key "$1" 12; _k=$((_k - 1)); done; }
# A click where the pointer rests, then $1 frames (90 unless told).
press() { note press; xdotool mousedown 1; frames 4; xdotool mouseup 1; frames "${1:-90}"; }
# The pointer moved to the game's point ($1, $2).
point() { note point "$1" "$2"; xdotool mousemove $(($1 + 192)) $(($2 + 144)); }
# A click on the game's point ($1, $2), then $3 frames (90 unless told).
# The press follows the move by 10 frames, as in the scripted runs: well
# before a pointer resting at the picture's edge starts to pan it.
click() { point "$1" "$2"; frames 10; press "${3:-90}"; }

# Waits until the window shows a frame equal to the reference $D/$1, at most
# $2 seconds (120 unless told). A frame shown before the last wait that
# matched is not looked at again. A reference never shown is noted in
# $T/missed for the run to report, and the play goes on.
await() {
  _want=$(md5sum <"$D/$1" | cut -d' ' -f1) _end=$(($(date +%s) + ${2:-120}))
  while [ "$(date +%s)" -lt $_end ]; do
    # The newest frame may be still being written.
    _last=$(($(shown) - 1))
    while [ "${_seen:-0}" -lt $_last ]; do
      _f=$(printf '%s/w/frame%04d.png' "$T" "${_seen:-0}")
      _seen=$((${_seen:-0} + 1))
      [ "$(md5sum <"$_f" | cut -d' ' -f1)" = "$_want" ] && return 0
    done
    sleep 0.2
  done
  echo "never shown: $1" >>"$T/missed"
  return 1
}

# The quit question's "yes" on the system menu, then the title's last row,
# which leaves the game at once; then the game's end.
quit_to_title() { click 312 226; frames 90; click 312 226; frames 60; end_game; }

# Asks the game to end and waits at most ten seconds: a game left with a
# question open (a click lost) would wait for ever, so it is stopped and the
# run fails. The game's exit status ends $T/out.
end_game() {
  kill -TERM $pid
  _n=0
  while kill -0 $pid 2>/dev/null && [ $_n -lt 20 ]; do sleep 0.5; _n=$((_n + 1)); done
  kill -KILL $pid 2>/dev/null
  wait $pid
  echo "exit $?" >>"$T/out"
}
