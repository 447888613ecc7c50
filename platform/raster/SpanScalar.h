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

// The specular colour (0..255 a channel) added to a pixel, each channel
// stopping at its largest value.
inline uint16_t AddSpecular(const SpanSetup& s, uint32_t pixel, uint32_t sr, uint32_t sg, uint32_t sb)
{
    const ChannelLayout* c = s.channels;
    const uint32_t add[3] = {sr, sg, sb};
    uint32_t out = 0;
    for (int k = 0; k < 3; ++k) {
        uint32_t max = (1u << c[k].bits) - 1;
        uint32_t v = ((pixel >> c[k].shift) & max) + (add[k] >> (8 - c[k].bits));
        out |= (v < max ? v : max) << c[k].shift;
    }
    return uint16_t(out);
}

// The alpha (0..255) as a weight of 0..256, so that 255 keeps the source
// exactly and 0 the destination.
inline uint32_t AlphaWeight(uint32_t a) { return a + (a >> 7); }

// Source over destination by the weight w (0..256), channel by channel.
inline uint16_t BlendPixel(const SpanSetup& s, uint32_t src, uint32_t dst, uint32_t w)
{
    const ChannelLayout* c = s.channels;
    uint32_t out = 0;
    for (int k = 0; k < 3; ++k) {
        uint32_t max = (1u << c[k].bits) - 1;
        uint32_t a = (src >> c[k].shift) & max, b = (dst >> c[k].shift) & max;
        out |= ((a * w + b * (256 - w)) >> 8) << c[k].shift;
    }
    return uint16_t(out);
}

// The features of a span loop built for the feature bits F.
template <uint32_t F>
struct SpanFlags {
    static constexpr bool gouraud = (F & kSpanGouraud) != 0;
    static constexpr bool textured = (F & kSpanTextured) != 0;
    static constexpr bool modulate = (F & kSpanModulate) != 0;
    static constexpr bool keyed = (F & kSpanColourKey) != 0;
    static constexpr bool specular = (F & kSpanSpecular) != 0;
    static constexpr bool blend = (F & kSpanBlend) != 0;
};

template <uint32_t F>
void SpanScalar(const SpanSetup& s, uint16_t* dst, int count, const int32_t* start, const int32_t* step)
{
    using Has = SpanFlags<F>;
    // Unsigned, so that a run stepped past the end of its range wraps
    // instead of overflowing.
    uint32_t r = uint32_t(start[kRed]), g = uint32_t(start[kGreen]), b = uint32_t(start[kBlue]);
    uint32_t a = uint32_t(start[kAlpha]);
    uint32_t sr = uint32_t(start[kSpecRed]), sg = uint32_t(start[kSpecGreen]), sb = uint32_t(start[kSpecBlue]);
    uint32_t u = uint32_t(start[kTexU]), v = uint32_t(start[kTexV]);
    const uint32_t dr = uint32_t(step[kRed]), dg = uint32_t(step[kGreen]), db = uint32_t(step[kBlue]);
    const uint32_t da = uint32_t(step[kAlpha]);
    const uint32_t dsr = uint32_t(step[kSpecRed]), dsg = uint32_t(step[kSpecGreen]), dsb = uint32_t(step[kSpecBlue]);
    const uint32_t du = uint32_t(step[kTexU]), dv = uint32_t(step[kTexV]);
    const uint16_t flat = PackColour(s, ChannelOf(r), ChannelOf(g), ChannelOf(b));
    for (int i = 0; i < count; ++i) {
        uint32_t pixel;
        bool drawn = true;
        if constexpr (Has::textured) {
            uint32_t texel = FetchTexel<F>(s, u, v);
            u += du;
            v += dv;
            drawn = !Has::keyed || texel != s.key;
            if constexpr (Has::modulate)
                pixel = ModulateTexel(s, texel, ChannelOf(r) + 1, ChannelOf(g) + 1, ChannelOf(b) + 1);
            else
                pixel = texel;
        } else if constexpr (Has::gouraud) {
            pixel = PackColour(s, ChannelOf(r), ChannelOf(g), ChannelOf(b));
        } else {
            pixel = flat;
        }
        if (drawn) {
            if constexpr (Has::specular)
                pixel = AddSpecular(s, pixel, ChannelOf(sr), ChannelOf(sg), ChannelOf(sb));
            if constexpr (Has::blend)
                pixel = BlendPixel(s, pixel, dst[i], AlphaWeight(ChannelOf(a)));
            dst[i] = uint16_t(pixel);
        }
        if constexpr (Has::gouraud) {
            r += dr;
            g += dg;
            b += db;
            a += da;
            sr += dsr;
            sg += dsg;
            sb += dsb;
        }
    }
}

// The vector loop for these features, or null where there is none (defined
// with the vector loops, which the processor may lack: callers check first).
SpanFunction GetVectorSpan(uint32_t features, const SpanSetup& setup);
bool ProcessorHasVectorSpans();

} // namespace plat::raster
