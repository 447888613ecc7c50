#pragma once
// The ocean screen's view of the sea, (16,32)-(480,464): it owns the
// projection and every sprite of the sea picture, the 3D or the pseudo-3D
// map by the display setting, advances them once a frame, plays the
// camera's rise and fall for the aurora, shows the search circle, and
// turns a click on the sea into a ship pick, a second question about a
// port or village, or a new course.
#include "sea/C3DMapData.h"
#include "ui/CRectView.h"

#include <memory>

class CDrawShipManager;
class CEffectSprite;
class CMapFlatSprite;
class CMapSolidSprite;
class COceanMapData;
class CSearchCircleSolidSprite;
class CShipSprite;
class CSkySprite;

class CMapView : public CRectView {
public:
    static constexpr RECT kRect{16, 32, 480, 464};
    static constexpr int kCameraFrames = 18;

    CMapView();
    ~CMapView() override;

    // Everything built; on a failure the view detaches (releasing what was
    // built) and returns 0.
    int Create(const RECT& rect, int key, CView* parent, const COceanMapData* grid);
    using CRectView::Create;
    // Once a frame, before the frame pump: sky, map, ships, weather, and
    // the whole view to be redrawn.
    void Update();
    // The aurora's camera animations, 18 frames each through the pump.
    void RaiseCamera();
    void LowerCamera();
    // The sea picture off the sprite screen (0) or back in its places (1).
    void SetSpritesShown(int shown);
    void ShowSearchCircle(int radius);
    void HideSearchCircle();

    int CanFocus() const override { return 0; }
    int OnMouseDown(POINT point) override;
    int Detach() override;

    C3DMapData* GetProjection() { return m_projection.get(); }
    CSkySprite* GetSky() { return m_sky.get(); }
    CEffectSprite* GetWeather() { return m_weather.get(); }
    CDrawShipManager* GetShips() { return m_ships.get(); }
    int IsSolid() const { return m_solid != nullptr; }
    int IsSearchShown() const { return m_search != nullptr; }

private:
    // One frame of the camera at `tilt`; 0 when the game is quitting.
    int CameraFrame(int tilt);
    void Release();

    std::unique_ptr<C3DMapData> m_projection;
    std::unique_ptr<CMapSolidSprite> m_solid;
    std::unique_ptr<CMapFlatSprite> m_flat;
    std::unique_ptr<CSearchCircleSolidSprite> m_search;
    std::unique_ptr<CSkySprite> m_sky;
    std::unique_ptr<CShipSprite> m_far;
    std::unique_ptr<CShipSprite> m_near;
    std::unique_ptr<CEffectSprite> m_weather;
    std::unique_ptr<CDrawShipManager> m_ships;
};
