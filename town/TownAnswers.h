#pragma once
// The towns' answers to what the game asks of them: the town scene and a
// town's picture for the event screens. The program installs them once at
// start-up, after the plain scenes they replace.
#include "game/CGameTown.h"

class CTownAnswers : public CGameTown {
public:
    CScene* MakeTownScene() const override;
    void DrawTownPicture(CSurfaceBase* target, int town, int place, int x, int y) const override;
};

void InstallTownAnswers();
