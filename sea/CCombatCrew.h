#pragma once
// The boarding melee: the officers posted on the player's flagship fight the
// enemy's sailors one against one on a screen of their own. The battle picks
// the form (the box form between two flagships, the deck form otherwise) and
// turns the counts into lost hands; an officer who beat the enemy's champion
// may go on to duel the enemy commander.
#include "engine/CVivizad.h"
#include "platform/Types.h"
#include "sea/CCombatScreen.h"
#include "sea/CCombatSprites.h"
#include "ui/CCharacterManager.h"
#include "ui/CView.h"

#include <memory>

class CPerson;

constexpr int kNoMeleeOfficer = 244;
constexpr int kMaxMeleeFighters = 20;
constexpr int kMinMeleeFighters = 4;

struct SMeleeResult {
    int wins = 0;
    int losses = 0;
    // The person index of the player's fighter who beat the enemy champion;
    // kNoMeleeOfficer when none (always in the deck form).
    int officer = kNoMeleeOfficer;
};

// Both run the whole melee before they return; with fewer than four fighters
// on the flagship, or no enemy commander, nothing is staged and the result
// is {0, 0, kNoMeleeOfficer}.
void RunCrewMeleeBox(SMeleeResult& out, int enemyCommander);
void RunCrewMeleeDeck(SMeleeResult& out, int enemyCommander);

// The officers of the flagship's cabins 4-30 who may fight, in cabin order,
// at most 20; returns how many.
int CollectMeleeFighters(int* fighters);

// A shout of the melee in the shared speech balloon, hidden after its time.
class CCombatCrewVivizad : public CVivizad {
public:
    ~CCombatCrewVivizad() override { Stop(); }
    void Say(int duration, const char* text, const CPerson* speaker, const RECT& target, int side);
    void Run() override;
    void Stop();
    int IsSpeaking() const { return m_speaking; }

private:
    int m_counter = 0;
    int m_duration = 0;
    int m_speaking = 0;
};

class CCombatCrew : public CView {
public:
    ~CCombatCrew() override { Release(); }
    int HitTest(POINT) const override { return 1; }
    int Detach() override;
    void Release();

    int GetMorale(int side) const { return m_morale[side ? 1 : 0]; }
    void AdjustMorale(int side, int delta);
    // One fight of pair or cell i: kMeleeWon, kMeleeLost or kMeleeDrawn.
    int FightPair(int i);
    int GetEnemyStrength() const { return m_enemyStrength; }
    int GetChampion() const { return m_champion; }
    int GetFighterCount() const { return m_count; }
    SMeleeResult GetResult() const { return SMeleeResult{m_wins, m_losses, m_officer}; }

protected:
    int Setup(int enemy, int boxForm);
    void AddWinMarker(int side, POINT start);
    // A decided fight: the winner stops on his blow, the loser falls, the
    // winner's marker flies to its tally and the count goes up.
    void ShowDecision(int result, CCharacter* mine, CCharacter* theirs);
    void ShowResultBanner();
    void Wait(int frames);
    void PlaySound(int effect);
    CCharacter* PlayerFigure(int slot) { return m_figures.GetCharacter(slot); }
    CCharacter* EnemyFigure(int slot) { return m_figures.GetCharacter(m_count + slot); }

    CPerson* m_enemy = nullptr;
    int m_champion = 0;
    int m_enemyStrength = 0;
    int m_count = 0;
    int m_fighters[kMaxMeleeFighters] = {};
    CCharacterManager m_figures;
    int m_morale[2] = {100, 100}; // [kEnemySide], [kPlayerSide]
    CCombatCrewScreen m_screen;
    int m_markerCount = 0;
    std::unique_ptr<CWinMarkerSprite> m_markers[kMaxMeleeFighters];
    int m_wins = 0;
    int m_losses = 0;
    int m_officer = kNoMeleeOfficer;
    CCombatCrewVivizad m_speech;
};

// Pairs fight one after another in a grid of boxes, with morale, streaks,
// shouts and the champion's challenge.
class CCombatCrewBox : public CCombatCrew {
public:
    SMeleeResult Run(int enemy);
    int Setup(int enemy);
    void FightAll();
    void ShowChallenge();

    int GetStreak() const { return m_streak; }
    void RecordResult(int result);

private:
    void RunPairEvents(int i);
    RECT ShoutTarget(int i, int side) const;

    int m_lastWinner = 0;
    int m_streak = 0;
    int m_lastResult = 2;
    CCharacter* m_pair[2] = {}; // the player's and the enemy's figure of the current pair
};

// Both lines advance across the deck and every pair fights at once, up to
// eight bouts.
class CCombatCrewDeck : public CCombatCrew {
public:
    struct SCell {
        int timer = 0;
        int bouts = 0;
        int result = 0;
    };
    static constexpr int kBouts = 8;

    SMeleeResult Run(int enemy);
    int Setup(int enemy);
    void Advance();
    void Fight();
    const SCell& GetCell(int c) const { return m_cells[c]; }

private:
    void ResolveCell(int c);
    void StepFrame();
    int IsFastForward() const;

    CCharacter* m_cellPlayer[kMaxMeleeFighters] = {};
    CCharacter* m_cellEnemy[kMaxMeleeFighters] = {};
    SCell m_cells[kMaxMeleeFighters];
};
