#pragma once
// The officers' posts: the player's flagship as a deck plan with a figure
// of every officer in his cabin. In placing mode a click on a cabin picks
// its occupant up (or, on an empty cabin, offers the best candidates), a
// click on another cabin puts him there (taking up whoever was there),
// cancel puts him back or leaves him without a post; four cabin layouts
// can be stored and recalled, three of them filled automatically while
// not stored. In information mode a click shows the occupant's person
// screen. Every change is written to the player's fleet data at once.
#include "engine/CSurfaceSprite.h"
#include "engine/CVivizad.h"
#include "screens/CDeckShipView.h"
#include "screens/CabinAssignment.h"
#include "ui/CCharacterManager.h"
#include "ui/CSurfaceSpriteButton.h"

#include <cstdint>
#include <memory>

// A picture button of the posts screen, one of two pictures, with a
// tooltip.
class CDeckTipButton : public CSurfaceSpritePushButton {
public:
    int Create(uint32_t layer, const RECT& rect, int key, CView* parent, int firstPicture, int secondPicture,
               const char* tip);
    int Release() override;
    // The second picture (1) or the first (0).
    void ShowPicture(int second);
    int GetPictureShown() const { return m_second; }
    void OnHover(int on) override;

private:
    CSurface m_pictures[2];
    const char* m_tip = nullptr;
    int m_second = 0;
};

class CDeckPersonnelView : public CView, public CDeckRemarkSource {
public:
    static constexpr int kExitKey = 2;
    static constexpr int kNoPostKey = 3;
    static constexpr int kModeKey = 101;
    static constexpr int kFirstLayoutKey = 102; // + layout 0-3
    static constexpr int kRegisterKey = 106;
    static constexpr int kListKey = 108;
    static constexpr int kPopUpLayer = 401;
    static constexpr int kMaxRestless = 8;
    // The days (in steps) that must pass before officers grow restless.
    static constexpr uint32_t kRestlessSteps = 960;

    CDeckPersonnelView() = default;
    ~CDeckPersonnelView() override;

    // Made, the restless officers heard, run until the exit; then hidden
    // and taken down.
    void Run(uint32_t layer);

    int GetRemarkMode() const override { return m_remarkMode; }
    int IsRestlessOfficer(int person) const override;
    int HasRat(int cabin) const override;

    int IsModal() const override { return 1; }
    int OnDirection(uint32_t input) override;
    void OnChildTrigger(CView* child, int key, const STriggerState& trigger) override;
    int OnCancel() override;
    int OnFunctionKey(int functionKey) override;
    int Detach() override;

    // What the screen shows and holds.
    CDeckShipView& GetDeck() { return m_deck; }
    int IsPlacingMode() const { return m_placing; }
    int GetHeldPerson() const { return m_held; }
    int GetHeldFrom() const { return m_heldFrom; }
    int GetRatCount() const { return m_ratCount; }
    int GetRatCabin(int i) const { return i >= 0 && i < m_ratCount ? m_ratCabins[i] : kNoCabinSlot; }
    int GetRestlessCount() const { return m_restlessCount; }
    // The figure standing for a listed person (the held one's is hidden).
    CCharacter* GetFigureOf(int person);
    CCharacter* GetHeldFigure() { return m_heldFigure.get(); }
    const CCabinBoxSprite* GetCabinFrame(int slot) const;

private:
    // Follows the mouse with the held figure.
    class CFollower : public CVivizad {
    public:
        explicit CFollower(CDeckPersonnelView& view) : m_view(view) {}
        void Run() override;

    private:
        CDeckPersonnelView& m_view;
        POINT m_last{-1, -1};
    };

    int Create(uint32_t layer);
    void Release();
    void MakeButtons();
    void MakeFrames();
    void PlaceRats();
    void CheckRestlessOfficers();
    void PresentRestlessOfficers();

    void OnCabinClicked(int slot);
    void PlaceHeld(int slot, int kind);
    void Hold(int person, int from, POINT at);
    void ClearHold();
    void CancelHold();
    void DropHeldPerson();
    void PickUnplacedPerson();
    void ToggleMode();
    void ApplyLayoutButton(int layout);
    void RegisterLayout();
    void ShowInformation(int slot);

    void UpdateFigures();
    void ShowPlaceableCabins();
    void ShowLayoutButtons();
    void UpdateNoPostPicture();
    void DrawModeName();
    void FollowFocus();
    void SlideFigure(CCharacter& figure, POINT to);
    void HideBalloons();
    POINT FigurePlace(int slot) const;

    CDeckShipView m_deck;
    uint32_t m_layer = 1;
    CSurfaceSprite m_modeName;
    std::unique_ptr<CCabinBoxSprite> m_frames[kDeckCabinSlots];
    int m_placing = 1;
    int m_held = 244;
    int m_heldFrom = kNoCabinSlot;
    int m_persons[kFigureKindCount] = {};
    int m_personCount = 0;
    CCharacterManager m_figures;
    std::unique_ptr<CCharacter> m_heldFigure;
    int m_remarkMode = 0;
    int m_restless[kMaxRestless] = {};
    int m_restlessCount = 0;
    int m_ratCabins[kMaxRats] = {};
    int m_ratCount = 0;
    CCharacterManager m_rats;
    CFollower m_follower{*this};
};

// The posts screen of the player's flagship on a sprite screen of its own.
void RunDeckPersonnel();
