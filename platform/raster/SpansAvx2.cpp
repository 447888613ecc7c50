// The span loops on 16 pixels at a time with AVX2, for processors that have
// it (checked at run time: the rest of the program is built for plain
// x86-64). They follow SpanScalar step for step, so the pixels are the same.
#include "platform/raster/SpanScalar.h"

#include <array>
#include <utility>

#if defined(__x86_64__) || defined(__i386__)

#include <immintrin.h>

#define TV4_AVX2 __attribute__((target("avx2")))

namespace plat::raster {
namespace {

// 16 values of one interpolant: pixels 0-7 and 8-15 of a block.
struct Lanes {
    __m256i lo;
    __m256i hi;
};

TV4_AVX2 inline Lanes Ramp(int32_t start, int32_t step)
{
    const __m256i k = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    __m256i lo = _mm256_add_epi32(_mm256_set1_epi32(start), _mm256_mullo_epi32(k, _mm256_set1_epi32(step)));
    return {lo, _mm256_add_epi32(lo, _mm256_set1_epi32(int32_t(uint32_t(step) * 8u)))};
}

TV4_AVX2 inline void Advance(Lanes& l, __m256i by)
{
    l.lo = _mm256_add_epi32(l.lo, by);
    l.hi = _mm256_add_epi32(l.hi, by);
}

// Sixteen 32-bit lanes to sixteen 16-bit lanes in order, saturated to 0..65535.
TV4_AVX2 inline __m256i Narrow(__m256i lo, __m256i hi)
{
    return _mm256_permute4x64_epi64(_mm256_packus_epi32(lo, hi), 0xD8);
}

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

TV4_AVX2 inline __m256i Modulate16(const SpanSetup& s, __m256i texel, const __m256i* factor)
{
    __m256i out = _mm256_setzero_si256();
    for (int c = 0; c < 3; ++c) {
        __m128i shift = _mm_cvtsi32_si128(s.channels[c].shift);
        __m256i field = _mm256_and_si256(_mm256_srl_epi16(texel, shift),
                                         _mm256_set1_epi16(int16_t((1 << s.channels[c].bits) - 1)));
        __m256i product = _mm256_mullo_epi16(field, factor[c]);
        out = _mm256_or_si256(out, _mm256_sll_epi16(_mm256_srli_epi16(product, 8), shift));
    }
    return out;
}

TV4_AVX2 inline __m256i Pack16(const SpanSetup& s, const __m256i* channel)
{
    __m256i out = _mm256_setzero_si256();
    for (int c = 0; c < 3; ++c) {
        __m256i top = _mm256_srl_epi16(channel[c], _mm_cvtsi32_si128(8 - s.channels[c].bits));
        out = _mm256_or_si256(out, _mm256_sll_epi16(top, _mm_cvtsi32_si128(s.channels[c].shift)));
    }
    return out;
}

template <uint32_t F>
TV4_AVX2 void SpanAvx2(const SpanSetup& s, uint16_t* dst, int count, const int32_t* start, const int32_t* step)
{
    constexpr bool gouraud = (F & kSpanGouraud) != 0;
    constexpr bool textured = (F & kSpanTextured) != 0;
    constexpr bool modulate = (F & kSpanModulate) != 0;
    constexpr bool keyed = (F & kSpanColourKey) != 0;
    int i = 0;
    if (count >= 16) {
        Lanes colour[3], u{}, v{};
        __m256i colourBy[3], uBy{}, vBy{};
        __m256i flat[3]; // 0..255, or the factors 1..256 when modulating
        for (int c = 0; c < 3; ++c) {
            colour[c] = Ramp(start[kRed + c], step[kRed + c]);
            colourBy[c] = _mm256_set1_epi32(int32_t(uint32_t(step[kRed + c]) * 16u));
            flat[c] = _mm256_set1_epi16(int16_t(ChannelOf(uint32_t(start[kRed + c])) + (modulate ? 1 : 0)));
        }
        if constexpr (textured) {
            u = Ramp(start[kTexU], step[kTexU]);
            v = Ramp(start[kTexV], step[kTexV]);
            uBy = _mm256_set1_epi32(int32_t(uint32_t(step[kTexU]) * 16u));
            vBy = _mm256_set1_epi32(int32_t(uint32_t(step[kTexV]) * 16u));
        }
        const __m256i one = _mm256_set1_epi16(1);
        const __m256i flatPixel = Pack16(s, flat);
        for (; i + 16 <= count; i += 16) {
            __m256i out;
            __m256i* at = reinterpret_cast<__m256i*>(dst + i);
            if constexpr (textured) {
                __m256i texel = Narrow(Fetch8(s, u.lo, v.lo), Fetch8(s, u.hi, v.hi));
                Advance(u, uBy);
                Advance(v, vBy);
                if constexpr (modulate) {
                    if constexpr (gouraud) {
                        __m256i factor[3];
                        for (int c = 0; c < 3; ++c)
                            factor[c] = _mm256_add_epi16(ChannelOf16(colour[c]), one);
                        out = Modulate16(s, texel, factor);
                    } else {
                        out = Modulate16(s, texel, flat);
                    }
                } else {
                    out = texel;
                }
                if constexpr (keyed) {
                    __m256i skip = _mm256_cmpeq_epi16(texel, _mm256_set1_epi16(int16_t(s.key)));
                    out = _mm256_blendv_epi8(out, _mm256_loadu_si256(at), skip);
                }
            } else if constexpr (gouraud) {
                __m256i channel[3];
                for (int c = 0; c < 3; ++c)
                    channel[c] = ChannelOf16(colour[c]);
                out = Pack16(s, channel);
            } else {
                out = flatPixel;
            }
            _mm256_storeu_si256(at, out);
            if constexpr (gouraud) {
                for (int c = 0; c < 3; ++c)
                    Advance(colour[c], colourBy[c]);
            }
        }
    }
    if (i < count) {
        int32_t rest[kInterpolantCount];
        for (int k = 0; k < kInterpolantCount; ++k) {
            bool moves = (k <= kAlpha) ? gouraud : textured;
            rest[k] = moves ? int32_t(uint32_t(start[k]) + uint32_t(i) * uint32_t(step[k])) : start[k];
        }
        SpanScalar<F>(s, dst + i, count - i, rest, step);
    }
}

template <uint32_t... F>
constexpr std::array<SpanFunction, kSpanFeatureCount> MakeVectorTable(std::integer_sequence<uint32_t, F...>)
{
    // Textures whose sides are not powers of two stay with the plain loop.
    return {((F & kSpanAnyWrap) ? nullptr : &SpanAvx2<F>)...};
}

constexpr std::array<SpanFunction, kSpanFeatureCount> kVectorSpans =
    MakeVectorTable(std::make_integer_sequence<uint32_t, kSpanFeatureCount>());

} // namespace

SpanFunction GetVectorSpan(uint32_t features) { return kVectorSpans[features & (kSpanFeatureCount - 1)]; }

bool ProcessorHasVectorSpans()
{
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}

} // namespace plat::raster

#else

namespace plat::raster {
SpanFunction GetVectorSpan(uint32_t) { return nullptr; }
bool ProcessorHasVectorSpans() { return false; }
} // namespace plat::raster

#endif
