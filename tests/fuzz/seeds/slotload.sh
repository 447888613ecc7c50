#!/bin/sh
# Seeds of the slot-load target: slots saved by the simulation after a day
# and after a month, and a header alone.
set -eu
out="$1/slotload"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$out"
cp build/bin/tv4sim build/bin/World0.DLL build/bin/World1.DLL "$tmp/"
. "$(dirname "$0")/sample.inc"
cp "$sample"/*.tv4 "$tmp/"
"$tmp/tv4sim" --hero 2 --days 1 --save-at 1 --slot 0 >/dev/null
"$tmp/tv4sim" --hero 6 --days 31 --save-at 31 --slot 1 >/dev/null
cp "$tmp/SaveDat0.TV4" "$out/day"
cp "$tmp/SaveDat1.TV4" "$out/month"
head -c 256 "$tmp/SaveDat0.TV4" > "$out/header"
