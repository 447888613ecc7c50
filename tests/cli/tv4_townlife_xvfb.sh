#!/bin/sh
# Town life in a real window through SDL, under a virtual X server, by mouse
# and keys: from the title into a new game; the plaza (a shop's keeper, the
# way out by its button), the bar (a drink and the keeper's rumour), the inn
# (one night), the town's site found; the crew dialog from the command bar;
# back at the bar, a day's recruiting and the hired sailors placed in the
# crew dialog; the flagship's fore mast remodelled at the shipyard; then the
# system menu ends the game and the title is closed. Each step waits for
# frames the window has shown, and the run awaits the headless references
# of the inn's question, the next day, the site found and the two
# remodelling screens (the plaza's crowd, the bar's pan and the town behind
# the crew dialog follow the window's clock and are not compared, nor the
# sailors a day brings, which follow the window's own draws). Skipped (77) where Xvfb or
# xdotool is missing.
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
# The plaza: the welcome read, the first shop's keeper, out by the button.
click 443 72
click 320 420
click 248 168
click 320 420
click 50 432
frames 60
# The bar: the greeting, a drink, the keeper's two lines, out.
click 56 64
key Return
key Return
key Return
key Return
key Escape
# The inn, once the picture has panned to its side under the resting
# pointer: the greeting, one night, yes, the keeper's good night, out.
point 60 357; frames 300
click 60 357
key Return
key Return
await townlife_inn.png
key Return
key Return
await townlife_night.png
key Escape
# The site: found, its fame.
click 440 350 180
key Return
await townlife_site.png
key Return
frames 120
# The crew dialog from the command bar; OK.
click 330 463
click 452 294
# The bar: the greeting, a day's recruiting (yes, the first mate's and the
# barmaid's lines, the day's sailors, no more), the hired sailors placed on
# the flagship first, OK, out.
click 50 432
click 56 64
key Return
key Down 12
key Down 12
key Return
key Return
key Return
key Return
key Return
key Escape
click 414 262
click 452 294
key Escape
# The shipyard's remodelling: the keeper's question read, the flagship
# chosen, its fore mast turned square; decided (yes, the days read); the
# flagship again, the mast kept; cancelled, the picker closed, out.
click 444 160
key Down 12
key Down 12
key Down 12
key Return
key Return
click 260 65
click 188 124
await townlife_remodel.png
click 592 440
key Return
key Return
click 260 65
await townlife_remodel_kept.png
click 592 464
key Escape
key Escape
# The system menu (F5): "게임 종료", yes, back to the title, which the
# signal ends.
key F5
click 312 226
click 312 226
end_game
PLAY
play_window
exit 0
