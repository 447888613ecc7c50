/*
 * Builds the skill menu's texts once, then lets ChooseGoodSkills run the menu until three
 * different skills are picked and confirmed. Rows 0-9 are the skill numbers themselves, so a
 * chosen row goes straight into Add. The picks live in the menu object and reach the caller's
 * array only after the player agrees.
 */
#include "game/CGoodSkillMenuData.h"

#include "engine/Cp949.h"
#include "engine/Format.h"
#include "ui/CMenuBaseView.h"
#include "ui/GameState.h"
#include "ui/MessageFunctions.h"
#include "ui/Particle.h"
#include "world/tables/PersonTables.h"

#include <cstring>

namespace {

// Row i belongs to skill i; "%6s" pads the name to six bytes so that the descriptions line up.
constexpr const char* kRowFormats[CGoodSkillMenuData::kSkillRows] = {
    " %6s：ＨＰ최대치． 병 등에 대한 저항력 ",
    " %6s：함장, 제독의 자질． 지휘 능력 ",
    " %6s：조선의 자질． 항해술． 조선 능력 ",
    " %6s：방향 감각, 토지에 대한 육감． 해도 작성 능력 ",
    " %6s：상품 판별． 시세 정보의 판단력 ",
    " %6s：검술의 자질． 백병전의 지휘 능력 ",
    " %6s：포격의 자질． 대포의 명중력 ",
    " %6s：달변의 자질． 외교 교섭 능력 ",
    " %6s：책략의 자질． 스파이 능력 ",
    " %6s：발견의 자질． 위험 회피 능력 ",
};
constexpr const char* kCancelText = "                      취소                      ";
constexpr SIZE kStep{0, 2};
constexpr int kIntroMessage = 107;
constexpr int kConfirmMessage = 108;

} // namespace

CGoodSkillMenuData::CGoodSkillMenuData()
{
    for (int i = 0; i < kSkillRows; ++i)
        FormatText(m_texts[i], sizeof m_texts[i], Cp949(kRowFormats[i]), GetSkillName(i));
    std::strncpy(m_texts[kCancelRow], Cp949(kCancelText), sizeof m_texts[kCancelRow] - 1);
    // strncpy leaves no terminator when the text fills the space, so the last byte is set here.
    m_texts[kCancelRow][sizeof m_texts[kCancelRow] - 1] = 0;
}

const char* CGoodSkillMenuData::GetText(int index) const
{
    return index >= 0 && index <= kCancelRow ? m_texts[index] : "";
}

int CGoodSkillMenuData::IsChosen(int skill) const
{
    for (int i = 0; i < m_count; ++i)
        if (m_chosen[i] == skill)
            return 1;
    return 0;
}

int CGoodSkillMenuData::IsEnabled(int index) const
{
    if (index == kCancelRow)
        return 1;
    return index >= 0 && index < kSkillRows && !IsChosen(index);
}

void CGoodSkillMenuData::GetItemPosition(POINT* out, int visibleIndex, int visibleCount, SIZE itemSize) const
{
    *out = GetStaircasePosition(visibleIndex, visibleCount, itemSize, kStep);
}

// Refuses anything but a new skill 0-9 while there is room; ChooseGoodSkills relies on this to
// recognise the cancel row, 10.
int CGoodSkillMenuData::Add(int skill)
{
    if (skill < 0 || skill >= kSkillRows || m_count >= kPicks || IsChosen(skill))
        return 0;
    m_chosen[m_count++] = skill;
    return 1;
}

int ChooseGoodSkills(int* out)
{
    if (!out)
        return 0;
    ShowMessageById(kIntroMessage);
    while (g_gameState != kGameQuit) {
        // A new menu for each attempt, so answering "no" starts again with no picks and all rows
        // enabled.
        CGoodSkillMenuData menu;
        while (menu.GetChosenCount() < CGoodSkillMenuData::kPicks) {
            // "취소", a cancel and a quit alike give up the choice.
            int row = RunMenu(&menu);
            if (!menu.Add(row))
                return 0;
        }
        // The third name is kept because the particle after it depends on how that name ends.
        const char* third = GetSkillName(menu.GetChosen(2));
        if (AskYesNoById(kConfirmMessage, GetSkillName(menu.GetChosen(0)), GetSkillName(menu.GetChosen(1)), third,
                         GetParticle(third, kParticleTo))) {
            for (int i = 0; i < CGoodSkillMenuData::kPicks; ++i)
                out[i] = menu.GetChosen(i);
            return 1;
        }
    }
    return 0;
}
