#!/bin/sh
# Seeds of the library-check target: the two world data libraries as built,
# and the head of one.
set -eu
out="$1/libcheck"
mkdir -p "$out"
cp build/bin/World0.DLL "$out/world0"
cp build/bin/World1.DLL "$out/world1"
head -c 4096 build/bin/World0.DLL > "$out/head"
