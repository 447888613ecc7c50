#pragma once
// The quit question. Outside a running game the answer is 1 at once;
// during one, message 340 (a fair-play game) or 341 is asked: with an owner
// window in a message box, without one as the game's own yes/no question.
// 1 for yes.
int ConfirmQuit(int withOwner);
