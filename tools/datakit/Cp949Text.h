#pragma once
// UTF-8 source texts of the data tools turned into the game's CP949.
#include <string>

namespace datakit {

// False when a character has no exact CP949 form or the UTF-8 is broken.
bool ToCp949(const std::string& utf8, std::string& out);

} // namespace datakit
