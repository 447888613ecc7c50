/*
 * Plays a timed hunt in which the player clicks rats as they pop up in the cabins of a ship's deck
 * plan. RunRatGame drives it in a fixed order: Setup builds the deck, figures and text sprites,
 * Intro counts down, Hunt runs the clock, and Release takes everything apart. Hunt pumps the
 * frames itself, and clicks reach OnChildTrigger while it does so. The two share m_cabin, where
 * kNoCabinSlot marks a caught rat, m_free, and m_catchTime, through which a catch reports how long
 * it held up the clock.
 */
#include "minigames/CRatGameView.h"

#include "engine/CDisplayManager.h"
#include "engine/CSurfaceTextArea.h"
#include "engine/Cp949.h"
#include "engine/Random.h"
#include "game/CSoundManager.h"
#include "platform/Driver.h"
#include "ui/CRingStringBuffer.h"
#include "ui/CViewManager.h"
#include "ui/GameState.h"
#include "ui/MessageFunctions.h"
#include "world/CPlayerFleetData.h"
#include "world/CShipElement.h"

namespace {

constexpr int kHuntSound = 66;
constexpr int kIntroMessage = 334;
// The officer who speaks: the one of fleet post 1.
constexpr int kSpeakingPost = 1;
constexpr SpeakerKindTable kIntroWords = {2461, 2462, 2463, 2464, 2465, 2466, 2467, 2468, -1};
constexpr SpeakerKindTable kFreeWords = {2469, 2470, 2471, 2472, 2473, 2474, 2475, 2476, -1};
constexpr SpeakerKindTable kAllCaughtWords = {2477, 2478, 2479, 2480, 2481, 2482, 2483, 2484, -1};
constexpr SpeakerKindTable kCaughtWords = {2485, 2486, 2487, 2488, 2489, 2490, 2491, 2492, -1};
// Milliseconds, drawn with equal chance: a rat stays hidden for 950 on average and shows for 600.
constexpr uint32_t kAppearDelays[4] = {300, 500, 1000, 2000};
constexpr uint32_t kShowDelays[3] = {300, 500, 1000};
constexpr uint32_t kRatLayer = 2;
constexpr uint32_t kTextOrder = 5;
constexpr int kLastCabinKind = 20;
constexpr POINT kRatOffset{0, 24};
constexpr SIZE kBannerSize{256, 64};
constexpr SIZE kCounterSize{160, 32};
constexpr POINT kCounterAt{480, 448};

uint32_t Now() { return plat::GetTicks(); }
uint32_t AppearDelay() { return kAppearDelays[GetRandom(4)]; }
uint32_t ShowDelay() { return kShowDelays[GetRandom(3)]; }

// A sprite of that size filled with magenta, its colour key, shown at `at`.
int CreateTextSprite(CSurfaceSprite& sprite, SIZE size, POINT at)
{
    if (!sprite.Create(size))
        return 0;
    // The colour goes through the sprite's own pixel format first, so that the filled pixels and
    // the key compare equal.
    const uint32_t key = sprite.MakePixel(MakeColourRef(255, 0, 255));
    sprite.FillRect(nullptr, key);
    sprite.SetColourKey(key);
    sprite.Show(RECT{at.x, at.y, at.x + size.cx, at.y + size.cy}, kTextOrder, nullptr);
    return 1;
}

// Back to the key colour, which leaves the whole sprite transparent; without it new digits would
// be written over the old ones.
void ClearTextSprite(CSurfaceSprite& sprite)
{
    sprite.FillRect(nullptr, sprite.MakePixel(MakeColourRef(255, 0, 255)));
}

} // namespace

CRatGameView::~CRatGameView() { Release(); }

int CRatGameView::Setup()
{
    CView::Create(0, nullptr);
    const CShip* flagship = GetPlayerFlagship();
    if (!flagship || !m_deck.Create(flagship, kDeckRatHunt, 0, this))
        return 0;
    m_ship = flagship;
    m_deck.Show();
    // The rats keep to the cabins of kinds 0-20. They start only in those,
    // so that the draw of start cabins always ends.
    m_usable.clear();
    for (int slot = 0; slot < kDeckCabinSlots; ++slot) {
        const int kind = flagship->GetCabin(slot);
        if (kind >= 0 && kind <= kLastCabinKind)
            m_usable.push_back(slot);
    }
    if (m_usable.empty())
        return 0;
    // The division rounds down: 23 usable cabins give 5 rats, and 3 give 0, raised to 1. The
    // per-rat arrays have kMaxRats (20) places, enough for up to 83 usable cabins.
    m_rats = std::max(1, int(m_usable.size()) / 4);
    for (int i = 0; i < m_rats; ++i) {
        m_figures[size_t(i)] = std::make_unique<CCharacter>();
        m_figures[size_t(i)]->Load(kRatFigure, kRatLayer);
        m_figures[size_t(i)]->SetVisible(0);
        // No cabin until Hunt draws one; HideFreeRats and the frame loop pass over such a rat.
        m_cabin[size_t(i)] = kNoCabinSlot;
    }
    m_free = m_rats;
    return CreateTextSprite(m_banner, kBannerSize, POINT{0, 0}) &&
           CreateTextSprite(m_counter, kCounterSize, kCounterAt);
}

// Replaces the whole banner text. The cell size comes from m_bannerCell, which Intro and Hunt set
// along with the banner's place before they write.
void CRatGameView::WriteBanner(const char* text)
{
    ClearTextSprite(m_banner);
    CSurfaceTextArea area(&m_banner);
    area.SetFontSize(&m_bannerCell);
    area.SetTextColour(MakeColourRef(255, 255, 255));
    area.BeginDraw();
    area.SetCursor(0, 0);
    area.WriteCentred(text);
    area.EndDraw();
    m_banner.Invalidate();
}

void CRatGameView::Intro()
{
    ShowOfficerMessageByKind(kSpeakingPost, kIntroWords);
    ShowMessageById(kIntroMessage);
    // Centred on (320, 240): 192 + 256 / 2 and 208 + 64 / 2. The counter's lower right corner is
    // at (640, 480).
    m_banner.MoveTo(POINT{192, 208});
    m_bannerCell = SIZE{32, 64};
    WriteBanner(Cp949("시작"));
    g_viewManager.Wait(500);
    // A quit cuts the count short; Hunt's loop then does not start either, as it needs
    // kGamePlaying.
    for (int n = 3; n >= 1 && g_gameState != kGameQuit; --n) {
        WriteBanner(FormatFullWidthNumber(n));
        g_viewManager.Wait(1000);
    }
    WriteBanner(Cp949("Ｇｏ　！"));
    g_viewManager.Wait(500);
    DrawCounter();
}

void CRatGameView::DrawCounter()
{
    ClearTextSprite(m_counter);
    CSurfaceTextArea area(&m_counter);
    const SIZE cell{8, 32};
    area.SetFontSize(&cell);
    area.SetTextColour(MakeColourRef(255, 255, 255));
    area.BeginDraw();
    area.SetCursor(0, 0);
    area.Printf(Cp949("나머지 %4s마리"), FormatFullWidthNumber(m_free));
    area.EndDraw();
    m_counter.Invalidate();
}

// The due times stay as they are. A rat that was showing has its m_showAt behind it, so the next
// pass of Hunt's loop brings it up again, in the cabin MoveRat picks.
void CRatGameView::HideFreeRats()
{
    for (int i = 0; i < m_rats; ++i)
        if (m_cabin[size_t(i)] != kNoCabinSlot)
            m_figures[size_t(i)]->SetVisible(0);
}

void CRatGameView::Hunt()
{
    m_banner.MoveTo(POINT{192, 16});
    m_bannerCell = SIZE{24, 48};
    const uint32_t start = Now();
    for (int i = 0; i < m_rats; ++i) {
        // Not read before the rat first shows, and showing it sets the real time.
        m_hideAt[size_t(i)] = 0;
        m_showAt[size_t(i)] = start + AppearDelay();
    }
    // Each rat a usable cabin that no other rat holds; there are at least
    // four usable cabins for each rat but the first.
    std::vector<int> open = m_usable;
    for (int i = 0; i < m_rats && !open.empty(); ++i) {
        const size_t pick = size_t(GetRandom(int(open.size())));
        m_cabin[size_t(i)] = open[pick];
        open.erase(open.begin() + std::ptrdiff_t(pick));
    }
    uint32_t secondStart = Now();
    // From here on OnChildTrigger accepts cabin clicks; those made during Intro are ignored.
    m_hunting = 1;
    // One pass for each counted second. The inner loop runs as many frames as fit into it.
    for (m_seconds = kSeconds; m_seconds > 0 && m_free > 0 && g_gameState == kGamePlaying; --m_seconds) {
        WriteBanner(FormatFullWidthNumber(m_seconds));
        while (g_gameState == kGamePlaying) {
            // One reading serves all rats, so that they are judged by the same moment within a
            // frame.
            const uint32_t now = Now();
            for (int i = 0; i < m_rats; ++i) {
                if (m_cabin[size_t(i)] == kNoCabinSlot)
                    continue;
                CCharacter& rat = *m_figures[size_t(i)];
                if (rat.IsVisible()) {
                    if (TicksReached(now, m_hideAt[size_t(i)])) {
                        rat.SetVisible(0);
                        m_showAt[size_t(i)] = now + AppearDelay();
                    }
                } else if (TicksReached(now, m_showAt[size_t(i)])) {
                    rat.SetVisible(1);
                    m_hideAt[size_t(i)] = now + ShowDelay();
                    // The move happens on appearing, not on hiding: a hidden rat still holds its
                    // last cabin and keeps the others out of it.
                    MoveRat(i);
                }
            }
            // Cleared before each frame, since OnChildTrigger may set it while RunFrame runs.
            m_catchTime = 0;
            g_viewManager.RunFrame();
            if (m_catchTime > 0) {
                // The catch's words took that long: the second is longer by
                // it, and the rats start hiding afresh.
                secondStart += m_catchTime;
                HideFreeRats();
            }
            if (m_free == 0)
                break;
            const uint32_t after = Now();
            // A signed difference, which stands a wrap of the tick count. The next second starts
            // at the time read, so an overrun is not made up: a frame ending after 1016 ms makes
            // that second 1016 ms long.
            if (int32_t(after - secondStart) > 999) {
                secondStart = after;
                break;
            }
        }
    }
    // Closed before the officer speaks, so that a click during the closing words catches nothing.
    m_hunting = 0;
    ShowOfficerMessageByKind(kSpeakingPost, m_free > 0 ? kFreeWords : kAllCaughtWords);
}

void CRatGameView::MoveRat(int i)
{
    int neighbours[4];
    m_deck.GetNeighbourCabins(m_cabin[size_t(i)], neighbours);
    int candidates[4];
    int n = 0;
    for (int slot : neighbours) {
        // Values outside the slot range stand for no cabin on that side.
        if (slot < 0 || slot >= kDeckCabinSlots)
            continue;
        // Hidden rats count as holders too, which keeps the rule of one rat to a cabin;
        // OnChildTrigger relies on it when it stops at the first match.
        bool held = false;
        for (int k = 0; k < m_rats; ++k)
            held |= k != i && m_cabin[size_t(k)] == slot;
        if (!held)
            candidates[n++] = slot;
    }
    if (n > 0)
        m_cabin[size_t(i)] = candidates[GetRandom(n)];
    // Without a button for the slot the figure is not placed anew.
    if (CDeckCabinButton* cabin = m_deck.GetCabinButton(m_cabin[size_t(i)])) {
        const POINT at = cabin->GetScreenOrigin();
        m_figures[size_t(i)]->ShowAt(POINT{at.x + kRatOffset.x, at.y + kRatOffset.y});
    }
}

void CRatGameView::OnChildTrigger(CView*, int key, const STriggerState&)
{
    // Cabin buttons report kFirstCabinKey plus their slot; any other key falls outside the range
    // and is dropped.
    const int slot = key - kFirstCabinKey;
    if (!m_hunting || slot < 0 || slot >= kDeckCabinSlots)
        return;
    for (int i = 0; i < m_rats; ++i) {
        // The cabin of a hidden rat gives nothing away: the click has no effect.
        if (m_cabin[size_t(i)] != slot || !m_figures[size_t(i)]->IsVisible())
            continue;
        // The clock is read around the words and the counter. If they take 4000 ms, Hunt moves the
        // start of its second 4000 ms forward and the countdown loses nothing.
        const uint32_t before = Now();
        m_figures[size_t(i)]->SetVisible(0);
        m_cabin[size_t(i)] = kNoCabinSlot;
        ShowOfficerMessageByKind(kSpeakingPost, kCaughtWords);
        --m_free;
        DrawCounter();
        m_catchTime = Now() - before;
        return;
    }
}

// Runs twice in a game, from RunRatGame and from the destructor. The figures are reset on the
// first pass, so the second skips them.
void CRatGameView::Release()
{
    for (auto& figure : m_figures)
        if (figure) {
            figure->Unload();
            figure.reset();
        }
    for (CSurfaceSprite* sprite : {&m_banner, &m_counter}) {
        // Off the screen first, then the surface is freed.
        sprite->CModelFlatSprite::Hide();
        sprite->Release();
    }
    m_deck.Release();
    Detach();
}

int RunRatGame()
{
    g_displayManager.PushScreen(nullptr);
    g_soundManager.PauseMusic();
    g_soundManager.PlaySound(kHuntSound, 2, 1);
    int won = 0;
    {
        // The inner block ends the view's life before the screen it was shown on is popped.
        CRatGameView view;
        if (view.Setup()) {
            view.Show();
            view.Intro();
            view.Hunt();
            view.Hide();
            // Setup leaves at least one free rat, so zero here means that all were caught. A quit
            // or a run-out clock leaves some free and yields 0.
            won = view.GetFreeRats() == 0;
        }
        view.Release();
    }
    // Undoes the three opening steps in reverse order, also when Setup failed.
    g_soundManager.StopSound(kHuntSound, 0);
    g_soundManager.ResumeMusic();
    g_displayManager.PopScreen();
    return won;
}
