#pragma once
// A pixel format with the shifts that turn a colour into one of its pixels.
#include "platform/Types.h"
#include "platform/image/PixelFormat.h"

#include <cstdint>

class CPixelInformation {
public:
    CPixelInformation() = default;
    explicit CPixelInformation(const plat::PixelFormat& format) { SetFormat(format); }
    virtual ~CPixelInformation() = default;

    // Keeps the format and computes the shifts: the leading zero bits of the
    // red, green and blue masks (31 for an empty mask).
    void SetFormat(const plat::PixelFormat& format);
    const plat::PixelFormat& GetFormat() const { return m_format; }

    // Each of red, green and blue moved to bits 24-31, shifted right by its
    // shift and masked with its mask.
    uint32_t ColourToPixel(COLORREF colour) const;

    int GetRedShift() const { return m_redShift; }
    int GetGreenShift() const { return m_greenShift; }
    int GetBlueShift() const { return m_blueShift; }

private:
    plat::PixelFormat m_format;
    int m_redShift = 31;
    int m_greenShift = 31;
    int m_blueShift = 31;
};
