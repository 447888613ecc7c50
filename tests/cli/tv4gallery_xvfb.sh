#!/bin/sh
# The gallery in a real window through SDL, under a virtual X server: what the
# window shows is read back and must be the headless frames pixel for pixel.
# Skipped (77) where xvfb-run is missing.
set -u
command -v xvfb-run >/dev/null 2>&1 || { echo "xvfb-run not found: skipped"; exit 77; }
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$TV4DATA" sample "$T/data" >/dev/null || fail "sample set"
"$TV4GALLERY" --data "$T/data" --headless --frames 45 --capture "$T/headless" >/dev/null || fail "headless run"
# The X and GL libraries keep allocations until the process ends.
ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
  xvfb-run -a -s "-screen 0 1024x768x24" \
  "$TV4GALLERY" --data "$T/data" --frames 45 --path --capture "$T/window" >"$T/out" 2>&1 || fail "window run: $(cat "$T/out")"
[ "$(ls "$T/window" | wc -l)" -eq 45 ] || fail "45 frames shown: $(cat "$T/out")"
for f in "$T"/headless/*.png; do
  cmp -s "$f" "$T/window/${f##*/}" || fail "${f##*/} differs between the window and headless"
done
exit 0
