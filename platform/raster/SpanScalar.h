#pragma once
// The plain span loop, one pixel at a time: the reference that the vector
// loops must match pixel for pixel, and what they use for their last few
// pixels. Internal to the software device.
#include "platform/raster/Spans.h"

#include <algorithm>
#include <cstdint>

namespace plat::raster {

// A 16.16 colour channel as 0..255; interpolation may step a hair outside.
inline uint32_t ChannelOf(uint32_t fixed) { return uint32_t(std::clamp(int32_t(fixed) >> 16, 0, 255)); }

inline uint16_t PackColour(const SpanSetup& s, uint32_t r, uint32_t g, uint32_t b)
{
    const ChannelLayout* c = s.channels;
    return uint16_t((r >> (8 - c[0].bits)) << c[0].shift | (g >> (8 - c[1].bits)) << c[1].shift |
                    (b >> (8 - c[2].bits)) << c[2].shift);
}

// Texel × colour per channel, with factors of colour + 1 (1..256) so that
// white leaves the texel exactly as it is and black makes it black.
inline uint16_t ModulateTexel(const SpanSetup& s, uint32_t texel, uint32_t fr, uint32_t fg, uint32_t fb)
{
    const ChannelLayout* c = s.channels;
    uint32_t mr = (1u << c[0].bits) - 1, mg = (1u << c[1].bits) - 1, mb = (1u << c[2].bits) - 1;
    return uint16_t(((((texel >> c[0].shift) & mr) * fr) >> 8) << c[0].shift |
                    ((((texel >> c[1].shift) & mg) * fg) >> 8) << c[1].shift |
                    ((((texel >> c[2].shift) & mb) * fb) >> 8) << c[2].shift);
}

inline int32_t WrapTexel(int32_t t, int32_t size)
{
    t %= size;
    return t < 0 ? t + size : t;
}

template <uint32_t F>
inline uint16_t FetchTexel(const SpanSetup& s, uint32_t u, uint32_t v)
{
    if constexpr ((F & kSpanAnyWrap) != 0) {
        int32_t tx = WrapTexel(int32_t(u) >> 16, s.texWidth);
        int32_t ty = WrapTexel(int32_t(v) >> 16, s.texHeight);
        return s.texels[ty * s.texPitch + tx];
    } else {
        return s.texels[((v >> 16) & s.vMask) * uint32_t(s.texPitch) + ((u >> 16) & s.uMask)];
    }
}

template <uint32_t F>
void SpanScalar(const SpanSetup& s, uint16_t* dst, int count, const int32_t* start, const int32_t* step)
{
    constexpr bool gouraud = (F & kSpanGouraud) != 0;
    constexpr bool textured = (F & kSpanTextured) != 0;
    constexpr bool modulate = (F & kSpanModulate) != 0;
    constexpr bool keyed = (F & kSpanColourKey) != 0;
    // Unsigned, so that a run stepped past the end of its range wraps
    // instead of overflowing.
    uint32_t r = uint32_t(start[kRed]), g = uint32_t(start[kGreen]), b = uint32_t(start[kBlue]);
    uint32_t u = uint32_t(start[kTexU]), v = uint32_t(start[kTexV]);
    const uint32_t dr = uint32_t(step[kRed]), dg = uint32_t(step[kGreen]), db = uint32_t(step[kBlue]);
    const uint32_t du = uint32_t(step[kTexU]), dv = uint32_t(step[kTexV]);
    const uint16_t flat = PackColour(s, ChannelOf(r), ChannelOf(g), ChannelOf(b));
    for (int i = 0; i < count; ++i) {
        if constexpr (textured) {
            uint32_t texel = FetchTexel<F>(s, u, v);
            u += du;
            v += dv;
            if (!keyed || texel != s.key) {
                if constexpr (modulate)
                    dst[i] = ModulateTexel(s, texel, ChannelOf(r) + 1, ChannelOf(g) + 1, ChannelOf(b) + 1);
                else
                    dst[i] = uint16_t(texel);
            }
        } else if constexpr (gouraud) {
            dst[i] = PackColour(s, ChannelOf(r), ChannelOf(g), ChannelOf(b));
        } else {
            dst[i] = flat;
        }
        if constexpr (gouraud) {
            r += dr;
            g += dg;
            b += db;
        }
    }
}

// The vector loop for these features, or null where there is none (defined
// with the vector loops, which the processor may lack: callers check first).
SpanFunction GetVectorSpan(uint32_t features, const SpanSetup& setup);
bool ProcessorHasVectorSpans();

} // namespace plat::raster
