#pragma once
// The opening, once a process, after the display first starts: the logo
// movie, two pictures, the opening animation and the title picture with its
// blinking sign, all again while nobody presses anything on the title
// picture, until something is pressed or the window closes.
void RunOpening();

// The three stages. The pictures: each waits for a press (the second only
// for the press that ended the first, or its whole time after a time-out).
void ShowOpeningPictures();
void PlayOpeningAnimation();
// What was pressed on the title picture (WaitForInput's bits), 0 when it
// waited its time out.
int ShowTitleScreen();
