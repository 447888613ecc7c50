#!/bin/sh
# Seeds of the message catalogue target: the sample catalogue itself.
set -eu
out="$1/mesfile"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$out"
. "$(dirname "$0")/sample.inc"
cp "$sample/mesfile.tv4" "$out/sample"
