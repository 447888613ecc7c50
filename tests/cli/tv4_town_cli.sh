#!/bin/sh
# The town headless, from the title into a new game: in the town the
# pointer rests on the shipyard and the picture pans toward the harbour;
# the shipyard sells a ship (named as it is) for twice its price; a copy of
# the flagship to order is refused for want of gold, a copy of the new ship
# is ordered without extra days, named and paid for; the dock of two ships
# offers the captains and the order of the fleet besides the exchange; the
# exchange sends a ship to the dock and is cancelled, the formation sends
# the flagship back and is cancelled, the fleet as it was; the
# shipyard buys both ships back for their price, as the crewless copy would
# keep the fleet in port, and has nothing to repair; the market sells two
# loads of each of its products into the flagship's holds, the window
# showing them bought and the totals, and the settlement takes their price
# from the gold and passes a day; the port fills the
# water and food for gold, counts the days they last, and the set-sail menu
# puts the fleet to sea. The frames are those of the references.
. "$(dirname "$0")/lib.sh"

game_folder
# Without the story: its opening and departure are the event tests' to see.
rm -f "$G"/ev?.tv4
D="$(dirname "$0")/data"
export XDG_CONFIG_HOME="$T/config" XDG_RUNTIME_DIR="$T/run"

TV4_INPUT_SCRIPT="$D/town_input.txt" timeout 540 "$G/tv4" --headless --capture "$T/t" 2>"$T/err" ||
  fail "scripted run: $(cat "$T/err")"
while read -r frame name what; do
  cmp -s "$T/t/frame$frame.png" "$D/town_$name.png" || fail "$what differs at frame $frame"
done <<'FRAMES'
0680 walk the town map panning toward the shipyard, its name beside the pointer
0800 shipyard the shipyard's menu over the harbour's side
0940 ships the standard ships and their prices
1240 bought the purchase menu, the ship paid for
1420 order_short the price of the flagship's copy, too much for the gold
1540 order the order of the new ship's copy, without extra days
1740 ordered the purchase menu, the copy paid for
1900 dock_fleet the dock of two ships
1960 exchange the exchange: the fleet's three ships on the left, the dock empty
2010 exchange_moved the second ship slid across to the dock
2140 formation the formation: the flagship placed, the others waiting on the right
2200 formation_moved the flagship sent back to its row, every ship on the right
2520 sell the question before selling
3535 trade the trading window, four loads bought, the totals and the gold left
3735 traded the market's menu after the settlement, the gold paid and a day gone
3900 supplies the offer of water and food, the panel showing the fleet
4020 days the days the stores last
4140 set_sail the set-sail menu
4340 sea the sea after leaving
FRAMES
frames_differ "$T/t" 0600 0680 "the picture did not pan"
frames_differ "$T/t" 0680 0720 "the pan stopped short of the harbour"
exit 0
