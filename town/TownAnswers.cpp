/*
 * Implements the town services that the game and sea layers call through their own interfaces, so
 * those layers need not know the town's classes. A single object serves both and is registered
 * with each.
 */
#include "town/TownAnswers.h"

#include "engine/CBitmap.h"
#include "engine/CSurfaceBase.h"
#include "town/CTownScene.h"
#include "town/TownPictures.h"
#include "world/CTownElement.h"

CScene* CTownAnswers::MakeTownScene() const { return new CTownScene; }

void CTownAnswers::DrawTownPicture(CSurfaceBase* target, int town, int place, int x, int y) const
{
    const CTown* record = GetTownElement()->GetTown(town);
    if (!target || !record)
        return;
    CBitmap picture;
    if (!picture.LoadBitmapEntry(kTownPictureArchive, GetTownPictureIndex(record, place)))
        return;
    SIZE size{0, 0};
    picture.GetSize(&size);
    // The rectangle takes the picture's own size, so it is drawn unscaled with its corner at x, y.
    const RECT dst{x, y, x + size.cx, y + size.cy};
    target->DrawBitmap(picture, &dst, nullptr);
}

std::unique_ptr<CView> CTownAnswers::CreateTownInformation(int town, uint32_t layer, POINT topLeft,
                                                           CView* parent) const
{
    const CTown* record = GetTownElement()->GetTown(town);
    if (!record)
        return nullptr;
    auto view = std::make_unique<CTownInformationView>();
    if (!view->Create(record, layer, topLeft, -1, parent))
        return nullptr;
    return view;
}

void InstallTownAnswers()
{
    // Static, so the address handed to both layers stays valid after this function returns.
    static const CTownAnswers s_answers;
    InstallGameTown(&s_answers);
    InstallSeaTown(&s_answers);
}
