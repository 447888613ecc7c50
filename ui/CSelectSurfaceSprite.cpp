#include "ui/CSelectSurfaceSprite.h"

int CSelectSurfaceSprite::Create(const RECT& rect, uint32_t layer)
{
    if (!CSurface::Create(SIZE{rect.right - rect.left, rect.bottom - rect.top}))
        return 0;
    FillRect(nullptr, MakePixel(MakeColourRef(255, 0, 255)));
    SetColourKey(uint32_t(ReadPixel(POINT{0, 0}, kNoColour)));
    Show(rect, layer, nullptr);
    return 1;
}

int CSelectSurfaceSprite::Release()
{
    int released = CSurface::Release();
    Hide();
    return released;
}

void CSelectSurfaceSprite::StepColour()
{
    if (++m_counter > kPhaseFrames) {
        m_counter = 0;
        m_phase = (m_phase + 1) % 6;
    }
    const uint8_t v = uint8_t(m_counter * 255 / kPhaseFrames), w = uint8_t(255 - v);
    uint8_t& r = m_rgb[0];
    uint8_t& g = m_rgb[1];
    uint8_t& b = m_rgb[2];
    switch (m_phase) {
    case 0: // red toward magenta, stopping short of the transparent key
        b = v == 255 ? 247 : v;
        break;
    case 1: // magenta toward blue: red drops before blue is full
        if (m_counter == 1)
            b = 255;
        r = w;
        break;
    case 2: // blue toward cyan
        g = v;
        break;
    case 3: // cyan toward green
        b = w;
        break;
    case 4: // green toward yellow
        r = v;
        break;
    default: // yellow toward red
        g = w;
        break;
    }
}

void CSelectSurfaceSprite::Update()
{
    StepColour();
    if (!GetPixels())
        return;
    FrameRect(nullptr, MakePixel(MakeColourRef(m_rgb[0], m_rgb[1], m_rgb[2])), m_thickness);
    Invalidate();
}
