#!/bin/sh
# Seeds for the world-load fuzz target: a world of zeros, one whose first
# fleet is sound and whose voyage holds real routes (after the 12 bytes of the
# world's clock and the fleet's own 29), and the body of
# a game the simulation saved after a month (its slot without the header).
set -eu
mkdir -p "$1/worldload"
head -c 16384 /dev/zero > "$1/worldload/zeros"
head -c 12 /dev/zero > "$1/worldload/voyage"
printf '\364\320\025\320\025\320\025\320\025\320\025' >> "$1/worldload/voyage"
head -c 8 /dev/zero >> "$1/worldload/voyage"
printf '\142\000\013\142\152\001\000\000\000\001' >> "$1/worldload/voyage"
printf '\021\002\007\005\003\074\021\307' >> "$1/worldload/voyage"
head -c 27 /dev/zero | tr '\0' '\311' >> "$1/worldload/voyage"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cp build/bin/tv4sim build/bin/World0.DLL build/bin/World1.DLL "$tmp/"
. "$(dirname "$0")/sample.inc"
cp "$sample"/*.tv4 "$tmp/"
"$tmp/tv4sim" --hero 5 --days 31 --save-at 31 --slot 0 >/dev/null
tail -c +257 "$tmp/SaveDat0.TV4" > "$1/worldload/month"
