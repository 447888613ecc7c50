#!/bin/sh
# The guild and the palace headless, from the title into a new game: the
# guild greets and offers its menu; its one request, shown on the request
# card, is taken, after which the menu offers to give it up; the palace
# offers the military investment, whose pad takes one unit, and the town
# shows the gold paid, the share risen by a point and a day gone. The
# frames are those of the references.
. "$(dirname "$0")/lib.sh"

game_folder
# Without the story: its opening is the event tests' to see.
rm -f "$G"/ev?.tv4
D="$(dirname "$0")/data"
export XDG_CONFIG_HOME="$T/config" XDG_RUNTIME_DIR="$T/run"

TV4_INPUT_SCRIPT="$D/guild_input.txt" timeout 300 "$G/tv4" --headless --capture "$T/t" 2>"$T/err" ||
  fail "scripted run: $(cat "$T/err")"
while read -r frame name what; do
  cmp -s "$T/t/frame$frame.png" "$D/guild_$name.png" || fail "$what differs at frame $frame"
done <<'FRAMES'
0814 menu the guild's menu, no documents without a first mate
0960 card the request card of the offer, to accept or refuse
1100 taken the menu with the request taken: give it up, none to take
1300 palace the palace's menu: the military investment
1460 pad the amount pad at one unit of the investment
1700 invested the town after it: the gold paid, the share up, a day gone
FRAMES
exit 0
