#!/bin/sh
# Seeds for the picture reader: the entries of the sample gallery (bitmap
# files of 8 and 24 bits, indexed images, a palette entry), made by the data
# tool; the full-screen picture is left out to keep the inputs quick.
set -eu
out="$1/picture"
mkdir -p "$out"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
. "$(dirname "$0")/sample.inc"
i=0
while build/bin/tv4data extract "$sample/Gallery.tv4" $i "$tmp/entry" 2>/dev/null; do
  [ "$(wc -c < "$tmp/entry")" -le 65536 ] && cp "$tmp/entry" "$out/gallery$i"
  i=$((i + 1))
done
