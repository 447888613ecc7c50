# Shared by the tests of the programs (sourced): a scratch folder $T removed
# at the end, fail, the check for the virtual X server's tools, and frames
# compared between two runs.
set -u
T=$(mktemp -d)
trap '[ -n "${KEEP_T:-}" ] && echo "kept $T" || rm -rf "$T"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# Skipped (77) where Xvfb, or with "xdotool" also xdotool, is missing.
need_x() {
  for tool in Xvfb "$@"; do
    command -v "$tool" >/dev/null 2>&1 || { echo "$tool not found: skipped"; exit 77; }
  done
}

# Every PNG of folder $1 the same as the one of its name in folder $2; $3
# names the two.
same_frames() {
  for f in "$1"/*.png; do
    cmp -s "$f" "$2/${f##*/}" || fail "${f##*/} differs between $3"
  done
}

# The game with its world libraries and the sample set in $G (below $T),
# and the folders of its settings and its lock.
game_folder() {
  G="$T/game"
  mkdir -p "$G" "$T/run" "$T/config/tv4fv" || fail "folders"
  cp "$TV4" "$G/tv4" || fail "copy"
  cp "$(dirname "$TV4")/World0.DLL" "$(dirname "$TV4")/World1.DLL" "$G/" || fail "copy the libraries"
  sample_set "$G"
}

# The game folder of a window run: the game shown in a window, not on the
# whole screen.
window_game_folder() {
  game_folder
  printf 'FullScreen=0\n' >"$T/config/tv4fv/settings.ini"
}

# The sample set in folder $1: a copy of the one the test run made once
# (TV4_SAMPLE_SET), else made here.
sample_set() {
  mkdir -p "$1" || fail "folder $1"
  if [ -n "${TV4_SAMPLE_SET:-}" ] && [ -f "$TV4_SAMPLE_SET/.complete" ]; then
    cp -R "$TV4_SAMPLE_SET/." "$1/" && rm -f "$1/.complete" || fail "copy the sample set"
  else
    "$TV4DATA" sample "$1" >/dev/null || fail "sample set"
  fi
}

# Folder $1 holds $2 frames.
frame_count() {
  [ "$(ls "$1" | wc -l)" -eq "$2" ] || fail "$2 frames shown: $(ls "$1" | wc -l)"
}

# Frames $2 and $3 of folder $1 differ; else fail with $4.
frames_differ() {
  cmp -s "$1/frame$2.png" "$1/frame$3.png" && fail "$4"
  return 0
}

# Runs the command under a virtual X server of its own, 1024 × 768, whose
# display the server picks itself: runs started side by side by xvfb-run -a
# could take the same display number. Returns the command's status.
x_run() {
  rm -f "$T/display"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$T/display" 2>"$T/xvfb.err" &
  _xpid=$!
  _i=0
  while ! grep -q '[0-9]' "$T/display" 2>/dev/null && [ $_i -lt 300 ]; do sleep 0.1; _i=$((_i + 1)); done
  if ! grep -q '[0-9]' "$T/display" 2>/dev/null; then
    kill $_xpid 2>/dev/null
    echo "no virtual X server: $(cat "$T/xvfb.err")"
    return 1
  fi
  _st=0
  DISPLAY=":$(head -n 1 "$T/display")" "$@" || _st=$?
  kill $_xpid 2>/dev/null
  wait $_xpid 2>/dev/null
  return $_st
}

# Runs the play script $T/play.sh under a virtual X server, with the game's
# window in the middle of its screen; the script sources $WINDOW_SH for the
# in-window helpers (tests/cli/window.sh). Fails with the game's output if
# the run fails, the game did not end cleanly or a frame awaited was never
# shown. D is the folder of the reference frames.
play_window() {
  WINDOW_SH="$(cd "$(dirname "$0")" && pwd)/window.sh"
  D="${D:-$(cd "$(dirname "$0")" && pwd)/data}"
  export T G D WINDOW_SH XDG_CONFIG_HOME="$T/config" XDG_RUNTIME_DIR="$T/run"
  ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
    x_run sh "$T/play.sh" || fail "window run: $(cat "$T/out")"
  tail -n 1 "$T/out" | grep -q '^exit 0$' ||
    fail "the game did not end cleanly: $(cat "$T/out"); the last inputs (frames shown, input): $(tail -n 12 "$T/actions")"
  [ ! -s "$T/missed" ] || fail "$(cat "$T/missed"); the last inputs (frames shown, input): $(tail -n 12 "$T/actions")"
}
