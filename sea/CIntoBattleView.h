#pragma once
// The battle-target picker: a button over every ship and town in front of
// the sea view's horizon, each naming what it is when the pointer rests on
// it (unless the lookout post is unmanned), and the diplomacy of the
// choice: one's own fleet is no target, one's own force and its friends
// refuse, a neutral force is declared war on only after the first mate's
// question, a town's defenders may come out, and its fort joins the battle.
#include "ui/CPushButton.h"
#include "ui/CSurfaceSpriteStringButton.h"

#include <memory>
#include <string>
#include <vector>

class C3DMapData;
class CMobileShip;

class CIntoBattleViewButton : public CPushButton {
public:
    // A ship (mobile ship number) or a town; hidden when the lookout post
    // has an empty cabin.
    CIntoBattleViewButton(int ship, int town, int hidden) : m_ship(ship), m_town(town), m_hidden(hidden) {}

    int GetShip() const { return m_ship; }
    int GetTown() const { return m_town; }
    int IsHidden() const { return m_hidden; }
    // What the tooltip says.
    std::string GetTipText() const;
    void OnHover(int on) override;

private:
    int m_ship;
    int m_town;
    int m_hidden;
};

class CIntoBattleView : public CView {
public:
    static constexpr uint32_t kButtonOrder = 101;
    static constexpr RECT kCancelRect{512, 416, 624, 432};
    // The result: a fleet, a town, or none.
    enum ResultKind : int { kNone, kFleet, kTown };

    CIntoBattleView() = default;
    ~CIntoBattleView() override;

    // The buttons over what lies in front of the horizon, shown; 0 when the
    // cancel button cannot be made (the view detaches).
    int Create(C3DMapData* projection);
    // Modal until a choice or cancel; the view is then hidden.
    int Run();
    int GetResultKind() const { return m_kind; }
    int GetResultIndex() const { return m_index; }

    CView* GetDefaultFocus() override { return &m_cancel; }
    int IsModal() const override { return 1; }
    void OnChildTrigger(CView* child, int key, const STriggerState& trigger) override;
    int Detach() override;

    // The choices, 1 when the picker ends with the target. A ship: the
    // fleet of its encounter place; a town by its number.
    int ChooseShip(int ship);
    int ChooseTown(int town);
    const std::vector<std::unique_ptr<CIntoBattleViewButton>>& GetButtons() const { return m_buttons; }

private:
    // The button over a point of the map square, `size` wide and standing
    // `above` eighths of it over the point, clipped to the sea view; none
    // when nothing is left.
    void AddButton(POINT square, int size, int above, std::unique_ptr<CIntoBattleViewButton> button);
    void Finish(int kind, int index);

    C3DMapData* m_projection = nullptr;
    CSurfaceSpriteStringButton m_cancel;
    std::vector<std::unique_ptr<CIntoBattleViewButton>> m_buttons;
    int m_kind = kNone;
    int m_index = 0;
};

// The picker run over the sea view's projection, then taken down: the
// kind of target chosen (kNone when cancelled or when it cannot be made),
// its fleet or town in *index.
int RunIntoBattleView(C3DMapData* projection, int* index);

// Up to five ships into the fleet's places from `first` on: entry i into
// place first + i while first + i < 5 and i < count.
class CFleet;
void AddShipsToFleet(const int* ships, int count, CFleet& fleet, int first);
