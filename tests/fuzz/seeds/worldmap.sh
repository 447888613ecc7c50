#!/bin/sh
# Seeds of the map-grid target: the sample grid asked each query at the
# Strait of Gibraltar, at the date line and by the poles; a grid one byte
# short; a cell of land patched into open sea (octal escapes: the shell's
# own printf knows no others).
set -e
dir="$1/worldmap"
mkdir -p "$dir"
printf '\000\001\222\375\146\360\000\000\000\002\222\375\146\360\000\000\000\003\222\375\146\360\003\004\000\004\222\375\146\360\177\177\000\005\222\375\146\360\064\022\000' > "$dir/strait"
printf '\000\001\340\261\362\330\000\000\000\002\037\116\124\331\000\000\000\003\340\261\006\047\005\020\000\004\000\000\017\047\001\001\000\001\104\262\355\330\000\000\000\002\000\000\023\047\000\000\000' > "$dir/edges"
printf '\377\001\222\375\146\360\000\000\000' > "$dir/short"
printf '\000\000\110\347\026\340\000\000\002\150\360\170\376\000\000\000\003\150\360\170\376\001\003\000' > "$dir/patch"
