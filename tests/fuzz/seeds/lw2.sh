#!/bin/sh
# Seeds of the archive target: small archives of the sample set (pictures,
# an event file, the screen effects) and small archives of text and noise.
set -eu
out="$1/lw2"
mkdir -p "$out"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
. "$(dirname "$0")/sample.inc"
for f in Zodiac.tv4 mainbox.tv4 ScEffect.tv4 ev0.tv4; do cp "$sample/$f" "$out/$f"; done
printf 'the fleet sails to the port; the fleet sails home' > "$tmp/t1"
printf 'aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaabbbbbbbbbb' > "$tmp/t2"
head -c 300 /dev/urandom > "$tmp/t3"
build/bin/tv4data pack "$out/texts" "$tmp/t1" "$tmp/t2" "$tmp/t3"
build/bin/tv4data pack "$out/one" "$tmp/t2"
