#!/bin/sh
# Seeds for the rasteriser: a few headers and vertex lists of ordinary
# triangles, quads and lines on a small target.
set -eu
out="$1/raster"
mkdir -p "$out"
# The seeds are written with Python; without it the target starts empty.
command -v python3 >/dev/null 2>&1 || exit 0
python3 - "$out" <<'PY'
import struct, sys
out = sys.argv[1]
def vertex(x, y, colour, u, v):
    return struct.pack('<ffffIIff', x, y, 0.0, 1.0, colour, 0, u, v)
quads = [
    (bytes([0, 64, 40, 16, 16, 0b00110, 2, 0]), [(2, 2, 0xFFFF0000, 0, 0), (40, 3, 0xFF00FF00, 1, 0), (38, 30, 0xFF0000FF, 1, 1), (1, 28, 0xFFFFFFFF, 0, 1)]),
    (bytes([1, 96, 60, 31, 7, 0b01111, 0, 3]), [(-5, -5, 0xFF808080, -1, 0), (90, 10, 0xFF808080, 2, 0), (10, 70, 0xFF808080, 0, 3)]),
    (bytes([0, 20, 20, 8, 8, 0b10100, 5, 1]), [(0, 0, 0xFFFF00FF, 0, 0), (19, 0, 0xFF00FFFF, 0, 0), (19, 19, 0xFFFFFF00, 0, 0), (0, 19.5, 0xFF123456, 0, 0)]),
]
for n, (head, vs) in enumerate(quads):
    with open(f"{out}/seed{n}", 'wb') as f:
        f.write(head + b''.join(vertex(*v) for v in vs))
PY
