#pragma once
// The inner loops of the software 3D device: one horizontal run of pixels of
// a primitive ("span"), shaded as the draw call's states ask. Every value
// that changes along a run is a 16.16 fixed-point number stepped by a fixed
// amount per pixel, so that the plain loops and the vector loops give the
// same pixels. New effects (perspective, specular, blending, depth) are new
// interpolants and new feature bits here, not a new rasteriser.
#include <cstdint>

namespace plat::raster {

// What a span interpolates: the diffuse colour's channels (0..255), the
// texture co-ordinates in texels and the specular colour's channels.
enum Interpolant { kRed, kGreen, kBlue, kAlpha, kTexU, kTexV, kSpecRed, kSpecGreen, kSpecBlue, kInterpolantCount };

enum SpanFeature : uint32_t {
    kSpanGouraud = 1,   // the colour changes along the span; else it is start's
    kSpanTextured = 2,  // the colour comes from the texture
    kSpanModulate = 4,  // texel × diffuse colour; else the texel as it is
    kSpanColourKey = 8, // texels equal to the key leave their pixel alone
    kSpanAnyWrap = 16,  // a texture side that is not a power of two
    kSpanSpecular = 32, // the specular colour added, each channel saturating
    kSpanBlend = 64,    // over what is there by the alpha: src × a + dst × (1 − a)
    kSpanFeatureCount = 128
};

// Where one colour channel sits in a pixel (at most 8 bits).
struct ChannelLayout {
    uint8_t shift;
    uint8_t bits;
};

// What the spans of one draw call share. Textures are in the target's
// pixel format.
struct SpanSetup {
    ChannelLayout channels[3]; // red, green, blue
    const uint16_t* texels = nullptr;
    int32_t texPitch = 0; // texels from one row to the next
    int32_t texWidth = 0;
    int32_t texHeight = 0;
    uint32_t uMask = 0; // texWidth - 1 for a power of two
    uint32_t vMask = 0;
    uint32_t pitchShift = 0; // texPitch = 1 << pitchShift, where the sides are powers of two
    uint16_t key = 0;
};

// Shades `count` pixels from `dst` on; start holds the interpolants at the
// first pixel and step their change from one pixel to the next (both
// indexed by Interpolant).
using SpanFunction = void (*)(const SpanSetup& setup, uint16_t* dst, int count, const int32_t* start,
                              const int32_t* step);

// The loop for these features on this setup's pixel layout.
SpanFunction GetSpanFunction(uint32_t features, const SpanSetup& setup);

// The vector loops (AVX2) are used when the processor has them. Tests and
// benchmarks turn them off to compare with the plain loops; returns whether
// they are now in use.
bool UseVectorSpans(bool on);
bool VectorSpansAvailable();

} // namespace plat::raster
