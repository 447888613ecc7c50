#!/bin/sh
# Seeds of the offset-table container target: the bitmap files of the
# sample gallery in one container, and a container of two texts.
set -eu
out="$1/lnk"
mkdir -p "$out"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
. "$(dirname "$0")/sample.inc"
for i in 1 2; do build/bin/tv4data extract "$sample/Gallery.tv4" $i "$tmp/p$i"; done
build/bin/tv4data lnk "$out/pictures" "$tmp/p1" "$tmp/p2"
printf 'the fleet sails to the port' > "$tmp/t1"
printf 'aaaaaaaaaabbbbbbbbbb' > "$tmp/t2"
build/bin/tv4data lnk "$out/texts" "$tmp/t1" "$tmp/t2"
