#!/bin/sh
# Seeds of the views fuzz target: the scripts of the two programs that are
# worked by input, and a short one that presses every button in turn.
set -e
dir="$1/views"
mkdir -p "$dir"
cp "$(dirname "$0")/../../cli/data/views_input.txt" "$dir/views"
cp "$(dirname "$0")/../../cli/data/gallery_input.txt" "$dir/gallery"
printf '0 move 90 70\n1 button down left\n2 button up left\n3 move 210 70\n4 button down left\n5 button up left\n6 move 330 70\n7 button down left\n8 button up left\n9 key down tab\n10 key up tab\n11 key down return\n12 key up return\n13 move 300 130\n14 button down left\n15 move 500 310\n16 button up left\n17 move 470 310\n18 button down left\n19 move 10 10\n20 button up left\n21 key down escape\n' > "$dir/presses"
