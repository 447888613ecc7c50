#pragma once
// The wheel of the ocean screen's panel, (528,344)-(608,424): turned to the
// course set, or the anchor while the fleet lies at anchor; and the view
// over it that turns a click on the wheel into a new course.
#include "engine/CSolidSprite.h"
#include "ui/CRectView.h"
#include "world/math/SAngle.h"

#include <memory>

class CTexture;

// The four corners of a source rectangle of a square texture, centred on a
// point and turned about it, as a four-vertex strip (white, no specular);
// mirrored left-right on request.
void MakeRotatedQuad(plat::TLVertex out[4], POINT centre, SAngle angle, const RECT& source, int textureSize,
                     bool mirror = false);
// A square texture of the frame's archive keyed by its top-left pixel, or
// null.
std::unique_ptr<CTexture> LoadOceanFrameTexture(int entry, int size);

class CWheelSprite : public CSolidSprite {
public:
    static constexpr RECT kRect{528, 344, 608, 424};
    static constexpr uint32_t kOrder = 101;
    static constexpr int kWheelEntry = 1;
    static constexpr int kAnchoredEntry = 2;
    static constexpr int kTextureSize = 64;

    CWheelSprite();
    ~CWheelSprite() override;
    int Create(const RECT& rect);
    void Release();
    // Each redraws only when the value changes.
    void SetHeading(const SAngle& heading);
    void SetAnchored(int anchored);
    int GetHeading() const { return m_heading; }
    int IsAnchored() const { return m_anchored; }
    int DrawSolid(CRenderTarget& target) override;

private:
    std::unique_ptr<CTexture> m_wheel;
    std::unique_ptr<CTexture> m_anchor;
    RECT m_rect{0, 0, 0, 0};
    int m_anchored = 0;
    uint8_t m_heading = 0;
};

class CWheelView : public CRectView {
public:
    int Create(const RECT& rect, int key, CView* parent);
    using CRectView::Create;
    int CanFocus() const override { return 0; }
    int OnMouseDown(POINT point) override;
};
