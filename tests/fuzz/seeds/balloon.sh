#!/bin/sh
# Seeds of the balloon fuzz target: 18 bytes of target, clip, side and
# colour, then a text: short, wrapped Korean, many lines, empty (octal
# escapes: the shell's own printf knows no others).
set -e
dir="$1/balloon"
mkdir -p "$dir"
head='\054\001\310\000\124\001\004\001\120\000\120\000\060\002\260\001'
printf "${head}"'\000\000\260\241\263\252\264\331' > "$dir/short"
printf "${head}"'\005\020\276\356\274\255 \277\300\275\303\260\324, \274\261\300\345. \277\300\264\303\300\272 \271\331\266\367\300\314 \301\301\261\272.\276\356\274\255 \277\300\275\303\260\324, \274\261\300\345.' > "$dir/wrapped"
printf "${head}"'\002\000one\ntwo\nthree\nfour\nfive\nsix' > "$dir/lines"
printf "${head}"'\007\377' > "$dir/empty"
