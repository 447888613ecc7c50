#!/bin/sh
# The ocean in a real window through SDL, under a virtual X server, by
# mouse and keys as a player meets it: from the title into a new game with
# the first protagonist, the town's port, its water and food declined, puts the fleet to sea; its
# message clicked away, it sails by a click on the sea and by the keys,
# stands still while paused and sails on after; the information menu opens
# over the sea and closes; the route map opens from the command bar, stands
# while open and closes onto the sea; the system menu's quit leads back to
# the title,
# and the close ends the game cleanly. The window's
# world is drawn from the clock, so the frames are compared among
# themselves, not with the headless references. Skipped (77) where
# Xvfb or xdotool is missing.
. "$(dirname "$0")/lib.sh"
need_x xdotool

window_game_folder
# Without the story: its opening and departure are the event tests' to see.
rm -f "$G"/ev?.tv4

cat >"$T/play.sh" <<'PLAY'
#!/bin/sh
. "$WINDOW_SH"
# How many frames the window has shown so far, under a name.
mark() { ls "$T/w" | wc -l >"$T/mark.$1"; }
new_game 184 150
frames 60
# To sea; the day's message clicked away.
click 445 253
key Escape
key Escape
key Return
key Return
key Return
key Return
click 300 420
mark sailing
# South-west by a click on the sea, then north by the key.
click 60 400
hold Up 1
mark paused
key Escape
# A loaded machine draws the frames already asked for before the pause.
frames 90
mark still
frames 60
mark resumed
key Escape
frames 60
mark moved
# The information menu over the sea, and closed.
click 248 16
mark menu
key Escape
frames 30
# The route map, standing while open, and closed onto the sea.
click 40 16
mark map
frames 60
mark mapped
click 576 12
frames 30
mark closed
frames 60
mark sea
# The system menu's quit, yes: the title, which a close leaves at once.
click 440 16
click 320 239
click 312 226
frames 60
end_game
PLAY
play_window

# The distinct frames among frames $1 to $2 (window frame numbers).
distinct() {
  i=$1
  while [ "$i" -lt "$2" ]; do
    md5sum <"$T/w/$(printf 'frame%04d.png' "$i")"
    i=$((i + 1))
  done | sort -u | wc -l
}
sailing=$(cat "$T/mark.sailing") paused=$(cat "$T/mark.paused") still=$(cat "$T/mark.still")
resumed=$(cat "$T/mark.resumed") moved=$(cat "$T/mark.moved") menu=$(cat "$T/mark.menu")
map=$(cat "$T/mark.map") mapped=$(cat "$T/mark.mapped") closed=$(cat "$T/mark.closed") sea=$(cat "$T/mark.sea")
[ $((paused - sailing)) -gt 30 ] && [ $((moved - resumed)) -gt 10 ] || fail "too few frames shown: $sailing $paused $moved"
# At sea the view moves every frame; paused it stands; resumed it moves.
[ "$(distinct "$sailing" "$paused")" -gt $(((paused - sailing) / 2)) ] || fail "the sea did not move while sailing"
[ "$(distinct "$still" "$resumed")" -eq 1 ] || fail "the sea moved while paused"
[ "$(distinct "$resumed" "$moved")" -gt $(((moved - resumed) / 2)) ] || fail "the sea stood after the pause"
[ "$(ls "$T/w" | wc -l)" -gt "$menu" ] || fail "nothing shown after the information menu"
# The map stands while open, unlike the sea before it and after it.
[ $((mapped - map)) -gt 10 ] && [ $((sea - closed)) -gt 10 ] || fail "too few frames shown: $map $mapped $closed $sea"
[ "$(distinct "$map" "$mapped")" -eq 1 ] || fail "the route map moved while open"
[ "$(distinct "$closed" "$sea")" -gt $(((sea - closed) / 2)) ] || fail "the sea stood after the route map"
exit 0
