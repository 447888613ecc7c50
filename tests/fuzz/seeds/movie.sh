#!/bin/sh
# Seeds for the movie fuzz target: the sample set's logo movie, whole and
# cut short.
set -eu
mkdir -p "$1/movie"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
build/bin/tv4data sample "$tmp" >/dev/null
cp "$tmp/TV4FV/Data/ormu" "$1/movie/logo"
head -c 40000 "$tmp/TV4FV/Data/ormu" > "$1/movie/logo-start"
