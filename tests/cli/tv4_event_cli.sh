#!/bin/sh
# Each protagonist's new game headless, from the title: his portrait picked,
# the registry confirmed (the first protagonist also chooses his three good
# skills and says yes), then his opening on the event screen, in its frame:
# the story's caption over the sea in his own light, and his portrait with
# the gold he sets out with (for the two whose game starts at sea, his words
# aboard). Only the frames checked are written. Then the seventh
# protagonist's story played through: the lead in his home port's bar, the
# voyage to the port of the trial, the trial won, the voyage home and the
# ending, up to the farewell after it.
. "$(dirname "$0")/lib.sh"

game_folder
D="$(dirname "$0")/data"
export XDG_CONFIG_HOME="$T/config" XDG_RUNTIME_DIR="$T/run"

# Hero, the middle of his portrait on the choice, and the frames of his
# caption and his gold (the skills take the first 200 frames longer).
while read -r hero x y caption gold; do
  {
    printf '330 key down return\n331 key up return\n360 key down return\n361 key up return\n'
    printf '440 move 312 226\n450 button down left\n451 button up left\n'
    printf '500 move %s %s\n510 button down left\n511 button up left\n' "$x" "$y"
    printf '550 move 424 408\n560 button down left\n561 button up left\n'
    off=0
    if [ "$hero" = 0 ]; then
      for f in 600 640 680 720 760; do printf '%s key down return\n%s key up return\n' $f $((f + 1)); done
      off=200
    fi
    printf '%s move 464 443\n' $((600 + off))
    for f in 700 740 780 820 860 900 940 980 1020; do
      printf '%s button down left\n%s button up left\n' $((f + off)) $((f + off + 1))
    done
    printf '%s window close\n' $((gold + 10))
  } >"$T/input$hero.txt"
  rm -rf "$T/e"
  TV4_INPUT_SCRIPT="$T/input$hero.txt" timeout 300 "$G/tv4" --headless --capture "$T/e" --capture-frames "$caption,$gold" \
    2>"$T/err" || fail "hero $hero's run: $(cat "$T/err")"
  frame_count "$T/e" 2
  # The sixth protagonist's caption is the frame of the window run too.
  ref="$D/event_hero${hero}_caption.png"
  [ "$hero" = 5 ] && ref="$D/event_caption.png"
  cmp -s "$T/e/frame$caption.png" "$ref" || fail "hero $hero's opening caption differs at frame $caption"
  cmp -s "$T/e/frame$gold.png" "$D/event_hero${hero}_gold.png" || fail "hero $hero's gold differs at frame $gold"
done <<'HEROES'
0 108 336 0900 1240
1 388 336 0660 1040
2 244 336 0660 1040
3 524 336 0660 1040
4 452 144 0660 1040
5 180 144 0660 1040
6 316 144 0660 1040
HEROES

rm -rf "$T/e"
TV4_INPUT_SCRIPT="$D/story_input.txt" timeout 300 "$G/tv4" --headless --capture "$T/e" \
  --capture-frames 1600,5300,6200,6420,10240,10580,11320 2>"$T/err" || fail "the story's run: $(cat "$T/err")"
while read -r frame name what; do
  cmp -s "$T/e/frame$frame.png" "$D/story_$name.png" || fail "$what differs at frame $frame"
done <<'FRAMES'
1600 lead the bar's lead, to be taken up
5300 trial_port the first mate's question off Maracaibo
6200 wall the stone wall of the trial, half opened
6420 trial_won the trial won
10240 home the question off Portobelo, home again
10580 ending the ending's last caption
11320 farewell the farewell after the ending
FRAMES
exit 0
