/*
 * Builds, advances and tears down the sea picture, and turns clicks on it into orders for the
 * scene. Create makes the projection first, because the ship manager and the map sprite are handed
 * its raw pointer, and then either the solid or the flat map, so one of the two stays null. Update
 * prepares a frame and must run before the pump shows it; CameraFrame does both for the camera
 * movements. Update, the camera methods and the mouse handler do nothing while m_projection is
 * null.
 */
#include "sea/CMapView.h"

#include "engine/CEnvironment.h"
#include "sea/CDrawShipManager.h"
#include "sea/CEffectSprite.h"
#include "sea/CMapFlatSprite.h"
#include "sea/CMapSolidSprite.h"
#include "sea/COceanControls.h"
#include "sea/CSearchCircleSolidSprite.h"
#include "sea/CShipSprite.h"
#include "sea/CSkySprite.h"
#include "ui/CViewManager.h"
#include "ui/GameState.h"
#include "world/CFleetElement.h"
#include "world/CPlayerFleetData.h"

// The cast is checked at run time, so a parent that does not implement the controls gives null, as
// does a null view.
COceanControls* FindOceanControls(const CView* view)
{
    return view ? dynamic_cast<COceanControls*>(view->GetParent()) : nullptr;
}

// Constructor and destructor are defined here because the header only forward-declares the sprite
// types, and unique_ptr needs them complete to delete them.
CMapView::CMapView() = default;

CMapView::~CMapView() { Release(); }

int CMapView::Create(const RECT& rect, int key, CView* parent, const COceanMapData* grid)
{
    if (!CRectView::Create(rect, key, parent))
        return 0;
    m_projection = std::make_unique<C3DMapData>(rect);
    bool ok = m_projection->Build(0) != 0;
    if (ok) {
        m_ships = std::make_unique<CDrawShipManager>(m_projection.get());
        if (g_environment.rendering3D) {
            m_solid = std::make_unique<CMapSolidSprite>(m_projection.get());
            ok = m_solid->Create(rect, grid) != 0;
        } else {
            m_flat = std::make_unique<CMapFlatSprite>(m_projection.get());
            ok = m_flat->Create(rect, grid) != 0;
        }
    }
    // The sky starts 48 pixels tall and follows the horizon from the first
    // frame on.
    m_sky = std::make_unique<CSkySprite>();
    ok = ok && m_sky->Create(RECT{rect.left, rect.top, rect.right, rect.top + 48});
    // After a failed step ok stays false: the ship sprites are not made, and the && below keeps
    // their null pointers from being used.
    m_far = ok ? std::make_unique<CShipSprite>(CShipSprite::kFar, m_ships.get()) : nullptr;
    m_near = ok ? std::make_unique<CShipSprite>(CShipSprite::kNear, m_ships.get()) : nullptr;
    ok = ok && m_far->Create(rect) && m_near->Create(rect);
    m_weather = std::make_unique<CEffectSprite>();
    ok = ok && m_weather->Create(rect);
    if (!ok) {
        Detach();
        return 0;
    }
    return 1;
}

void CMapView::Update()
{
    if (!m_projection)
        return;
    m_sky->Update(m_projection.get());
    if (m_solid)
        m_solid->Compose();
    else
        m_flat->Compose();
    m_ships->Update();
    // The weather covers the whole view: everything is redrawn each frame.
    m_weather->Invalidate();
}

int CMapView::CameraFrame(int tilt)
{
    // A mesh that cannot be built keeps the last one.
    if (m_projection->Build(tilt))
        m_projection->SetShading(1);
    Update();
    g_viewManager.RunFrame();
    return g_gameState != kGameQuit;
}

void CMapView::RaiseCamera()
{
    if (!m_projection)
        return;
    m_sky->SetAurora(1);
    // The loop needs no body, as the condition plays the frame: tilts 0 to 17, cut short when the
    // game is quitting.
    for (int t = 0; t < kCameraFrames && CameraFrame(t); ++t) {
    }
}

void CMapView::LowerCamera()
{
    if (!m_projection)
        return;
    // The same tilts backwards, ending at 0, the tilt Create built the mesh with.
    for (int t = kCameraFrames - 1; t >= 0 && CameraFrame(t); --t) {
    }
    m_sky->SetAurora(0);
}

void CMapView::SetSpritesShown(int shown)
{
    if (!m_projection)
        return;
    // The cast gives both branches of the conditional a common type.
    CSprite* map = m_solid ? static_cast<CSprite*>(m_solid.get()) : m_flat.get();
    const struct {
        CSprite* sprite;
        uint32_t order;
    } sprites[] = {{map, CMapFlatSprite::kOrder},
                   {m_sky.get(), CSkySprite::kOrder},
                   {m_far.get(), CShipSprite::kFarOrder},
                   {m_near.get(), CShipSprite::kNearOrder},
                   {m_weather.get(), CEffectSprite::kOrder}};
    for (const auto& s : sprites) {
        if (shown)
            s.sprite->AddToScreen(s.order);
        else
            s.sprite->RemoveFromScreen();
    }
}

void CMapView::ShowSearchCircle(int radius)
{
    if (!m_projection)
        return;
    // The old circle goes first, so at most one exists and a new radius replaces it.
    HideSearchCircle();
    m_search = std::make_unique<CSearchCircleSolidSprite>(m_projection.get(), radius);
    if (!m_search->Create(GetRect())) {
        m_search.reset();
        return;
    }
    m_weather->Invalidate();
}

void CMapView::HideSearchCircle()
{
    if (!m_search)
        return;
    m_search->Release();
    m_search.reset();
    if (m_weather)
        m_weather->Invalidate();
}

int CMapView::OnMouseDown(POINT point)
{
    COceanControls* scene = FindOceanControls(this);
    if (!scene || !m_projection)
        return 1;
    // A ship takes the whole click: no question is repeated and the course stays.
    if (CMobileShip* ship = m_projection->PickShip()) {
        scene->ShowShipInfo(ship);
        return 1;
    }
    // A port or village asked about once is asked about again; the click
    // still steers.
    const int town = m_projection->PickTown();
    if (town != C3DMapData::kNoTown && town == scene->GetAskedTown())
        scene->SetAskedTown(C3DMapData::kNoTown);
    const int village = m_projection->PickVillage();
    if (village != C3DMapData::kNoVillage && village == scene->GetAskedVillage())
        scene->SetAskedVillage(C3DMapData::kNoVillage);
    if (GetFleetElement()->GetPlayerFleetData()->TestFlag(CPlayerFleetData::kFlagAtAnchor))
        return 1;
    // The click is relative to the view: with the view at (16,32), a click at (100,50) becomes
    // (116,82). ScreenToSquareInt then replaces it with map square coordinates.
    POINT at{GetRect().left + point.x, GetRect().top + point.y};
    if (!m_projection->ScreenToSquareInt(&at) || (at.x == C3DMapData::kFleetX && at.y == C3DMapData::kFleetY))
        return 1;
    // The course is the vector from the fleet's square to the clicked one; a click on the fleet
    // itself was turned away above because a zero vector has no direction.
    scene->SetTargetHeading(GetVectorHeading(SWorldPos{at.x - C3DMapData::kFleetX, at.y - C3DMapData::kFleetY}));
    return 1;
}

void CMapView::Release()
{
    // Users go before what they point at: the ship sprites before the manager, the map and the
    // manager before the projection. The tests allow for a Create that stopped half way and for a
    // second call from the destructor after Detach.
    HideSearchCircle();
    if (m_weather)
        m_weather->Release();
    if (m_near)
        m_near->Release();
    if (m_far)
        m_far->Release();
    if (m_sky)
        m_sky->Release();
    m_weather.reset();
    m_near.reset();
    m_far.reset();
    m_sky.reset();
    m_solid.reset();
    m_flat.reset();
    m_ships.reset();
    m_projection.reset();
}

int CMapView::Detach()
{
    Release();
    return CRectView::Detach();
}
