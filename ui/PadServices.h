#pragma once
// What the pads ask of the message window and the formatted strings: stand-ins
// until those are part of the toolkit (then this file goes).
#include <cstdint>

// n in full-width digits ("１２００"), CP949.
const char* FormatFullWidthNumber(int64_t n);
// A yes/no question by message number: 1 for yes. Answers yes for now.
int AskYesNoById(int message);
// The protagonist 0-6 of the game being played.
int GetCurrentProtagonist();
