// The span loops on 16 pixels at a time with AVX2, for processors that have
// it (checked at run time: the rest of the program is built for plain
// x86-64). They follow SpanScalar step for step, so the pixels are the same.
#include "platform/raster/SpanScalar.h"

#include <array>
#include <cstring>
#include <utility>

#if defined(__x86_64__) || defined(__i386__)

#include <immintrin.h>

#define TV4_AVX2 __attribute__((target("avx2")))

namespace plat::raster {
namespace {

// 16 values of one interpolant, for the pixels of a block in the order
// that lets one pack put them back in sequence: lo holds pixels 0-3 and
// 8-11, hi pixels 4-7 and 12-15 (a pack works on each 128-bit half).
struct Lanes {
    __m256i lo;
    __m256i hi;
};

TV4_AVX2 inline Lanes Ramp(int32_t start, int32_t step)
{
    const __m256i k = _mm256_setr_epi32(0, 1, 2, 3, 8, 9, 10, 11);
    __m256i lo = _mm256_add_epi32(_mm256_set1_epi32(start), _mm256_mullo_epi32(k, _mm256_set1_epi32(step)));
    return {lo, _mm256_add_epi32(lo, _mm256_set1_epi32(int32_t(uint32_t(step) * 4u)))};
}

TV4_AVX2 inline void Advance(Lanes& l, __m256i by)
{
    l.lo = _mm256_add_epi32(l.lo, by);
    l.hi = _mm256_add_epi32(l.hi, by);
}

// The 32-bit lanes of a Lanes pair as sixteen 16-bit lanes in pixel order,
// saturated to 0..65535.
TV4_AVX2 inline __m256i Narrow(__m256i lo, __m256i hi) { return _mm256_packus_epi32(lo, hi); }

// A 16.16 colour channel as 0..255 (ChannelOf).
TV4_AVX2 inline __m256i ChannelOf16(const Lanes& l)
{
    return _mm256_min_epu16(Narrow(_mm256_srai_epi32(l.lo, 16), _mm256_srai_epi32(l.hi, 16)),
                            _mm256_set1_epi16(255));
}

// Eight texels. Each is read as the aligned pair of texels it belongs to, so
// that no read passes the end of its row (rows are an even number of texels
// apart), and the wanted half is shifted down.
TV4_AVX2 inline __m256i Fetch8(const SpanSetup& s, __m256i u, __m256i v)
{
    __m256i tx = _mm256_and_si256(_mm256_srli_epi32(u, 16), _mm256_set1_epi32(int32_t(s.uMask)));
    __m256i ty = _mm256_and_si256(_mm256_srli_epi32(v, 16), _mm256_set1_epi32(int32_t(s.vMask)));
    __m256i index = _mm256_add_epi32(_mm256_mullo_epi32(ty, _mm256_set1_epi32(s.texPitch)), tx);
    __m256i pair = _mm256_srli_epi32(index, 1);
    __m256i half = _mm256_slli_epi32(_mm256_and_si256(index, _mm256_set1_epi32(1)), 4);
    __m256i both = _mm256_i32gather_epi32(reinterpret_cast<const int*>(s.texels), pair, 4);
    return _mm256_and_si256(_mm256_srlv_epi32(both, half), _mm256_set1_epi32(0xFFFF));
}

// Sixteen texels of a span that stays on one texture row and moves at most
// one texel a pixel: each half of the block reads the eight texels around
// its first one with one load, and picks its texels out of them. False (and
// nothing fetched) when a half's texels wrap round the texture's edge, or
// the texture is narrower than eight texels: a window that does not wrap
// ends inside its row.
TV4_AVX2 inline bool FetchAlongRow(const SpanSetup& s, const uint16_t* row, const Lanes& u, uint32_t u0, uint32_t u8,
                                   __m256i back, __m256i* out)
{
    int32_t b = _mm256_extract_epi16(back, 0);
    int32_t wa = int32_t(u0 >> 16) - b, wb = int32_t(u8 >> 16) - b;
    if (((wa ^ (wa + 7)) | (wb ^ (wb + 7))) & ~int32_t(s.uMask))
        return false;
    __m256i window = _mm256_inserti128_si256(
        _mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row + (wa & int32_t(s.uMask))))),
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + (wb & int32_t(s.uMask)))), 1);
    // Each pixel's texel counted from its half's first one, then from the
    // window's start.
    __m256i at = Narrow(_mm256_srli_epi32(u.lo, 16), _mm256_srli_epi32(u.hi, 16));
    __m256i first = _mm256_shuffle_epi8(at, _mm256_set1_epi16(0x0100));
    __m256i offset = _mm256_add_epi16(_mm256_sub_epi16(at, first), back);
    // Texel n of the window is bytes 2n and 2n + 1.
    __m256i bytes = _mm256_add_epi16(_mm256_mullo_epi16(offset, _mm256_set1_epi16(0x0202)), _mm256_set1_epi16(0x0100));
    *out = _mm256_shuffle_epi8(window, bytes);
    return true;
}

// The pixel layouts the vector loops are built for: 5-6-5 (G = 6) and
// 5-5-5 (G = 5), red above green above blue.
template <int G>
struct Layout {
    static constexpr int kGreenShift = 5, kRedShift = 5 + G;
    static constexpr int16_t kGreenMax = (1 << G) - 1;
    static constexpr int16_t kRedField = int16_t(31 << kRedShift), kGreenField = int16_t(kGreenMax << 5);
};

// ModulateTexel on 16 texels.
template <int G>
TV4_AVX2 inline __m256i Modulate16(__m256i texel, __m256i fr, __m256i fg, __m256i fb)
{
    using L = Layout<G>;
    const __m256i five = _mm256_set1_epi16(31);
    __m256i r = _mm256_and_si256(_mm256_srli_epi16(texel, L::kRedShift), five);
    __m256i g = _mm256_and_si256(_mm256_srli_epi16(texel, L::kGreenShift), _mm256_set1_epi16(L::kGreenMax));
    __m256i b = _mm256_and_si256(texel, five);
    // (field × factor) >> 8, put back at the field's place.
    r = _mm256_and_si256(_mm256_slli_epi16(_mm256_mullo_epi16(r, fr), L::kRedShift - 8),
                         _mm256_set1_epi16(L::kRedField));
    g = _mm256_and_si256(_mm256_srli_epi16(_mm256_mullo_epi16(g, fg), 8 - L::kGreenShift),
                         _mm256_set1_epi16(L::kGreenField));
    b = _mm256_srli_epi16(_mm256_mullo_epi16(b, fb), 8);
    return _mm256_or_si256(_mm256_or_si256(r, g), b);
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

TV4_AVX2 inline __m256i By16(int32_t step) { return _mm256_set1_epi32(int32_t(uint32_t(step) * 16u)); }

// The interpolants at pixel i of a span.
inline void Advanced(const int32_t* start, const int32_t* step, int i, bool colours, bool texture, int32_t* out)
{
    for (int k = 0; k < kInterpolantCount; ++k) {
        bool moves = (k <= kAlpha) ? colours : texture;
        out[k] = moves ? int32_t(uint32_t(start[k]) + uint32_t(i) * uint32_t(step[k])) : start[k];
    }
}

// Blocks of 16 pixels from pixel `first` to the end; returns where it
// stopped. Along a row (Row) it stops at the first block whose texels wrap
// round the texture's edge, for the general loop to go on from there.
template <uint32_t F, int G, bool Row>
TV4_AVX2 int Blocks(const SpanSetup& s, uint16_t* dst, int count, const int32_t* spanStart, const int32_t* step,
                    int first)
{
    constexpr bool gouraud = (F & kSpanGouraud) != 0;
    constexpr bool textured = (F & kSpanTextured) != 0;
    constexpr bool modulate = (F & kSpanModulate) != 0;
    constexpr bool keyed = (F & kSpanColourKey) != 0;
    int32_t start[kInterpolantCount];
    Advanced(spanStart, step, first, gouraud, textured, start);
    Lanes r = Ramp(start[kRed], step[kRed]), g = Ramp(start[kGreen], step[kGreen]);
    Lanes b = Ramp(start[kBlue], step[kBlue]);
    Lanes u = Ramp(start[kTexU], step[kTexU]), v = Ramp(start[kTexV], step[kTexV]);
    const __m256i rBy = By16(step[kRed]), gBy = By16(step[kGreen]), bBy = By16(step[kBlue]);
    const __m256i uBy = By16(step[kTexU]), vBy = By16(step[kTexV]);
    // The flat colour, 0..255, or as factors 1..256 when modulating.
    const int16_t bias = modulate ? 1 : 0;
    const __m256i flatR = _mm256_set1_epi16(int16_t(ChannelOf(uint32_t(start[kRed])) + bias));
    const __m256i flatG = _mm256_set1_epi16(int16_t(ChannelOf(uint32_t(start[kGreen])) + bias));
    const __m256i flatB = _mm256_set1_epi16(int16_t(ChannelOf(uint32_t(start[kBlue])) + bias));
    const __m256i one = _mm256_set1_epi16(1);
    const uint32_t du = uint32_t(step[kTexU]);
    const __m256i back = _mm256_set1_epi16(step[kTexU] < 0 ? 7 : 0);
    const uint16_t* row = s.texels + ((uint32_t(start[kTexV]) >> 16) & s.vMask) * uint32_t(s.texPitch);
    uint32_t uFirst = uint32_t(start[kTexU]);
    // A last block of fewer than 16 pixels is drawn into `spare` and its
    // pixels copied out.
    alignas(32) uint16_t spare[16] = {};
    int i = first;
    for (; i < count; i += 16) {
        __m256i out;
        const int left = count - i;
        __m256i* at = reinterpret_cast<__m256i*>(left >= 16 ? dst + i : spare);
        if (keyed && left < 16)
            std::memcpy(spare, dst + i, size_t(left) * 2);
        if constexpr (textured) {
            __m256i texel;
            if constexpr (Row) {
                if (!FetchAlongRow(s, row, u, uFirst, uFirst + 8 * du, back, &texel))
                    break;
                uFirst += 16 * du;
            } else {
                texel = Narrow(Fetch8(s, u.lo, v.lo), Fetch8(s, u.hi, v.hi));
                Advance(v, vBy);
            }
            Advance(u, uBy);
            if constexpr (modulate && gouraud)
                out = Modulate16<G>(texel, _mm256_add_epi16(ChannelOf16(r), one), _mm256_add_epi16(ChannelOf16(g), one),
                                    _mm256_add_epi16(ChannelOf16(b), one));
            else if constexpr (modulate)
                out = Modulate16<G>(texel, flatR, flatG, flatB);
            else
                out = texel;
            if constexpr (keyed)
                out = _mm256_blendv_epi8(out, _mm256_loadu_si256(at),
                                         _mm256_cmpeq_epi16(texel, _mm256_set1_epi16(int16_t(s.key))));
        } else if constexpr (gouraud) {
            out = Pack16<G>(ChannelOf16(r), ChannelOf16(g), ChannelOf16(b));
        } else {
            out = Pack16<G>(flatR, flatG, flatB);
        }
        _mm256_storeu_si256(at, out);
        if (left < 16) {
            std::memcpy(dst + i, spare, size_t(left) * 2);
            return count;
        }
        if constexpr (gouraud) {
            Advance(r, rBy);
            Advance(g, gBy);
            Advance(b, bBy);
        }
    }
    return i;
}

template <uint32_t F, int G>
TV4_AVX2 void SpanAvx2(const SpanSetup& s, uint16_t* dst, int count, const int32_t* start, const int32_t* step)
{
    constexpr bool gouraud = (F & kSpanGouraud) != 0;
    constexpr bool textured = (F & kSpanTextured) != 0;
    int i = 0;
    // Below a few pixels the set-up of the vectors costs more than it saves.
    if (count >= 8) {
        // A span along one texture row (the texture not turned) that does
        // not shrink it reads its texels by rows rather than one by one.
        if (textured && step[kTexV] == 0 && step[kTexU] >= -65536 && step[kTexU] <= 65536)
            i = Blocks<F, G, true>(s, dst, count, start, step, i);
        i = Blocks<F, G, false>(s, dst, count, start, step, i);
    }
    if (i < count) {
        int32_t rest[kInterpolantCount];
        Advanced(start, step, i, gouraud, textured, rest);
        SpanScalar<F>(s, dst + i, count - i, rest, step);
    }
}

template <int G, uint32_t... F>
constexpr std::array<SpanFunction, kSpanFeatureCount> MakeVectorTable(std::integer_sequence<uint32_t, F...>)
{
    // Textures whose sides are not powers of two stay with the plain loop.
    return {((F & kSpanAnyWrap) ? nullptr : &SpanAvx2<F, G>)...};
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
