#!/bin/sh
# Seeds of the edited-line fuzz target: a name at a limit of 16 with edits,
# a text with a single byte at an odd limit, and a cut character.
set -e
dir="$1/textline"
mkdir -p "$dir"
printf '\020\260\241\263\252\000\000\005\001\002\003\004\012' > "$dir/name"
printf '\007a\260\241b\000\000\000\001\001\002\002\003' > "$dir/odd"
printf '\006\260\241\260\000\004\000\001\024' > "$dir/cut"
