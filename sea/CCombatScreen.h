#pragma once
// The backgrounds of the melee and the duel: the frame picture shown at
// (16, 32) with a second picture (the melee's field, the duel's backdrop
// strip) drawn into it; the melee's force names, the duel's names, faces,
// status panels, message boxes and damage number.
#include "engine/CSurfaceSprite.h"
#include "sea/CCombatSprites.h"
#include "ui/CRingStringBuffer.h"
#include "ui/MessageCatalogue.h"
#include "ui/MessageFunctions.h"

class CPerson;

class CCombatScreen : public CSurfaceSprite {
public:
    enum Kind : int { kDuel = 0, kMelee = 1 };
    static constexpr POINT kTopLeft{16, 32};

    ~CCombatScreen() override { Release(); }
    int Create(int kind);
    int Release() override;

protected:
    int m_kind = kDuel;
    CSurface m_picture; // the field or the backdrop strip
};

class CCombatCrewScreen : public CCombatScreen {
public:
    int Setup(const CPerson& enemyCommander, int boxForm);
};

class CCombatSingleScreen : public CCombatScreen {
public:
    static constexpr int kBackdropStart = 128;
    static constexpr int kBackdropMax = 256;

    ~CCombatSingleScreen() override { Release(); }
    int Setup(CPerson* first, CPerson* second);
    int Release() override;

    // Side 1 the first person's box, 0 the second's.
    void ShowMessage(int side, const char* text, int duration);
    template <class... A>
    void ShowSpeech(int side, int duration, const SpeakerKindTable& table, const A&... args)
    {
        const CPerson* speaker = side ? m_first : m_second;
        const char* text = GetMessageText(PickMessageBySpeakerKind(speaker, table));
        if (text)
            ShowMessage(side, g_ringStringBuffer.Format(text, args...), duration);
    }
    void ShowDamage(int side, int value) { m_damage.Show(side, value); }
    // The person's panel drawn anew (after a blow).
    void RedrawStatus(int side);
    // Stores the offset within 0..256 and redraws; 1 only when it lies
    // strictly between.
    int SetBackdropOffset(int value);
    int GetBackdropOffset() const { return m_backdropOffset; }
    int IsMessageShowing(int side) { return (side ? m_firstBox : m_secondBox).IsShowing(); }

private:
    void DrawStatus(CSurfaceSprite& sprite, const CPerson& person);
    void DrawBackdrop();

    CPerson* m_first = nullptr;
    CPerson* m_second = nullptr;
    CSurfaceSprite m_firstStatus;
    CSurfaceSprite m_secondStatus;
    CCombatMesSprite m_firstBox;
    CCombatMesSprite m_secondBox;
    CDamageAnimeSprite m_damage;
    int m_backdropOffset = kBackdropStart;
};
