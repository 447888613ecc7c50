#pragma once
// The full-screen pictures at the end of a game and of the program, each on
// a sprite layer of its own between fades.

// The game-over picture with its sound, until a key or 90 frames.
void ShowGameOver();
// The hero's ending (its animation, when there is one), then 90 frames;
// with `farewell` the farewell picture after it.
void ShowEnding(int farewell);
// The farewell picture until a key or 90 frames.
void ShowFarewell();
