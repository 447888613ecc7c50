#pragma once
// The message catalogue "mesfile.tv4" of the sample set, made from the
// UTF-8 text source tools/sample/mesfile.txt (built into the program).
//
// The source: one message per line, "NNNN<TAB>text", every number 0-4052
// once and in order; lines starting with '#' and empty lines are comments.
// In a text "\n" is a line break and "\\" a backslash. A single-byte F, I or
// P always starts a macro code of the message expander, so those letters may
// appear only as FA FI FU FO, PA? PI? PU? PO? (? = A-Q, the particle kind)
// and IC.
#include "tools/datakit/Lw2Writer.h"
#include "tools/sample/SampleContext.h"

#include <cstddef>
#include <string>
#include <vector>

namespace sample {

extern const char kMesfileSource[];
extern const size_t kMesfileSourceSize;

// Reads the source into the 4053 CP949 texts; false with a message naming
// the line and the message on any fault.
bool ParseMessageSource(const std::string& source, std::vector<std::string>& texts, std::string* error);

// The 60 blocks of the catalogue: each text with NULs up to the next multiple
// of 4 (at least one). False when a block would exceed 4096 bytes.
bool BuildMessageBlocks(const std::vector<std::string>& texts, std::vector<datakit::Bytes>& blocks,
                        std::string* error);

// Checks one CP949 text for a single-byte F, I or P that does not start a
// macro code, and for a '%' that does not start a conversion; false with the
// reason.
bool CheckMessageText(const std::string& cp949, std::string* why);

// The generator of the sample set.
bool WriteMessageCatalogue(SampleContext& ctx);

} // namespace sample
