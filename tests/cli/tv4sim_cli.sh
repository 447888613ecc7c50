#!/bin/sh
# The headless simulation: ten years from a new game of every protagonist
# with the world's invariants checked after every day, the same arguments
# give the same digest, a run cut by a save and a load gives the
# digest of the whole run, a month gives one line, and damaged slots,
# missing world data libraries, missing data files and bad arguments are
# refused.
. "$(dirname "$0")/lib.sh"

# The slots land beside the program, and it finds its world data libraries
# there: run a copy in the temporary folder.
cp "$TV4SIM" "$T/tv4sim" || fail "copy"
cp "$(dirname "$TV4SIM")/World0.DLL" "$(dirname "$TV4SIM")/World1.DLL" "$T/" || fail "copy the libraries"
SIM="$T/tv4sim"

# Without the messages and event files it does not run, and names them.
"$SIM" --days 400 >"$T/out" 2>"$T/err"; [ $? -eq 1 ] || fail "ran without the sample files"
[ -s "$T/out" ] && fail "a run without the sample files printed: $(cat "$T/out")"
grep -q 'mesfile.tv4' "$T/err" && grep -q 'ev6.tv4' "$T/err" && grep -q 'tv4data sample' "$T/err" ||
  fail "the missing files are not named: $(cat "$T/err")"
sample_set "$T"
mv "$T/ev3.tv4" "$T/ev3.off"
"$SIM" --days 1 >/dev/null 2>"$T/err"; [ $? -eq 1 ] || fail "ran without ev3.tv4"
grep -q 'ev3.tv4' "$T/err" && ! grep -q 'mesfile' "$T/err" || fail "not ev3.tv4 alone named: $(cat "$T/err")"
mv "$T/ev3.off" "$T/ev3.tv4"

# Ten years of every protagonist: the player's fleet lives them through at
# sea, calling at port for water, food and rest; the world goes on by
# itself: computer fleets sail, trade, invest and fight, the commissioned
# fleet's accounts close every month; the invariants hold after every day.
# The runs are independent: side by side, then each checked.
for hero in 0 1 2 3 4 5 6; do
  ( "$SIM" --hero $hero --seed 3 --days 3650 >"$T/years$hero" 2>"$T/err$hero"; echo $? >"$T/status$hero" ) &
done
"$SIM" --hero 2 --seed 3 --days 3650 >"$T/again2" &
wait
for hero in 0 1 2 3 4 5 6; do
  [ "$(cat "$T/status$hero")" = 0 ] || fail "ten years of protagonist $hero: $(cat "$T/err$hero")"
  grep -q '^game over' "$T/years$hero" && fail "protagonist $hero: $(grep '^game over' "$T/years$hero")"
  [ -s "$T/err$hero" ] && fail "protagonist $hero's years told: $(cat "$T/err$hero")"
  [ "$(grep -c '^000[0-9]-' "$T/years$hero")" -eq 120 ] || fail "protagonist $hero: 120 months"
  line=$(grep '^voyage: ' "$T/years$hero") || fail "protagonist $hero: no voyage line"
  days=$(echo "$line" | sed 's/^voyage: \([0-9]*\) days at sea, \([0-9]*\) ports of call, \([0-9]*\) incidents.*/\1 \2 \3/')
  set -- $days
  [ "$1" -ge 2500 ] && [ "$2" -ge 10 ] && [ "$3" -ge 10 ] || fail "protagonist $hero: $line"
  line=$(grep '^world: ' "$T/years$hero") || fail "protagonist $hero: no world line"
  counts=$(echo "$line" | sed 's/^world: \([0-9]*\) fleet-days at sea, \([0-9]*\) trades, \([0-9]*\) investments, \([0-9]*\) battles, \([0-9]*\) raids, \([0-9]*\) proxy months$/\1 \2 \3 \4 \5 \6/')
  set -- $counts
  [ "$#" -eq 6 ] && [ "$1" -ge 36500 ] && [ "$2" -ge 1000 ] && [ "$3" -ge 100 ] && [ "$4" -ge 1 ] && [ "$6" -ge 12 ] ||
    fail "protagonist $hero: $line"
done
# Ten years again give the same digest.
[ "$(tail -n 1 "$T/again2")" = "$(tail -n 1 "$T/years2")" ] || fail "ten years repeated gave another digest"

"$SIM" --hero 3 --seed 5 --days 60 >"$T/whole" || fail "60 days"
"$SIM" --hero 3 --seed 5 --days 60 >"$T/again" || fail "60 days again"
cmp -s "$T/whole" "$T/again" || fail "the same arguments gave another run"
[ "$(grep -c '^0000-0[12]-' "$T/whole")" -eq 2 ] || fail "one line per month"
tail -n 1 "$T/whole" | grep -Eq '^digest [0-9a-f]{16}$' || fail "digest line"

"$SIM" --hero 3 --seed 5 --days 30 --save-at 30 --slot 9 >"$T/first" || fail "save after 30 days"
[ -f "$T/SaveDat9.TV4" ] || fail "slot 9 written"
"$SIM" --seed 5 --load 9 --days 30 >"$T/second" || fail "load and 30 days"
[ "$(tail -n 1 "$T/second")" = "$(tail -n 1 "$T/whole")" ] || fail "cut run differs from the whole run"
[ "$(tail -n 1 "$T/first")" != "$(tail -n 1 "$T/whole")" ] || fail "30 days equal 60"
"$SIM" --hero 4 --seed 5 --days 60 | tail -n 1 | cmp -s - "$T/whole" && fail "another hero, the same digest"
"$SIM" --hero 3 --seed 6 --days 60 | tail -n 1 | cmp -s - "$T/whole" && fail "another seed, the same digest"

# A damaged slot is refused and left as it was.
head -c 300 "$T/SaveDat9.TV4" >"$T/SaveDat8.TV4"
"$SIM" --load 8 --days 1 >/dev/null 2>&1; [ $? -eq 1 ] || fail "damaged slot loaded"
[ "$(wc -c <"$T/SaveDat8.TV4")" -eq 300 ] || fail "damaged slot changed"
"$SIM" --load 7 --days 1 >/dev/null 2>&1; [ $? -eq 1 ] || fail "missing slot loaded"

# A library that is a FIFO or a link to an endless device is refused at
# once, with the reason.
mv "$T/World1.DLL" "$T/World1.off"
mkfifo "$T/World1.DLL" || fail "mkfifo"
timeout 60 "$SIM" --hero 4 --days 1 >/dev/null 2>"$T/err"; [ $? -eq 1 ] || fail "a FIFO as World1.DLL: not 1"
grep -q 'World1.DLL: not a regular file' "$T/err" || fail "a FIFO as World1.DLL: $(cat "$T/err")"
rm "$T/World1.DLL"
ln -s /dev/zero "$T/World1.DLL"
timeout 60 "$SIM" --hero 4 --days 1 >/dev/null 2>"$T/err"; [ $? -eq 1 ] || fail "/dev/zero as World1.DLL: not 1"
grep -q 'World1.DLL: not a regular file' "$T/err" || fail "/dev/zero as World1.DLL: $(cat "$T/err")"
rm "$T/World1.DLL"
mv "$T/World1.off" "$T/World1.DLL"
# A FIFO in place of a slot is no slot.
mkfifo "$T/SaveDat6.TV4"
timeout 60 "$SIM" --load 6 --days 1 >/dev/null 2>&1; [ $? -eq 1 ] || fail "a FIFO loaded as slot 6"
rm "$T/SaveDat6.TV4"

# Without its library a protagonist's game does not start.
mv "$T/World1.DLL" "$T/World1.off"
"$SIM" --hero 5 --days 1 >/dev/null 2>"$T/err"; [ $? -eq 1 ] || fail "started without World1.DLL"
grep -q 'World1.DLL' "$T/err" || fail "the missing library is not named"
"$SIM" --hero 2 --days 1 >/dev/null || fail "World0.DLL alone does not serve protagonist 2"
mv "$T/World1.off" "$T/World1.DLL"

"$SIM" --hero 7 --days 1 2>/dev/null; [ $? -eq 2 ] || fail "hero 7 taken"
"$SIM" --days 5 --save-at 6 --slot 1 2>/dev/null; [ $? -eq 2 ] || fail "save beyond the run taken"
"$SIM" --days 5 --save-at 2 2>/dev/null; [ $? -eq 2 ] || fail "save without a slot taken"
"$SIM" --frobnicate 2>/dev/null; [ $? -eq 2 ] || fail "unknown argument taken"
for seed in 9223372036854775808 99999999999999999999 -1 ' 5' +5 0x10 ''; do
  "$SIM" --seed "$seed" --days 1 >/dev/null 2>"$T/err"; [ $? -eq 2 ] || fail "seed '$seed' taken"
  grep -q -- '--seed needs a number from 0 to 9223372036854775807' "$T/err" || fail "seed '$seed': $(cat "$T/err")"
done
"$SIM" --seed 9223372036854775807 --days 1 >/dev/null || fail "the largest seed refused"
exit 0
