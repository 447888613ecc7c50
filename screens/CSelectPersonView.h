#pragma once
// The person list: up to 27 persons as animated figures under the person
// panel, sorted by post, level or a skill. In list mode (the start of a
// choice) the list stands alone in the middle of the screen and a click
// chooses; in info mode (looking, or after "정보") the panel shows the
// person clicked and the list lies below it.
#include "screens/CPersonInformationView.h"
#include "ui/CCharacterManager.h"
#include "ui/CMenuData.h"
#include "ui/CSelectSurfaceSprite.h"

#include <cstdint>

class CSelectCharaSprite;

// The invisible button over one figure; its panel gives its tooltip.
class CPersonInfoButton : public CPushButton {
public:
    explicit CPersonInfoButton(CSelectCharaSprite& list) : m_list(list) {}
    void OnHover(int on) override;

private:
    CSelectCharaSprite& m_list;
};

// The sort menu: "담당", "레벨", the ten skills in two columns, "취소".
class CPersonSortMenuData : public CMenuData {
public:
    static constexpr int kItemCount = 13;

    int GetCount() const override { return kItemCount; }
    const char* GetText(int index) const override;
    void GetItemPosition(POINT* out, int visibleIndex, int visibleCount, SIZE itemSize) const override;
};

// The list's panel: its picture, the figures, their buttons, the four
// command buttons and the selection frame.
class CSelectCharaSprite {
public:
    static constexpr int kMaxPersons = 27;
    static constexpr int kColumns = 9;
    static constexpr int kChooseKey = 2;
    static constexpr int kCancelKey = 3;
    static constexpr int kSortKey = 4;
    static constexpr int kModeKey = 5;
    static constexpr int kFirstPersonKey = 6;
    static constexpr int kListModeTop = 136;
    static constexpr int kInfoModeTop = 272;

    // The value a person sorts by under key 0 (post), 1 (level) or 2-11
    // (skill key - 2): higher first.
    static int GetSortValue(int person, int key);
    // The entries sorted in place by the key, highest value first.
    static void SortPersons(int* persons, int count, int key);
    // The tooltip of a person's figure under a sort key.
    static const char* GetPersonTip(int person, int key);

    // The tooltip of the entry's button (list mode only), or hidden.
    void ShowPersonTip(const CPersonInfoButton& button, int on);

    int GetCount() const { return m_count; }
    int GetSortKey() const { return m_sortKey; }
    int GetFocused() const { return m_focusedEntry; }
    int IsListMode() const { return m_listMode; }
    int GetTop() const { return m_top; }
    const int* GetPersons() const { return m_persons; }
    CCharacterManager& GetFigures() { return m_figures; }
    // Where entry i's button lies with the list at `top`.
    static RECT GetPersonRect(int i, int top);

protected:
    // The picture, the figures, the buttons (children of `owner`) and the
    // frame, with the list at `top`.
    int CreateList(CView* owner, int* persons, int count, int listMode, uint32_t layer);
    void ReleaseList();
    // Sorted again, the figures with them.
    void Sort(int key);
    void PlaceFigures();
    // The frame over entry i's button.
    void MoveFrame(int i);
    // The picture, the figures, the buttons and the frame `dy` further down.
    void MoveListBy(int dy);

    CView* m_owner = nullptr;
    int* m_persons = nullptr;
    int m_count = 0;
    int m_sortKey = 0;
    int m_focusedEntry = 0;
    int m_listMode = 0;
    int m_top = kInfoModeTop;
    uint32_t m_listLayer = 0;
    CSurfaceSprite m_picture;
    CCharacterManager m_figures;
    CSelectSurfaceSprite m_frame;
};

class CSelectPersonView : public CPersonInformationView, public CSelectCharaSprite {
public:
    // The result that chooses the person shown.
    static constexpr int kChosen = 2;

    CSelectPersonView() = default;
    ~CSelectPersonView() override;

    // The list over the first 27 of `count` persons (sorted in place by
    // `sortKey`), choosing (1) or looking (0), on the layer.
    int Create(int* persons, int count, int sortKey, int chooseMode, int equipMode, uint32_t layer);
    // Shown, run, hidden: the key that ended it (2 chose, 3 closed).
    int Run();
    // The list and the panel released.
    int Release();

    int GetChooseMode() const { return m_chooseMode; }
    // The person shown in the panel.
    int GetCurrentPerson() const { return m_persons && m_count ? m_persons[m_focusedEntry] : 244; }

    void OnChildTrigger(CView* child, int key, const STriggerState& trigger) override;

private:
    // Entry e shown in the panel, the frame on its button.
    void Focus(int entry);
    // From list mode to info mode or back, sliding.
    void SwitchMode();
    void SetLabels();

    int m_chooseMode = 0;
};

// The list for looking; nothing for an empty list.
void BrowsePersons(int* persons, int count, int sortKey, int equipMode, uint32_t layer);
// The list for choosing: the person chosen, or 244 (also for an empty list).
int SelectPerson(int* persons, int count, int sortKey, int equipMode, uint32_t layer);
