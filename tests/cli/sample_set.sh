#!/bin/sh
# Makes the sample set once for the program tests into folder $1; the mark
# .complete tells them it was made whole.
set -u
rm -rf "$1" && mkdir -p "$1" || exit 1
"$TV4DATA" sample "$1" >/dev/null || exit 1
: >"$1/.complete"
