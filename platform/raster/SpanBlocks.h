#pragma once
// The plain span loops for processors without the vector ones: SpanScalar's
// arithmetic, pixel for pixel, on blocks of eight pixels in the compiler's
// generic vectors, which become whatever vector instructions the build's
// target has (SSE2 on any x86-64) or plain ones where it has none. The
// texels are still read one by one. Internal to the software device.
#include "platform/raster/SpanScalar.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace plat::raster {

namespace blocks {

constexpr int kBlock = 8;
using U16 = uint16_t __attribute__((vector_size(2 * kBlock)));
using S16 = int16_t __attribute__((vector_size(2 * kBlock)));
using U64 = uint64_t __attribute__((vector_size(2 * kBlock)));

// An interpolant's 16.16 values at the block's pixels, each as its upper
// and lower 16 bits: stepping adds the lower halves and carries into the
// upper ones, which is the 32-bit sum (wrapping as the plain loop's does),
// and the upper half is the signed whole part that ChannelOf clamps.
struct Ramp {
    U16 hi{}, lo{};
    U16 byHi{}, byLo{}; // from one block to the next

    // The values from pixel `at` of the span on.
    Ramp(uint32_t start, uint32_t step, int at)
    {
        for (int i = 0; i < kBlock; ++i) {
            uint32_t x = start + uint32_t(at + i) * step;
            hi[i] = uint16_t(x >> 16);
            lo[i] = uint16_t(x);
        }
        uint32_t by = step * uint32_t(kBlock);
        byHi = U16{} + uint16_t(by >> 16);
        byLo = U16{} + uint16_t(by);
    }
    void Next()
    {
        lo += byLo;
        hi += byHi;
        hi -= U16(lo < byLo); // the carry, as −1
    }
};

// ChannelOf on the block: the whole parts clamped to 0..255.
inline U16 Channel(const Ramp& r)
{
    S16 x = S16(r.hi);
    x &= ~(x >> 15);
    S16 over = x > 255;
    return U16((x & ~over) | (over & 255));
}

// A pixel's three fields and what is done to them, on whole blocks.
struct Fields {
    int shift[3];
    uint16_t max[3];
    int drop[3]; // 8 − bits: a 0..255 channel's bits dropped to fit its field

    explicit Fields(const SpanSetup& s)
    {
        for (int k = 0; k < 3; ++k) {
            shift[k] = s.channels[k].shift;
            max[k] = uint16_t((1u << s.channels[k].bits) - 1);
            drop[k] = 8 - s.channels[k].bits;
        }
    }
    U16 Field(U16 pixel, int k) const { return (pixel >> shift[k]) & max[k]; }
    // ModulateTexel: field × factor / 256 (fields of at most 8 bits times
    // factors of at most 256 stay within 16 bits).
    U16 Modulate(U16 texel, U16 fr, U16 fg, U16 fb) const
    {
        return (((Field(texel, 0) * fr) >> 8) << shift[0]) | (((Field(texel, 1) * fg) >> 8) << shift[1]) |
               (((Field(texel, 2) * fb) >> 8) << shift[2]);
    }
    U16 Pack(U16 r, U16 g, U16 b) const
    {
        return ((r >> drop[0]) << shift[0]) | ((g >> drop[1]) << shift[1]) | ((b >> drop[2]) << shift[2]);
    }
    U16 AddOne(U16 pixel, U16 add, int k) const
    {
        U16 sum = Field(pixel, k) + (add >> drop[k]);
        U16 over = U16(sum > max[k]);
        return ((sum & ~over) | (over & max[k])) << shift[k];
    }
    U16 AddSpecular(U16 pixel, U16 r, U16 g, U16 b) const
    {
        return AddOne(pixel, r, 0) | AddOne(pixel, g, 1) | AddOne(pixel, b, 2);
    }
    // BlendPixel by weights of 0..256: a × w + b × (256 − w) stays within
    // 16 bits.
    U16 Blend(U16 src, U16 dst, U16 w) const
    {
        U16 out{};
        for (int k = 0; k < 3; ++k)
            out |= (((Field(src, k) * w) + (Field(dst, k) * (256 - w))) >> 8) << shift[k];
        return out;
    }
};

// The span's texels: with OneRow all from the row of its first one (the
// texture not turned, and its sides powers of two).
template <uint32_t F, bool OneRow>
void BlockLoop(const SpanSetup& s, uint16_t* dst, int count, const int32_t* start, const int32_t* step)
{
    using Has = SpanFlags<F>;
    const Fields fields(s);
    // Colours that stay within 0..255 over the span need no clamping.
    bool inRange = Has::gouraud;
    for (int k = kRed; k <= kBlue && inRange; ++k) {
        int64_t first = start[k], last = first + int64_t(count - 1) * step[k];
        inRange = std::min(first, last) >= 0 && std::max(first, last) < (int64_t(256) << 16);
    }
    // Colours that are not stepped keep their start.
    auto ramp = [&](int k, int at) { return Ramp(uint32_t(start[k]), Has::gouraud ? uint32_t(step[k]) : 0u, at); };
    Ramp r = ramp(kRed, 0), g = ramp(kGreen, 0), b = ramp(kBlue, 0), a = ramp(kAlpha, 0);
    Ramp sr = ramp(kSpecRed, 0), sg = ramp(kSpecGreen, 0), sb = ramp(kSpecBlue, 0);
    // Along one row, u is kept shifted up so that its top bits are the
    // texel's column (wrapping as the mask would): one shift finds it.
    const int bits = std::popcount(s.uMask), up = OneRow ? 16 - bits : 0;
    const uint32_t du = uint32_t(step[kTexU]) << up, dv = uint32_t(step[kTexV]);
    uint32_t u = uint32_t(start[kTexU]) << up, v = uint32_t(start[kTexV]);
    const uint16_t* row = s.texels + (((v >> 16) & s.vMask) << s.pitchShift);
    auto texel = [&] {
        uint64_t t;
        if constexpr (OneRow)
            t = row[u >> (32 - bits)];
        else
            t = FetchTexel<F>(s, u, v);
        u += du;
        v += dv;
        return t;
    };
    // The last block ends at the span's end, over pixels already drawn once:
    // it is shaded over what was there before (which blending and the
    // colour key need), and its pixels come out the same where they
    // overlap, as each pixel's values depend on its place alone.
    U16 lastUnder;
    std::memcpy(&lastUnder, dst + count - kBlock, sizeof lastUnder);
    for (int i0 = 0; i0 < count; i0 += kBlock) {
        const bool last = i0 + kBlock >= count;
        if (i0 + kBlock > count) {
            i0 = count - kBlock;
            if constexpr (Has::gouraud) {
                r = ramp(kRed, i0), g = ramp(kGreen, i0), b = ramp(kBlue, i0), a = ramp(kAlpha, i0);
                sr = ramp(kSpecRed, i0), sg = ramp(kSpecGreen, i0), sb = ramp(kSpecBlue, i0);
            }
            u = (uint32_t(start[kTexU]) << up) + uint32_t(i0) * du;
            v = uint32_t(start[kTexV]) + uint32_t(i0) * dv;
        }
        uint16_t* to = dst + i0;
        U16 pixel, texels{};
        if constexpr (Has::textured) {
            // Gathered four to a word, in registers: a vector read of what
            // was just stored a texel at a time would wait for the stores.
            auto four = [&] {
                uint64_t w = texel();
                w |= texel() << 16;
                w |= texel() << 32;
                return w | texel() << 48;
            };
            uint64_t low = four();
            texels = U16(U64{low, four()});
            if constexpr (Has::modulate) {
                if (inRange)
                    pixel = fields.Modulate(texels, r.hi + 1, g.hi + 1, b.hi + 1);
                else
                    pixel = fields.Modulate(texels, Channel(r) + 1, Channel(g) + 1, Channel(b) + 1);
            } else {
                pixel = texels;
            }
        } else {
            pixel = fields.Pack(Channel(r), Channel(g), Channel(b));
        }
        if constexpr (Has::specular)
            pixel = fields.AddSpecular(pixel, Channel(sr), Channel(sg), Channel(sb));
        if constexpr (Has::blend || Has::keyed) {
            U16 under = lastUnder;
            if (!last)
                std::memcpy(&under, to, sizeof under);
            if constexpr (Has::blend) {
                U16 alpha = Channel(a);
                pixel = fields.Blend(pixel, under, alpha + (alpha >> 7));
            }
            if constexpr (Has::keyed && Has::textured) {
                U16 hole = U16(texels == s.key);
                pixel = (pixel & ~hole) | (under & hole);
            }
        }
        std::memcpy(to, &pixel, sizeof pixel);
        if constexpr (Has::gouraud) {
            r.Next(), g.Next(), b.Next(), a.Next();
            sr.Next(), sg.Next(), sb.Next();
        }
    }
}

} // namespace blocks

template <uint32_t F>
void SpanBlocks(const SpanSetup& s, uint16_t* dst, int count, const int32_t* start, const int32_t* step)
{
    // A short span is quicker one pixel at a time.
    if (count < blocks::kBlock)
        SpanScalar<F>(s, dst, count, start, step);
    else if ((F & kSpanTextured) && !(F & kSpanAnyWrap) && step[kTexV] == 0 && s.uMask >= 1 && s.uMask <= 0xFFFF)
        blocks::BlockLoop<F, true>(s, dst, count, start, step);
    else
        blocks::BlockLoop<F, false>(s, dst, count, start, step);
}

} // namespace plat::raster
