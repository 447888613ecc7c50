#!/bin/sh
# The route map in the running game, headless from the title: a new game
# with the first protagonist, out of the town to sea, and the ocean's route
# map button opens the map of the sea area around the fleet (the Indian
# Ocean, off Hormuz); closed, the ocean comes back. The map is the
# reference's to the pixel.
. "$(dirname "$0")/lib.sh"

game_folder
D="$(dirname "$0")/data"
export XDG_CONFIG_HOME="$T/config" XDG_RUNTIME_DIR="$T/run"

TV4_INPUT_SCRIPT="$D/routemap_input.txt" timeout 300 "$G/tv4" --headless --capture "$T/m" 2>"$T/err" ||
  fail "scripted run: $(cat "$T/err")"
cmp -s "$T/m/frame0860.png" "$D/routemap_indian.png" || fail "the route map differs at frame 860"
frames_differ "$T/m" 0860 0960 "the route map stays after its close button"
frames_differ "$T/m" 0780 0860 "no route map over the ocean"
exit 0
