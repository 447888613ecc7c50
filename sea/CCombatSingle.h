#pragma once
// The commander duel: two persons fight with animated figures until one has
// no life points left. The life points and health it takes stay taken.
#include "sea/CCombatScreen.h"
#include "ui/CCharacter.h"
#include "ui/CView.h"

class CPerson;
struct SDuelMotion;

// 1 when the first person still stands afterwards (or has no record), else 0.
int RunDuel(int first, int second);

// One step of a blow's script: at its tick a sound, the move's message or
// the damage.
struct SDuelStep {
    enum Op : int { kSound = 0, kMessage = 1, kDamage = 2, kEnd = 4 };
    int tick;
    int op;
    int value;
};

class CCombatSingle : public CView {
public:
    ~CCombatSingle() override { Release(); }
    int HitTest(POINT) const override { return 1; }
    int Detach() override;
    void Release();

    int Run(int first, int second);
    int Setup(int first, int second);
    void Opening();
    void FightExchanges();
    void Ending();

    // One choice: who acts and how (an exchange code).
    int ChooseExchange();
    // A rally's exchange code, or -1 for none.
    int TryRally();
    int GetRallies(int side) const { return side ? m_firstRallies : m_secondRallies; }
    int MayUseSpecialMoves(int side) const { return side ? m_firstSpecial : m_secondSpecial; }
    // The damage step: the blow's damage, shown, and an injury check.
    void ComputeDamage(int exchange);
    void ApplyDamage(int exchange);
    int GetDamage() const { return m_damage; }
    CPerson* GetPerson(int side) const { return side ? m_firstPerson : m_secondPerson; }
    CCombatSingleScreen& GetScreen() { return m_screen; }

private:
    void PlayExchange(int exchange);
    void SpecialMove(int exchange);
    // A script run tick by tick; in a special move of `moveKind` (-1 none)
    // the figures follow their motion tables.
    void RunScript(const SDuelStep* steps, int ticks, int exchange, int moveKind = -1);
    static void Move(CCharacter& figure, const SDuelMotion* motion, int tick);
    void CheckInjury(int exchange);
    void StepApart(int exchange);
    void Speak(int side, const SpeakerKindTable& table, int duration);
    void Wait(int frames);

    CCombatSingleScreen m_screen;
    int m_firstRallies = 0;
    int m_secondRallies = 0;
    int m_damage = 0;
    int m_damageDone = 0;
    int m_firstSpecial = 0;
    int m_secondSpecial = 0;
    CCharacter m_firstFigure;
    CCharacter m_secondFigure;
    int m_secondKind = 56;
    int m_first = 0;
    int m_second = 0;
    CPerson* m_firstPerson = nullptr;
    CPerson* m_secondPerson = nullptr;
};
