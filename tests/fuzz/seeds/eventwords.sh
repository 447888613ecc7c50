#!/bin/sh
# Seeds for the event-word fuzz target: a word of every update kind, each
# naming records of the sample world (a flag, an item, person 8, ship 3,
# fleet of person 40, force 5, Lisbon, a scheme of forces 4 and 9, the
# counters), and all of them in one run.
set -eu
out="$1/eventwords"
mkdir -p "$out"
# Each argument, a 32-bit number, as four bytes, the lowest first.
words() {
  for w; do
    printf "$(printf '\\%03o\\%03o\\%03o\\%03o' $((w & 255)) $((w >> 8 & 255)) $((w >> 16 & 255)) $((w >> 24 & 255)))"
  done
}
set -- 0x00010009 0x10010028 0x20010108 0x30290001 0x4003050B 0x50000001 0x6008001E 0x700C001E \
  0x82280019 0x910503C1 0xA500C0E2 0xB822450B 0xC0800000 0xC140000A 0x2000000A 0x60080D0A
n=0
for w; do
  words "$w" > "$out/word$n"
  n=$((n + 1))
done
words "$@" > "$out/all"
