#pragma once
// The condition and update words of the event files written as text: the
// forms that follow "condition N", "update N", "testword" and "applyword"
// in an event file's description (EventFileCompiler.h lists them).
#include "tools/datakit/SourceText.h"

#include <cstdint>
#include <string>
#include <vector>

namespace datakit {

// The word the tokens from `first` on describe; Fail when they describe
// none, or leave tokens over.
uint32_t ConditionWord(const std::vector<SToken>& tokens, size_t first);
uint32_t UpdateWord(const std::vector<SToken>& tokens, size_t first);

// One word from one line of text (for tests and tools); false with why.
bool CompileConditionWord(const std::string& text, uint32_t* word, std::string* error);
bool CompileUpdateWord(const std::string& text, uint32_t* word, std::string* error);

} // namespace datakit
