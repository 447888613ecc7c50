#pragma once
// The victory celebration after a sea battle won: the flagship's deck plan
// comes in over the battle's last picture, every officer stands in his
// cabin cheering, and the victory banner drops through.
#include "screens/CDeckShipView.h"
#include "ui/CCharacterManager.h"

class CDeckCharaAnime {
public:
    static constexpr int kCelebrationAction = 15;
    static constexpr uint32_t kDeckLayer = 1;
    static constexpr uint32_t kFigureLayer = 3;
    static constexpr uint32_t kBannerLayer = 401;

    CDeckCharaAnime() = default;
    ~CDeckCharaAnime();

    // The flagship's plan shown; 0 without a flagship.
    int CreateDeck();
    // The plan brought in over a copy of the screen as it was.
    void TransitionIn();
    // A figure for everyone on the posts screen's list; those holding a
    // cabin stand in it doing the action.
    void ShowOfficers(int action);
    void Release();

    CDeckShipView& GetDeck() { return m_deck; }
    CCharacterManager& GetFigures() { return m_figures; }
    int GetPerson(int slot) const { return slot >= 0 && slot < m_count ? m_persons[slot] : 244; }
    int GetCount() const { return m_count; }

private:
    CDeckShipView m_deck;
    CCharacterManager m_figures;
    int m_persons[kFigureKindCount] = {};
    int m_count = 0;
};

// The whole celebration on a sprite screen of its own, the input held
// throughout; what popping the screen returned.
int ShowDeckCelebration();
