#!/bin/sh
# Seeds of the macros fuzz target: texts with every kind of macro code.
set -e
dir="$1/macros"
mkdir -p "$dir"
printf 'FAPAA FIPIB FUPUK FOPOQ IC\264\302 IX' > "$dir/codes"
printf '\271\316\274\366 FI \264\324\243\254 FO\300\307 FUPUC' > "$dir/sentence"
printf 'abFAP' > "$dir/cut"
printf 'x\260' > "$dir/lead"
