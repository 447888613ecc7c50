#!/bin/sh
# Seeds of the input-script fuzz target: every kind of event, comments, frames out of order.
set -e
dir="$1/inputscript"
mkdir -p "$dir"
cp "$(dirname "$0")/../../cli/data/gallery_input.txt" "$dir/gallery"
printf '# all kinds\n0 key down numpad7\n0 key up f12\n1 move -3 480\n1 leave\n2 button down middle\n2 button up right\n3 wheel -2\n4 joy plug\n4 joy axis 1 -32768\n5 joy button 31 down\n5 joy button 0 up\n6 joy unplug\n7 window minimise\n8 window restore\n9 window blur\n10 window focus\n11 window close\n' > "$dir/kinds"
printf '9 key down a\r\n2 move 1 2 # late\n\n  5 key up a\n' > "$dir/order"
