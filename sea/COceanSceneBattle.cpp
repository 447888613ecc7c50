/*
 * Carries the wishes of a sea battle to whatever can show them: the ocean scene, the sound
 * manager, the ship drawing of the map view, and the melee, duel, crew and item screens. The map
 * view and the frame-info panel are fetched anew and tested on each call, so a request made while
 * one is absent does nothing. The object's own state is the scene reference and one item picture.
 */
#include "sea/COceanSceneBattle.h"

#include "game/CGameScreens.h"
#include "game/CSoundManager.h"
#include "screens/CDeckCharaAnime.h"
#include "sea/CCombatCrew.h"
#include "sea/CCombatSingle.h"
#include "sea/CDrawShipManager.h"
#include "sea/CEffectSprite.h"
#include "sea/CFrameInfoSprite.h"
#include "sea/CMapView.h"
#include "sea/COceanScene.h"
#include "world/CItemElement.h"
#include "world/CMobileShipElement.h"
#include "world/CWorldScreens.h"

const COceanMapData& COceanSceneBattle::GetMapGrid() const { return m_scene; }

void COceanSceneBattle::PlaySound(int effect, int loopKind) { g_soundManager.PlaySound(effect, loopKind, 1); }
int COceanSceneBattle::IsSoundPlaying(int effect) const { return g_soundManager.IsSoundPlaying(effect); }
void COceanSceneBattle::StopSound(int effect) { g_soundManager.StopSound(effect, 0); }
void COceanSceneBattle::StopMusic() { g_soundManager.StopMusic(0); }
void COceanSceneBattle::StopAllSounds() { g_soundManager.StopAllSounds(); }

void COceanSceneBattle::ShowShipInfo(CMobileShip* ship) { m_scene.ShowShipInfo(ship); }

void COceanSceneBattle::DeselectShip(CMobileShip* ship)
{
    if (m_scene.GetFrameInfo())
        m_scene.GetFrameInfo()->DeselectShip(ship);
}

void COceanSceneBattle::ClearShipInfo()
{
    if (m_scene.GetFrameInfo())
        m_scene.GetFrameInfo()->SelectShip(nullptr);
}

void COceanSceneBattle::ShowTownDamage(int damage)
{
    if (m_scene.GetMapView() && m_scene.GetMapView()->GetShips())
        m_scene.GetMapView()->GetShips()->GetTownDamage().Set(damage);
}

void COceanSceneBattle::ShowSinking(int ship)
{
    CMapView* view = m_scene.GetMapView();
    // The index is checked against kShips before it picks an entry, so a ship outside that range
    // shows no sinking.
    if (view && view->GetShips() && ship >= 0 && ship < CDrawShipManager::kShips)
        view->GetShips()->GetShipInfo(ship).PlaySinking(ship, view->GetWeather(), view->GetShips()->GetPictures());
}

void COceanSceneBattle::ShowBoardingMarker(const SWorldPos& finePoint)
{
    CMapView* view = m_scene.GetMapView();
    if (view && view->GetShips())
        view->GetShips()->ShowMarker(finePoint, view->GetWeather());
}

void COceanSceneBattle::HideShips(int hide)
{
    // The flag turns round here: hide 1 becomes shown 0, and hide 0 brings the sprites back.
    if (m_scene.GetMapView())
        m_scene.GetMapView()->SetSpritesShown(!hide);
}

SBoardingMelee COceanSceneBattle::RunMelee(int boxField, int enemyCommander)
{
    SMeleeResult result;
    // Both forms of the melee fill the same result, so the code below need not know which one ran.
    if (boxField)
        RunCrewMeleeBox(result, enemyCommander);
    else
        RunCrewMeleeDeck(result, enemyCommander);
    SBoardingMelee out;
    out.wins = result.wins;
    out.losses = result.losses;
    // The melee screens and the battle rules each have their own constant for "no officer". It is
    // translated here; any other index passes unchanged.
    out.officer = result.officer == kNoMeleeOfficer ? SBoardingMelee::kNoOfficer : result.officer;
    return out;
}

// The leading :: reaches the free function. Without it the method would call itself without end.
int COceanSceneBattle::RunDuel(int ours, int theirs) { return ::RunDuel(ours, theirs); }

void COceanSceneBattle::RunCrewView(int sailors) { GetWorldScreens().RunCrewView(sailors, COceanScene::kPopupLayer); }

void COceanSceneBattle::ShowDeckCelebration() { ::ShowDeckCelebration(); }

void COceanSceneBattle::ReturnToSailing(int outcome) { m_scene.ReturnFromBattle(outcome); }

// The screen of captured loads is the cargo screens' to answer; until it
// is there the beaten fleet's loads are not taken aboard.
void COceanSceneBattle::TakeCapturedCargo(int) {}

void COceanSceneBattle::ShowItemPicture(int item)
{
    // A negative index is never looked up. It ends like an unknown item, with the picture hidden,
    // so -1 serves to take the picture down.
    const CItem* found = item < 0 ? nullptr : GetItemElement()->GetItem(item);
    if (!found) {
        m_picture.Hide();
        return;
    }
    m_picture.ShowSurface(found->CreateIcon());
}

// The address of the parameter stands in for a list of one item, and is valid only until this
// method returns.
void COceanSceneBattle::BrowseItem(int item) { GetGameScreens().BrowseItems(&item, 1, 0, nullptr, COceanScene::kPopupLayer); }
