/*
 * Serves the ocean, the sea-area map and the towns with one scene class, told apart by m_kind.
 * InstallPlainScenes registers a single CPlainScenes as the provider of all three, and its Make
 * methods create the scenes. Run lets the start events go first, then starts the music, builds the
 * view with its buttons and handles their keys until the game stops playing or the fleet puts to
 * sea.
 */
#include "game/CPlainScene.h"

#include "engine/CSurfaceTextArea.h"
#include "engine/Cp949.h"
#include "game/CSceneManager.h"
#include "game/CSoundManager.h"
#include "game/InformationMenu.h"
#include "game/SystemMenu.h"
#include "ui/CSurfaceSpriteStringButton.h"
#include "ui/CSurfaceSpriteView.h"
#include "ui/GameState.h"
#include "world/CTownElement.h"
#include "world/CWorldData.h"
#include "world/SeaArea.h"

namespace {

constexpr uint32_t kSceneOrder = 1;
constexpr int kMenuKey = 1;
constexpr int kInformationKey = 2;
constexpr int kPutToSeaKey = 3;
constexpr int kBattleMusic = 20;
constexpr RECT kMenuButton{520, 432, 616, 456};
constexpr RECT kInformationButton{416, 432, 512, 456};
constexpr RECT kPutToSeaButton{312, 432, 408, 456};

// The backdrop of each kind: deep sea, a chart's paper, a harbour's stone.
constexpr COLORREF kBackdrop[3] = {MakeColourRef(16, 40, 88), MakeColourRef(168, 152, 112),
                                   MakeColourRef(96, 84, 72)};

// Exists only to answer IsModal with 1 for the view that Run runs modally.
class CSceneView : public CSurfaceSpriteView {
public:
    int IsModal() const override { return 1; }
};

} // namespace

std::string CPlainScene::Describe(const SSceneDesc& desc)
{
    // Stays empty for an unknown kind or a town that is not found; a sea area without a name
    // leaves just the word for the kind.
    std::string text;
    switch (desc.GetKind()) {
    case kSceneOcean:
        text = Cp949(desc.IsBattle() ? "해전" : "항해");
        // The ocean takes its area from the world's present state, the sea-area map below from the
        // descriptor.
        if (const char* area = GetSeaAreaName(GetWorld()->currentArea))
            text += std::string(" ") + area;
        break;
    case kSceneSeaArea:
        text = Cp949("해역도");
        if (const char* area = GetSeaAreaName(desc.GetArea()))
            text += std::string(" ") + area;
        break;
    case kSceneTown:
        if (CTown* town = GetTownElement()->GetTown(desc.GetTown()))
            text = town->GetName();
        break;
    default:
        break;
    }
    return text;
}

void CPlainScene::PlayMusic()
{
    const SSceneDesc& desc = GetCurrentSceneDesc();
    int track = 0;
    // A battle has its own track whatever the sea area. The sea-area map returns without a call,
    // so the music already playing goes on.
    if (m_kind == kSceneOcean)
        track = desc.IsBattle() ? kBattleMusic : GetSeaAreaMusic(kNoSeaArea);
    else if (m_kind == kSceneTown)
        track = GetTownMusic(desc.GetTown());
    else
        return;
    g_soundManager.PlayMusic(track, 0, 1);
}

void CPlainScene::Run(int, int)
{
    // When the start events return 0 the scene ends here, before any music or view.
    if (!RunSceneStartEvents())
        return;
    PlayMusic();
    CSceneView view;
    if (!view.Create(kSceneOrder, RECT{0, 0, 640, 480}, -1, nullptr))
        return;
    // Picks the colour by kind: 2 for a town, 1 for the sea-area map, 0 for anything else.
    view.FillRect(nullptr, view.MakePixel(kBackdrop[m_kind == kSceneTown ? 2 : m_kind == kSceneSeaArea ? 1 : 0]));
    {
        CSurfaceTextArea area(&view);
        SIZE cell{12, 24};
        area.SetFontSize(&cell);
        area.SetCursor(32, 32);
        area.Write(Describe(GetCurrentSceneDesc()).c_str());
    }
    view.Invalidate();
    // The newest child comes first and takes the focus: the system menu's.
    CSurfaceSpriteStringButton menu, information, putToSea;
    // Until the town has its port, the fleet puts to sea from here.
    if (m_kind == kSceneTown) {
        // Created for towns alone, though released below for every kind.
        putToSea.Create(kSceneOrder + 1, kPutToSeaButton, kPutToSeaKey, &view, Cp949("출항"), 1);
        putToSea.Show();
    }
    information.Create(kSceneOrder + 1, kInformationButton, kInformationKey, &view, Cp949("정보"), 1);
    information.Show();
    menu.Create(kSceneOrder + 1, kMenuButton, kMenuKey, &view, Cp949("시스템"), 1);
    menu.Show();
    view.Show();
    while (g_gameState == kGamePlaying) {
        const int key = view.RunModal(-1);
        // The game may have stopped playing while the view ran, and then the key must not open a
        // menu.
        if (g_gameState != kGamePlaying)
            break;
        // The menus return to this same loop. Putting to sea leaves it only if ChangeScene
        // succeeds; otherwise the town stays open.
        if (key == kMenuKey)
            RunSystemMenu(m_kind == kSceneOcean);
        else if (key == kInformationKey)
            RunInformationMenu();
        else if (key == kPutToSeaKey && ChangeScene(SSceneDesc::Sailing(0)))
            break;
    }
    view.Hide();
    // The buttons are children of the view and locals of this method, so they are released before
    // the view.
    putToSea.Release();
    information.Release();
    menu.Release();
    view.Release();
}

CScene* CPlainScenes::MakeOceanScene() const { return new CPlainScene(kSceneOcean); }
CScene* CPlainScenes::MakeSeaAreaScene() const { return new CPlainScene(kSceneSeaArea); }
CScene* CPlainScenes::MakeTownScene() const { return new CPlainScene(kSceneTown); }

void CPlainScenes::DrawTownPicture(CSurfaceBase* target, int town, int, int x, int y) const
{
    const CTown* t = GetTownElement()->GetTown(town);
    if (!target || !t)
        return;
    SIZE size = target->GetSize();
    // The right and bottom are the target's own edges, not a width and height from x and y: at x
    // 16 on a target 640 wide, the fill covers 16 to 640.
    RECT area{x, y, size.cx, size.cy};
    target->FillRect(&area, target->MakePixel(kBackdrop[2]));
    CSurfaceTextArea text(target);
    SIZE cell{12, 24};
    text.SetFontSize(&cell);
    text.SetCursor(x + 32, y + 32);
    text.Write(t->GetName());
}

void InstallPlainScenes()
{
    // Static because the installers receive its address, which must stay valid after this function
    // returns.
    static const CPlainScenes s_scenes;
    InstallGameSea(&s_scenes);
    InstallGameTown(&s_scenes);
    InstallWorldSea(&s_scenes);
}
