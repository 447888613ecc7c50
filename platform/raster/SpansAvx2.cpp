// The span loops on 16 pixels at a time with AVX2, for processors that have
// it (checked at run time: the rest of the program is built for plain
// x86-64). They follow SpanScalar step for step, so the pixels are the same.
#include "platform/raster/SpanScalar.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#if defined(__x86_64__) || defined(__i386__)

#include <immintrin.h>

#define TV4_AVX2 __attribute__((target("avx2")))
// For the per-block steps, which must stay in the block loop's registers.
#define TV4_AVX2_INLINE __attribute__((target("avx2"), always_inline)) inline

namespace plat::raster {
namespace {

// 16 values of one interpolant, 32 bits each: `even` holds pixels 0, 2, ..
// 14 and `odd` pixels 1, 3, .. 15, so that the upper halves of their lanes
// blended together are the 16 pixels in order, in one step.
struct Lanes {
    __m256i even;
    __m256i odd;
};

TV4_AVX2 inline Lanes Ramp(uint32_t start, uint32_t step)
{
    const __m256i k = _mm256_setr_epi32(0, 2, 4, 6, 8, 10, 12, 14);
    __m256i by = _mm256_set1_epi32(int32_t(step));
    __m256i even = _mm256_add_epi32(_mm256_set1_epi32(int32_t(start)), _mm256_mullo_epi32(k, by));
    return {even, _mm256_add_epi32(even, by)};
}

TV4_AVX2 inline void Advance(Lanes& l, __m256i by)
{
    l.even = _mm256_add_epi32(l.even, by);
    l.odd = _mm256_add_epi32(l.odd, by);
}

// The upper 16 bits of the 16 values, in pixel order: for a 16.16 number its
// whole part (signed, as >> 16 gives it).
TV4_AVX2 inline __m256i Upper16(const Lanes& l)
{
    return _mm256_blend_epi16(_mm256_srli_epi32(l.even, 16), l.odd, 0xAA);
}

// A 16.16 colour channel as 0..255 (ChannelOf).
TV4_AVX2 inline __m256i ChannelOf16(const Lanes& l)
{
    return _mm256_min_epi16(_mm256_max_epi16(Upper16(l), _mm256_setzero_si256()), _mm256_set1_epi16(255));
}

// Eight texels, in the low 16 bits of their lanes (the upper bits are left
// over): each read as the 32-bit word it begins, which the surfaces' slack
// past their last row keeps inside the allocation.
TV4_AVX2 inline __m256i Fetch8(const SpanSetup& s, __m256i u, __m256i v)
{
    __m256i tx = _mm256_and_si256(_mm256_srli_epi32(u, 16), _mm256_set1_epi32(int32_t(s.uMask)));
    __m256i ty = _mm256_and_si256(_mm256_srli_epi32(v, 16), _mm256_set1_epi32(int32_t(s.vMask)));
    __m256i index = _mm256_or_si256(_mm256_sll_epi32(ty, _mm_cvtsi32_si128(int(s.pitchShift))), tx);
    return _mm256_i32gather_epi32(reinterpret_cast<const int*>(s.texels), index, 2);
}

// Sixteen texels, one by one.
TV4_AVX2 inline __m256i Fetch16(const SpanSetup& s, const Lanes& u, const Lanes& v)
{
    return _mm256_blend_epi16(Fetch8(s, u.even, v.even), _mm256_slli_epi32(Fetch8(s, u.odd, v.odd), 16), 0xAA);
}

// One texture row as the row reads see it: windows of eight texels from
// anywhere along it; those that wrap round its end are read from a copy of
// its last and first eight texels side by side. Rows are at least eight
// texels wide.
struct TexelRow {
    const uint16_t* texels = nullptr;
    uint32_t mask = 0; // width - 1
    uint16_t seam[16] = {};

    void Start(const SpanSetup& s, uint32_t v)
    {
        texels = s.texels + ((v >> 16) & s.vMask) * uint32_t(s.texPitch);
        mask = s.uMask;
        std::memcpy(seam, texels + mask - 7, 8 * sizeof(uint16_t));
        std::memcpy(seam + 8, texels, 8 * sizeof(uint16_t));
    }

    // The eight texels from texel w on (w any whole number).
    const uint16_t* Window(uint32_t w) const
    {
        uint32_t at = w & mask;
        return at <= mask - 7 ? texels + at : seam + (at - (mask - 7));
    }
};

// Which texel of its half's window (eight texels from the u of the half's
// first pixel less `back`: 7 when u falls, else 0) each pixel takes, as the
// byte pairs of a shuffle; `bytes` is back × 0x0202 + 0x0100.
TV4_AVX2 inline __m256i WindowSelector(const Lanes& u, __m256i bytes)
{
    // Each pixel's texel counted from its half's first one (-7..7); texel n
    // of the window is its bytes 2n and 2n + 1. The offset doubled is
    // copied to both bytes of its word (one shuffle, where n × 0x0202 would
    // take three steps), and `bytes` added byte by byte: a falling u's
    // negative offsets must not carry from one byte into the other.
    __m256i at = Upper16(u);
    __m256i offset = _mm256_sub_epi16(at, _mm256_shuffle_epi8(at, _mm256_set1_epi16(0x0100)));
    const __m256i lowByteTwice = _mm256_setr_epi8(0, 0, 2, 2, 4, 4, 6, 6, 8, 8, 10, 10, 12, 12, 14, 14, //
                                                  0, 0, 2, 2, 4, 4, 6, 6, 8, 8, 10, 10, 12, 12, 14, 14);
    __m256i pairs = _mm256_shuffle_epi8(_mm256_add_epi16(offset, offset), lowByteTwice);
    return _mm256_add_epi8(pairs, bytes);
}

// Two windows of eight texels, one for each half of a block.
TV4_AVX2 inline __m256i Windows(const uint16_t* first, const uint16_t* second)
{
    return _mm256_inserti128_si256(_mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(first))),
                                   _mm_loadu_si128(reinterpret_cast<const __m128i*>(second)), 1);
}

// Sixteen texels of a span that stays on one texture row and moves at most
// one texel a pixel: each half of the block reads the eight texels around
// its first one with one load, and picks its texels out of them. The
// windows start where the 16.16 values w0 and w8 fall (WindowSelector).
TV4_AVX2 inline __m256i FetchAlongRow(const TexelRow& row, const Lanes& u, uint32_t w0, uint32_t w8, __m256i bytes)
{
    return _mm256_shuffle_epi8(Windows(row.Window(w0 >> 16), row.Window(w8 >> 16)), WindowSelector(u, bytes));
}

// Sixteen texels of a span across texture rows that moves at most one texel
// a pixel along u and crosses at most Rows - 1 rows in each half of a
// block: each half reads a window from each of its rows, and each pixel
// takes its texel from its own row's. v0 and v8 are the v of the halves'
// first pixels, dv its step and `down` 1 when v rises, else -1. Which row
// each pixel is on, counted from its half's first: for two rows, `rows`
// holds the lower 16 bits of each pixel's v (inverted when v falls), and a
// pixel is on the next row where its value is below its half's first one
// (the carry out of the lower bits); for more, `rows` holds the upper 16
// bits of v. A window that would wrap round its row's end reads the texels
// one by one instead.
// The texture as FetchAcrossRows reads it, copied where the block loop
// keeps it in registers (the set-up itself is read again after every store,
// which might have changed it).
struct TextureRows {
    const uint16_t* texels;
    uint32_t uMask, vMask, pitchShift;
};

template <int Rows>
TV4_AVX2_INLINE __m256i FetchAcrossRows(const SpanSetup& setup, const TextureRows& s, const Lanes& u, __m256i rows,
                                        uint32_t w0, uint32_t w8, uint32_t v0, uint32_t dv, int32_t down,
                                        __m256i bytes)
{
    const uint32_t v8 = v0 + 8 * dv;
    uint32_t at0 = (w0 >> 16) & s.uMask, at8 = (w8 >> 16) & s.uMask;
    if (at0 > s.uMask - 7 || at8 > s.uMask - 7) [[unlikely]]
        return Fetch16(setup, u, Ramp(v0, dv));
    __m256i select = WindowSelector(u, bytes);
    __m256i first = _mm256_shuffle_epi8(rows, _mm256_set1_epi16(0x0100));
    const uint16_t* a = s.texels + at0;
    const uint16_t* b = s.texels + at8;
    const uint32_t r0 = v0 >> 16, r8 = v8 >> 16, shift = s.pitchShift, mask = s.vMask;
    __m256i out = _mm256_shuffle_epi8(Windows(a + ((r0 & mask) << shift), b + ((r8 & mask) << shift)), select);
    if constexpr (Rows == 2) {
        uint32_t by = uint32_t(down);
        __m256i next = _mm256_shuffle_epi8(
            Windows(a + (((r0 + by) & mask) << shift), b + (((r8 + by) & mask) << shift)), select);
        __m256i same = _mm256_cmpeq_epi16(_mm256_max_epu16(rows, first), rows);
        return _mm256_blendv_epi8(next, out, same);
    } else {
        __m256i step = _mm256_sub_epi16(rows, first);
#pragma GCC unroll 8
        for (int j = 1; j < Rows; ++j) {
            uint32_t by = uint32_t(j * down);
            __m256i texels = _mm256_shuffle_epi8(
                Windows(a + (((r0 + by) & mask) << shift), b + (((r8 + by) & mask) << shift)), select);
            out = _mm256_blendv_epi8(out, texels, _mm256_cmpeq_epi16(step, _mm256_set1_epi16(int16_t(by))));
        }
        return out;
    }
}

// The pixel layouts the vector loops are built for: 5-6-5 (G = 6) and
// 5-5-5 (G = 5), red above green above blue.
template <int G>
struct Layout {
    static constexpr int kGreenShift = 5, kRedShift = 5 + G;
    static constexpr int16_t kGreenMax = (1 << G) - 1;
    static constexpr int16_t kRedField = int16_t(31 << kRedShift), kGreenField = int16_t(kGreenMax << 5);
    // The modulating factors (colour + 1, 1..256) are kept scaled by these
    // powers of two, chosen so that each channel's product lands where its
    // result is cut out with one mask (below).
    static constexpr int kRedScale = kRedShift - 8, kGreenScale = 3, kBlueScale = 0;
};

// Factors of colour + 1 for the three channels, scaled as Layout says.
struct Factors {
    __m256i r;
    __m256i g;
    __m256i b;
};

// ModulateTexel on 16 texels: (field × factor) >> 8 at the field's place.
// Red: r × f × 2^kRedScale is below 2^16 and its bits from kRedShift up are
// the result. Green: the field as it stands times f × 8 is g × f × 2^8,
// whose upper 16 bits are the result. Blue: as written.
template <int G>
TV4_AVX2 inline __m256i Modulate16(__m256i texel, const Factors& f)
{
    using L = Layout<G>;
    __m256i r = _mm256_srli_epi16(texel, L::kRedShift);
    if constexpr (G == 5)
        r = _mm256_and_si256(r, _mm256_set1_epi16(31)); // the spare top bit
    r = _mm256_and_si256(_mm256_mullo_epi16(r, f.r), _mm256_set1_epi16(L::kRedField));
    __m256i g = _mm256_and_si256(texel, _mm256_set1_epi16(L::kGreenField));
    g = _mm256_slli_epi16(_mm256_mulhi_epu16(g, f.g), L::kGreenShift);
    __m256i b = _mm256_and_si256(texel, _mm256_set1_epi16(31));
    b = _mm256_srli_epi16(_mm256_mullo_epi16(b, f.b), 8);
    return _mm256_or_si256(_mm256_or_si256(r, g), b);
}

// Channels 0..255 as factors.
template <int G>
TV4_AVX2 inline Factors FactorsOf(__m256i r, __m256i g, __m256i b)
{
    using L = Layout<G>;
    const __m256i one = _mm256_set1_epi16(1);
    return {_mm256_slli_epi16(_mm256_add_epi16(r, one), L::kRedScale),
            _mm256_slli_epi16(_mm256_add_epi16(g, one), L::kGreenScale), _mm256_add_epi16(b, one)};
}

// PackColour on 16 pixels of channels 0..255.
template <int G>
TV4_AVX2 inline __m256i Pack16(__m256i r, __m256i g, __m256i b)
{
    using L = Layout<G>;
    r = _mm256_slli_epi16(_mm256_srli_epi16(r, 3), L::kRedShift);
    g = _mm256_slli_epi16(_mm256_srli_epi16(g, 8 - G), L::kGreenShift);
    return _mm256_or_si256(_mm256_or_si256(r, g), _mm256_srli_epi16(b, 3));
}

// AddSpecular on 16 pixels: channels already in their field's bits
// (0..max), added to the pixel's and stopping at the field's largest value.
template <int G>
TV4_AVX2 inline __m256i AddSpecular16(__m256i pixel, __m256i r, __m256i g, __m256i b)
{
    using L = Layout<G>;
    __m256i pr = _mm256_srli_epi16(pixel, L::kRedShift);
    if constexpr (G == 5)
        pr = _mm256_and_si256(pr, _mm256_set1_epi16(31));
    __m256i pg = _mm256_and_si256(_mm256_srli_epi16(pixel, 5), _mm256_set1_epi16(L::kGreenMax));
    __m256i pb = _mm256_and_si256(pixel, _mm256_set1_epi16(31));
    pr = _mm256_min_epi16(_mm256_add_epi16(pr, r), _mm256_set1_epi16(31));
    pg = _mm256_min_epi16(_mm256_add_epi16(pg, g), _mm256_set1_epi16(L::kGreenMax));
    pb = _mm256_min_epi16(_mm256_add_epi16(pb, b), _mm256_set1_epi16(31));
    return _mm256_or_si256(_mm256_or_si256(_mm256_slli_epi16(pr, L::kRedShift), _mm256_slli_epi16(pg, 5)), pb);
}

TV4_AVX2 inline __m256i By16(uint32_t step) { return _mm256_set1_epi32(int32_t(step * 16u)); }

constexpr uint32_t kModulatedGouraud = kSpanGouraud | kSpanTextured | kSpanModulate;

// Whether every colour channel stays within 0..255 over the whole span. Its
// lanes then need no clamping, and can hold colour + 1 already scaled as a
// factor: ((value + 1) << scale) in 16.16 keeps the scaled factor whole in
// its upper 16 bits, with (scale) bits of fraction below it to mask off.
inline bool ColoursInRange(const int32_t* start, const int32_t* step, int count)
{
    for (int k = kRed; k <= kBlue; ++k) {
        int64_t first = start[k], last = first + int64_t(count - 1) * step[k];
        if (std::min(first, last) < 0 || std::max(first, last) >= (int64_t(256) << 16))
            return false;
    }
    return true;
}

// A colour channel's lanes: as they are, or as scaled factors
// (ColoursInRange).
template <bool AsFactors>
TV4_AVX2 inline Lanes ColourLanes(int32_t start, int32_t step, int scale)
{
    if (AsFactors)
        return Ramp((uint32_t(start) + 65536u) << scale, uint32_t(step) << scale);
    return Ramp(uint32_t(start), uint32_t(step));
}

// How a span's texels are read: one by one; along the span's one texture
// row (FetchAlongRow); across up to this many rows in each half of a block
// (FetchAcrossRows).
constexpr int kEachTexel = 0, kOneRow = 1;

// The pixels of a span 16 at a time, their texels read as Rows says. With
// InRange the colours are known to stay within 0..255 (ColoursInRange).
template <uint32_t F, int G, int Rows, bool InRange>
class BlockShader {
    using L = Layout<G>;
    static constexpr bool kGouraud = (F & kSpanGouraud) != 0;
    static constexpr bool kTextured = (F & kSpanTextured) != 0;
    static constexpr bool kModulate = (F & kSpanModulate) != 0;
    static constexpr bool kKeyed = (F & kSpanColourKey) != 0;
    static constexpr bool kSpecular = (F & kSpanSpecular) != 0;
    static_assert(!InRange || (F & kModulatedGouraud) == kModulatedGouraud, "only these lanes are kept as factors");

public:
    TV4_AVX2 BlockShader(const SpanSetup& s, const int32_t* start, const int32_t* step)
        : m_setup(s), m_rowsOf{s.texels, s.uMask, s.vMask, s.pitchShift}, m_start(start), m_step(step)
    {
        if constexpr (kGouraud) {
            m_rBy = By16(uint32_t(step[kRed]) << (InRange ? L::kRedScale : 0));
            m_gBy = By16(uint32_t(step[kGreen]) << (InRange ? L::kGreenScale : 0));
            m_bBy = By16(uint32_t(step[kBlue]) << (InRange ? L::kBlueScale : 0));
        } else {
            const uint32_t flat[3] = {ChannelOf(uint32_t(start[kRed])), ChannelOf(uint32_t(start[kGreen])),
                                      ChannelOf(uint32_t(start[kBlue]))};
            m_flatFactors = {_mm256_set1_epi16(int16_t((flat[0] + 1) << L::kRedScale)),
                             _mm256_set1_epi16(int16_t((flat[1] + 1) << L::kGreenScale)),
                             _mm256_set1_epi16(int16_t(flat[2] + 1))};
            m_flatPixel = _mm256_set1_epi16(int16_t(PackColour(s, flat[0], flat[1], flat[2])));
        }
        if constexpr (kSpecular) {
            if constexpr (kGouraud) {
                m_srBy = By16(uint32_t(step[kSpecRed]));
                m_sgBy = By16(uint32_t(step[kSpecGreen]));
                m_sbBy = By16(uint32_t(step[kSpecBlue]));
            } else {
                m_flatSpec[0] = _mm256_set1_epi16(int16_t(ChannelOf(uint32_t(start[kSpecRed])) >> 3));
                m_flatSpec[1] = _mm256_set1_epi16(int16_t(ChannelOf(uint32_t(start[kSpecGreen])) >> (8 - G)));
                m_flatSpec[2] = _mm256_set1_epi16(int16_t(ChannelOf(uint32_t(start[kSpecBlue])) >> 3));
            }
        }
        if constexpr (kTextured) {
            m_back = step[kTexU] < 0 ? 7u : 0u;
            m_bytes = _mm256_set1_epi16(int16_t(m_back * 0x0202 + 0x0100));
            m_du = uint32_t(step[kTexU]);
            m_dv = uint32_t(step[kTexV]);
            m_down = step[kTexV] < 0 ? -1 : 1;
            m_uBy = By16(m_du);
            m_vBy = By16(uint32_t(step[kTexV]));
            m_rowsBy = Rows == 2 ? _mm256_set1_epi16(int16_t(16u * uint32_t(std::abs(int64_t(step[kTexV])))))
                                 : _mm256_set1_epi16(0);
        }
        Seek(0);
    }

    // The next block starts at pixel i.
    TV4_AVX2_INLINE void Seek(int i)
    {
        auto at = [&](int k) { return int32_t(uint32_t(m_start[k]) + uint32_t(i) * uint32_t(m_step[k])); };
        if constexpr (kGouraud) {
            m_r = ColourLanes<InRange>(at(kRed), m_step[kRed], L::kRedScale);
            m_g = ColourLanes<InRange>(at(kGreen), m_step[kGreen], L::kGreenScale);
            m_b = ColourLanes<InRange>(at(kBlue), m_step[kBlue], L::kBlueScale);
            if constexpr (kSpecular) {
                m_sr = Ramp(uint32_t(at(kSpecRed)), uint32_t(m_step[kSpecRed]));
                m_sg = Ramp(uint32_t(at(kSpecGreen)), uint32_t(m_step[kSpecGreen]));
                m_sb = Ramp(uint32_t(at(kSpecBlue)), uint32_t(m_step[kSpecBlue]));
            }
        }
        if constexpr (kTextured) {
            m_u = Ramp(uint32_t(at(kTexU)), m_du);
            m_window = uint32_t(at(kTexU)) - (m_back << 16);
            m_vFirst = uint32_t(at(kTexV));
            if constexpr (Rows == 2) {
                Lanes v = Ramp(m_vFirst, m_dv);
                __m256i lower = _mm256_blend_epi16(v.even, _mm256_slli_epi32(v.odd, 16), 0xAA);
                m_rows = m_down > 0 ? lower : _mm256_xor_si256(lower, _mm256_set1_epi16(-1));
            } else if constexpr (Rows != kOneRow) {
                m_v = Ramp(m_vFirst, m_dv);
            }
        }
    }

    // The block's 16 pixels over `under` (the pixels now there), and on to
    // the next block. `row` is the span's texture row for kOneRow (kept apart:
    // a pointer into its copy of the row's ends would hold the whole shader
    // in memory rather than in registers).
    TV4_AVX2_INLINE __m256i Shade(const uint16_t* under, const TexelRow& row)
    {
        __m256i out;
        if constexpr (kTextured) {
            __m256i texel;
            if constexpr (Rows == kOneRow) {
                texel = FetchAlongRow(row, m_u, m_window, m_window + 8 * m_du, m_bytes);
                m_window += 16 * m_du;
            } else if constexpr (Rows != kEachTexel) {
                if constexpr (Rows == 2) {
                    texel = FetchAcrossRows<2>(m_setup, m_rowsOf, m_u, m_rows, m_window, m_window + 8 * m_du, m_vFirst, m_dv,
                                               m_down, m_bytes);
                    // The inverted lower bits of a falling v rise as much.
                    m_rows = _mm256_add_epi16(m_rows, m_rowsBy);
                } else {
                    texel = FetchAcrossRows<Rows>(m_setup, m_rowsOf, m_u, Upper16(m_v), m_window, m_window + 8 * m_du,
                                                  m_vFirst, m_dv, m_down, m_bytes);
                    Advance(m_v, m_vBy);
                }
                m_window += 16 * m_du;
                m_vFirst += 16 * m_dv;
            } else {
                texel = Fetch16(m_setup, m_u, m_v);
                Advance(m_v, m_vBy);
            }
            Advance(m_u, m_uBy);
            if constexpr (kModulate && kGouraud && InRange) {
                const __m256i wholeR = _mm256_set1_epi16(int16_t(0xFFFF << L::kRedScale));
                const __m256i wholeG = _mm256_set1_epi16(int16_t(0xFFFF << L::kGreenScale));
                out = Modulate16<G>(texel, {_mm256_and_si256(Upper16(m_r), wholeR),
                                            _mm256_and_si256(Upper16(m_g), wholeG), Upper16(m_b)});
            } else if constexpr (kModulate && kGouraud) {
                out = Modulate16<G>(texel, FactorsOf<G>(ChannelOf16(m_r), ChannelOf16(m_g), ChannelOf16(m_b)));
            } else if constexpr (kModulate) {
                out = Modulate16<G>(texel, m_flatFactors);
            } else {
                out = texel;
            }
            out = WithSpecular(out);
            if constexpr (kKeyed)
                out = _mm256_blendv_epi8(out, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(under)),
                                         _mm256_cmpeq_epi16(texel, _mm256_set1_epi16(int16_t(m_setup.key))));
        } else if constexpr (kGouraud) {
            out = WithSpecular(Pack16<G>(ChannelOf16(m_r), ChannelOf16(m_g), ChannelOf16(m_b)));
        } else {
            out = WithSpecular(m_flatPixel);
        }
        if constexpr (kGouraud) {
            Advance(m_r, m_rBy);
            Advance(m_g, m_gBy);
            Advance(m_b, m_bBy);
            if constexpr (kSpecular) {
                Advance(m_sr, m_srBy);
                Advance(m_sg, m_sgBy);
                Advance(m_sb, m_sbBy);
            }
        }
        return out;
    }

private:
    TV4_AVX2_INLINE __m256i WithSpecular(__m256i pixel) const
    {
        if constexpr (!kSpecular)
            return pixel;
        else if constexpr (kGouraud)
            return AddSpecular16<G>(pixel, _mm256_srli_epi16(ChannelOf16(m_sr), 3),
                                    _mm256_srli_epi16(ChannelOf16(m_sg), 8 - G), _mm256_srli_epi16(ChannelOf16(m_sb), 3));
        else
            return AddSpecular16<G>(pixel, m_flatSpec[0], m_flatSpec[1], m_flatSpec[2]);
    }

    const SpanSetup& m_setup;
    TextureRows m_rowsOf;
    const int32_t* m_start;
    const int32_t* m_step;
    Lanes m_r{}, m_g{}, m_b{}, m_u{}, m_v{}, m_sr{}, m_sg{}, m_sb{};
    __m256i m_rBy{}, m_gBy{}, m_bBy{}, m_uBy{}, m_vBy{}, m_srBy{}, m_sgBy{}, m_sbBy{};
    __m256i m_flatSpec[3]{};
    Factors m_flatFactors{};
    __m256i m_flatPixel{}, m_bytes{};
    __m256i m_rows{}, m_rowsBy{}; // which row each pixel is on, for two rows (FetchAcrossRows)
    uint32_t m_back = 0;
    uint32_t m_window = 0; // where the block's first window starts, for rows
    uint32_t m_vFirst = 0; // v at the block's first pixel
    uint32_t m_du = 0;
    uint32_t m_dv = 0;
    int32_t m_down = 1;
};

TV4_AVX2 inline void Store(uint16_t* at, __m256i pixels)
{
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(at), pixels);
}

template <uint32_t F, int G, int Rows, bool InRange>
TV4_AVX2 void Blocks(const SpanSetup& s, uint16_t* dst, int count, const int32_t* start, const int32_t* step)
{
    BlockShader<F, G, Rows, InRange> shader(s, start, step);
    TexelRow row;
    if constexpr (Rows == kOneRow)
        row.Start(s, uint32_t(start[kTexV]));
    if (count < 16) {
        // Drawn into a spare block, and its pixels copied out.
        alignas(32) uint16_t spare[16];
        std::memcpy(spare, dst, size_t(count) * sizeof(uint16_t));
        Store(spare, shader.Shade(spare, row));
        std::memcpy(dst, spare, size_t(count) * sizeof(uint16_t));
        return;
    }
    int i = 0;
    for (; i + 16 <= count; i += 16)
        Store(dst + i, shader.Shade(dst + i, row));
    if (i < count) {
        // The last block ends at the span's end, over pixels already drawn:
        // they come out the same, as each pixel's values depend on its
        // place alone and a colour key leaves what is there.
        shader.Seek(count - 16);
        Store(dst + count - 16, shader.Shade(dst + count - 16, row));
    }
}

template <uint32_t F, int G, bool InRange>
TV4_AVX2 void RowOrTexels(const SpanSetup& s, uint16_t* dst, int count, const int32_t* start, const int32_t* step)
{
    // A span that does not shrink the texture along u reads its texels by
    // windows of a row rather than one by one, on textures at least a
    // window (eight texels) wide: along one row when the texture is not
    // turned, else across the few rows that each half block meets.
    if constexpr ((F & kSpanTextured) != 0) {
        if (step[kTexU] >= -65536 && step[kTexU] <= 65536 && s.uMask >= 7) {
            int64_t rise = 7 * std::abs(int64_t(step[kTexV]));
            if (rise == 0) {
                Blocks<F, G, kOneRow, InRange>(s, dst, count, start, step);
                return;
            }
            if (s.vMask <= 0xFFFF && rise < 65536) {
                Blocks<F, G, 2, InRange>(s, dst, count, start, step);
                return;
            }
            if (s.vMask <= 0xFFFF && rise < 3 * 65536) {
                Blocks<F, G, 4, InRange>(s, dst, count, start, step);
                return;
            }
        }
    }
    Blocks<F, G, kEachTexel, InRange>(s, dst, count, start, step);
}

template <uint32_t F, int G>
TV4_AVX2 void SpanAvx2(const SpanSetup& s, uint16_t* dst, int count, const int32_t* start, const int32_t* step)
{
    // Below a few pixels the set-up of the vectors costs more than it saves.
    if (count < 8)
        SpanScalar<F>(s, dst, count, start, step);
    else if constexpr ((F & kModulatedGouraud) == kModulatedGouraud) {
        if (ColoursInRange(start, step, count))
            RowOrTexels<F, G, true>(s, dst, count, start, step);
        else
            RowOrTexels<F, G, false>(s, dst, count, start, step);
    } else {
        RowOrTexels<F, G, false>(s, dst, count, start, step);
    }
}

template <int G, uint32_t... F>
constexpr std::array<SpanFunction, kSpanFeatureCount> MakeVectorTable(std::integer_sequence<uint32_t, F...>)
{
    // Textures whose sides are not powers of two, and blending, stay with
    // the plain loop.
    return {((F & (kSpanAnyWrap | kSpanBlend)) ? nullptr : &SpanAvx2<F, G>)...};
}

constexpr std::array<SpanFunction, kSpanFeatureCount> kVectorSpans565 =
    MakeVectorTable<6>(std::make_integer_sequence<uint32_t, kSpanFeatureCount>());
constexpr std::array<SpanFunction, kSpanFeatureCount> kVectorSpans555 =
    MakeVectorTable<5>(std::make_integer_sequence<uint32_t, kSpanFeatureCount>());

bool Is(const SpanSetup& s, int redShift, int greenBits)
{
    const ChannelLayout* c = s.channels;
    return c[0].shift == redShift && c[0].bits == 5 && c[1].shift == 5 && c[1].bits == greenBits && c[2].shift == 0 &&
           c[2].bits == 5;
}

} // namespace

SpanFunction GetVectorSpan(uint32_t features, const SpanSetup& setup)
{
    features &= kSpanFeatureCount - 1;
    if (Is(setup, 11, 6))
        return kVectorSpans565[features];
    if (Is(setup, 10, 5))
        return kVectorSpans555[features];
    return nullptr; // other layouts: the plain loops
}

bool ProcessorHasVectorSpans()
{
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}

} // namespace plat::raster

#else

namespace plat::raster {
SpanFunction GetVectorSpan(uint32_t, const SpanSetup&) { return nullptr; }
bool ProcessorHasVectorSpans() { return false; }
} // namespace plat::raster

#endif
