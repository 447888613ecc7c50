#!/bin/sh
# Regenerates landmask.pbm.gz, the land and sea of the world map grid
# (2500 x 1250 cells of 0.144 degrees, row 0 at 90 N, column 0 at 180 W;
# 1 = land), from the GSHHG coastlines through GMT. Lakes count as land.
# Needs Debian's gmt and gmt-gshhg-low (only to regenerate; the build reads
# the checked-in file). Usage: tools/geo/make-landmask.sh
set -eu
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
gmt grdlandmask -R-180/180/-90/90 -I0.144 -r -Di -N0/1/0/1/0 -Gmask.nc
gmt grd2xyz mask.nc -ZTLc > mask.raw
python3 - mask.raw mask.pbm <<'PY'
import sys
w, h = 2500, 1250
raw = open(sys.argv[1], 'rb').read()
assert len(raw) == w * h
out = bytearray(b'P4\n%d %d\n' % (w, h))
for r in range(h):
    row = raw[r * w:(r + 1) * w]
    for c in range(0, w, 8):
        b = 0
        for k in range(8):
            b = b << 1 | (1 if c + k < w and row[c + k] else 0)
        out.append(b)
open(sys.argv[2], 'wb').write(out)
PY
gzip -9n < mask.pbm > "$here/landmask.pbm.gz"
