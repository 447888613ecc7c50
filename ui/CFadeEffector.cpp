#include "ui/CFadeEffector.h"

#include "engine/CSurfaceBase.h"

#include <algorithm>
#include <cstring>

namespace {

int LowestBit(uint32_t mask)
{
    if (!mask)
        return 0;
    int s = 0;
    while (!(mask >> s & 1))
        ++s;
    return s;
}

// The share of a channel's range: m × n / d, the whole range for d = 0.
uint32_t Share(uint32_t m, uint32_t n, uint32_t d) { return d ? uint32_t(uint64_t(m) * n / d) : m; }

} // namespace

void CFadeEffector::Free()
{
    for (int c = 0; c < 3; ++c) {
        m_source[c].reset();
        m_result[c].reset();
    }
    m_width = m_height = m_pixelCount = m_bytesPerPixel = 0;
}

int CFadeEffector::Load(CSurfaceBase* surface)
{
    Free();
    plat::LockedPixels pixels;
    if (!surface || surface->Lock(nullptr, &pixels) != 0)
        return 0;
    Load(pixels);
    surface->Unlock(nullptr);
    return 1;
}

void CFadeEffector::Load(const plat::LockedPixels& pixels)
{
    Free();
    const plat::PixelFormat& f = pixels.format;
    m_width = std::max(pixels.width, 0);
    m_height = std::max(pixels.height, 0);
    m_pixelCount = m_width * m_height;
    m_bytesPerPixel = int(f.bitCount / 8);
    const uint32_t masks[3] = {f.redMask, f.greenMask, f.blueMask};
    m_largest = 0;
    for (int c = 0; c < 3; ++c) {
        // Wider pixels keep their channels in whole bytes 0, 1 and 2.
        m_shift[c] = m_bytesPerPixel == 2 ? LowestBit(masks[c]) : 0;
        m_maximum[c] = m_bytesPerPixel == 2 ? masks[c] >> m_shift[c] : 255;
        m_largest = std::max(m_largest, m_maximum[c]);
        m_source[c] = std::make_unique<uint8_t[]>(size_t(m_pixelCount));
        m_result[c] = std::make_unique<uint8_t[]>(size_t(m_pixelCount));
    }
    if (m_bytesPerPixel < 2 || m_bytesPerPixel > 4 || !pixels.bits)
        return;
    uint8_t* r = m_source[0].get();
    uint8_t* g = m_source[1].get();
    uint8_t* b = m_source[2].get();
    for (int y = 0; y < m_height; ++y) {
        const uint8_t* row = pixels.bits + size_t(y) * size_t(pixels.pitch);
        size_t at = size_t(y) * size_t(m_width);
        if (m_bytesPerPixel == 2) {
            const int rs = m_shift[0], gs = m_shift[1], bs = m_shift[2];
            const uint32_t rm = m_maximum[0], gm = m_maximum[1], bm = m_maximum[2];
            for (int x = 0; x < m_width; ++x) {
                uint32_t v;
                std::memcpy(&v, row + 2 * x, 2);
                v &= 0xFFFF;
                r[at + x] = uint8_t(v >> rs & rm);
                g[at + x] = uint8_t(v >> gs & gm);
                b[at + x] = uint8_t(v >> bs & bm);
            }
        } else {
            for (int x = 0; x < m_width; ++x) {
                const uint8_t* p = row + size_t(x) * size_t(m_bytesPerPixel);
                r[at + x] = p[0];
                g[at + x] = p[1];
                b[at + x] = p[2];
            }
        }
    }
}

void CFadeEffector::ComputeStep(int toBlack, int fadingOut, uint32_t stepNumerator, uint32_t stepDenominator,
                                uint32_t timeNumerator, uint32_t timeDenominator)
{
    for (int c = 0; c < 3; ++c) {
        if (!m_source[c])
            return;
        const uint32_t m = m_maximum[c];
        uint32_t byStep = Share(m, stepNumerator, stepDenominator);
        uint32_t byTime = Share(m, timeNumerator, timeDenominator);
        uint32_t d = fadingOut ? std::max(byStep, byTime) : std::min(byStep, byTime);
        const uint8_t shift = uint8_t(std::min<uint32_t>(d, 255));
        const uint8_t top = uint8_t(m);
        const uint8_t* src = m_source[c].get();
        uint8_t* out = m_result[c].get();
        const int n = m_pixelCount;
        // Byte arithmetic in plain loops, which the compiler turns into
        // saturating vector operations.
        if (toBlack) {
            for (int i = 0; i < n; ++i)
                out[i] = src[i] > shift ? uint8_t(src[i] - shift) : 0;
        } else {
            for (int i = 0; i < n; ++i) {
                unsigned v = unsigned(src[i]) + shift;
                v = v > 255 ? 255 : v;
                out[i] = uint8_t(v < top ? v : top);
            }
        }
    }
}

int CFadeEffector::Store(CSurfaceBase* surface)
{
    plat::LockedPixels pixels;
    if (!surface || surface->Lock(nullptr, &pixels) != 0)
        return 0;
    int fits = pixels.width == m_width && pixels.height == m_height;
    if (fits)
        Store(pixels);
    surface->Unlock(nullptr);
    return fits;
}

void CFadeEffector::Store(plat::LockedPixels& pixels) const
{
    if (!m_result[0] || !pixels.bits || pixels.width != m_width || pixels.height != m_height)
        return;
    const uint8_t* r = m_result[0].get();
    const uint8_t* g = m_result[1].get();
    const uint8_t* b = m_result[2].get();
    for (int y = 0; y < m_height; ++y) {
        uint8_t* row = pixels.bits + size_t(y) * size_t(pixels.pitch);
        size_t at = size_t(y) * size_t(m_width);
        if (m_bytesPerPixel == 2) {
            const int rs = m_shift[0], gs = m_shift[1], bs = m_shift[2];
            uint16_t* out = reinterpret_cast<uint16_t*>(row);
            for (int x = 0; x < m_width; ++x)
                out[x] = uint16_t(r[at + x] << rs | g[at + x] << gs | b[at + x] << bs);
        } else if (m_bytesPerPixel == 3 || m_bytesPerPixel == 4) {
            for (int x = 0; x < m_width; ++x) {
                uint8_t* p = row + size_t(x) * size_t(m_bytesPerPixel);
                p[0] = r[at + x];
                p[1] = g[at + x];
                p[2] = b[at + x];
            }
        }
    }
}
