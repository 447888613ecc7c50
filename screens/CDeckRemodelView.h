#pragma once
// The shipyard's remodelling of one ship on its deck plan: the rig of each
// mast, the top and stay sails, the bow and stern parts, the armour, the
// rebuildable cabins, the figurehead, the name and the cannons. Every change
// goes to a working copy of the ship record, with the cost (or refund) and
// the days of the work shown as it goes; "결정" pays, lets the days pass and
// writes the copy back, "취소" throws it away.
#include "engine/CSurfaceSprite.h"
#include "screens/CDeckShipView.h"
#include "ui/CView.h"
#include "world/CShipElement.h"

#include <cstdint>
#include <memory>
#include <vector>

// A panel of the screen: its picture with texts written over it.
class CRemodelTextSurfaceSprite : public CSurfaceSprite {
public:
    struct SText {
        POINT at;
        const char* text;
    };
    // Entry `entry` of the deck pictures at the point on the layer.
    int Create(int entry, POINT at, uint32_t layer);
    // The picture again, then the texts.
    void Draw(const SText* texts, int count);

private:
    CSurface m_picture;
};

class CDeckRemodelView : public CView {
public:
    static constexpr int kConfirmKey = 1;
    static constexpr int kCancelKey = 2;
    static constexpr int kRenameKey = 3;
    static constexpr int kGunKey = 4;
    static constexpr int kPopUpLayer = 401;
    // The second armour is offered once this event flag is set.
    static constexpr int kArmour2Flag = 30;
    // The figurehead that can never be taken off again.
    static constexpr int kLastingFigurehead = 121;
    static constexpr int kNameBytes = 18;

    CDeckRemodelView() = default;
    ~CDeckRemodelView() override;

    // Made; 0 when the ship is no record of the player's or the plan cannot
    // be made (nothing is then shown).
    int Create(int ship, uint32_t layer);
    // Made, shown and run until decided or cancelled; then taken down.
    void Run(int ship, uint32_t layer);
    int Detach() override;

    // ---- the changes, on the working copy
    // 0 when the rig order forbids it.
    int ToggleRig(int mast);
    void ToggleTopSail(int mast);
    void ToggleStaySail(int mast);
    void ChangeCabin(int slot);
    void CycleBowPart();
    void CycleSternPart();
    void ToggleArmour1();
    void ToggleArmour2();
    void SetFigurehead(int item) { m_figurehead = item; }
    void SetName(const char* name);
    void SetGunType(int type);
    // The cost and the days figured again and shown.
    void Recompute();

    // Whether a cabin of the kind may go into the slot of the ship; whether
    // the copy may give up a cabin of the kind.
    static int CanAddCabinKind(const CShipObject& ship, int slot, int kind);
    int CanRemoveCabinKind(int kind) const;
    int ComputeDays() const;
    // The cost of the work in the fleet's town (negative: a refund); at sea
    // `previous`.
    int ComputeCost(int previous) const;

    // The questions, the payment and the days; 1 when the work goes ahead.
    int Confirm();
    // The copy written back with its consequences.
    void Commit();
    void RestoreCabinAssignment();

    CShip& GetCopy() { return m_copy; }
    const CShip& GetCopy() const { return m_copy; }
    CShip* GetShip() const { return m_ship; }
    int GetShipIndex() const { return m_index; }
    int GetCost() const { return m_cost; }
    int GetDays() const { return m_days; }
    int GetFigurehead() const { return m_figurehead; }
    const char* GetName() const { return m_name; }
    CDeckShipView& GetDeck() { return m_deck; }
    const CCabinBoxSprite* GetFrame(int key) const;

    int IsModal() const override { return 1; }
    void OnChildTrigger(CView* child, int key, const STriggerState& trigger) override;

private:
    void Release();
    void MakePanels(uint32_t layer);
    void MakeButtons(uint32_t layer);
    void MakeFrames(uint32_t layer);
    void AddFrame(int key, POINT at, uint32_t layer);
    void ShowFrame(int key, int shown);
    void ShowButton(int key, int shown);
    void UpdateRigFrames();
    void UpdateSupplyStoreCabins();
    void UpdateStaySail(int mast);
    void ShowArmour2(int shown);
    void DrawPanels();
    void ChangeTypeForRig(int square);
    // The old fitting off the copy, the next on, the part slot showing it.
    void ReplacePart(int partSlot, int old, int next);
    void CycleWorkCabin(int slot);
    void CycleRoom(int slot);
    void ChooseFigurehead();
    void ChooseGunType();
    void Rename();
    void MoveSurplusCrew();

    int m_index = kNoShip;
    CShip* m_ship = nullptr;
    CShip m_copy;
    char m_name[kNameBytes + 1] = {};
    int m_figurehead = kNoFigureheadItem;
    int m_cost = 0;
    int m_days = 0;
    CDeckShipView m_deck;
    CRemodelTextSurfaceSprite m_panels[5];
    struct SFrame {
        int key;
        std::unique_ptr<CCabinBoxSprite> frame;
    };
    std::vector<SFrame> m_frames;
    // The flagship's posts when the screen opened: {person, cabin kind}.
    struct SPost {
        int person;
        int kind;
    };
    std::vector<SPost> m_posts;
    int m_flagship = 0;
    uint32_t m_layer = 1;
};

// The screen over ship record `ship`, on layer 1.
void RunDeckRemodel(int ship);

// The cannon types the fleet's town sells, as a picker: the chosen type
// 0-5, or 7 when closed without a choice.
int SelectGunType(const CShipObject& ship, uint32_t layer);
// How many cannon types a town of that armament offers (types 0 .. n - 1).
int CountOfferedGunTypes(int armament);
