#!/bin/sh
# Sailing into a port in a real window through SDL, under a virtual X
# server, by mouse and keys as a player meets it: from the title into a new
# game with the first protagonist, the town's port, its water and food
# declined, out to sea from Hormuz; the departure's message clicked away,
# the fleet sails south by the down key, out of the port's reach, and north
# by the up key until the first mate asks whether to enter; yes by the mouse
# enters the town map, where the system menu's quit leads back to the title.
# Each step waits for frames the window has shown; the town entered on the
# third day is the frame a headless run of the same path shows (the sea
# before it follows the window's clock and is not compared).
# Skipped (77) where xvfb-run or xdotool is missing.
. "$(dirname "$0")/lib.sh"
need_x xdotool

game_folder
# Without the story: its opening and departure are the event tests' to see.
rm -f "$G"/ev?.tv4
printf 'FullScreen=0\n' >"$T/config/tv4fv/settings.ini"

cat >"$T/play.sh" <<'PLAY'
#!/bin/sh
. "$WINDOW_SH"
start_game
key Return
click 600 20
click 600 20
click 312 226
click 184 150
click 424 408
frames 60
# To sea; the day's message clicked away.
click 445 253
key Escape
key Escape
key Return
key Return
key Return
key Return
click 300 420 2
# South out of reach, then north until the question stops the sea.
xdotool keydown Down; frames 40; xdotool keyup Down
xdotool keydown Up; frames 150; xdotool keyup Up
frames 30
click 312 227
await sail_town_third_day.png
# The system menu (F5): "게임 종료", yes, back to the title, which the
# signal ends.
key F5
click 312 226
click 312 226
end_game
PLAY
play_window
exit 0
