/*
 * Plays a celebration over the current picture: an officers' deck plan is wiped in, figures are
 * placed in its cabins and a banner follows, with input suspended throughout. CreateDeck has to
 * succeed first, because TransitionIn uses its deck as the source of the effect and ShowOfficers
 * asks it for cabin buttons. Deck and figures belong to the celebration object, whose inner scope
 * ends before the screen under them is popped.
 */
#include "screens/CDeckCharaAnime.h"

#include "engine/CDisplayManager.h"
#include "game/CEventBackEffect.h"
#include "screens/CabinAssignment.h"
#include "screens/VictoryBanner.h"
#include "ui/CScreenEffect.h"
#include "ui/CViewManager.h"
#include "ui/FigureTables.h"
#include "world/CFleetElement.h"
#include "world/CShipElement.h"
#include "world/Hero.h"

#include <algorithm>

namespace {

constexpr SBackEffectParams kComingIn{kEffectIris, 1, 1};
constexpr POINT kFigureOffset{0, 8};
constexpr int kScreenWidth = 640;

} // namespace

CDeckCharaAnime::~CDeckCharaAnime() { Release(); }

int CDeckCharaAnime::CreateDeck()
{
    const CShip* flagship = GetPlayerFlagship();
    if (!flagship || !m_deck.Create(flagship, kDeckCelebration, kDeckLayer, nullptr))
        return 0;
    m_deck.Show();
    // The plan took the keyboard as it came up: no focus frame on it.
    g_viewManager.GetFrames().Hide(kFocusFrame);
    return 1;
}

void CDeckCharaAnime::TransitionIn()
{
    CSurfaceSprite before;
    if (!before.Create(SIZE{kScreenWidth, 480}))
        return;
    g_displayManager.CopyScreenTo(&before, 1, nullptr);
    before.CModelFlatSprite::Show(RECT{0, 0, kScreenWidth, 480}, kDeckLayer, nullptr);
    CEventBackEffect effect;
    effect.SetTarget(&before);
    effect.SetSource(&m_deck);
    effect.Play(kComingIn);
    before.CModelFlatSprite::Hide();
    before.Release();
}

void CDeckCharaAnime::ShowOfficers(int action)
{
    int listed[kPlayerSideListMax];
    // The list buffer and m_persons have different sizes, so the count is cut to the smaller
    // before copying. The same count later bounds GetPerson.
    m_count = std::min(ListDeckPersons(listed), int(sizeof m_persons / sizeof m_persons[0]));
    std::copy(listed, listed + m_count, m_persons);
    m_figures.Create(m_count);
    const CPlayerFleetData* data = GetFleetElement()->GetPlayerFleetData();
    for (int i = 0; i < m_count; ++i) {
        CCharacter* figure = m_figures.LoadInSlot(i, PersonToFigureKind(m_persons[i], GetHero()), kFigureLayer);
        const int slot = data->FindCabinOfPerson(m_persons[i]);
        // Someone without a cabin, or whose cabin has no button on this plan, keeps his slot but
        // is never placed, so figure i still belongs to m_persons[i].
        if (!figure || slot == kNoFlagshipCabin || !m_deck.GetCabinButton(slot))
            continue;
        figure->SetAction(action);
        POINT at = GetCabinButtonPosition(slot);
        // The figure stands 8 pixels below the button's corner: a button at (100, 60) puts it at
        // (100, 68).
        figure->ShowAt(POINT{at.x + kFigureOffset.x, at.y + kFigureOffset.y});
    }
}

void CDeckCharaAnime::Release()
{
    m_figures.Release();
    m_deck.Release();
    m_count = 0;
}

int ShowDeckCelebration()
{
    g_displayManager.PushScreen(nullptr);
    g_viewManager.SuspendInput(1);
    {
        CDeckCharaAnime celebration;
        if (celebration.CreateDeck()) {
            celebration.TransitionIn();
            celebration.ShowOfficers(CDeckCharaAnime::kCelebrationAction);
            ShowVictoryBanner(kScreenWidth, CDeckCharaAnime::kBannerLayer);
        }
    }
    g_viewManager.SuspendInput(0);
    return g_displayManager.PopScreen();
}
