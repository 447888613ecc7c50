#pragma once
// Triangles and lines of the software 3D device, cut into spans.
//
// Vertex positions are snapped to 1/16 pixel; pixel centres lie on whole
// numbers. A triangle covers the pixels whose centres lie inside it, with
// the top-left rule for centres exactly on an edge (left and top edges are
// inside, right and bottom edges outside), evaluated exactly in integers: two
// triangles that share an edge share out its pixels, each drawn once, none
// left out. Colours are interpolated over the screen (linear in x and y),
// from planes through the three corners; so are texture co-ordinates, unless
// perspective is asked for: then u/w, v/w and 1/w are, and each span is cut
// into short runs whose ends take their exact co-ordinates.
#include "platform/raster/Device3D.h"
#include "platform/raster/Spans.h"

#include <cstdint>

namespace plat::raster {

// What one draw call draws into and with.
struct DrawSetup {
    uint16_t* bits = nullptr; // the target's top-left pixel
    int32_t pitch = 0;        // bytes from one row to the next
    RECT clip{};              // only pixels inside are drawn
    SpanSetup span;
    uint32_t features = 0; // SpanFeature bits apart from kSpanGouraud
    bool gouraud = false;  // colours interpolated; else each primitive's flat colour
    bool whiteDiffuse = false; // the stage ignores the vertex colour
    bool perspective = false;  // texture co-ordinates correct for depth
    bool invertAlpha = false;  // the source's weight is 1 − alpha
    uint32_t cull = kCullNone;
    float texWidth = 0;  // texture co-ordinates 0..1 become texels
    float texHeight = 0;
};

class Rasterizer {
public:
    explicit Rasterizer(const DrawSetup& setup) : m_setup(setup) {}

    // The corners in their drawing order, which decides the winding for
    // culling; `flat` gives the colours of a flat-shaded triangle.
    void Triangle(const TLVertex& a, const TLVertex& b, const TLVertex& c, const TLVertex& flat);
    // From a towards b; b's own pixel only when lastPixel is set (a strip
    // draws it at its end only, so joints are not drawn twice).
    void Line(const TLVertex& a, const TLVertex& b, bool lastPixel, const TLVertex& flat);

private:
    uint32_t SpanFeatures(bool gouraud, uint32_t flat) const;
    // Whether the corners' colours (those the draw uses) all agree.
    bool SameColours(const TLVertex& a, const TLVertex& b, const TLVertex& c) const;

    const DrawSetup& m_setup;
};

} // namespace plat::raster
