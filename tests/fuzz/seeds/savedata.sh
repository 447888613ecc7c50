#!/bin/sh
# Seeds of the collection-file target: the file the game writes on its
# first run over the sample set, and one with every ending, item and
# portrait marked.
set -eu
out="$1/savedata"
mkdir -p "$out"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
. "$(dirname "$0")/sample.inc"
mkdir "$tmp/game" "$tmp/run"
chmod 700 "$tmp/run"
ln -s "$sample"/* "$tmp/game/"
cp build/bin/tv4 build/bin/World0.DLL build/bin/World1.DLL "$tmp/game/"
printf '10 window close\n' > "$tmp/close.txt"
TV4_INPUT_SCRIPT="$tmp/close.txt" XDG_RUNTIME_DIR="$tmp/run" XDG_CONFIG_HOME="$tmp/config" \
  "$tmp/game/tv4" --headless 2>/dev/null
cp "$tmp/game/savedata.tv4" "$out/first"
{ head -c 20 "$out/first"; head -c 236 /dev/zero | tr '\0' '\377'; } > "$out/everything"
