/*
 * Plays a boarding melee between the player's officers and as many opponents, in two forms. The
 * box form fights pair after pair, with morale, streaks and shouts between them, and may end in a
 * challenge by the winner over the enemy's champion; the deck form lets the pairs walk together
 * and fight at the same time by their own timers. Both collect the fighters, run the shared Setup,
 * and decide each bout through FightPair and ShowDecision, which keeps the score. Run drives the
 * frames itself and returns when all is over, calling Detach even after a failed Setup.
 */
#include "sea/CCombatCrew.h"

#include "engine/CInputManager.h"
#include "engine/CSurfaceTextArea.h"
#include "engine/Cp949.h"
#include "engine/Random.h"
#include "engine/Rect.h"
#include "game/CSoundManager.h"
#include "screens/VictoryBanner.h"
#include "sea/CombatRules.h"
#include "ui/CMesBalloon.h"
#include "ui/CRingStringBuffer.h"
#include "ui/CScreenEffect.h"
#include "ui/CSelectSurfaceSprite.h"
#include "ui/CViewManager.h"
#include "ui/CWaitTriggerView.h"
#include "ui/GameState.h"
#include "ui/MessageCatalogue.h"
#include "ui/MessageFunctions.h"
#include "ui/MessageMacros.h"
#include "world/CFleetElement.h"
#include "world/CPersonElement.h"
#include "world/CPlayerFleetData.h"
#include "world/Hero.h"

#include <algorithm>

namespace {

constexpr int kFirstFightingCabin = 4;
constexpr int kSailorSpeaker = 167;
constexpr int kOnce = 2;

// The melee's shouts, by the speaker's person type.
constexpr SpeakerKindTable kShoutA = {1837, 1838, 1839, 1840, 1841, 1842, 1843, 1844, 1845};
constexpr SpeakerKindTable kShoutB = {1846, 1847, 1848, 1849, 1850, 1851, 1852, 1853, 1854};
// The -1 entries are speaker kinds without a challenge of their own; ShowChallenge leaves the
// shout out when it gets no text.
constexpr SpeakerKindTable kChallenge = {1855, 1856, -1, -1, 1857, 1858, -1, 1859, 1860};
constexpr SpeakerKindTable kStreakShout = {1861, 1862, 1863, 1864, 1865, 1866, 1867, 1868, 1869};
constexpr SpeakerKindTable kComebackShout = {1870, 1871, 1872, 1873, 1874, 1875, 1876, 1877, 1878};

constexpr int kSoundDraw = 3;
constexpr int kSoundHit = 25;
constexpr int kSoundSweep = 7;
constexpr int kSoundStrike = 76;

constexpr int kActionWalk = 18;
constexpr int kActionFight = 19;
constexpr int kActionFall = 22;
constexpr int kSailorFigure = 50;
constexpr uint32_t kBannerLayer = 401;
constexpr int kMeleeArea = 480;
constexpr SIZE kScoreSize{192, 32};
constexpr COLORREF kBalloonInk = MakeColourRef(0, 0, 0);

CPerson* Person(int index) { return GetPersonElement()->GetPerson(index); }

const char* PickText(const CPerson* speaker, const SpeakerKindTable& table)
{
    return GetMessageText(PickMessageBySpeakerKind(speaker, table));
}

// Shows a figure with its top-left at the point, playing an action.
CCharacter* PlaceFigure(CCharacterManager& figures, int slot, int kind, POINT at, int mirrored, int action)
{
    // A figure that cannot be loaded does not stop the melee: the fight is decided without it,
    // which is why later steps test the pointers.
    CCharacter* figure = figures.LoadInSlot(slot, kind, kCombatFigureLayer);
    if (!figure)
        return nullptr;
    figure->SetMirrored(mirrored);
    figure->SetAction(action);
    figure->ShowAt(at);
    return figure;
}

POINT TopLeft(CCharacter* figure)
{
    // A missing figure counts as standing at (0, 0), so callers can ask for a place without a
    // test.
    if (!figure)
        return POINT{0, 0};
    const RECT r = figure->GetDestRect();
    return POINT{r.left, r.top};
}

void SetVisible(CCharacter* figure, bool visible, uint32_t layer)
{
    if (!figure)
        return;
    if (visible)
        figure->Show(figure->GetDestRect(), layer);
    else
        figure->CModelFlatSprite::Hide();
}

// The score of a melee not won outright: "N승M패" in a panel.
void ShowScore(int wins, int losses)
{
    CSurfaceSprite score;
    if (!score.Create(kScoreSize))
        return;
    score.FillRect(nullptr, score.MakePixel(MakeColourRef(24, 40, 88)));
    const RECT frame{0, 0, kScoreSize.cx, kScoreSize.cy};
    score.FrameRect(&frame, score.MakePixel(MakeColourRef(204, 164, 64)), 2);
    CSurfaceTextArea area(&score);
    const RECT inner{0, 0, kScoreSize.cx, kScoreSize.cy};
    area.SetRect(&inner);
    if (area.BeginDraw()) {
        area.WriteCentred(g_ringStringBuffer.Format(Cp949("%s승%s패"), FormatFullWidthNumber(wins),
                                                    FormatFullWidthNumber(losses)));
        area.EndDraw();
    }
    // Centred in the 480 x 480 melee area: (480 - 192) / 2 = 144 across and (480 - 32) / 2 = 224
    // down.
    const POINT above{144, -192}, middle{144, 224}, below{144, 480};
    score.CModelFlatSprite::Show(RECT{above.x, above.y, above.x + kScoreSize.cx, above.y + kScoreSize.cy},
                                 kCombatTopLayer, nullptr);
    // Sixteen frames down to the middle, sixteen there and sixteen out. The loops end as soon as
    // the game is no longer playing, and the panel is still hidden after them.
    for (int step = 0; step <= 15 && g_gameState == kGamePlaying; ++step) {
        score.MoveTo(InterpolatePoint(above, middle, step, 15));
        g_viewManager.RunFrame();
    }
    for (int f = 0; f < 16 && g_gameState == kGamePlaying; ++f)
        g_viewManager.RunFrame();
    for (int step = 0; step <= 15 && g_gameState == kGamePlaying; ++step) {
        score.MoveTo(InterpolatePoint(middle, below, step, 15));
        g_viewManager.RunFrame();
    }
    score.CModelFlatSprite::Hide();
}

} // namespace

int CollectMeleeFighters(int* fighters)
{
    CPlayerFleetData* data = GetFleetElement()->GetPlayerFleetData();
    int count = 0;
    // The first cabins are left out. The caller's array needs room for kMaxMeleeFighters, where
    // the loop stops even if more officers could fight; they are taken in cabin order.
    for (int cabin = kFirstFightingCabin; cabin < kFlagshipCabins && count < kMaxMeleeFighters; ++cabin) {
        const int person = data->GetCabinPerson(cabin);
        const CPerson* p = person == kNoMeleeOfficer ? nullptr : Person(person);
        if (p && p->CanFight())
            fighters[count++] = person;
    }
    return count;
}

// ---- the shouts

void CCombatCrewVivizad::Say(int duration, const char* text, const CPerson* speaker, const RECT& target, int side)
{
    // Paired with the Unregister in Stop. The end of the balloon's time does not unregister, so
    // Stop has to follow in any case.
    Register();
    m_counter = 0;
    m_duration = duration;
    char expanded[1024];
    // A missing text is expanded as an empty one, so no null reaches the macros.
    ExpandMessageMacros(expanded, sizeof expanded, text ? text : "", speaker);
    // If the balloon did not open, m_speaking stays 0 and neither Run nor Stop will hide it.
    m_speaking = g_screenEffect.GetMesBalloon().ShowText(expanded, target, side, kBalloonInk, nullptr, kCombatTopLayer);
}

void CCombatCrewVivizad::Run()
{
    // The counter runs only while a balloon is up; with a duration of 30 the thirtieth call hides
    // it.
    if (!m_speaking || ++m_counter < m_duration)
        return;
    g_screenEffect.GetMesBalloon().Hide();
    m_speaking = 0;
}

void CCombatCrewVivizad::Stop()
{
    if (m_speaking)
        g_screenEffect.GetMesBalloon().Hide();
    m_speaking = 0;
    // Release comes here even when nothing was said, so unregistering must be harmless for a
    // speech that was never registered.
    Unregister();
}

// ---- what both forms share

int CCombatCrew::Setup(int enemy, int boxForm)
{
    m_enemy = Person(enemy);
    // The derived Setup must have set m_count before calling this. An unknown commander or too few
    // fighters means no melee.
    if (!m_enemy || m_count < kMinMeleeFighters)
        return 0;
    Create(-1, nullptr);
    if (!m_screen.Setup(*m_enemy, boxForm))
        return 0;
    // Two figures a pair: slots 0 to m_count - 1 hold the player's side and the slots from m_count
    // on the enemy's.
    m_figures.Create(2 * m_count);
    return 1;
}

int CCombatCrew::Detach()
{
    Release();
    return CView::Detach();
}

void CCombatCrew::Release()
{
    m_speech.Stop();
    for (auto& marker : m_markers)
        marker.reset();
    m_markerCount = 0;
    m_figures.Release();
    m_screen.Release();
}

void CCombatCrew::AdjustMorale(int side, int delta)
{
    // The sides are 0 and 1, which lets callers write the opponent as 1 - side. The clamp keeps
    // repeated gains and losses within range.
    int& morale = m_morale[side ? 1 : 0];
    morale = ClampMorale(morale + delta);
}

int CCombatCrew::FightPair(int i)
{
    const CPerson* fighter = Person(m_fighters[i]);
    // Morale enters at the moment of the bout, so what earlier fights changed counts here. A
    // missing person fights with skill 0.
    const int a = GetFighterStrength(fighter ? fighter->GetSkill(kSkillSwordsmanship) : 0, m_morale[kPlayerSide]);
    // i is a pair in the box form and a cell on the deck; m_champion is kept in the same terms by
    // each form, so the comparison holds for both.
    const int b = GetSailorStrength(m_enemyStrength, m_morale[kEnemySide], i == m_champion);
    const int r = GetRandom(70);
    return ResolveMeleeFight(a, b, r);
}

void CCombatCrew::AddWinMarker(int side, POINT start)
{
    if (m_markerCount >= kMaxMeleeFighters)
        return;
    // The count before this decision gives the marker's place: 0 for a side's first win.
    const int n = side == kPlayerSide ? m_wins : m_losses;
    auto marker = std::make_unique<CWinMarkerSprite>();
    marker->Create(side == kPlayerSide ? 0 : 1, start, GetWinMarkerEnd(side, n));
    m_markers[m_markerCount++] = std::move(marker);
}

void CCombatCrew::ShowDecision(int result, CCharacter* mine, CCharacter* theirs)
{
    // A draw leaves score and figures alone; the callers decide how a drawn pair stops.
    if (result != kMeleeWon && result != kMeleeLost)
        return;
    const bool won = result == kMeleeWon;
    CCharacter* winner = won ? mine : theirs;
    CCharacter* loser = won ? theirs : mine;
    if (winner)
        winner->SetStopFrame(8);
    if (loser)
        loser->SetAction(kActionFall);
    // The marker has to come before the count goes up, because AddWinMarker reads the old count
    // for its place.
    AddWinMarker(won ? kPlayerSide : kEnemySide, GetWinMarkerStart(TopLeft(mine), TopLeft(theirs)));
    ++(won ? m_wins : m_losses);
}

void CCombatCrew::ShowResultBanner()
{
    // Only a win in each pair earns the banner. With five pairs, four wins and a draw still show
    // the score panel.
    if (m_wins == m_count) {
        PlaySound(kSoundSweep);
        ShowVictoryBanner(kMeleeArea, kBannerLayer);
        return;
    }
    ShowScore(m_wins, m_losses);
}

void CCombatCrew::Wait(int frames)
{
    // Ends early when the game stops playing, so callers must not rely on the full number of
    // frames having passed.
    for (int f = 0; f < frames && g_gameState == kGamePlaying; ++f)
        g_viewManager.RunFrame();
}

void CCombatCrew::PlaySound(int effect) { g_soundManager.PlaySound(effect, kOnce, 1); }

// ---- the box form

int CCombatCrewBox::Setup(int enemy)
{
    int listed[kMaxMeleeFighters];
    // Collected before the shared Setup, which checks the number and sizes the figure slots by it.
    m_count = CollectMeleeFighters(listed);
    if (!CCombatCrew::Setup(enemy, 1))
        return 0;
    // The commander's whole bonus counts here, while the deck form draws a random part of it.
    m_enemyStrength = m_enemy->GetSkill(kSkillSwordsmanship) + GetCommanderMeleeBonus(*m_enemy);
    // Shuffled: one drawn at a time from what is left.
    for (int left = m_count, i = 0; left > 0; --left, ++i) {
        const int k = GetRandom(left);
        m_fighters[i] = listed[k];
        // Closes the gap left by the one drawn: with A, B, C and k = 1, B is taken and C moves up,
        // leaving A and C for the next draw from two.
        std::copy(listed + k + 1, listed + left, listed + k);
    }
    for (int i = 0; i < m_count; ++i) {
        const POINT box = GetMeleeCellOrigin(i);
        const int kind = PersonToFigureKind(m_fighters[i], GetHero());
        // The figures are placed in their fighting action but frozen until FightAll reaches their
        // pair.
        if (CCharacter* f = PlaceFigure(m_figures, i, kind, POINT{box.x + 24, box.y + 12}, 0, kActionFight))
            f->Pause();
        if (CCharacter* f = PlaceFigure(m_figures, m_count + i, kSailorFigure, POINT{box.x + 8, box.y + 12}, 1,
                                        kActionFight))
            f->Pause();
    }
    // An index into the shuffled pairs. The opponent there looks like any other sailor until
    // ShowChallenge reveals the commander.
    m_champion = GetRandom(m_count);
    return 1;
}

SMeleeResult CCombatCrewBox::Run(int enemy)
{
    if (Setup(enemy)) {
        Show();
        FightAll();
        ShowResultBanner();
        ShowChallenge();
        Hide();
    }
    Detach();
    // Release leaves the counts and the officer alone, so the result can still be read after
    // Detach.
    return GetResult();
}

RECT CCombatCrewBox::ShoutTarget(int i, int side) const
{
    const POINT box = GetMeleeCellOrigin(i);
    const int dx = side == kPlayerSide ? 44 : 8;
    return RECT{box.x + dx, box.y + 16, box.x + dx + 32, box.y + 16 + 48};
}

void CCombatCrewBox::RunPairEvents(int i)
{
    auto shout = [&](int side, const SpeakerKindTable& table, int duration) {
        const CPerson* speaker = Person(side == kPlayerSide ? m_fighters[i] : kSailorSpeaker);
        m_speech.Say(duration, PickText(speaker, table), speaker, ShoutTarget(i, side), 1);
    };
    // At most one event comes before a fight. With a streak of 4 the comeback has one chance in
    // two, and if it fails the streak shout is certain; with a streak of 3 a failed comeback
    // leaves one chance in four for an ordinary shout.
    if (m_streak >= 3 && GetRandom(2) == 0) {
        // The side that has been losing strikes back.
        const int loser = 1 - m_lastWinner;
        shout(loser, kComebackShout, 60);
        PlaySound(kSoundStrike);
        const POINT box = GetMeleeCellOrigin(i);
        CEffectAnimeSprite strike;
        if (strike.Create(0, POINT{loser == kEnemySide ? box.x - 40 : box.x, box.y}, kCombatEffectLayer)) {
            strike.Play();
            strike.Release();
        }
        AdjustMorale(loser, 50);
        AdjustMorale(1 - loser, -20);
        // The streak starts over, but the last result is kept: if the same side wins again, the
        // new streak counts from 1.
        m_streak = 0;
    } else if (m_streak >= 4 && m_streak % 4 == 0) {
        shout(m_lastWinner, kStreakShout, 30);
        AdjustMorale(m_lastWinner, 20);
    } else if (GetRandom(4) == 0) {
        const int side = GetRandom(2);
        shout(side, GetRandom(2) ? kShoutB : kShoutA, 30);
        AdjustMorale(side, 10);
        AdjustMorale(1 - side, -5);
    }
}

void CCombatCrewBox::RecordResult(int result)
{
    if (result == kMeleeDrawn) {
        m_streak = 0;
    } else {
        // A change of winner, or a win after a draw, starts a new streak: won, won, lost counts 1,
        // 2, 1.
        if (result != m_lastResult)
            m_streak = 0;
        ++m_streak;
        const int winner = result == kMeleeWon ? kPlayerSide : kEnemySide;
        AdjustMorale(winner, 5);
        AdjustMorale(1 - winner, -5);
        // Left as it is by a draw. It is read only during a streak of three or more, which cannot
        // exist before a winner was recorded.
        m_lastWinner = winner;
    }
    m_lastResult = result;
}

void CCombatCrewBox::FightAll()
{
    for (int i = 0; i < m_count && g_gameState == kGamePlaying; ++i) {
        m_pair[0] = PlayerFigure(i);
        m_pair[1] = EnemyFigure(i);
        // Comes before FightPair, so that the morale won or lost by a shout already weighs in this
        // fight.
        RunPairEvents(i);
        for (CCharacter* f : m_pair)
            if (f)
                f->Resume();
        // The outcome is fixed and marked as soon as the pair starts moving; the sound follows 24
        // frames later.
        const int result = FightPair(i);
        ShowDecision(result, m_pair[0], m_pair[1]);
        // Only the officer who beat the champion can be challenged, so a champion who wins or
        // draws leaves m_officer unset.
        if (result == kMeleeWon && i == m_champion)
            m_officer = m_fighters[i];
        if (result == kMeleeDrawn)
            for (CCharacter* f : m_pair)
                if (f)
                    f->SetStopFrame(0);
        // The morale changes made here act from the next pair on.
        RecordResult(result);
        Wait(24);
        PlaySound(result == kMeleeDrawn ? kSoundDraw : kSoundHit);
        Wait(9);
        m_speech.Stop();
    }
}

void CCombatCrewBox::ShowChallenge()
{
    if (m_officer == kNoMeleeOfficer)
        return;
    const CPerson* officer = Person(m_officer);
    // Both need at least 31 life points. Otherwise the officer is cleared, so that the result
    // names nobody for a duel.
    if (!officer || officer->GetLifePoints() < 31 || m_enemy->GetLifePoints() < 31) {
        m_officer = kNoMeleeOfficer;
        return;
    }
    const POINT box = GetMeleeCellOrigin(m_champion);
    CSelectSurfaceSprite frame;
    frame.Create(RECT{box.x - 1, box.y - 1, box.x + 89, box.y + 73}, kCombatTopLayer);
    CCharacter* sailor = EnemyFigure(m_champion);
    const POINT at = TopLeft(sailor);
    CCharacter commander;
    commander.Load(PersonToFigureKind(m_enemy->GetIndex(), GetHero()), kCombatFigureLayer);
    commander.SetMirrored(1);
    // Shown once and hidden again to give the commander a place, because SetVisible shows a figure
    // at the rectangle it already has.
    commander.ShowAt(POINT{at.x - 8, at.y + 2});
    commander.CModelFlatSprite::Hide();
    // The commander blinks into view while his sailor blinks out.
    for (int f = 0; f < 16 && g_gameState == kGamePlaying; ++f) {
        // The commander shows on frames 0, 1, 4, 5, 8, 10, 12 and 14, the sailor on 1, 3, 5, 7,
        // 10, 11, 14 and 15. The last frame thus leaves the wrong one visible, and both are set
        // explicitly after the loop.
        const bool slow = f < 8 ? f % 4 < 2 : true;
        const bool fast = f % 2 == 0;
        SetVisible(&commander, f < 8 ? slow : fast, kCombatFigureLayer);
        const int g = 15 - f; // the sailor the same way, in reverse order
        SetVisible(sailor, g < 8 ? g % 4 < 2 : g % 2 == 0, kCombatTopLayer);
        g_viewManager.RunFrame();
    }
    SetVisible(&commander, true, kCombatFigureLayer);
    SetVisible(sailor, false, kCombatTopLayer);
    const char* text = PickText(officer, kChallenge);
    if (text) {
        const RECT target{box.x, box.y, box.x + 88, box.y + 72};
        // The message itself is the format string and takes the commander's name.
        m_speech.Say(31, g_ringStringBuffer.Format(text, GetDuelName(*m_enemy)), officer, target, 2);
    }
    Wait(31);
    WaitForClick();
    m_speech.Stop();
    commander.Unload();
    frame.Release();
}

// ---- the deck form

int CCombatCrewDeck::Setup(int enemy)
{
    int listed[kMaxMeleeFighters];
    m_count = CollectMeleeFighters(listed);
    if (!CCombatCrew::Setup(enemy, 0))
        return 0;
    const int bonus = GetCommanderMeleeBonus(*m_enemy);
    // A bonus of zero or less adds nothing and is kept away from GetRandom.
    m_enemyStrength = m_enemy->GetSkill(kSkillSwordsmanship) + (bonus > 0 ? GetRandom(bonus) : 0);
    // The same marker stands for a free cell here and for an empty cell in Fight, so it must be in
    // place before the first fighter is seated.
    std::fill(std::begin(m_fighters), std::end(m_fighters), kNoMeleeOfficer);
    const int champion = GetRandom(m_count);
    for (int i = 0; i < m_count; ++i) {
        int cell = 0;
        bool found = false;
        for (int tries = 0; tries < 3 && !found; ++tries) {
            cell = GetRandom(kDeckCells);
            found = m_fighters[cell] == kNoMeleeOfficer;
        }
        // After three random tries on taken cells, the next free one is taken, going round past
        // the last cell. This ends only because there are at least as many cells as fighters.
        while (!found) {
            cell = (cell + 1) % kDeckCells;
            found = m_fighters[cell] == kNoMeleeOfficer;
        }
        m_fighters[cell] = listed[i];
        if (i == champion)
            m_champion = cell;
        // On the deck the commander is visible as himself from the start.
        const int enemyKind = i == champion ? PersonToFigureKind(m_enemy->GetIndex(), GetHero()) : kSailorFigure;
        m_cellPlayer[cell] =
            PlaceFigure(m_figures, i, PersonToFigureKind(listed[i], GetHero()), GetDeckPlayerPlace(cell), 0, 0);
        m_cellEnemy[cell] = PlaceFigure(m_figures, m_count + i, enemyKind, GetDeckEnemyPlace(cell), 1, 0);
    }
    return 1;
}

SMeleeResult CCombatCrewDeck::Run(int enemy)
{
    if (Setup(enemy)) {
        Show();
        Advance();
        Fight();
        ShowResultBanner();
        Hide();
    }
    Detach();
    // The deck form never names an officer for a duel.
    return SMeleeResult{m_wins, m_losses, kNoMeleeOfficer};
}

int CCombatCrewDeck::IsFastForward() const
{
    return g_inputManager.IsPrimaryDown() || g_inputManager.GetButtons(1) != 0;
}

void CCombatCrewDeck::Advance()
{
    Wait(8);
    for (int c = 0; c < kDeckCells; ++c)
        for (CCharacter* f : {m_cellPlayer[c], m_cellEnemy[c]})
            if (f)
                f->SetAction(kActionWalk);
    // Goes on until a full pass moves nobody, since the pairs have different ways to walk.
    for (bool moved = true; moved && g_gameState == kGamePlaying;) {
        moved = false;
        const int step = IsFastForward() ? 8 : 4;
        for (int c = 0; c < kDeckCells; ++c) {
            const int meet = GetDeckMeetingX(c);
            if (CCharacter* f = m_cellPlayer[c]; f && TopLeft(f).x > meet) {
                const POINT at = TopLeft(f);
                // The clamp prevents walking past the meeting point: from 103 toward 100 a step of
                // 4 ends at 100. The enemy comes from the left and stops 24 pixels short of it.
                f->MoveTo(POINT{std::max(at.x - step, meet), at.y});
                moved = true;
            }
            if (CCharacter* f = m_cellEnemy[c]; f && TopLeft(f).x < meet - 24) {
                const POINT at = TopLeft(f);
                f->MoveTo(POINT{std::min(at.x + step, meet - 24), at.y});
                moved = true;
            }
        }
        Wait(2);
    }
}

void CCombatCrewDeck::StepFrame()
{
    if (IsFastForward()) {
        // A step normally takes three frames. Fast forward runs one frame and ticks each figure
        // once more, so the animation does not fall as far behind the timers.
        g_viewManager.RunFrame();
        for (int c = 0; c < kDeckCells; ++c)
            for (CCharacter* f : {m_cellPlayer[c], m_cellEnemy[c]})
                if (f)
                    f->Tick();
    } else {
        Wait(3);
    }
    // A cell sounds six steps after its timer was reset. Only the first such cell is heard in a
    // step, so that simultaneous bouts do not pile up their sounds.
    for (const SCell& cell : m_cells)
        if (cell.timer == 6 && cell.result != kMeleeNotStarted) {
            PlaySound(cell.result == kMeleeDrawn ? kSoundDraw : kSoundHit);
            break;
        }
}

void CCombatCrewDeck::Fight()
{
    // Empty cells start with their bouts used up, which makes the loops below pass over them.
    for (int c = 0; c < kDeckCells; ++c)
        m_cells[c] = m_fighters[c] == kNoMeleeOfficer ? SCell{0, kBouts, kMeleeWon}
                                                      : SCell{GetRandom(11), 0, kMeleeNotStarted};
    // The pairs engage one by one as their timers pass 10.
    for (int step = 0; step < 11 && g_gameState == kGamePlaying; ++step) {
        for (int c = 0; c < kDeckCells; ++c) {
            SCell& cell = m_cells[c];
            if (cell.bouts >= kBouts || ++cell.timer <= 10)
                continue;
            for (CCharacter* f : {m_cellPlayer[c], m_cellEnemy[c]})
                if (f)
                    f->SetAction(kActionFight);
            cell.timer = 0;
            // Drawn here stands for still undecided; the main loop goes on while a cell has this
            // result and bouts left.
            cell.result = kMeleeDrawn;
        }
        StepFrame();
    }
    auto fighting = [&] {
        return std::any_of(std::begin(m_cells), std::end(m_cells),
                           [](const SCell& c) { return c.result == kMeleeDrawn && c.bouts < kBouts; });
    };
    while (fighting() && g_gameState == kGamePlaying) {
        for (int c = 0; c < kDeckCells; ++c) {
            SCell& cell = m_cells[c];
            // The bouts are tested first, so the timer of a finished cell stands still.
            if (cell.bouts >= kBouts || ++cell.timer <= 10)
                continue;
            // A draw leads to another bout. A cell already decided only waits out one more timer
            // and is then closed.
            if (cell.result == kMeleeDrawn)
                ResolveCell(c);
            else
                cell.bouts = kBouts;
        }
        StepFrame();
    }
    // Leaves the last figures time to play out their fall before the result is shown.
    for (int step = 0; step < 11 && g_gameState == kGamePlaying; ++step)
        StepFrame();
}

void CCombatCrewDeck::ResolveCell(int c)
{
    SCell& cell = m_cells[c];
    cell.result = FightPair(c);
    CCharacter* mine = m_cellPlayer[c];
    CCharacter* theirs = m_cellEnemy[c];
    ShowDecision(cell.result, mine, theirs);
    if (cell.result == kMeleeWon) {
        // One win in five gets a shout, and none while another is still showing, as all cells
        // share one speech.
        if (!m_speech.IsSpeaking() && GetRandom(5) == 0) {
            const CPerson* fighter = Person(m_fighters[c]);
            const POINT at = TopLeft(mine);
            m_speech.Say(24, PickText(fighter, kShoutA), fighter, RECT{at.x, at.y, at.x + 56, at.y + 48}, 1);
        }
    } else if (cell.result == kMeleeDrawn && cell.bouts + 1 == kBouts) {
        // After a draw in the last bout both stop fighting where they stand. Earlier draws leave
        // them in motion for the next bout.
        for (CCharacter* f : {mine, theirs})
            if (f)
                f->SetStopFrame(0);
    }
    // The next bout, or the closing of a decided cell, is due when the timer passes 10 again.
    cell.timer = 0;
    ++cell.bouts;
}

// ---- the entries

void RunCrewMeleeBox(SMeleeResult& out, int enemyCommander)
{
    CCombatCrewBox melee;
    out = melee.Run(enemyCommander);
}

void RunCrewMeleeDeck(SMeleeResult& out, int enemyCommander)
{
    CCombatCrewDeck melee;
    out = melee.Run(enemyCommander);
}
