#!/bin/sh
# The town in a real window through SDL, under a virtual X server, by mouse
# and keys as a player meets them: from the title into a new game; in the
# town the shipyard (a ship bought and sold back, nothing to repair, the
# dock and its exchange), the market (four loads bought and settled), then
# the port, its water and food, the ratio window and the cargo screen, and
# out to sea, where the system menu's quit leads back to the title. The
# window shows the references of the shipyard's menu and its ships, as the
# headless run does, of the dock of a single ship, of its exchange and of
# the flagship slid into the dock, and of the dock again after the exchange
# (the port's frames follow the pan and the clouds, which the window's
# clock moves, and are not compared); the picture is panned all the way
# to the harbour, the pointer's rest on the shipyard counted in frames the
# window showed, not in seconds, so a loaded machine sees the same pan.
# Skipped (77) where Xvfb or xdotool is missing.
. "$(dirname "$0")/lib.sh"
need_x xdotool

window_game_folder
# Without the story: its opening and departure are the event tests' to see.
rm -f "$G"/ev?.tv4

cat >"$T/play.sh" <<'PLAY'
#!/bin/sh
. "$WINDOW_SH"
new_game 184 150
frames 60
# The shipyard: buy the first standard ship under its own name, sell it
# back, ask for repairs, look at the dock, leave. Resting on the shipyard's
# point, the pointer pans the picture after 37 frames, a pixel a frame, up
# to 143 pixels.
point 444 164
frames 220
click 444 164
key Return
key Return
click 100 70
key Return
click 304 232
key Return
key Escape
keys Down 1; key Return
key Return
click 100 70
key Return
key Return
keys Down 2; key Return
key Return
keys Down 4; key Return
# The dock's exchange: the flagship slid to the dock and back, then
# confirmed as it was; the dock's menu again as before.
await town_dock.png
key Return
await town_exchange_one.png
click 208 80
await town_exchange_docked.png
click 488 80
click 592 420
point 100 70
await town_dock.png
key Escape
key Escape
# The market: two loads of each product into the flagship, settled, and
# out by the menu's last row.
click 60 166
key Return
key Return
click 40 40
click 40 248
click 40 248
click 96 248
click 96 248
click 544 272
key Return
key Return
keys Down 3; key Return
# The port: water and food declined, the ratio window's water share
# raised and confirmed, the offer taken; the cargo screen moves a load out
# of the first hold and back and is confirmed; set sail, the days they
# last, out to sea; there the departure read and the system menu (F5)
# quits to the title.
click 445 253
key Escape
key Return
click 204 256
click 304 392
key Return
keys Down 2; key Return
click 56 144
click 360 136
click 496 440
key Return
key Return
key Return
key Return
frames 90
click 320 420
key F5
click 320 239
frames 30
click 312 226
frames 60
end_game
PLAY
play_window
md5sum "$T"/w/*.png | cut -d' ' -f1 | sort -u >"$T/shown"
# The sea's weather follows the clock the window's game was started at: its
# frames are not compared.
for name in shipyard ships dock; do
  grep -q "$(md5sum <"$D/town_$name.png" | cut -d' ' -f1)" "$T/shown" ||
    fail "the window never showed the frame of town_$name.png"
done
exit 0
