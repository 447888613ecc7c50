#pragma once
// The pixel worker of the fades: a picture split once into three byte planes
// (one per colour channel), from which each step of a fade is computed as a
// shift of every channel by the same share of its range and written back.
#include "platform/PixelSurface.h"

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
    // The result planes for one step. Fading out (covering), each channel
    // moves by the larger of the two fractions of its range, so that a late
    // frame catches up with the clock; fading in, by the smaller. A fraction
    // with a zero denominator counts as whole.
    void ComputeStep(int toBlack, int fadingOut, uint32_t stepNumerator, uint32_t stepDenominator,
                     uint32_t timeNumerator, uint32_t timeDenominator);
    // Writes the result planes back; 0 when it cannot be locked for writing.
    int Store(CSurfaceBase* surface);
    void Store(plat::LockedPixels& pixels) const;
    void Free();

    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    int GetBytesPerPixel() const { return m_bytesPerPixel; }
    uint32_t GetMaximum(int channel) const { return m_maximum[channel]; }
    // Plane values at a pixel (tests look at them).
    uint8_t GetSource(int channel, int x, int y) const { return m_source[channel][size_t(y) * m_width + x]; }
    uint8_t GetResult(int channel, int x, int y) const { return m_result[channel][size_t(y) * m_width + x]; }

private:
    std::unique_ptr<uint8_t[]> m_source[3];
    std::unique_ptr<uint8_t[]> m_result[3];
    int m_width = 0;
    int m_height = 0;
    int m_pixelCount = 0;
    int m_bytesPerPixel = 0;
    int m_shift[3] = {};
    uint32_t m_maximum[3] = {};
    uint32_t m_largest = 0;
};
