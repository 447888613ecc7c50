#pragma once
// The program's built-in tables of names, cultures and goods as C++ source,
// written from the sample world's records (world/tables/BuiltInTables.cpp).
#include <string>

namespace records {

// Empty with `error` set when a text has no CP949 form.
std::string WriteBuiltInTablesSource(std::string* error = nullptr);
// A C++ string literal of the bytes, every byte written as \xNN.
std::string EscapedLiteral(const std::string& bytes);

} // namespace records
