/*
 * Stages a duel between two persons and plays it to the end before returning: setup, opening
 * speeches, a loop of exchanges, then the loser's retreat. Each exchange is a number whose parity
 * names the actor, even for the first person and odd for the second, and figures, damage, injuries
 * and speeches all derive their side from it. Side 1 means the first person, side 0 the second.
 * Damage is worked out during the blow's animation but taken from the victim afterwards. Life
 * points and health are changed on the persons themselves, so they outlast the duel.
 */
#include "sea/CCombatSingle.h"

#include "engine/Random.h"
#include "game/CSoundManager.h"
#include "sea/CombatRules.h"
#include "ui/CViewManager.h"
#include "ui/FigureTables.h"
#include "ui/GameState.h"
#include "ui/Particle.h"
#include "world/CPersonElement.h"
#include "world/Hero.h"

#include <algorithm>

namespace {

constexpr int kOnce = 2;
constexpr POINT kFirstPlace{232, 224};
constexpr POINT kSecondPlace{200, 224};
// A script tick lasts three frames, so a step at tick 8 comes 24 frames into the blow.
constexpr int kFramesPerTick = 3;
constexpr int kNoKind = 56;

constexpr int kActionWalk = 18;
constexpr int kActionSpecial = 20;
constexpr int kActionGuard = 21;
constexpr int kActionHit = 23;
constexpr int kActionSpecialSuffered = 24;
constexpr int kSoundSpecial = 76;
constexpr int kFemale = 1;

constexpr SpeakerKindTable kOpening = {1776, 1777, 1778, 1779, 1780, 1781, 1782, 1783, 1784};
constexpr SpeakerKindTable kAnswer = {1785, 1786, 1787, 1788, 1789, 1790, 1791, 1792, -1};
constexpr SpeakerKindTable kSecondLoses = {1793, 1794, 1795, 1796, 1797, 1798, 1799, 1800, -1};
constexpr SpeakerKindTable kFirstLoses = {1801, 1802, 1803, 1804, 1805, 1806, 1807, 1808, 1809};
constexpr SpeakerKindTable kStrongBlow = {1810, 1811, 1812, 1813, 1814, 1815, 1816, 1817, 1818};
constexpr SpeakerKindTable kWounds = {1819, 1820, 1821, 1822, 1823, 1824, 1825, 1826, 1827};
constexpr SpeakerKindTable kWounded = {1828, 1829, 1830, 1831, 1832, 1833, 1834, 1835, 1836};
constexpr SpeakerKindTable kShoutA = {1837, 1838, 1839, 1840, 1841, 1842, 1843, 1844, 1845};
constexpr SpeakerKindTable kShoutB = {1846, 1847, 1848, 1849, 1850, 1851, 1852, 1853, 1854};

using S = SDuelStep;
// Every script must close with a kEnd step, because RunScript looks for nothing else to stop at.
// Steps may share a tick and then run in table order, as the last sound and the damage do in most
// scripts.
constexpr int kScriptSteps = 7;
// The hits of a blow by attack variant.
constexpr SDuelStep kHitScripts[4][kScriptSteps] = {
    {{8, S::kSound, 25}, {8, S::kDamage, 0}, {-1, S::kEnd, 0}},
    {{6, S::kSound, 25}, {10, S::kSound, 25}, {10, S::kDamage, 0}, {-1, S::kEnd, 0}},
    {{8, S::kSound, 25}, {8, S::kDamage, 0}, {-1, S::kEnd, 0}},
    {{8, S::kSound, 4}, {8, S::kDamage, 0}, {-1, S::kEnd, 0}},
};
// The special moves by kind: the move's name called out, the blows' sounds,
// the damage on the last.
constexpr SDuelStep kSpecialScripts[11][kScriptSteps] = {
    {{0, S::kMessage, 0}, {4, S::kSound, 25}, {5, S::kSound, 25}, {7, S::kSound, 25}, {7, S::kDamage, 0}, {-1, S::kEnd, 0}},
    {{0, S::kMessage, 0}, {5, S::kSound, 25}, {9, S::kSound, 25}, {15, S::kSound, 25}, {15, S::kDamage, 0}, {-1, S::kEnd, 0}},
    {{0, S::kMessage, 0}, {3, S::kSound, 25}, {6, S::kSound, 25}, {9, S::kSound, 25}, {9, S::kDamage, 0}, {-1, S::kEnd, 0}},
    {{0, S::kMessage, 0}, {6, S::kSound, 25}, {8, S::kSound, 25}, {12, S::kSound, 25}, {12, S::kDamage, 0}, {-1, S::kEnd, 0}},
    {{0, S::kMessage, 0}, {4, S::kSound, 25}, {8, S::kSound, 25}, {10, S::kSound, 25}, {10, S::kDamage, 0}, {-1, S::kEnd, 0}},
    {{0, S::kMessage, 0}, {5, S::kSound, 25}, {7, S::kSound, 25}, {11, S::kSound, 25}, {11, S::kDamage, 0}, {-1, S::kEnd, 0}},
    {{0, S::kMessage, 0}, {3, S::kSound, 25}, {5, S::kSound, 25}, {8, S::kSound, 25}, {8, S::kDamage, 0}, {-1, S::kEnd, 0}},
    {{0, S::kMessage, 0}, {4, S::kSound, 11}, {9, S::kSound, 45}, {14, S::kSound, 45}, {14, S::kDamage, 0}, {-1, S::kEnd, 0}},
    {{0, S::kMessage, 0}, {6, S::kSound, 25}, {12, S::kSound, 25}, {19, S::kSound, 25}, {19, S::kDamage, 0}, {-1, S::kEnd, 0}},
    {{0, S::kMessage, 0}, {4, S::kSound, 25}, {6, S::kSound, 25}, {10, S::kSound, 25}, {10, S::kDamage, 0}, {-1, S::kEnd, 0}},
    {{0, S::kMessage, 0}, {5, S::kSound, 25}, {10, S::kSound, 25}, {13, S::kSound, 25}, {13, S::kDamage, 0}, {-1, S::kEnd, 0}},
};
CPerson* Person(int index) { return GetPersonElement()->GetPerson(index); }

// A missing person counts as having no skill and no life, which keeps the fight loop from
// starting.
int SkillOf(const CPerson* p) { return p ? p->GetSkill(kSkillSwordsmanship) : 0; }
int LifeOf(const CPerson* p) { return p ? p->GetLifePoints() : 0; }

} // namespace

// The outcome is read from the life points left after the duel. It returns 0 only if the first
// person exists and has none; a duel cut short with life remaining counts as survived.
int RunDuel(int first, int second)
{
    CCombatSingle duel;
    duel.Run(first, second);
    const CPerson* person = Person(first);
    return !person || person->GetLifePoints() > 0;
}

int CCombatSingle::Detach()
{
    Release();
    return CView::Detach();
}

void CCombatSingle::Release()
{
    m_firstFigure.Unload();
    m_secondFigure.Unload();
    m_screen.Release();
}

int CCombatSingle::Run(int first, int second)
{
    if (Setup(first, second)) {
        Show();
        Opening();
        FightExchanges();
        Ending();
        Hide();
    }
    // Detach also runs after a failed Setup, which may have left the screen or the view half
    // built.
    Detach();
    return 1;
}

int CCombatSingle::Setup(int first, int second)
{
    m_first = first;
    m_second = second;
    m_firstPerson = Person(first);
    m_secondPerson = Person(second);
    if (!m_firstPerson || !m_secondPerson)
        return 0;
    Create(-1, nullptr);
    if (!m_screen.Setup(m_firstPerson, m_secondPerson))
        return 0;
    m_firstFigure.Load(PersonToFigureKind(first, GetHero()), kCombatFigureLayer);
    m_firstFigure.ShowAt(kFirstPlace);
    // The kind is kept because it later selects the second's attack variant and its motion in
    // special moves.
    m_secondKind = PersonToFigureKind(second, GetHero());
    m_secondFigure.Load(m_secondKind, kCombatFigureLayer);
    m_secondFigure.SetMirrored(1);
    m_secondFigure.ShowAt(kSecondPlace);
    const int move = GetSpecialMoveKind(first);
    // An opponent of kind 39 to 48 allows the first any move; against others only moves 0, 1, 2
    // and 6 pass. Move 5 is allowed against kind 40 but not against kind 50.
    m_firstSpecial = (m_secondKind >= 39 && m_secondKind <= 48) || move == 0 || move == 1 || move == 2 || move == 6;
    // Clear only when person 5 fights while the hero number is below 4.
    m_secondSpecial = !(second == 5 && GetHero() < 4);
    return 1;
}

// Gives up as soon as the game is no longer being played, so callers must not assume that all the
// frames have run.
void CCombatSingle::Wait(int frames)
{
    for (int f = 0; f < frames && g_gameState == kGamePlaying; ++f)
        g_viewManager.RunFrame();
}

void CCombatSingle::Speak(int side, const SpeakerKindTable& table, int duration)
{
    m_screen.ShowSpeech(side, duration, table);
}

void CCombatSingle::Opening()
{
    // Both stand frozen on guard while they speak; the Resume calls at the end have to match, or
    // the fight would start with still figures.
    for (CCharacter* f : {&m_firstFigure, &m_secondFigure}) {
        f->SetAction(kActionGuard);
        f->Pause();
    }
    const char* name = GetDuelName(*m_secondPerson);
    // The name goes in with its particle, since in Korean the particle depends on how the name
    // ends.
    m_screen.ShowSpeech(1, 45, kOpening, name, GetParticle(name, 16));
    Wait(16);
    m_screen.ShowSpeech(0, 30, kAnswer);
    Wait(16);
    m_firstFigure.Resume();
    m_secondFigure.Resume();
}

// Only a duellist in danger whose opponent is not can rally, judged by own life against the
// other's skill. The odds depend on the rallies already made, up to kMaxRallies each. Returns -1
// when nobody rallies.
int CCombatSingle::TryRally()
{
    const bool firstInDanger = IsInDanger(LifeOf(m_firstPerson), SkillOf(m_secondPerson));
    const bool secondInDanger = IsInDanger(LifeOf(m_secondPerson), SkillOf(m_firstPerson));
    if (firstInDanger && secondInDanger)
        return -1;
    for (int side : {1, 0}) {
        const bool danger = side ? firstInDanger : secondInDanger;
        int& rallies = side ? m_firstRallies : m_secondRallies;
        if (!danger || rallies >= kMaxRallies || GetRandom(100) >= GetRallyChance(rallies))
            continue;
        ++rallies;
        // The first rally of each side is always shouted, later ones about one time in three.
        if (rallies == 1 || GetRandom(3) == 0)
            Speak(side, GetRandom(2) ? kShoutB : kShoutA, 30);
        return side ? kFirstRally : kSecondRally;
    }
    return -1;
}

int CCombatSingle::ChooseExchange()
{
    // Each side rolls below a twentieth of its skill, at least 1 so that the roll has a range, and
    // ties go to the first. Skills 100 and 40 give rolls of 0 to 4 against 0 to 1, so the first
    // acts nine times in ten.
    const int s1 = std::max(SkillOf(m_firstPerson) / 20, 1);
    const int s2 = std::max(SkillOf(m_secondPerson) / 20, 1);
    const int r2 = GetRandom(s2);
    const int r1 = GetRandom(s1);
    const int firstActs = r1 >= r2;
    // A rally replaces the exchange whoever won the roll, so the rallying side may be the one that
    // lost it.
    const int rally = TryRally();
    if (rally >= 0)
        return rally;
    const CPerson* actor = firstActs ? m_firstPerson : m_secondPerson;
    // Adding 0 or 1 relies on the second's exchange number following directly after the first's,
    // with the first's even.
    const int odd = firstActs ? 0 : 1;
    // A tenth of the luck is the percentage for something better than a plain blow: luck 80 gives
    // 8 in 100, and luck below 10 gives none.
    if (GetRandom(100) >= actor->GetAttribute(kLuck) / 10)
        return kFirstBlow + odd;
    const int number = firstActs ? m_first : m_second;
    // An actor without a usable special move falls through to the strong blow.
    if (HasSpecialMove(number) && MayUseSpecialMoves(firstActs))
        return kFirstSpecialMove + odd;
    if (firstActs && GetRandom(5) == 0)
        Speak(1, kStrongBlow, 30);
    return kFirstStrongBlow + odd;
}

void CCombatSingle::FightExchanges()
{
    // Indexes kHitScripts, so it must lie within 0 to 3. It shapes only the second's blows; the
    // first always uses script 0.
    const int variant = GetDuelAttackVariant(m_secondKind);
    // A duellist without life points left ends the duel before any blow.
    while (g_gameState == kGamePlaying && LifeOf(m_firstPerson) > 0 && LifeOf(m_secondPerson) > 0) {
        m_firstFigure.SetAction(kActionGuard);
        m_secondFigure.SetAction(kActionGuard);
        const int exchange = ChooseExchange();
        // Cleared for each exchange: the flag lets the damage be worked out once, either by the
        // script or by the fallback after it.
        m_damage = 0;
        m_damageDone = 0;
        if (exchange == kFirstSpecialMove || exchange == kSecondSpecialMove) {
            SpecialMove(exchange);
        } else if (exchange % 2) {
            // The attacker gets no new action here: it goes on from the guard action with another
            // stop frame, and only the victim changes action.
            m_firstFigure.SetAction(kActionHit);
            if (variant == 1) {
                m_secondFigure.SetStopFrame(12);
                m_firstFigure.SetDuelAttackFrames();
            } else {
                m_secondFigure.SetStopFrame(8);
            }
            if (GetRandom(10) == 0)
                Speak(0, GetRandom(2) ? kShoutB : kShoutA, 30);
            RunScript(kHitScripts[variant], std::max(m_secondFigure.GetLength(), 1), exchange);
        } else {
            m_firstFigure.SetStopFrame(8);
            m_secondFigure.SetAction(kActionHit);
            if (GetRandom(10) == 0)
                Speak(1, GetRandom(2) ? kShoutB : kShoutA, 30);
            // Eleven ticks reach past the last step of script 0, at tick 8, leaving two more for
            // the figures to finish.
            RunScript(kHitScripts[0], 11, exchange);
        }
        // A blow whose script ended before its damage step still lands.
        if (!m_damageDone)
            ComputeDamage(exchange);
        ApplyDamage(exchange);
        // A decided duel skips the step apart and goes on to the closing pause.
        if (LifeOf(m_firstPerson) <= 0 || LifeOf(m_secondPerson) <= 0)
            break;
        StepApart(exchange);
    }
    Wait(15);
}

// Offsets are added to where the figure stands now, so they build up over a script. The list ends
// at a negative tick, and a null list means no motion.
void CCombatSingle::Move(CCharacter& figure, const SDuelMotion* motion, int tick)
{
    for (const SDuelMotion* m = motion; m && m->tick >= 0; ++m)
        if (m->tick == tick) {
            const RECT r = figure.GetDestRect();
            figure.MoveTo(POINT{r.left + m->dx, r.top + m->dy});
        }
}

// Each tick scans the whole script, and a step at or beyond the tick count is never played: with 8
// ticks, a damage step at tick 8 is missed and the caller has to make up for it.
void CCombatSingle::RunScript(const SDuelStep* steps, int ticks, int exchange, int moveKind)
{
    const int actorSide = exchange % 2 ? 0 : 1;
    for (int tick = 0; tick < ticks && g_gameState == kGamePlaying; ++tick) {
        for (const SDuelStep* s = steps; s->op != SDuelStep::kEnd; ++s) {
            if (s->tick != tick)
                continue;
            if (s->op == SDuelStep::kSound)
                g_soundManager.PlaySound(s->value, kOnce, 1);
            else if (s->op == SDuelStep::kMessage)
                m_screen.ShowMessage(actorSide, GetMessageText(GetSpecialMoveMessage(actorSide ? m_first : m_second)), 30);
            else if (s->op == SDuelStep::kDamage && !m_damageDone)
                ComputeDamage(exchange);
        }
        Move(m_secondFigure, GetSecondFigureMotion(moveKind, m_secondKind), tick);
        Move(m_firstFigure, GetFirstFigureMotion(moveKind), tick);
        Wait(kFramesPerTick);
    }
}

// Settles the amount and shows it, but leaves the life points alone until ApplyDamage.
void CCombatSingle::ComputeDamage(int exchange)
{
    const int actorSide = exchange % 2 ? 0 : 1;
    const CPerson* victim = GetPerson(1 - actorSide);
    m_damage = ComputeDuelDamage(exchange, SkillOf(GetPerson(actorSide)), LifeOf(victim));
    m_damageDone = 1;
    m_screen.ShowDamage(actorSide, m_damage);
    CheckInjury(exchange);
}

void CCombatSingle::CheckInjury(int exchange)
{
    // Odds of 0 rule out an injury, otherwise it is one chance in that number: odds of 4 mean a
    // quarter. The new health appears on the panel when ApplyDamage redraws it.
    const int odds = GetInjuryOdds(exchange);
    if (!odds || GetRandom(odds) != 0)
        return;
    const int actorSide = exchange % 2 ? 0 : 1;
    CPerson* victim = GetPerson(1 - actorSide);
    victim->SetHealth(GetInjuredHealth(victim->GetHealth()));
    Speak(actorSide, kWounds, 30);
    Speak(1 - actorSide, kWounded, 30);
}

void CCombatSingle::ApplyDamage(int exchange)
{
    const int victimSide = exchange % 2 ? 1 : 0;
    GetPerson(victimSide)->ChangeLifePoints(-m_damage);
    m_screen.RedrawStatus(victimSide);
}

// The figures walk on the spot, 4 pixels further apart, while the backdrop slides to show the
// struck side giving ground. Four steps of 4 make 16 an exchange, so from the start at 128 a lead
// of eight exchanges reaches an end of the strip, where the sliding stops early.
void CCombatSingle::StepApart(int exchange)
{
    const int delta = exchange % 2 ? 4 : -4;
    m_firstFigure.SetAction(kActionWalk);
    m_secondFigure.SetAction(kActionWalk);
    m_firstFigure.MoveTo(POINT{kFirstPlace.x + 4, kFirstPlace.y});
    m_secondFigure.MoveTo(POINT{kSecondPlace.x - 4, kSecondPlace.y});
    for (int n = 0; n < 4 && g_gameState == kGamePlaying; ++n) {
        Wait(4);
        if (!m_screen.SetBackdropOffset(m_screen.GetBackdropOffset() + delta))
            break;
    }
    m_firstFigure.MoveTo(kFirstPlace);
    m_secondFigure.MoveTo(kSecondPlace);
}

void CCombatSingle::SpecialMove(int exchange)
{
    const int actorSide = exchange % 2 ? 0 : 1;
    CCharacter& actor = actorSide ? m_firstFigure : m_secondFigure;
    CCharacter& other = actorSide ? m_secondFigure : m_firstFigure;
    actor.SetAction(kActionSpecial);
    other.SetAction(kActionHit);
    // Both are held still until the effect has played. If the effect cannot be created, the move
    // goes on without it.
    actor.Pause();
    other.Pause();
    g_soundManager.PlaySound(kSoundSpecial, kOnce, 1);
    const int female = GetPerson(actorSide)->GetSex() == kFemale;
    CEffectAnimeSprite effect;
    if (effect.Create(female ? 1 : 0, actorSide ? POINT{208, 212} : POINT{152, 212},
                      female ? kCombatEffectLayer : kCombatBackLayer)) {
        effect.Play();
        effect.Release();
    }
    actor.Resume();
    other.Resume();
    const int number = actorSide ? m_first : m_second;
    const int move = GetSpecialMoveKind(number);
    // Move 8 has an action of its own for the victim, and it also swaps the layers of the two
    // figures below.
    if (move == 8)
        other.SetAction(kActionSpecialSuffered);
    else
        other.SetSpecialMoveFrames(move);
    const bool reversed = move == 8;
    actor.Show(actor.GetDestRect(), reversed ? kCombatFigureLayer : kCombatEffectLayer);
    other.Show(other.GetDestRect(), reversed ? kCombatEffectLayer : kCombatFigureLayer);
    // The check guards the table of 11 scripts. With a move outside it no script runs, and
    // FightExchanges works out the damage instead.
    if (move >= 0 && move < 11)
        RunScript(kSpecialScripts[move], std::max(actor.GetLength(), 1), exchange, move);
    // Undoes what the move changed: the layers go back to the common one and, since motions add
    // up, both figures return to their fixed places before they resume.
    for (CCharacter* f : {&m_firstFigure, &m_secondFigure}) {
        f->SetAction(kActionGuard);
        f->Pause();
        f->Show(f->GetDestRect(), kCombatFigureLayer);
    }
    m_firstFigure.MoveTo(kFirstPlace);
    m_secondFigure.MoveTo(kSecondPlace);
    m_firstFigure.Resume();
    m_secondFigure.Resume();
}

void CCombatSingle::Ending()
{
    // Anything but a first person without life counts as the first's win, including a duel broken
    // off early.
    const int firstLost = LifeOf(m_firstPerson) <= 0;
    CCharacter& winner = firstLost ? m_secondFigure : m_firstFigure;
    CCharacter& loser = firstLost ? m_firstFigure : m_secondFigure;
    winner.SetAction(kActionGuard);
    winner.SetFrame(0);
    winner.Pause();
    // The loser turns round and walks off, 2 pixels a frame for 30 frames: 60 to the right for the
    // first, to the left for the second.
    loser.SetMirrored(!loser.IsMirrored());
    loser.SetAction(kActionWalk);
    // It is the loser who speaks, on side 1 when the first has lost.
    Speak(firstLost ? 1 : 0, firstLost ? kFirstLoses : kSecondLoses, 30);
    const int dx = firstLost ? 2 : -2;
    for (int f = 0; f < 30 && g_gameState == kGamePlaying; ++f) {
        const RECT r = loser.GetDestRect();
        loser.MoveTo(POINT{r.left + dx, r.top});
        g_viewManager.RunFrame();
    }
}
