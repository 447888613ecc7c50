#!/bin/sh
# The sea-area map in a real window through SDL, under a virtual X server:
# by clicks and keys the player goes to the North Sea and back, picks
# Lisbon out of the pile it shares with his fleet and closes its panel,
# sends the fleet on an automatic voyage to Seville and, asked off Seville
# whether to put in, enters the town. There the market sells him two loads
# of swords and the port fills his stores; the automatic voyage takes him
# back to Lisbon, whose market buys the swords dearer, and its price
# information shows Seville's prices for their fee. Each step waits for
# frames the window has shown, and the run awaits the headless references
# of the North Sea, Seville's panel, the swords sold, the gold after, the
# price map and the fee paid.
# Skipped (77) where Xvfb or xdotool is missing.
. "$(dirname "$0")/lib.sh"
need_x xdotool

sample_set "$T/data"
# Without the story: its opening is the event tests' to see.
rm -f "$T"/data/ev?.tv4
G="$T/data"
cat >"$T/play.sh" <<'PLAY'
#!/bin/sh
. "$WINDOW_SH"
# Into the market of the town: the greeting, "교역", the flagship chosen.
market() {
  click 60 166
  key Return
  key Return
  click 40 40 30
}
"$TV4SEAMAP" --data "$G" --share 13 --surveyor 58 --frames 100000 --capture "$T/w" >"$T/out" 2>&1 &
pid=$!
xdotool search --sync --onlyvisible --name "Forvik" >/dev/null 2>&1
frames 30
# The North Sea and back.
click 320 56 30
await seamap_northsea.png
click 320 472 30
# Lisbon out of the pile, its panel closed.
click 127 236 30
key Return 30
click 608 456 30
# Seville's panel and the automatic voyage; off Seville, yes.
click 153 252
await seamap_seville.png
click 536 456 240
key Return
# Seville's market: two loads of swords, settled, yes, thanks; out of
# the market.
market
click 40 248 30
click 40 248 30
click 544 272
key Return
key Return
keys Down 3
key Return
# The port: the stores filled, their days, "출항", "자동 이동".
click 445 253
key Return
key Return
key Return
keys Down 1
key Return
# Lisbon's panel and the automatic voyage back; yes to putting in.
click 127 236
click 536 456 240
key Return
# Lisbon's market buys both loads: sell all, settle, yes, the accountant's
# gains told; the market's menu shows the gold.
market
click 240 87 30
await seamap_sold.png
click 544 272
key Return
key Return
key Return
key Return
await seamap_gold.png
# The price information: Seville picked on the map of the towns visited,
# its prices looked at and closed, the fee paid shown; the map cancelled.
keys Down 2
key Return
key Return
point 153 252
await seamap_pricemap.png
press
click 376 360
await seamap_paid.png
key Escape
end_game
PLAY
play_window
cat >"$T/expected" <<'OUT'
scene town
gold 6480
voyage 13 -> 11, 1 legs: 19
exit 0
OUT
diff "$T/expected" "$T/out" || fail "the results in the window differ"
exit 0
