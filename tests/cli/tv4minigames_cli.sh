#!/bin/sh
# The puzzles of the event scripts headless, each played by an input script
# as a player would with the mouse: the sliding coins won in five moves after
# the demonstration, water measuring won in nine pourings and given up after
# four, the stone wall won and lost, the river crossed in nine crossings and
# given up after one, the catch game won in seventeen steps and given up,
# spot the differences won, lost and given up, the rat hunt won by clicking
# the cabins and lost by waiting, nim reached. The frames of the
# demonstration, of a chosen pair, of the river, of the catch game's
# celebration, of the five marked places and of rats in the flagship's
# cabins match the references, and the same
# script gives the same frames every time.
. "$(dirname "$0")/lib.sh"
D="$(dirname "$0")/data"

sample_set "$T/data"
play_at() { # name game script-path [options...]: the printed result line into $T/name
  name=$1 game=$2 script=$3
  shift 3
  TV4_INPUT_SCRIPT="$script" "$TV4MINIGAMES" --game "$game" --data "$T/data" --headless "$@" \
    >"$T/$name" 2>/dev/null || fail "$name: the run failed"
}
play() { # name game script [options...]: a script of the data folder
  name=$1 game=$2 script=$3
  shift 3
  play_at "$name" "$game" "$D/$script" "$@"
}
expect() { # name line
  [ "$(tail -n 1 "$T/$1")" = "$2" ] || fail "$1: $(cat "$T/$1"), not $2"
}

play coins coins minigames_coins_input.txt --capture "$T/a"
expect coins "coins result 1 counter3 5"
cmp -s "$T/a/frame0060.png" "$D/minigames_coins_demonstration.png" || fail "the demonstration's frame differs"
cmp -s "$T/a/frame0336.png" "$D/minigames_coins_arrows.png" || fail "the chosen pair's frame differs"
play coins2 coins minigames_coins_input.txt --capture "$T/b"
same_frames "$T/a" "$T/b" "two runs of the coins"

play water water minigames_water_input.txt
expect water "water result 1 counter3 9"
play giveup water minigames_water_giveup_input.txt
expect giveup "water result 0 counter3 4"
# With the adviser aboard giving up brings his demonstration instead: the
# game goes on until the frames run out.
play adviser water minigames_water_giveup_input.txt --adviser --frames 400
expect adviser "water result -1 counter3 5"

play wall stonewall minigames_stonewall_input.txt
expect wall "stonewall result 1 counter3 1"
# Stone 8 where stone 4 belongs: the first press is wrong.
sed 's/^\([0-9]*\) move 357 125$/\1 move 468 196/' "$D/minigames_stonewall_input.txt" >"$T/wrong.txt"
play_at lost stonewall "$T/wrong.txt"
expect lost "stonewall result 0 counter3 1"

play river river minigames_river_input.txt --capture "$T/r"
expect river "river result 1 counter3 9"
cmp -s "$T/r/frame0650.png" "$D/minigames_river.png" || fail "the river's frame differs"
# The first crossing, then "포기한다".
head -n 10 "$D/minigames_river_input.txt" >"$T/river_giveup.txt"
printf '100 move 264 444\n101 button down left\n102 button up left\n' >>"$T/river_giveup.txt"
play_at rgiveup river "$T/river_giveup.txt"
expect rgiveup "river result 0 counter3 1"

play catch catch minigames_catch_input.txt --frames 1200 --capture "$T/k"
expect catch "catch result 1 counter3 12"
cmp -s "$T/k/frame1040.png" "$D/minigames_catch.png" || fail "the catch game's frame differs"
# Both chasers' steps and the runaways' answer, then "포기한다" in the second round.
head -n 7 "$D/minigames_catch_input.txt" >"$T/catch_giveup.txt"
printf '200 move 568 464\n201 button down left\n202 button up left\n' >>"$T/catch_giveup.txt"
play_at cgiveup catch "$T/catch_giveup.txt"
expect cgiveup "catch result 0 counter3 2"

play spot spot minigames_spot_input.txt --frames 200 --capture "$T/s"
expect spot "spot result 1 counter3 65535"
cmp -s "$T/s/frame0050.png" "$D/minigames_spot.png" || fail "the marked places' frame differs"
# A wrong place marked too loses; "포기한다" leaves 0.
sed 's/^60 move 436 464$/40 move 493 328\n41 button down left\n42 button up left\n60 move 436 464/' "$D/minigames_spot_input.txt" >"$T/spot_wrong.txt"
play_at swrong spot "$T/spot_wrong.txt"
expect swrong "spot result 0 counter3 1"
printf '10 move 568 464\n11 button down left\n12 button up left\n' >"$T/spot_giveup.txt"
play_at sgiveup spot "$T/spot_giveup.txt"
expect sgiveup "spot result 0 counter3 0"

play rats rats minigames_rats_input.txt --frames 600 --capture "$T/h"
expect rats "rats result 1 counter3 65535"
cmp -s "$T/h/frame0150.png" "$D/minigames_rats.png" || fail "the rat hunt's frame differs"
# Only the messages closed: the thirty seconds run out.
i=10
while [ $i -lt 1400 ]; do
  printf '%d move 4 470\n%d button down left\n%d button up left\n' $i $i $((i + 1))
  i=$((i + 20))
done >"$T/rats_idle.txt"
play_at rlost rats "$T/rats_idle.txt" --frames 1500
expect rlost "rats result 0 counter3 65535"

play nim nim minigames_nim_input.txt --seed 3 --frames 200 --capture "$T/n"
expect nim "nim result 0 counter3 65535"
frames_differ "$T/n" 0002 0150 "the coins were not laid out"

# Without the pictures the program says what is missing.
mkdir "$T/empty"
"$TV4MINIGAMES" --game coins --data "$T/empty" --headless >/dev/null 2>"$T/err" && fail "ran without pictures"
grep -q "tv4data sample" "$T/err" || fail "no hint at the missing pictures"
echo ok
