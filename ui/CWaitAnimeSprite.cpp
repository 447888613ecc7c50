/*
 * Animates the click-to-continue cursor and keeps it on screen while WaitForClick blocks. Start
 * resets the sweep, and Update moves it one frame each time the counter passes the current pause.
 */
#include "ui/CWaitAnimeSprite.h"

#include "engine/Random.h"
#include "ui/CWaitTriggerView.h"
#include "ui/MessageEffects.h"

void CWaitAnimeSprite::Start(const RECT& rect, uint32_t layer)
{
    SetSurface(GetMessageEffects().waitCursor);
    m_frame = 0;
    m_step = 1;
    m_counter = 0;
    m_pause = 0;
    Show(rect, layer, nullptr);
    SetFrame(m_frame, kFrames);
}

void CWaitAnimeSprite::Update()
{
    if (!IsShown() || ++m_counter <= m_pause)
        return;
    m_counter = 0;
    m_frame += m_step;
    if (m_frame <= 0 || m_frame > 2) {
        m_step = m_frame <= 0 ? 1 : -1;
        // The number drawn here holds until the next turn, so it paces the whole sweep back: after
        // a 3, each frame lasts four updates.
        m_pause = GetRandom(7);
    }
    SetFrame(m_frame, kFrames);
}

void WaitForClickWithCursor(const RECT& rect, int anchor, const SIZE* size)
{
    const SIZE s = size ? *size : SIZE{32, 32};
    // A cursor 32 wide on a rectangle from 100 to 300 starts at 100 + (200 - 32) / 2 = 184.
    const int centred = rect.left + (rect.right - rect.left - s.cx) / 2;
    POINT at{32, s.cy};
    switch (anchor) {
    case kCursorAtTop: at = POINT{centred, rect.top}; break;
    case kCursorAtCentre: at = POINT{centred, rect.top + (rect.bottom - rect.top - s.cy) / 2}; break;
    case kCursorAtBottom: at = POINT{centred, rect.bottom - s.cy}; break;
    default: break;
    }
    CWaitAnimeSprite cursor;
    cursor.Start(RECT{at.x, at.y, at.x + s.cx, at.y + s.cy}, CWaitAnimeSprite::kLayer);
    WaitForClick();
    cursor.Hide();
}
