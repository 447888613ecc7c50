#!/bin/sh
# The game headless over the sample set: it starts, runs until the script
# closes its window, writes the collection file and ends with 0; minimised
# it stands still and shows no frames; a missing world data library is
# named and nothing starts; without a display the windowed game does not
# start.
. "$(dirname "$0")/lib.sh"

G="$T/game"
mkdir -p "$G" "$T/run" || fail "folders"
cp "$TV4" "$G/tv4" || fail "copy"
cp "$(dirname "$TV4")/World0.DLL" "$(dirname "$TV4")/World1.DLL" "$G/" || fail "copy the libraries"
"$TV4DATA" sample "$G" >/dev/null || fail "sample set"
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

"$G/tv4" --bogus 2>/dev/null; [ $? -eq 2 ] || fail "unknown option accepted"
exit 0
