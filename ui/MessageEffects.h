#pragma once
// What the message window borrows from the screen effects: the picture of
// the click-wait cursor (a column of four 32 × 32 frames) and the caption
// strip of event scripts. The screen effects hand them over once they are
// loaded; until then the cursor is not drawn (the wait itself still works)
// and captions are shown in the plain message box.
#include "platform/Types.h"

class CSurface;

// The caption strip: a wide transparent strip at the bottom of the screen.
class CMessageCaption {
public:
    virtual ~CMessageCaption() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // Clears the strip and writes as much of the text as fits; returns the
    // part that did not fit.
    virtual const char* WriteText(const char* text) = 0;
    // Where the strip is on the screen.
    virtual RECT GetScreenRect() const = 0;
};

struct SMessageEffects {
    CSurface* waitCursor = nullptr;
    CMessageCaption* caption = nullptr;
};

const SMessageEffects& GetMessageEffects();
void SetMessageEffects(const SMessageEffects& effects);
