#pragma once
// The towns' answers to what the layers below ask of them: the town scene
// and a town's picture for the event screens; the town's facts panel for
// the route maps. The program installs them once at start-up, after the
// plain scenes they replace.
#include "game/CGameTown.h"
#include "sea/CSeaTown.h"

class CTownAnswers : public CGameTown, public CSeaTown {
public:
    CScene* MakeTownScene() const override;
    void DrawTownPicture(CSurfaceBase* target, int town, int place, int x, int y) const override;
    // A CTownInformationView.
    std::unique_ptr<CView> CreateTownInformation(int town, uint32_t layer, POINT topLeft,
                                                 CView* parent) const override;
};

void InstallTownAnswers();
