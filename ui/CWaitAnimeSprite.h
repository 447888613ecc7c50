#pragma once
// The click-to-continue cursor of the message window: the shared cursor
// picture's four frames shown 0, 1, 2, 3, 2, 1, 0, ... with a random pause
// of 0-6 frames at each end.
#include "engine/CSimpleFlatSprite.h"

class CWaitAnimeSprite : public CSimpleFlatSprite {
public:
    static constexpr int kFrames = 4;
    static constexpr uint32_t kLayer = 801;

    // Shows frame 0 of the shared cursor picture in the rectangle.
    void Start(const RECT& rect, uint32_t layer);
    void Update() override;
    int GetFrame() const { return m_frame; }

private:
    int m_counter = 0;
    int m_step = 1;
    int m_frame = 0;
    int m_pause = 0;
};

// Where the cursor sits on the rectangle: 0 centred across at its top, 1
// centred both ways, 2 centred across on its bottom edge; any other anchor
// puts it at (32, cursor height).
enum CursorAnchor : int { kCursorAtTop, kCursorAtCentre, kCursorAtBottom };

// Shows the cursor on layer 801 (size null: 32 × 32), waits for a click or
// the decide or cancel key, and hides it.
void WaitForClickWithCursor(const RECT& rect, int anchor, const SIZE* size);
