#!/bin/sh
# The game headless over the sample set: it starts, runs until the script
# closes its window, writes the collection file and ends with 0; minimised
# it stands still and shows no frames; the opening plays the logo movie
# from the folder that stands in for the disc, the two pictures and the
# animation, which a key skips to the title; a missing world data library
# is named and nothing starts; without a display the windowed game does not
# start; a FIFO in a data file's place and a lock that cannot be taken are
# named and the game runs.
. "$(dirname "$0")/lib.sh"

game_folder
export XDG_CONFIG_HOME="$T/config" XDG_RUNTIME_DIR="$T/run"

printf '40 window close\n' >"$T/close.txt"
TV4_INPUT_SCRIPT="$T/close.txt" "$G/tv4" --headless --capture "$T/a" 2>"$T/err" || fail "scripted run: $(cat "$T/err")"
[ -s "$T/err" ] && fail "messages: $(cat "$T/err")"
[ "$(wc -c <"$G/savedata.tv4")" -eq 256 ] || fail "no collection file written"
# The close on frame 40 ends the run after 40 frames shown.
frame_count "$T/a" 40

# The twenty frames minimised show nothing; the run still ends.
printf '10 window minimise\n30 window restore\n60 window close\n' >"$T/minimise.txt"
TV4_INPUT_SCRIPT="$T/minimise.txt" "$G/tv4" --headless --capture "$T/b" 2>"$T/err" || fail "minimised run"
frame_count "$T/b" 40

# The logo movie moves from black (frames 0-90), picture 3 follows, the
# animation begins at frame 306: its frame 370 and, skipped at 330, the
# title with its sign at 345 are those of the references.
D="$(dirname "$0")/data"
printf '400 window close\n' >"$T/opening.txt"
TV4_INPUT_SCRIPT="$T/opening.txt" "$G/tv4" --headless --capture "$T/o" 2>"$T/err" || fail "opening run: $(cat "$T/err")"
[ -s "$T/err" ] && fail "messages in the opening: $(cat "$T/err")"
frames_differ "$T/o" 0000 0030 "the movie shows nothing"
frames_differ "$T/o" 0030 0060 "the movie stands still"
frames_differ "$T/o" 0060 0160 "no picture after the movie"
cmp -s "$T/o/frame0370.png" "$D/opening_animation.png" || fail "the opening animation's frame 370 differs"
printf '330 key down return\n331 key up return\n350 window close\n' >"$T/skip.txt"
TV4_INPUT_SCRIPT="$T/skip.txt" "$G/tv4" --headless --capture "$T/s" 2>/dev/null || fail "skipped run"
cmp -s "$T/s/frame0345.png" "$D/opening_title.png" || fail "the title after the skip differs at frame 345"
# Without the disc's folder the start asks whether to go on without movies.
mv "$G/TV4FV" "$G/TV4FV.off"
TV4_INPUT_SCRIPT="$T/close.txt" "$G/tv4" --headless 2>"$T/err" || fail "run without movies"
grep -q '동영상을 재생할 수 없게' "$T/err" || fail "no question about the movies: $(cat "$T/err")"
mv "$G/TV4FV.off" "$G/TV4FV"

# TV4_HEADLESS is the same as --headless.
TV4_HEADLESS=1 TV4_INPUT_SCRIPT="$T/close.txt" "$G/tv4" 2>/dev/null || fail "TV4_HEADLESS run"

mv "$G/World1.DLL" "$G/World1.off"
TV4_INPUT_SCRIPT="$T/close.txt" "$G/tv4" --headless 2>"$T/err"; [ $? -eq 0 ] || fail "not 0 without World1.DLL"
grep -q 'Sorry No World1.DLL' "$T/err" || fail "the missing library is not named: $(cat "$T/err")"
mv "$G/World1.off" "$G/World1.DLL"

# Without a display the windowed game refuses to start, with its message,
# whatever SDL would fall back to.
rm -f "$G/savedata.tv4"
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy timeout 60 "$G/tv4" 2>"$T/err"
[ $? -eq 0 ] || fail "no clean end without a display: $(cat "$T/err")"
grep -q 'no display' "$T/err" || fail "the missing display is not named: $(cat "$T/err")"
grep -q 'DirectX 7.0' "$T/err" || fail "no start-up message: $(cat "$T/err")"
[ -e "$G/savedata.tv4" ] && fail "the game ran without a display"

# A FIFO in place of a data file is refused at once and named; the game
# goes on without it.
mv "$G/startup.tv4" "$G/startup.off"
mkfifo "$G/startup.tv4" || fail "mkfifo"
# The title menu, over that picture, follows a skipped opening and a key.
printf '330 key down return\n331 key up return\n360 key down return\n361 key up return\n400 window close\n' >"$T/menu.txt"
TV4_INPUT_SCRIPT="$T/menu.txt" timeout 120 "$G/tv4" --headless 2>"$T/err" || fail "a FIFO as startup.tv4: $(cat "$T/err")"
grep -q 'startup.tv4: the picture cannot be read: the file cannot be opened: not a regular file' "$T/err" ||
  fail "the FIFO is not named: $(cat "$T/err")"
rm "$G/startup.tv4"
mv "$G/startup.off" "$G/startup.tv4"

# A lock that cannot be taken is said, and the game runs all the same.
rm -f "$T/run/tv4fv/tv4fv.lock"
mkdir "$T/run/tv4fv/tv4fv.lock" || fail "a folder in the lock's place"
TV4_INPUT_SCRIPT="$T/close.txt" "$G/tv4" --headless 2>"$T/err" || fail "run without a lock"
grep -q 'tv4: no single-instance lock: the lock file .*tv4fv.lock cannot be made: Is a directory' "$T/err" ||
  fail "no word of the lock: $(cat "$T/err")"
rmdir "$T/run/tv4fv/tv4fv.lock"

"$G/tv4" --bogus 2>/dev/null; [ $? -eq 2 ] || fail "unknown option accepted"
for frames in "" "12,,13" "12,x" "-1" "1234567"; do
  timeout 20 "$G/tv4" --headless --capture "$T/f" --capture-frames "$frames" 2>/dev/null
  [ $? -eq 2 ] || fail "frames \"$frames\" accepted"
done
exit 0
