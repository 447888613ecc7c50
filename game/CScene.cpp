/*
 * Picks the arguments for a scene's frame loop, and wraps requests for places, battles and sailing
 * in descriptors that go to the game object.
 */
#include "game/CScene.h"

#include "engine/CDDrawManager.h"
#include "game/CTv4Game.h"

void CScene::GetScreenRect(RECT* out) const
{
    *out = RECT{0, 0, CDDrawManager::kScreenWidth, CDDrawManager::kScreenHeight};
}

void CScene::Start(int newGame)
{
    if (newGame)
        Run(0, 1);
    else
        Run(GetGame()->GetCurrentDesc().Equals(GetGame()->GetSecondDesc()), 0);
}

int CScene::RequestScene(const SSceneDesc& requested, int outcome)
{
    return GetGame()->RequestScene(requested, outcome);
}

int CScene::RequestTownPlace(int place)
{
    // The town comes from the current descriptor, so a town scene must be current when this is
    // called.
    return RequestScene(SSceneDesc(GetCurrentSceneDesc().GetTown(), place), kNoOutcome);
}

int CScene::RequestBattle(int fleet)
{
    return RequestScene(SSceneDesc::Battle(fleet), kNoOutcome);
}

int CScene::RequestSailing(int mode, int outcome)
{
    return RequestScene(SSceneDesc::Sailing(mode), outcome);
}
