# cmake -DIN=file -DOUT=file.cpp -DNAME=symbol -P EmbedFile.cmake: the bytes
# of IN as `const unsigned char NAME[]` and `NAME + Size` in namespace geo.
file(READ ${IN} hex HEX)
string(LENGTH "${hex}" len)
math(EXPR size "${len} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "((0x..,){24})" "\\1\n" bytes "${bytes}")
file(WRITE ${OUT} "// Generated from ${IN}; do not edit.\nnamespace geo {\nextern const unsigned char ${NAME}[];\nextern const unsigned long ${NAME}Size;\nconst unsigned char ${NAME}[] = {\n${bytes}\n};\nconst unsigned long ${NAME}Size = ${size};\n}\n")
