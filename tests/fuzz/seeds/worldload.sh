#!/bin/sh
# Seeds for the world-load fuzz target: a world of zeros, and one whose
# voyages hold real routes (after the 12 bytes of the world's clock).
set -eu
mkdir -p "$1/worldload"
head -c 8228 /dev/zero > "$1/worldload/zeros"
head -c 12 /dev/zero > "$1/worldload/voyage"
printf '\021\002\007\005\003\074\021\307' >> "$1/worldload/voyage"
head -c 27 /dev/zero | tr '\0' '\311' >> "$1/worldload/voyage"
