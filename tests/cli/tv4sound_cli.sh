#!/bin/sh
# The sound tool headless: the sample set's title tune and effects rendered
# into a WAV file, and its refusals.
. "$(dirname "$0")/lib.sh"

sample_set "$T/data"
"$TV4SOUND" --data "$T/data" --headless "$T/mix.wav" 15 5 >"$T/out" || fail "headless run"
grep -q "music from BGM.tv4" "$T/out" || fail "packed music without a disc"
grep -q "effect 5: cannon" "$T/out" || fail "effects named"
# 1.5 s of music, two effects 0.7 s apart, 1 s, and a 1.6 s fade: 5.5 s of stereo 16-bit.
size=$(wc -c <"$T/mix.wav")
[ "$size" -gt 900000 ] && [ "$size" -lt 1100000 ] || fail "mix of $size bytes"
head -c 4 "$T/mix.wav" | grep -q RIFF || fail "not a WAV file"
# The mix is not silence: some byte beyond the header differs from zero.
tail -c +1000 "$T/mix.wav" | head -c 100000 | tr -d '\000' | head -c 1 | grep -q . || fail "silent mix"

# Ripped tracks beside the data play as the disc.
cp "$T/mix.wav" "$T/data/track22.wav"
"$TV4SOUND" --data "$T/data" --headless "$T/mix2.wav" 15 >"$T/out" || fail "run with a ripped track"
grep -q "the CD" "$T/out" || fail "ripped tracks taken as the disc"
# One in a format the game does not play is named with its format.
printf '\002' | dd of="$T/data/track22.wav" bs=1 seek=20 conv=notrunc 2>/dev/null
"$TV4SOUND" --data "$T/data" --headless "$T/mix3.wav" 15 >"$T/out" 2>"$T/err" || fail "run with a refused track"
grep -q "track22.wav: not played: sample format 0x0002 (Microsoft ADPCM)" "$T/err" || fail "refusal: $(cat "$T/err")"

"$TV4SOUND" --track x 2>/dev/null; [ $? -eq 2 ] || fail "bad track refused"
"$TV4SOUND" --list | grep -c "^effect" | grep -q '^78$' || fail "78 effects listed"
exit 0
