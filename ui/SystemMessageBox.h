#pragma once
// A message box of the system, outside the game's own message window, for
// faults the game cannot show itself. Text and title are CP949.
//
// For now the box is written to the standard error stream as
// "[title] text", converted to UTF-8 so that a terminal shows it.
void ShowSystemMessageBox(const char* text, const char* title);
