#!/bin/sh
# Seeds of the macros fuzz target: texts with every kind of macro code.
set -e
dir="$1/macros"
mkdir -p "$dir"
printf 'FAPAA FIPIB FUPUK FOPOQ IC\xb4\xc2 IX' > "$dir/codes"
printf '\xb9\xce\xbc\xf6 FI \xb4\xd4\xa3\xac FO\xc0\xc7 FUPUC' > "$dir/sentence"
printf 'abFAP' > "$dir/cut"
printf 'x\xb0' > "$dir/lead"
