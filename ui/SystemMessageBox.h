#pragma once
// A message box of the system, outside the game's own message window, for
// faults the game cannot show itself. Text and title are CP949.
void ShowSystemMessageBox(const char* text, const char* title);
