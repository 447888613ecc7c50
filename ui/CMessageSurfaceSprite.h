#pragma once
// The 464 × 128 box of the message window, from "mainbox.tv4": a box
// without a name plate, or one with the speaker's name on its plate, and a
// text field of three lines of 48 half-width cells written page by page.
#include "engine/CSurfaceSprite.h"

class CPerson;

class CMessageSurfaceSprite : public CSurfaceSprite {
public:
    static constexpr int kWidth = 464;
    static constexpr int kHeight = 128;
    // Cells of 8 × 16, no spacing between characters, 8 between lines.
    static constexpr SIZE kCell{8, 16};
    static constexpr SIZE kSpacing{0, 8};
    static constexpr int kColumns = 48; // half-width cells of a line
    static constexpr int kLines = 3;

    // Picture 2, the text at (48, 28).
    int LoadPlain();
    // Picture 1 with the speaker's plate name (CPerson::GetShortName) in
    // black at (60, 12), the text at (48, 32).
    int LoadWithSpeaker(const CPerson* speaker);
    int LoadWithName(const char* name);

    // Writes the text from the field's top-left as far as it fits; while
    // some is left (and the game is not quitting), waits for a click with
    // the cursor at the box's bottom, clears the field to white and goes on
    // with the rest. The caller's own click or menu follows the last page.
    void WritePaged(const char* text);

    const RECT& GetTextRect() const { return m_textRect; }

private:
    // The picture, or a white box when it cannot be read, so that the text
    // is still shown.
    int LoadBox(int picture, int textTop);

    RECT m_textRect{0, 0, 0, 0};
};
