#pragma once
// The rat hunt on the deck plan of the player's flagship: rats pop up in
// the cabins for short moments and the player clicks a cabin to catch its
// rat before the 30-second countdown runs out. The countdown stands still
// while a catch is being told.
#include "engine/CSurfaceSprite.h"
#include "screens/CDeckShipView.h"
#include "ui/CCharacter.h"
#include "ui/CView.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class CShipObject;

// Whether the tick count `now` has reached `at`: the difference taken as
// signed, so that the 32-bit count may wrap between the two.
inline bool TicksReached(uint32_t now, uint32_t at) { return int32_t(now - at) >= 0; }

class CRatGameView : public CView {
public:
    static constexpr int kMaxRats = 20;
    static constexpr int kRatFigure = 54;
    static constexpr int kSeconds = 30;

    ~CRatGameView() override;

    // The plan of the flagship, its rats (a quarter of the usable cabins,
    // at least one), the banner and the counter; 0 when the game cannot be
    // played.
    int Setup();
    // The officer's word, the count down to "Ｇｏ　！" and the counter.
    void Intro();
    // Thirty counted seconds, or until the last rat is caught or the game
    // quits.
    void Hunt();
    void Release();
    void OnChildTrigger(CView* child, int key, const STriggerState& trigger) override;

    int GetRatCount() const { return m_rats; }
    int GetFreeRats() const { return m_free; }
    // A rat's cabin slot (kNoCabinSlot once caught) and whether it shows.
    int GetRatCabin(int i) const { return m_cabin[size_t(i)]; }
    int IsRatShown(int i) const { return m_figures[size_t(i)] && m_figures[size_t(i)]->IsVisible(); }
    int IsHunting() const { return m_hunting; }
    int GetSecondsLeft() const { return m_seconds; }
    CDeckShipView& GetDeck() { return m_deck; }
    // The cabin slots that can hold a rat (kinds 0-20).
    const std::vector<int>& GetUsableCabins() const { return m_usable; }

    // Moves rat i to a free neighbour cabin, or leaves it where it is; shown
    // there either way.
    void MoveRat(int i);

private:
    void DrawCounter();
    void WriteBanner(const char* text);
    void HideFreeRats();

    CDeckShipView m_deck;
    const CShipObject* m_ship = nullptr;
    std::array<std::unique_ptr<CCharacter>, kMaxRats> m_figures;
    std::array<int, kMaxRats> m_cabin{};
    std::array<uint32_t, kMaxRats> m_hideAt{};
    std::array<uint32_t, kMaxRats> m_showAt{};
    std::vector<int> m_usable;
    int m_rats = 0;
    int m_free = 0;
    int m_seconds = 0;
    int m_hunting = 0;
    uint32_t m_catchTime = 0;
    CSurfaceSprite m_banner;
    CSurfaceSprite m_counter;
    SIZE m_bannerCell{32, 64};
};

// The whole game: 1 when every rat was caught, else 0 (also when it cannot
// be set up or the program quits).
int RunRatGame();
