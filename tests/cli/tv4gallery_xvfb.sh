#!/bin/sh
# The gallery in a real window through SDL, under a virtual X server: what the
# window shows is read back and must be the headless frames pixel for pixel,
# also when full screen was asked for and the window could not grow.
# Skipped (77) where Xvfb is missing.
. "$(dirname "$0")/lib.sh"
need_x

sample_set "$T/data"
"$TV4GALLERY" --data "$T/data" --headless --frames 45 --capture "$T/headless" >/dev/null || fail "headless run"
# The X and GL libraries keep allocations until the process ends.
ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
  x_run \
  "$TV4GALLERY" --data "$T/data" --frames 45 --path --capture "$T/window" >"$T/out" 2>&1 || fail "window run: $(cat "$T/out")"
[ "$(ls "$T/window" | wc -l)" -eq 45 ] || fail "45 frames shown: $(cat "$T/out")"
same_frames "$T/headless" "$T/window" "the window and headless"

# Full screen on a server without a window manager: the window never grows,
# so the frames are shown in it as they are, not scaled for a screen the
# window does not cover.
ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
  x_run \
  "$TV4GALLERY" --data "$T/data" --frames 45 --path --fullscreen --capture "$T/full" >"$T/out" 2>&1 ||
  fail "full-screen run: $(cat "$T/out")"
frame_count "$T/full" 45
same_frames "$T/headless" "$T/full" "the full-screen window and headless"
exit 0
