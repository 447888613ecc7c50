#pragma once
// The choice of the three skills the first hero is good at: a menu of the
// ten skills with what each is good for, and "취소"; a skill chosen once
// cannot be chosen again until the three are confirmed or refused.
#include "ui/CMenuData.h"

class CGoodSkillMenuData : public CMenuData {
public:
    static constexpr int kSkillRows = 10;
    static constexpr int kCancelRow = 10;
    static constexpr int kPicks = 3;

    CGoodSkillMenuData();

    int GetCount() const override { return kSkillRows + 1; }
    const char* GetText(int index) const override;
    // A chosen skill's row is disabled; "취소" never is.
    int IsEnabled(int index) const override;
    // A straight column centred on the screen.
    void GetItemPosition(POINT* out, int visibleIndex, int visibleCount, SIZE itemSize) const override;
    int IsTextCentred() const override { return 0; }

    // Skill 0-9 taken; 0 when it was taken already or three are.
    int Add(int skill);
    void Clear() { m_count = 0; }
    int GetChosenCount() const { return m_count; }
    int GetChosen(int i) const { return i >= 0 && i < m_count ? m_chosen[i] : -1; }
    int IsChosen(int skill) const;

private:
    char m_texts[kSkillRows + 1][96];
    int m_chosen[kPicks] = {};
    int m_count = 0;
};

// Message 107, then three skills from the menu and message 108's question
// on them; "no" chooses again. 1 with the three skills in `out`, 0 (out
// untouched) when the menu was cancelled or the game quits.
int ChooseGoodSkills(int* out);
