#!/bin/sh
# Seeds of the text fuzz target: formats and CP949 texts like the catalogue's.
set -e
dir="$1/text"
mkdir -p "$dir"
printf '%%s\xc7\xd4\xb4\xeb %%4s\xb8\xb6\xb8\xae %%d%%%%' > "$dir/format"
printf '%%-08.3d|%%#x|%%c%%s%%s%%s%%s' > "$dir/hostile"
printf '\xb0\xa1\xb3\xaa\xa1\xb8\xb4\xd9\xa3\xa1\n\xa3\xc1\xa1\xa1abc\x1b' > "$dir/layout"
printf '\x1bC1\x1bA\xb0' > "$dir/codes"
