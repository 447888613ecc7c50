#!/bin/sh
# Town life headless, from the title into a new game: the plaza's street
# with its shops, crowd and the player's figure, a shop's keeper speaking;
# the bar's keeper telling of a force's leader over a drink; the inn's
# question of a night (the picture panned to its side first) at one gold and the next day on the panel; the first
# visit to the town's site, its picture in a wave, then found; the crew
# dialog from the command bar; back at the bar, sailors hired for a day and
# placed on the flagship in the crew dialog, which the command bar shows
# again with them on board; at the shipyard the flagship's fore mast turned
# square at its cost and days, decided, paid and the days passed, the
# screen shown again with the mast kept, cancelled. The frames are those of the references.
. "$(dirname "$0")/lib.sh"

game_folder
# Without the story: its opening and departure are the event tests' to see.
rm -f "$G"/ev?.tv4
D="$(dirname "$0")/data"
export XDG_CONFIG_HOME="$T/config" XDG_RUNTIME_DIR="$T/run"

TV4_INPUT_SCRIPT="$D/townlife_input.txt" timeout 300 "$G/tv4" --headless --capture "$T/t" 2>"$T/err" ||
  fail "scripted run: $(cat "$T/err")"
while read -r frame name what; do
  cmp -s "$T/t/frame$frame.png" "$D/townlife_$name.png" || fail "$what differs at frame $frame"
done <<'FRAMES'
0870 plaza the plaza's street, a shop's keeper speaking
1160 bar the bar's keeper over a drink
1710 inn the inn's question of a night
1770 night the next day after the night
1930 wave the site's picture in its wave, no pointer over it
2050 site the site found
2340 crew the crew dialog from the command bar
2860 crew_hired the crew dialog with the hired sailors unassigned
2920 crew_placed the crew dialog, the flagship filled first
3120 crew_kept the crew dialog from the command bar, the sailors on board
3520 remodel the remodelling screen, the fore mast turned square
3720 remodel_kept the remodelling screen again, the mast kept and nothing to pay
3840 remodelled the shipyard's menu, the work paid for and two days gone
FRAMES
frames_differ "$T/t" 0720 0760 "the plaza's crowd stood still"
exit 0
