#!/bin/sh
# Seeds of the ripped-track target: effects of the sample set as track files,
# and small files of the kinds rippers and editors write: 24-bit stereo,
# 32-bit floating point, six channels of the extensible format (octal
# escapes, little-endian fields).
set -eu
out="$1/wavstream"
mkdir -p "$out"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
. "$(dirname "$0")/sample.inc"
for e in 0 14; do build/bin/tv4data extract "$sample/SE.tv4" $e "$out/se$e.wav"; done
# NAME, the format chunk with its length, the data chunk with its length.
wav() { printf 'RIFF\000\000\000\000WAVEfmt '"$2"'data'"$3" > "$out/$1"; }
wav pcm24 '\020\000\000\000\001\000\002\000\104\254\000\000\230\011\004\000\006\000\030\000' \
  '\014\000\000\000\000\064\022\000\000\200\001\002\003\004\005\006'
wav float32 '\020\000\000\000\003\000\001\000\042\126\000\000\210\130\001\000\004\000\040\000' \
  '\010\000\000\000\000\000\000\077\000\000\200\276'
wav six '\050\000\000\000\376\377\006\000\200\273\000\000\000\312\010\000\014\000\020\000\026\000\020\000\077\000\000\000\001\000\000\000\000\000\020\000\200\000\000\252\000\070\233\161' \
  '\030\000\000\000\001\000\002\000\003\000\004\000\005\000\006\000\007\000\010\000\011\000\012\000\013\000\014\000'
