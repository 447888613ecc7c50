#!/bin/sh
# Seeds for the sound fuzz target: a few effects and a tune of the sample set.
set -e
out="$1/sound"
mkdir -p "$out"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
. "$(dirname "$0")/sample.inc"
for e in 0 14 58; do build/bin/tv4data extract "$sample/SE.tv4" $e "$out/se$e.wav"; done
build/bin/tv4data extract "$sample/BGM.tv4" 21 "$out/bgm22.ogg"
