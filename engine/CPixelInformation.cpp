/*
 * Converts colours to raw pixels by lining up each channel's top bit with the top bit of its mask.
 */
#include "engine/CPixelInformation.h"

#include <bit>

namespace {

// 31 keeps the shift below 32, where shifting a 32-bit value would be undefined.
int LeadingZeros(uint32_t mask) { return mask ? std::countl_zero(mask) : 31; }

} // namespace

void CPixelInformation::SetFormat(const plat::PixelFormat& format)
{
    m_format = format;
    m_redShift = LeadingZeros(format.redMask);
    m_greenShift = LeadingZeros(format.greenMask);
    m_blueShift = LeadingZeros(format.blueMask);
}

uint32_t CPixelInformation::ColourToPixel(COLORREF colour) const
{
    // With red mask 0xF800 the shift is 16: red 255 becomes 0xFF000000, then 0xFF00, and masked
    // 0xF800.
    uint32_t r = uint32_t(RedOf(colour)) << 24, g = uint32_t(GreenOf(colour)) << 24, b = uint32_t(BlueOf(colour)) << 24;
    return ((r >> m_redShift) & m_format.redMask) | ((g >> m_greenShift) & m_format.greenMask) |
           ((b >> m_blueShift) & m_format.blueMask);
}
