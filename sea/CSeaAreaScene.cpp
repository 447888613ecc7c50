/*
 * Runs the route map as a modal scene and turns the player's choices on it into scene changes. Run
 * opens the view on a pushed screen, stays in the modal loop until the player leaves, and tears
 * everything down before the next scene starts. The command and town handlers share one
 * convention: 0 means a scene change was accepted, 1 means the player stays on the map. An
 * automatic voyage is first tested by CheckAutoMove without touching the fleet, and StartAutoMove
 * then plans it on the real fleet.
 */
#include "sea/CSeaAreaScene.h"

#include "engine/CDisplayManager.h"
#include "game/CSceneManager.h"
#include "game/CSoundManager.h"
#include "platform/Driver.h"
#include "sea/CRouteMapTownPanel.h"
#include "ui/CViewManager.h"
#include "ui/GameState.h"
#include "ui/MessageFunctions.h"
#include "world/CFleetElement.h"
#include "world/CForceElement.h"
#include "world/CPlayerFleetData.h"
#include "world/CTownElement.h"
#include "world/CTownNavigator.h"
#include "world/Hero.h"
#include "world/SeaArea.h"

namespace {

constexpr int kLeaveSound = 15;
constexpr uint32_t kLeaveWait = 1000;
constexpr int kSurveyRoom = 3;
constexpr int kCaptainsCabin = 5;

// What the officers say to a refused voyage, by their person type.
constexpr SpeakerKindTable kNoRouteLines = {710, 711, 712, 713, 714, 715, 716, 717, 718};
constexpr SpeakerKindTable kNoCaptainLines = {719, 720, 721, 722, 723, 724, 725, 726, 719};
constexpr SpeakerKindTable kNoSurveyorLines = {701, 702, 703, 704, 705, 706, 707, 708, 709};

int DeparturePort() { return GetFleetElement()->GetPlayerFleetData()->GetDeparturePort(); }

} // namespace

void CSeaAreaScene::Run(int, int)
{
    // A scene returns as soon as the game has left playing.
    if (g_gameState != kGamePlaying)
        return;
    // An area outside 0 to kSeaAreaCount - 1 starts no music here and opens the map of the whole
    // world instead.
    const int area = GetCurrentSceneDesc().GetArea();
    if (area >= 0 && area < kSeaAreaCount)
        g_soundManager.PlayMusic(GetSeaAreaMusic(area), 0, 1);
    g_displayManager.PushScreen(nullptr);
    if (Create(area >= 0 && area < kSeaAreaCount ? area : kWholeWorldArea, 1, 0)) {
        Show();
        RunModal(-1);
        Hide();
    }
    Destroy();
    g_displayManager.PopScreen();
    const uint32_t start = plat::GetTicks();
    // Frames keep running while the leave sound plays out, for at most kLeaveWait ticks, and the
    // wait is cut short when the game is quitting.
    while (g_soundManager.IsSoundPlaying(kLeaveSound) && plat::GetTicks() - start < kLeaveWait &&
           g_gameState != kGameQuit)
        g_viewManager.RunFrame();
}

void CSeaAreaScene::OnNameChanged(int which)
{
    if (which == 1 && GetForceSelect())
        GetForceSelect()->Redraw();
}

void CSeaAreaScene::CreateCommandButtons()
{
    for (int command = kCommandDeck; command <= kCommandSail; ++command)
        AddCommandButton(command, kLeavePort);
}

// Keys 1 to 4 become the commands 0 to 3, so key 3 dispatches 2. Key 0 answers 1 and other numbers
// answer 0, both without a dispatch.
int CSeaAreaScene::OnFunctionKey(int functionKey)
{
    if (functionKey < 1 || functionKey > 4)
        return functionKey == 0;
    WaitForInputRelease();
    Dispatch(functionKey - 1, g_decideTrigger);
    return 1;
}

int CSeaAreaScene::SetSail() { return ChangeScene(SSceneDesc::Sailing(kOceanSailing)) ? 0 : 1; }

int CSeaAreaScene::EnterDeparturePort()
{
    return ChangeScene(SSceneDesc(DeparturePort(), kPlaceTownMap)) ? 0 : 1;
}

// The order of the tests decides which refusal is heard: shares at both ends, then the surveyor,
// then the captain. With both cabins empty the player is told about the surveyor.
int CSeaAreaScene::CheckAutoMove(int fromTown, int toTown)
{
    const CTown* from = GetTownElement()->GetTown(fromTown);
    const CTown* to = GetTownElement()->GetTown(toTown);
    if (!from || !to || from->GetPlayerShare() <= 0 || to->GetPlayerShare() <= 0)
        return kAutoMoveNoRoute;
    const CPlayerFleetData* data = GetFleetElement()->GetPlayerFleetData();
    int persons[kFlagshipCabins];
    if (data->ListPersonsInCabinKind(kSurveyRoom, persons) <= 0)
        return kAutoMoveNoSurveyor;
    if (data->ListPersonsInCabinKind(kCaptainsCabin, persons) <= 0)
        return kAutoMoveNoCaptain;
    // The plan is made on a local navigator, so a mere check leaves the fleet's own route alone.
    CTownNavigator scratch;
    return scratch.PlanVoyage(fromTown, toTown, CForceElement::GetPlayerForceIndex()) ? kAutoMovePossible
                                                                                       : kAutoMoveNoRoute;
}

int CSeaAreaScene::StartAutoMove(int town)
{
    CFleet* fleet = GetFleetElement()->GetFleet(GetHero());
    if (!fleet || !fleet->PlanRoute(DeparturePort(), town))
        return 1;
    return ChangeScene(SSceneDesc::Sailing(1)) ? 0 : 1;
}

int CSeaAreaScene::OnTown(int town)
{
    const int departure = DeparturePort();
    int accepted = 0;
    {
        CRouteMapTownPanel panel;
        // The automatic voyage is offered for towns other than the departure port.
        if (!panel.Create(town, GetLayer() + 9, town != departure))
            return 1;
        while (g_gameState == kGamePlaying) {
            if (panel.Run() != CRouteMapTownPanel::kAutoMoveKey)
                break;
            const int refusal = CheckAutoMove(departure, town);
            if (refusal == kAutoMovePossible) {
                accepted = 1;
                break;
            }
            if (refusal == kAutoMoveNoRoute)
                ShowOfficerMessageByKind(kPostSurveyor, kNoRouteLines);
            else if (refusal == kAutoMoveNoCaptain)
                ShowOfficerMessageByKind(kPostSurveyor, kNoCaptainLines);
            else
                ShowOfficerMessageByKind(kPostFirstMate, kNoSurveyorLines);
            // After a refusal the panel stays open without the choice that was just turned down.
            panel.HideAutoMove();
        }
        panel.Close();
    }
    // The voyage starts after the inner block, so the panel is closed and destroyed before a scene
    // change is asked for.
    return accepted ? StartAutoMove(town) : 1;
}
