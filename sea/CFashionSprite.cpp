/*
 * Counts frames while shown and, at each sixth, resizes the sprite between two rectangles by its
 * phase.
 */
#include "sea/CFashionSprite.h"

#include "engine/Rect.h"

CFashionSprite::CFashionSprite(int phase) : m_phase(phase >= 0 && phase <= kSteps ? phase : 0) {}

void CFashionSprite::Update()
{
    if (!IsShown())
        return;
    if (!m_hasFull) {
        // Remembered once, because SetRect below changes the sprite's own rectangle.
        m_full = GetDestRect();
        m_hasFull = 1;
    }
    if (++m_counter < kFramesPerStep)
        return;
    m_counter = 0;
    RECT inner = m_full;
    InflateRectAll(&inner, -kInset);
    RECT step;
    InterpolateRect(&step, &inner, &m_full, m_phase, kSteps);
    SetRect(step);
    m_phase = m_phase == kSteps ? 0 : m_phase + 1;
}
