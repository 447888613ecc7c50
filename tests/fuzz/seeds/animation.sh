#!/bin/sh
# Seeds for the animation fuzz target: the sample set's opening and an
# ending, and a small animation with a record of each track.
set -eu
mkdir -p "$1/animation"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cat > "$tmp/small.txt" <<'SRC'
-1 colour 10 20 30
-1 load 0 3
0..9 picture 0 dissolve 0 0 64 48 0 0 640 480
10..19 panzoom 0 0 0 64 48 0 0 640 480 8 8 40 30 0 0 640 480
text 0..19 10 10 16 slide-left 5 wipe-top 5 "닻을 올려라．"
music 0 play 2
sound 5 play 15
SRC
build/bin/tv4data animation "$tmp/small.txt" "$1/animation/small"
mkdir "$tmp/data"
build/bin/tv4data sample "$tmp/data" >/dev/null
build/bin/tv4data extract "$tmp/data/EVA.TV4" 9 "$1/animation/opening"
build/bin/tv4data extract "$tmp/data/EVA.TV4" 12 "$1/animation/ending"
