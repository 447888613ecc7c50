#pragma once
// The person screen: a 640 × 272 panel with the person's face and figure,
// name, title, life points, health, mood, level, zodiac sign and sex, the
// six attributes as a hexagon, the ten skills as bars with the posts'
// requirements marked on them, and the five equipment slots. In equip mode
// a slot's button equips an item from the player's and the fleet's, or
// opens the item in the slot.
#include "engine/CSurfaceSprite.h"
#include "screens/CHexagonSprite.h"
#include "ui/CCharacter.h"
#include "ui/CPushButton.h"
#include "ui/CSurfaceSpriteView.h"

#include <cstdint>
#include <string>
#include <vector>

class CPersonInformationView;

// One skill's row; hovering names the two attributes it is made of.
class CSkillView : public CRectView {
public:
    static constexpr int kFirstKey = 34;

    int CanFocus() const override { return 0; }
    void OnHover(int on) override;
};

// A post's requirement marked on a skill's bar: its name and the least skill.
class CSkillValView : public CSurfaceSpriteView {
public:
    static constexpr int kFirstKey = 51;

    // The marker picture with its top-left at `at`.
    int Create(uint32_t layer, POINT at, int key, CView* parent, const char* name, int value);
    int CanFocus() const override { return 0; }
    void OnHover(int on) override;

    const char* GetName() const { return m_name.c_str(); }
    int GetValue() const { return m_value; }

private:
    std::string m_name;
    int m_value = 0;
};

// The invisible button over an equipment slot.
class CItemButton : public CPushButton {
public:
    static constexpr int kFirstKey = 45;

    int GetSlot() const { return GetKey() - kFirstKey; }
    void OnHover(int on) override;
};

class CPersonInformationView : public CView {
public:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 272;
    static constexpr int kCloseKey = 1;
    static constexpr int kSkillRows = 10;
    static constexpr int kMarkerCount = 18;

    CPersonInformationView() = default;
    ~CPersonInformationView() override;

    // Every part of the panel on the layer, showing the person; the
    // requirement markers and the slot buttons only for a member of the
    // player's force. 0 when the panel cannot be made.
    int Create(int person, uint32_t layer);
    // A new person: the captain's marker, the figure; Redraw shows the rest.
    void SetPerson(int person);
    // The overlay drawn again and the hexagon rebuilt.
    void Redraw();
    // Every part of the panel visible or invisible.
    void ShowDetails();
    void HideDetails();
    // Everything the panel made goes; 0 when nothing was made.
    int Release();
    int Detach() override;

    void SetEquipMode(int on) { m_equipMode = on ? 1 : 0; }
    int GetEquipMode() const { return m_equipMode; }
    int GetPerson() const { return m_person; }
    uint32_t GetLayer() const { return m_layer; }
    // Where the skill row's top-left lies.
    static POINT GetSkillRowOrigin(int skill);
    // Where a requirement of `value` on the skill's row puts its marker.
    static POINT GetMarkerPoint(int skill, int value);
    // The slot's rectangle.
    static RECT GetSlotRect(int slot);
    // The equipment the slot takes: a weapon, armour, or equipment.
    static int SlotFits(int slot, int itemKind);
    // The items the player and the other persons of the fleet could give
    // the person for the slot, without the one a request is to bring,
    // sorted; their count.
    static int ListSlotCandidates(int person, int slot, int* out);
    // The figure's place: its x shifted for the persons whose figures
    // stand off centre.
    static int GetFigureOffset(int person);
    // The number of markers made (0 or 18).
    int GetMarkerCount() const { return m_markers; }
    const CHexagonSprite& GetHexagon() const { return m_hexagon; }
    const CCharacter& GetFigure() const { return m_figure; }

    int IsModal() const override { return 1; }
    void OnChildTrigger(CView* child, int key, const STriggerState& trigger) override;

protected:
    // The slot's button of the equip mode.
    void OnSlot(int slot);
    // Whether ShowDetails shows the close button.
    void SetCloseShown(int shown) { m_closeShown = shown; }

private:
    void DrawSkillBars(int skill, POINT row);
    void ShowMarkers(int shown);

    int m_equipMode = 0;
    int m_person = 244;
    uint32_t m_layer = 0;
    int m_markers = 0;
    int m_closeShown = 1;
    int m_created = 0;
    CSurfaceSprite m_background;
    CSurfaceSprite m_overlay;
    CHexagonSprite m_hexagon;
    CSurface m_baseBar;
    CSurface m_skillBar;
    CCharacter m_figure;
};

// The panel of one person, until it is closed.
void ShowPersonInformation(int person, int equipMode, uint32_t layer);
