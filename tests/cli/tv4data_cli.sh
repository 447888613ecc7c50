#!/bin/sh
# The data tool as a user runs it: pack, list, extract, and its failures.
set -u
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

printf 'hello hello hello hello hello hello' > "$T/a.txt"
head -c 3000 /dev/urandom > "$T/b.bin"
: > "$T/empty"
"$TV4DATA" pack "$T/x.tv4" "$T/a.txt" "$T/b.bin" "$T/empty" || fail "pack"
[ "$("$TV4DATA" list "$T/x.tv4" | wc -l)" -eq 3 ] || fail "list count"
"$TV4DATA" list "$T/x.tv4" | head -1 | awk '{ if (!($1 == 0 && $2 < $3 && $3 == 35 && $4 == 308)) exit 1 }' || fail "list line"
for i in 0 1 2; do
  "$TV4DATA" extract "$T/x.tv4" $i "$T/out$i" || fail "extract $i"
done
cmp "$T/out0" "$T/a.txt" && cmp "$T/out1" "$T/b.bin" && cmp "$T/out2" "$T/empty" || fail "extracted bytes"

# A 256-byte literal table is taken; an entry the table cannot express is stored raw.
head -c 256 /dev/zero | tr '\0' 'h' > "$T/htable"
"$TV4DATA" pack --table "$T/htable" "$T/y.tv4" "$T/a.txt" || fail "pack with a table"
"$TV4DATA" extract "$T/y.tv4" 0 "$T/y0" && cmp "$T/y0" "$T/a.txt" || fail "raw fallback"
"$TV4DATA" list "$T/y.tv4" | awk '{ if ($2 != $3) exit 1 }' || fail "stored raw"
"$TV4DATA" pack --table "$T/a.txt" "$T/y.tv4" "$T/a.txt" 2>/dev/null && fail "a short table"

# Failures: a message naming the archive, exit 1, no output file.
"$TV4DATA" extract "$T/x.tv4" 3 "$T/none" 2>"$T/err"; [ $? -eq 1 ] || fail "index outside"
grep -q "x.tv4" "$T/err" || fail "message names the archive"
[ ! -e "$T/none" ] || fail "output made for a missing entry"
"$TV4DATA" extract "$T/missing.tv4" 0 "$T/none" 2>/dev/null; [ $? -eq 1 ] || fail "missing archive"
head -c 310 "$T/x.tv4" > "$T/cut.tv4"
"$TV4DATA" extract "$T/cut.tv4" 0 "$T/none" 2>"$T/err"; [ $? -eq 1 ] || fail "damaged archive"
grep -q "entry 0" "$T/err" || fail "message names the entry"
[ ! -e "$T/none" ] || fail "output made for a damaged entry"

"$TV4DATA" lnk "$T/l.tv4" "$T/a.txt" "$T/b.bin" || fail "lnk"
[ "$(od -An -tu4 -j4 -N4 "$T/l.tv4" | tr -d ' ')" -eq 2 ] || fail "lnk count"
"$TV4DATA" sample "$T/data" || fail "sample"

# Pictures: every picture entry of the sample gallery as PNG; anything else
# is refused with a message and no output.
for i in 0 1 2 3 5; do
  "$TV4DATA" png "$T/data/Gallery.tv4" $i "$T/g$i.png" || fail "png $i"
  [ "$(od -An -c -j1 -N3 "$T/g$i.png" | tr -d ' ')" = "PNG" ] || fail "png $i is a PNG"
done
"$TV4DATA" png --palette 4 "$T/data/Gallery.tv4" 5 "$T/g5p.png" || fail "png with a palette entry"
cmp -s "$T/g5.png" "$T/g5p.png" && fail "the palette entry changes the colours"
"$TV4DATA" png "$T/data/Gallery.tv4" 4 "$T/none.png" 2>"$T/err"; [ $? -eq 1 ] || fail "palette entry as a picture"
grep -q "entry 4" "$T/err" || fail "message names the entry"
"$TV4DATA" png "$T/x.tv4" 0 "$T/none.png" 2>/dev/null; [ $? -eq 1 ] || fail "text as a picture"
"$TV4DATA" png "$T/data/Gallery.tv4" 99 "$T/none.png" 2>/dev/null; [ $? -eq 1 ] || fail "missing entry"
"$TV4DATA" lnk "$T/pics.lnk" "$T/a.txt" || fail "lnk of text"
"$TV4DATA" png "$T/pics.lnk" 0 "$T/none.png" 2>/dev/null; [ $? -eq 1 ] || fail "text in a container"
[ ! -e "$T/none.png" ] || fail "output made for a refused picture"
# A refused bitmap says why: RLE compression, an OS/2 header.
patch() { printf "$3" | dd of="$1" bs=1 seek="$2" conv=notrunc 2>/dev/null; }
"$TV4DATA" extract "$T/data/Gallery.tv4" 2 "$T/flag.bmp" || fail "extract the flag"
cp "$T/flag.bmp" "$T/rle.bmp" && patch "$T/rle.bmp" 30 '\001'
cp "$T/flag.bmp" "$T/os2.bmp" && patch "$T/os2.bmp" 14 '\014'
"$TV4DATA" pack "$T/bad.tv4" "$T/rle.bmp" "$T/os2.bmp" || fail "pack the refused bitmaps"
"$TV4DATA" png "$T/bad.tv4" 0 "$T/none.png" 2>"$T/err"; [ $? -eq 1 ] || fail "an RLE bitmap taken"
grep -q "entry 0: not a valid bitmap file: RLE-compressed (8 bits a pixel)" "$T/err" || fail "RLE: $(cat "$T/err")"
"$TV4DATA" png "$T/bad.tv4" 1 "$T/none.png" 2>"$T/err"; [ $? -eq 1 ] || fail "an OS/2 bitmap taken"
grep -q "entry 1: not a valid bitmap file: an OS/2 bitmap header (12 bytes)" "$T/err" || fail "OS/2: $(cat "$T/err")"
[ "$(wc -l <"$T/err")" -eq 1 ] || fail "the refusal said more than once: $(cat "$T/err")"

# Sounds the game will not play are packed with a warning that says why;
# those it plays are packed without a word.
"$TV4DATA" extract "$T/data/SE.tv4" 0 "$T/se0.wav" || fail "extract an effect"
cp "$T/se0.wav" "$T/adpcm.wav" && patch "$T/adpcm.wav" 20 '\002'
"$TV4DATA" pack "$T/se.tv4" "$T/se0.wav" "$T/adpcm.wav" 2>"$T/err" || fail "pack the effects"
[ "$(wc -l <"$T/err")" -eq 1 ] || fail "warnings: $(cat "$T/err")"
grep -q "warning: $T/adpcm.wav: the game will not play this sound: sample format 0x0002 (Microsoft ADPCM)" "$T/err" ||
  fail "the warning: $(cat "$T/err")"
# The message catalogue: 60 blocks, none over 4096 bytes once unpacked.
[ "$("$TV4DATA" list "$T/data/mesfile.tv4" | wc -l)" -eq 60 ] || fail "mesfile blocks"
"$TV4DATA" list "$T/data/mesfile.tv4" | awk '{ if ($3 > 4096) exit 1 }' || fail "mesfile block size"
[ "$(wc -c < "$T/data/World.dat")" -eq 6250000 ] || fail "World.dat size"

# The picture of the world and the built-in tables, from the same geography.
"$TV4DATA" worldmap "$T/world.png" || fail "worldmap"
[ "$(od -An -tx1 -N8 "$T/world.png" | tr -d ' ')" = "89504e470d0a1a0a" ] || fail "worldmap is a PNG"
"$TV4DATA" worldmap "$T/no/such/dir/world.png" 2>"$T/err"; [ $? -eq 1 ] || fail "worldmap to a bad path"
grep -q "world.png" "$T/err" || fail "message names the picture"
"$TV4DATA" geotables "$T/tables.cpp" || fail "geotables"
grep -q "{0, 1, 3, 129, 130, 0}, // 0" "$T/tables.cpp" || fail "route 0 in the tables"

# The names, cultures and goods, and the portraits.
"$TV4DATA" recordtables "$T/records.cpp" || fail "recordtables"
grep -q "// 0 주앙 페헤이라" "$T/records.cpp" || fail "person 0 in the tables"
grep -q "// 104 구아노" "$T/records.cpp" || fail "goods 104 in the tables"
[ "$("$TV4DATA" list "$T/data/bustup.tv4" | wc -l)" -eq 220 ] || fail "bustup portraits"

# The world data libraries' tables.
mkdir "$T/worlddata"
"$TV4DATA" worlddata "$T/worlddata" || fail "worlddata"
grep -q "// 0 런던" "$T/worlddata/World0Data.cpp" || fail "town 0 in library 0"
grep -q "g_world1 = {" "$T/worlddata/World1Data.cpp" || fail "library 1's image"
"$TV4DATA" worlddata "$T/no/such/dir" 2>/dev/null; [ $? -eq 1 ] || fail "worlddata to a bad folder"
# Event files compiled from their text, with the mistake's line named.
printf 'stamp 3\ntrigger arrive\n  high 1\nexec 1 script 0\nscript 0\n  end\n' > "$T/ev.txt"
"$TV4DATA" events "$T/ev.txt" "$T/ev0.tv4" || fail "events"
[ "$(od -An -tx1 -N4 "$T/ev0.tv4" | tr -d ' ')" = "57450300" ] || fail "event file header"
# With the hero's script archive of its archive scripts.
printf 'stamp 3\nexec 1 archive 0\narchive 0\n  end\n' > "$T/evsc.txt"
"$TV4DATA" events "$T/evsc.txt" "$T/ev1.tv4" 2>/dev/null; [ $? -eq 1 ] || fail "archive scripts without an archive"
"$TV4DATA" events "$T/evsc.txt" "$T/ev1.tv4" "$T/sc1.tv4" || fail "events with a script archive"
[ -s "$T/ev1.tv4" ] && [ -s "$T/sc1.tv4" ] || fail "the event file and its script archive"
[ -s "$T/data/ev6.tv4" ] && [ -s "$T/data/sc6.tv4" ] || fail "the sample's event files and script archives"
printf 'stamp 3\ntrigger nowhere\n' > "$T/bad.txt"
"$TV4DATA" events "$T/bad.txt" "$T/bad.tv4" 2>"$T/err"; [ $? -eq 1 ] || fail "a bad event source"
grep -q "line 2" "$T/err" || fail "the bad line named"
echo ok
