#pragma once
// The pixel worker of the fades: a picture split once into three byte planes
// (one per colour channel); each step of a fade shifts every channel by the
// same share of its range, toward black or white, and writes the picture
// back in one pass over its pixels.
#include "platform/image/PixelSurface.h"

#include <cstdint>
#include <memory>

class CSurfaceBase;

class CFadeEffector {
public:
    CFadeEffector() = default;
    virtual ~CFadeEffector() = default;
    CFadeEffector(const CFadeEffector&) = delete;
    CFadeEffector& operator=(const CFadeEffector&) = delete;

    // Splits the surface's pixels into the source planes; 0 when it cannot
    // be locked for reading.
    int Load(CSurfaceBase* surface);
    // The same from pixels already locked (2, 3 or 4 bytes a pixel; other
    // sizes leave the planes unfilled).
    void Load(const plat::LockedPixels& pixels);
    // The shift of each channel for one step. Fading out (covering), each
    // channel moves by the larger of the two fractions of its range, so that
    // a late frame catches up with the clock; fading in, by the smaller. A
    // fraction with a zero denominator counts as whole.
    void ComputeStep(int toBlack, int fadingOut, uint32_t stepNumerator, uint32_t stepDenominator,
                     uint32_t timeNumerator, uint32_t timeDenominator);
    // Writes the source shifted by the last step (unshifted before the
    // first) into the surface; 0 when it cannot be locked for writing or is
    // not the size loaded.
    int Store(CSurfaceBase* surface);
    void Store(plat::LockedPixels& pixels) const;
    void Free();

    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    int GetBytesPerPixel() const { return m_bytesPerPixel; }
    uint32_t GetMaximum(int channel) const { return m_maximum[channel]; }
    uint32_t GetStepShift(int channel) const { return m_stepShift[channel]; }
    uint8_t GetSource(int channel, int x, int y) const { return m_source[channel][size_t(y) * m_width + x]; }

private:
    std::unique_ptr<uint8_t[]> m_source[3];
    int m_width = 0;
    int m_height = 0;
    int m_pixelCount = 0;
    int m_bytesPerPixel = 0;
    int m_shift[3] = {};
    uint32_t m_maximum[3] = {};
    uint32_t m_largest = 0;
    // The last step: toward black or white, and how far each channel moves.
    int m_toBlack = 1;
    uint32_t m_stepShift[3] = {};
};
