/*
 * Answers the requests of life at sea out of the ocean scene, mostly by passing them to its map
 * view. The view is tested on each use, so a request made while there is none is dropped. The
 * search picture belongs to this object and not to the view, and therefore shows without one.
 */
#include "sea/COceanSceneLife.h"

#include "engine/CDisplayManager.h"
#include "game/CSceneManager.h"
#include "sea/CDrawShipManager.h"
#include "sea/CMapView.h"
#include "sea/COceanScene.h"
#include "ui/Particle.h"
#include "world/CPlayerFleetData.h"
#include "world/CWorldHost.h"

namespace {

constexpr const char* kSearchArchive = "Search.tv4";


} // namespace

const COceanMapData& COceanSceneLife::GetMapGrid() const { return m_scene; }

int COceanSceneLife::IsInBattle() const { return GetCurrentSceneDesc().IsBattle(); }

void COceanSceneLife::RestartIncidentSoundAndMusic()
{
    m_scene.PlayIncidentLoop();
    m_scene.PlayMusic();
}

void COceanSceneLife::Redraw() { g_displayManager.AddRect(RECT{0, 0, 640, 480}); }

void COceanSceneLife::BeginAurora()
{
    if (m_scene.m_mapView)
        m_scene.m_mapView->RaiseCamera();
}

void COceanSceneLife::ShowSearchCircle(int radius, int show)
{
    if (!m_scene.m_mapView)
        return;
    if (show)
        m_scene.m_mapView->ShowSearchCircle(radius);
    else
        m_scene.m_mapView->HideSearchCircle();
}

void COceanSceneLife::ShowSearchPicture(int picture)
{
    // A negative number takes the picture down; COceanSearch relies on this when an adventure's
    // picture has had its time.
    if (picture < 0)
        m_picture.Hide();
    else
        m_picture.Show(kSearchArchive, picture);
}

void COceanSceneLife::SetWake(int mobileShip, const SWorldPos& step)
{
    // The index is checked before it picks a ship's drawing entry, as the caller may pass any
    // mobile ship number.
    if (!m_scene.m_mapView || !m_scene.m_mapView->GetShips() || mobileShip < 0 || mobileShip >= kMobileShipCount)
        return;
    const POINT p{step.x, step.y};
    m_scene.m_mapView->GetShips()->GetShipInfo(mobileShip).SetWake(&p);
}

void COceanSceneLife::MoveInBattle(CMobileShip&, SAngle) {}

int COceanSceneLife::StartBattle(int enemyFleet, int battleFleet, const SBattleMessage* message)
{
    return m_scene.StartBattle(enemyFleet, battleFleet, message);
}
