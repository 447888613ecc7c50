# Writes OUT, a C++ source holding the text file IN as NS::SYMBOL and
# NS::SYMBOLSize (run by tv4_embed_text).
file(READ "${IN}" content)
string(FIND "${content}" ")tv4embed\"" clash)
if(NOT clash EQUAL -1)
  message(FATAL_ERROR "${IN} holds the text )tv4embed\" that ends the embedded string")
endif()
file(WRITE "${OUT}.new"
  "// Made by the build from ${IN}; edit that file instead.\n"
  "#include <cstddef>\n\n"
  "namespace ${NS} {\n"
  "extern const char ${SYMBOL}[];\n"
  "extern const size_t ${SYMBOL}Size;\n"
  "const char ${SYMBOL}[] = R\"tv4embed(${content})tv4embed\";\n"
  "const size_t ${SYMBOL}Size = sizeof ${SYMBOL} - 1;\n"
  "} // namespace ${NS}\n")
file(RENAME "${OUT}.new" "${OUT}")
