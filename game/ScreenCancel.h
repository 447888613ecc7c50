#pragma once
// The cancel key on the full-screen choices of a new game: it presses the
// screen's cancel button; a screen whose button could not be made cancels
// itself, so that there is always a way back.
#include "ui/CRectView.h"

// The shown child with the cancel key, or null.
CView* FindCancelButton(CView* screen, int cancelKey);
// The screen's OnCancel: the button pressed by the key, or the run ended
// with the cancel key and the cancel sound.
int CancelScreen(CRectView& screen, int cancelKey);
