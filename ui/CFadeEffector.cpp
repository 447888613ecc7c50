/*
 * Fades a picture by keeping an untouched copy of its channels and writing a shifted version for
 * each step. Load fills the planes and channel ranges, ComputeStep turns the progress into one
 * shift per channel, and Store applies those shifts to a target. Since Store always starts from
 * the planes, rounding does not build up from step to step. Load must come before ComputeStep,
 * which needs the channel ranges, and it also resets the shifts to 0.
 */
#include "ui/CFadeEffector.h"

#include "engine/CSurfaceBase.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// The position of a mask's lowest set bit: 0xF800 gives 11, 0x07E0 gives 5. An empty mask is
// answered first, as the loop would find no bit to stop at.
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

// One channel value of a step: down to 0, or up to the channel's top.
struct SChannelStep {
    // How far the value moves; Store keeps it within 0 .. top, so room cannot wrap below 0.
    uint8_t shift;
    uint8_t top;
    uint8_t room; // below it a value moved up stays under the top
};

// With top 31 and shift 10, room is 21: upward 20 becomes 30 and 25 becomes 31; downward 25
// becomes 15 and 8 becomes 0. Comparing before the arithmetic keeps the result from wrapping in a
// byte.
template <bool kDown>
inline uint8_t Apply(uint8_t v, const SChannelStep& s)
{
    if constexpr (kDown)
        return v > s.shift ? uint8_t(v - s.shift) : 0;
    else
        return v >= s.room ? s.top : uint8_t(v + s.shift);
}

// The pixels of a row, one by one.
template <bool kDown>
void FadeRow16Scalar(const uint8_t* r, const uint8_t* g, const uint8_t* b, uint16_t* out, int n,
                     const SChannelStep* steps, const int* shifts)
{
    for (int x = 0; x < n; ++x)
        out[x] = uint16_t(Apply<kDown>(r[x], steps[0]) << shifts[0] | Apply<kDown>(g[x], steps[1]) << shifts[1] |
                          Apply<kDown>(b[x], steps[2]) << shifts[2]);
}

#if defined(__SSE2__)
// A 16-bit lane shifted left by a count known when compiled (one
// instruction, none for 0) or, for other layouts, by a count in a register.
template <int kShift>
inline __m128i ShiftLeft(__m128i v, __m128i count)
{
    if constexpr (kShift == 0)
        return v;
    else if constexpr (kShift > 0)
        return _mm_slli_epi16(v, kShift);
    else
        return _mm_sll_epi16(v, count);
}
#endif

// Sixteen pixels at a time with saturating byte arithmetic (a channel's
// values never exceed its top, so "up" is an add saturated at 255 and then
// limited to the top), widened and shifted into place. The shifts are given
// for the usual layouts (5-6-5, 5-5-5); -1 takes them from `shifts`.
template <bool kDown, int kR, int kG, int kB>
void FadeRow16(const uint8_t* r, const uint8_t* g, const uint8_t* b, uint16_t* out, int n, const SChannelStep* steps,
               const int* shifts)
{
    // Carries the position from the vector loop to the scalar call below; without SSE2 it stays 0
    // and the scalar code does the whole row.
    int x = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    __m128i shift[3], top[3], count[3];
    for (int c = 0; c < 3; ++c) {
        shift[c] = _mm_set1_epi8(char(steps[c].shift));
        top[c] = _mm_set1_epi8(char(steps[c].top));
        count[c] = _mm_cvtsi32_si128(shifts[c]);
    }
    auto channel = [&](const uint8_t* p, int c) {
        __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        // The add saturates at 255, not at the channel's top, hence the second limit: 25 + 10 = 35
        // becomes 31 in a five-bit channel.
        return kDown ? _mm_subs_epu8(v, shift[c]) : _mm_min_epu8(_mm_adds_epu8(v, shift[c]), top[c]);
    };
    // Runs only while sixteen whole pixels remain, so no load or store passes the end of the row.
    // A row of 40 takes two rounds and leaves 8 pixels to the scalar code.
    for (; x + 16 <= n; x += 16) {
        __m128i fr = channel(r + x, 0), fg = channel(g + x, 1), fb = channel(b + x, 2);
        // Interleaving with zero widens bytes to 16-bit lanes, which gives the shifts room; the
        // low half holds pixels 0-7 of the block, the high half 8-15.
        __m128i lo = _mm_or_si128(_mm_or_si128(ShiftLeft<kR>(_mm_unpacklo_epi8(fr, zero), count[0]),
                                               ShiftLeft<kG>(_mm_unpacklo_epi8(fg, zero), count[1])),
                                  ShiftLeft<kB>(_mm_unpacklo_epi8(fb, zero), count[2]));
        __m128i hi = _mm_or_si128(_mm_or_si128(ShiftLeft<kR>(_mm_unpackhi_epi8(fr, zero), count[0]),
                                               ShiftLeft<kG>(_mm_unpackhi_epi8(fg, zero), count[1])),
                                  ShiftLeft<kB>(_mm_unpackhi_epi8(fb, zero), count[2]));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), lo);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x + 8), hi);
    }
#endif
    FadeRow16Scalar<kDown>(r + x, g + x, b + x, out + x, n - x, steps, shifts);
}

using FadeRowFunction = void (*)(const uint8_t*, const uint8_t*, const uint8_t*, uint16_t*, int, const SChannelStep*,
                                 const int*);

// Picks the row function once per picture, so the layout is not tested for each pixel. Any layout
// but the two named ones takes the general version, which gives the same result with run-time
// shift counts.
template <bool kDown>
FadeRowFunction ChooseFadeRow(const int* shifts)
{
    if (shifts[0] == 11 && shifts[1] == 5 && shifts[2] == 0)
        return &FadeRow16<kDown, 11, 5, 0>;
    if (shifts[0] == 10 && shifts[1] == 5 && shifts[2] == 0)
        return &FadeRow16<kDown, 10, 5, 0>;
    return &FadeRow16<kDown, -1, -1, -1>;
}

// Only three bytes of each pixel are written; in a four-byte pixel the last one keeps what the
// target had.
template <bool kDown>
void FadeRowWide(const uint8_t* r, const uint8_t* g, const uint8_t* b, uint8_t* out, int n, int bytes,
                 const SChannelStep* steps)
{
    for (int x = 0; x < n; ++x, out += bytes) {
        out[0] = Apply<kDown>(r[x], steps[0]);
        out[1] = Apply<kDown>(g[x], steps[1]);
        out[2] = Apply<kDown>(b[x], steps[2]);
    }
}

} // namespace

void CFadeEffector::Free()
{
    for (auto& plane : m_source)
        plane.reset();
    m_width = m_height = m_pixelCount = m_bytesPerPixel = 0;
    // With zero shifts, a Store that follows a new Load without a ComputeStep writes the picture
    // unchanged.
    std::fill(std::begin(m_stepShift), std::end(m_stepShift), 0u);
}

int CFadeEffector::Load(CSurfaceBase* surface)
{
    // Freed before the lock is tried, so a failed load leaves the effector empty rather than
    // holding the previous picture.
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
        // The mask moved down to bit 0 is the channel's largest value: 0x07E0 >> 5 = 63. Planes
        // hold these native values, not values scaled to 0-255.
        m_maximum[c] = m_bytesPerPixel == 2 ? masks[c] >> m_shift[c] : 255;
        m_largest = std::max(m_largest, m_maximum[c]);
        // The new array is zero-filled, so the early return below leaves planes of zeros, not
        // random bytes.
        m_source[c] = std::make_unique<uint8_t[]>(size_t(m_pixelCount));
    }
    if (m_bytesPerPixel < 2 || m_bytesPerPixel > 4 || !pixels.bits)
        return;
    uint8_t* r = m_source[0].get();
    uint8_t* g = m_source[1].get();
    uint8_t* b = m_source[2].get();
    for (int y = 0; y < m_height; ++y) {
        // Rows are found by the pitch, which may be larger than the pixels of a row; the planes
        // are packed with no gap.
        const uint8_t* row = pixels.bits + size_t(y) * size_t(pixels.pitch);
        size_t at = size_t(y) * size_t(m_width);
        if (m_bytesPerPixel == 2) {
            const int rs = m_shift[0], gs = m_shift[1], bs = m_shift[2];
            const uint32_t rm = m_maximum[0], gm = m_maximum[1], bm = m_maximum[2];
            for (int x = 0; x < m_width; ++x) {
                uint16_t v;
                // Copied rather than read through a uint16_t pointer, so the row needs no
                // particular alignment.
                std::memcpy(&v, row + 2 * x, 2);
                r[at + x] = uint8_t(v >> rs & rm);
                g[at + x] = uint8_t(v >> gs & gm);
                b[at + x] = uint8_t(v >> bs & bm);
            }
        } else {
            for (int x = 0; x < m_width; ++x) {
                const uint8_t* p = row + size_t(x) * size_t(m_bytesPerPixel);
                // The order of the colours in these bytes does not matter: all three share the
                // range 0-255, so they get equal shifts, and Store writes them back in the same
                // order.
                r[at + x] = p[0];
                g[at + x] = p[1];
                b[at + x] = p[2];
            }
        }
    }
}

// With a maximum of 31, step 3/8 and time 1/2, the shares are 11 and 15: fading out takes 15,
// fading in 11. A zero denominator yields the full 31, so it decides a fade out, while in a fade
// in it leaves the choice to the other fraction.
void CFadeEffector::ComputeStep(int toBlack, int fadingOut, uint32_t stepNumerator, uint32_t stepDenominator,
                                uint32_t timeNumerator, uint32_t timeDenominator)
{
    m_toBlack = toBlack ? 1 : 0;
    for (int c = 0; c < 3; ++c) {
        uint32_t byStep = Share(m_maximum[c], stepNumerator, stepDenominator);
        uint32_t byTime = Share(m_maximum[c], timeNumerator, timeDenominator);
        m_stepShift[c] = fadingOut ? std::max(byStep, byTime) : std::min(byStep, byTime);
    }
}

int CFadeEffector::Store(CSurfaceBase* surface)
{
    plat::LockedPixels pixels;
    if (!surface || surface->Lock(nullptr, &pixels) != 0)
        return 0;
    // Compared before writing, and the surface is unlocked whether or not the size fits.
    int fits = pixels.width == m_width && pixels.height == m_height;
    if (fits)
        Store(pixels);
    surface->Unlock(nullptr);
    return fits;
}

// Does nothing when no picture is loaded or the size differs. The target must have the pixel
// format that was loaded, because the shifts and bytes per pixel come from Load, not from the
// target.
void CFadeEffector::Store(plat::LockedPixels& pixels) const
{
    if (!m_source[0] || !pixels.bits || pixels.width != m_width || pixels.height != m_height)
        return;
    SChannelStep steps[3];
    for (int c = 0; c < 3; ++c) {
        uint8_t top = uint8_t(m_maximum[c]);
        // A fraction above 1 gives a shift beyond the channel's top; limiting it before the cast
        // stops it from wrapping to a small value, as 300 would become 44.
        uint8_t shift = uint8_t(std::min(m_stepShift[c], m_maximum[c]));
        steps[c] = SChannelStep{shift, top, uint8_t(top - shift)};
    }
    const FadeRowFunction fadeRow = m_toBlack ? ChooseFadeRow<true>(m_shift) : ChooseFadeRow<false>(m_shift);
    const uint8_t* r = m_source[0].get();
    const uint8_t* g = m_source[1].get();
    const uint8_t* b = m_source[2].get();
    for (int y = 0; y < m_height; ++y) {
        uint8_t* row = pixels.bits + size_t(y) * size_t(pixels.pitch);
        size_t at = size_t(y) * size_t(m_width);
        if (m_bytesPerPixel == 2) {
            fadeRow(r + at, g + at, b + at, reinterpret_cast<uint16_t*>(row), m_width, steps, m_shift);
        } else if (m_bytesPerPixel == 3 || m_bytesPerPixel == 4) {
            if (m_toBlack)
                FadeRowWide<true>(r + at, g + at, b + at, row, m_width, m_bytesPerPixel, steps);
            else
                FadeRowWide<false>(r + at, g + at, b + at, row, m_width, m_bytesPerPixel, steps);
        }
    }
}
