#!/bin/sh
# Seeds for the event-script fuzz target: a first byte (the hero, and bit 7
# for a record whose conditions held), then a script of each command class:
# an inline message, a choice, a test and its jump, an update, a fill, a
# still, a sweep, the info box, sound, a table message, the system commands,
# and an end with a next script.
set -eu
out="$1/eventscript"
mkdir -p "$out"
# Each argument, a 16-bit number, as two bytes, the lowest first.
u16() {
  for w; do
    printf "$(printf '\\%03o\\%03o' $((w & 255)) $((w >> 8 & 255)))"
  done
}
{ printf '\200'; u16 0x4000 0xFFFF 0xFE00 0x6261 0x0063 0x0000 0x8001; } > "$out/message"
{ printf '\200'; u16 0x2100 0 2 0x0061 0x0062 0x0302 4 0x5000 0x0000; } > "$out/choice"
{ printf '\001'; u16 0x8000 0 0x0200 2 0x4F00 0xA000 1 0x0000 0x0000; } > "$out/test"
{ printf '\202'; u16 0x45FF 0x2010 0x1080 0x4803 0xA100 0x4800 0x0300 100 120 0x4A50 0x0020 3 0x4B00 0x4B02 0x0000 0x0000; } > "$out/display"
{ printf '\203'; u16 0x6103 0x6305 0x623C 0x60FF 0x61FF 0x4000 0 0x4000 1 0x0000 0x0000; } > "$out/sound"
{ printf '\204'; u16 0xC101 0xC204 0xC314 0x000B 0xC414 0xC600 0xC605 0xC280 0xC501; } > "$out/system"
{ printf '\205'; u16 0x0105 0xE000 0x0000 0x0000; } > "$out/jump"
