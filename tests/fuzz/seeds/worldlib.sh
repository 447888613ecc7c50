#!/bin/sh
# Seeds of the world-library target (patches of three bytes: offset low,
# offset high, value): each library as it is (no patch; the input's size
# picks the library and the hero), and a few patches of records.
set -e
dir="$1/worldlib"
mkdir -p "$dir"
: > "$dir/library0"
printf '\000' > "$dir/library1"
printf '\030\000\142\200\001\000' > "$dir/fleet"
printf '\000\020\005\377\037\033\001' > "$dir/town"
