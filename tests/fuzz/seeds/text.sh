#!/bin/sh
# Seeds of the text fuzz target: formats and CP949 texts like the catalogue's.
set -e
dir="$1/text"
mkdir -p "$dir"
printf '%%s\307\324\264\353 %%4s\270\266\270\256 %%d%%%%' > "$dir/format"
printf '%%-08.3d|%%#x|%%c%%s%%s%%s%%s' > "$dir/hostile"
printf '\260\241\263\252\241\270\264\331\243\241\n\243\301\241\241abc\033' > "$dir/layout"
printf '\033C1\033A\260' > "$dir/codes"
