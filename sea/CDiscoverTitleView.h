#pragma once
// The title shown when a hero token is found at sea: the world map with the
// villages not yet found blacked out, and over it the sea area's picture,
// which spins like a coin, slowing down, then grows from its place on the
// map to the whole screen. The token's item card follows.
#include "engine/CFlatSprite.h"
#include "ui/CView.h"

#include <memory>

class CSurface;

// The sea area's picture: spinning (the back of the coin mirrored) or
// growing.
class CDiscoverTitleMiniMap : public CFlatSimpleSprite {
public:
    static constexpr uint32_t kOrder = 400;

    CDiscoverTitleMiniMap();
    ~CDiscoverTitleMiniMap() override;
    // Picture `area` of the route map's pictures, scaled to the rectangle
    // and once more mirrored, and at its own size; added to the screen.
    int Create(int area, const RECT& rect);
    void Release();
    // With spin, a rectangle turned inside out shows the mirrored picture.
    void SetRect(const RECT& rect, int spin);
    int Draw(CRenderTarget& target) override;
    int IsMirrored() const { return m_mirrored; }

private:
    int m_mirrored = 0;
    int m_spin = 1;
    int m_frames = 0; // zoom frames drawn from the scaled picture
    std::unique_ptr<CSurface> m_scaled;
    std::unique_ptr<CSurface> m_scaledMirrored;
    std::unique_ptr<CSurface> m_picture;
};

class CDiscoverTitleView : public CView, public CFlatSimpleSprite {
public:
    static constexpr uint32_t kOrder = 399;
    static constexpr int kZoomSteps = 20;

    CDiscoverTitleView();
    ~CDiscoverTitleView() override;
    int Create(int area);
    int IsModal() const override { return 1; }
    int Detach() override;
    int Draw(CRenderTarget& target) override;
    // Each frame: the spin, then the zoom, then the end of the modal run.
    void Update() override;

    const CDiscoverTitleMiniMap& GetMiniMap() const { return m_miniMap; }
    const RECT& GetAreaRect() const { return m_areaRect; }
    int GetSpinSpeed() const { return m_speed; }
    int GetZoomStep() const { return m_zoomStep; }

private:
    int m_speed = 64;
    int m_zoomStep = 1;
    uint8_t m_angle = 0;
    RECT m_areaRect{0, 0, 0, 0};
    std::unique_ptr<CSurface> m_map;
    CDiscoverTitleMiniMap m_miniMap;
};

// The whole title for sea area 0-6, then the token's card.
void ShowDiscoveryTitle(int area);
