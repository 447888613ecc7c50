#!/bin/sh
# The guild and the palace in a real window through SDL, under a virtual X
# server, by mouse and keys as a player meets them: from the title into a
# new game; in the town the guild (its first request read on the card and
# taken), then the palace (one unit of military investment), then the
# system menu's quit. The window shows the headless references of the
# guild's menu, the menu with the request taken, the palace's menu, the
# amount pad and the town after the investment; the offers themselves
# follow the clock the window's game was started at, so the request card is
# not compared. Skipped (77) where Xvfb or xdotool is missing.
. "$(dirname "$0")/lib.sh"
need_x xdotool

window_game_folder
# Without the story: its opening is the event tests' to see.
rm -f "$G"/ev?.tv4

cat >"$T/play.sh" <<'PLAY'
#!/bin/sh
. "$WINDOW_SH"
new_game 184 150
frames 60
# The guild: the greeting read, the request taken.
click 57 265
press
keys Down 2; key Return
key Return
click 368 327
key Return
keys Down 3; key Return
# The palace: one unit of military investment, then out.
click 253 40
key Return
press
click 240 80
click 304 232
press
frames 120
keys Down 1; key Return
frames 60
# The system menu (F5) of the town: the game's end, confirmed.
key F5
click 312 227
key Return
frames 60
end_game
PLAY
play_window
md5sum "$T"/w/*.png | cut -d' ' -f1 | sort -u >"$T/shown"
for name in menu taken palace pad invested; do
  grep -q "$(md5sum <"$D/guild_$name.png" | cut -d' ' -f1)" "$T/shown" ||
    fail "the window never showed the frame of guild_$name.png"
done
exit 0
