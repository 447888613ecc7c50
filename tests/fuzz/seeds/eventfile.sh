#!/bin/sh
# Seeds for the event-file fuzz target: files compiled from small
# descriptions that use every part of a trigger record and every table, and
# the sample set's own event file of hero 0.
set -eu
mkdir -p "$1/eventfile"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cat > "$tmp/full.txt" <<'SRC'
stamp 7
trigger contact @a
  high 5
  low 2
  place 17 force
  date until * 3 * *
  after @b
  notafter 0
  anyof 3 4
trigger battle
  high 6
  outcome 0 3
  once
trigger facility @b
  high 7
  place 0 towns
  facility 4
  towns 0 33 127
  allof 1 2 3
  noneof 9
  notallof 4
  require lt 0
  require ge 1 2
  oneof eq:3 gt:4
  repeat
exec 1 script 0 chain
exec 2 archive 5 refresh
message 0 person 3 1 "안녕하시오．"
condition 0 250
update 0 set 7
script 0
  say caption 0 0 "바람이 분다．"
  choose "예" "아니오"
  jump1 no
  msg 0
no:
  end 3
SRC
printf 'stamp 1\n' > "$tmp/empty.txt"
printf 'trigger arrive\n  high 1\n  place 255 town\ntrigger landing\n  place 3\n' > "$tmp/two.txt"
for s in full empty two; do
  build/bin/tv4data events "$tmp/$s.txt" "$1/eventfile/$s"
done
. "$(dirname "$0")/sample.inc"
cp "$sample/ev0.tv4" "$1/eventfile/sample0"
