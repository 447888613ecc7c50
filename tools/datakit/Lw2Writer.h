#pragma once
// Writers of the two archive containers, for the data tool and test fixtures.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace datakit {

using Bytes = std::vector<uint8_t>;

// The identity literal table (literal number i stands for byte i).
Bytes IdentityLiteralTable();

// Compresses `data` into the archive's LZ77 bit stream for `table`. False
// when a byte of the data has no literal number in the table.
bool Lw2Compress(const uint8_t* data, size_t size, const uint8_t* table, Bytes& out);

// A whole LW2 archive: the header with `table` (256 bytes; empty = identity)
// and one entry per element, each compressed when that is smaller, else raw.
bool BuildLw2(const std::vector<Bytes>& entries, const Bytes& table, Bytes& out, std::string* error = nullptr);

// A whole offset-table container.
Bytes BuildLnk(const std::vector<Bytes>& entries);

// Reads or writes a whole file; false on any error.
bool ReadWholeFile(const std::string& path, Bytes& out);
bool WriteWholeFile(const std::string& path, const Bytes& data);

} // namespace datakit
