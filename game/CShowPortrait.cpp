/*
 * Runs a picture browser in which points are spent. RunPhotoStudio opens the profiles earned by
 * endings, then asks for an album again and again and builds a fresh CShowPortrait for each
 * choice. The view's state is a row and an alternate number, -1 standing for the row's own
 * picture. The browsing and buying buttons change that state or g_systemData and then reach
 * ShowCurrent, which redraws the picture, the name, the profile and the choice button from it.
 */
#include "game/CShowPortrait.h"

#include "engine/CDisplayManager.h"
#include "engine/CSurfaceTextArea.h"
#include "engine/Cp949.h"
#include "game/CSoundManager.h"
#include "ui/CMenuBaseView.h"
#include "ui/CRingStringBuffer.h"
#include "ui/CStandardGraphicalButton.h"
#include "ui/CSurfaceSpriteStringButton.h"
#include "ui/GameState.h"
#include "ui/MessageCatalogue.h"
#include "ui/MessageFunctions.h"
#include "world/CPerson.h"
#include "world/save/SSystemData.h"

namespace {

constexpr uint32_t kStudioLayer = 1;
constexpr RECT kFrameRect{16, 40, 304, 440};
constexpr SIZE kPortraitSize{288, 400};
constexpr uint32_t kPortraitOrder = 1;
constexpr RECT kNameArea{320, 48, 640, 440};
constexpr RECT kProfileArea{332, 72, 640, 440};
constexpr SIZE kNameCell{8, 16};
constexpr SIZE kProfileSpacing{2, 4};
constexpr const char* kButtonArchive = "infobox.tv4";
constexpr RECT kChoiceRect{500, 424, 608, 440};
constexpr int kRefusedSound = 2;
constexpr int kProfileQuestion = 126;
constexpr int kAlternatesQuestion = 127;

// Rows 0-55 show persons 0-55; the alternates' rows by (row, count, first).
const SPortraitRow* Table()
{
    // Built on the first call and kept from then on. Each row first gets its person with no
    // alternates; the rows named in kAlternates are then written again with the person kept.
    static SPortraitRow rows[CShowPortrait::kRowCount];
    static bool made = false;
    if (!made) {
        // Persons of rows 56 to 69, read at r - 56: row 56 shows person 60 and row 69 person 213.
        // A larger kRowCount needs as many more entries here.
        constexpr int32_t kLaterPersons[] = {60, 72, 86, 87, 89, 90, 91, 92, 93, 94, 95, 96, 97, 213};
        // The third number continues from the row before: row 2 has two alternates from 2, so row
        // 3 starts at 4. The counts add up to kAlternateCount.
        constexpr int32_t kAlternates[][3] = {{0, 1, 0},  {1, 1, 1},  {2, 2, 2},  {3, 2, 4},
                                              {4, 1, 6},  {5, 1, 7},  {10, 1, 8}, {18, 1, 9},
                                              {24, 1, 10}, {39, 1, 11}, {57, 1, 12}, {63, 1, 13}};
        for (int r = 0; r < CShowPortrait::kRowCount; ++r)
            rows[r] = SPortraitRow{r < 56 ? r : kLaterPersons[r - 56], 0, 0};
        for (const auto& a : kAlternates)
            rows[a[0]] = SPortraitRow{rows[a[0]].person, a[1], a[2]};
        made = true;
    }
    return rows;
}

struct SStudioButton {
    int key;
    RECT rect;
    int image;
};
const SStudioButton kPictureButtons[] = {
    {CShowPortrait::kPreviousKey, {360, 448, 384, 464}, 2},
    {CShowPortrait::kNextKey, {400, 448, 424, 464}, 3},
    {CShowPortrait::kCloseKey, {560, 448, 608, 464}, 1},
};
struct SChoiceButton {
    int key;
    const char* label; // UTF-8
};
// All three are created on the same rectangle, so at most one may be visible; ShowCurrent sees to
// that.
const SChoiceButton kChoiceButtons[] = {
    {CShowPortrait::kProfileKey, "프로필 표시"},
    {CShowPortrait::kBuyKey, "임시"},
    {CShowPortrait::kSwitchKey, "표시 전환"},
};

// The free profiles of the studio: any ending of heroes 0-3 opens row 62,
// any of heroes 4-6 rows 37, 48, 55 and 69.
void OpenEndingProfiles(const int* seen)
{
    // Reads seven flags, so the caller's array must hold at least that many.
    if (seen[0] || seen[1] || seen[2] || seen[3])
        g_systemData.SetProfileUnlocked(62);
    if (seen[4] || seen[5] || seen[6])
        for (int row : {37, 48, 55, 69})
            g_systemData.SetProfileUnlocked(row);
}

} // namespace

const SPortraitRow& CShowPortrait::GetRowData(int row)
{
    // A row outside the table reads row 0 instead of running past the array.
    return Table()[row >= 0 && row < kRowCount ? row : 0];
}

int CShowPortrait::GetPortraitEntry(int row, int alternate)
{
    // The archive holds the rows' own pictures first and the alternates after them. Row 2 with
    // alternate 1 gives 70 + 2 + 1 = 73; an alternate the row lacks, -1 included, gives the row's
    // own entry.
    const SPortraitRow& r = GetRowData(row);
    if (alternate < 0 || alternate >= r.alternateCount)
        return row;
    return kRowCount + r.firstAlternate + alternate;
}

// Inside a destructor the virtual call reaches this class's Release, which may already have been
// called by RunPhotoStudio.
CShowPortrait::~CShowPortrait() { Release(); }

int CShowPortrait::Create(int first, int end)
{
    m_first = first;
    // The end is exclusive: Create(0, 39) browses rows 0 to 38.
    m_last = end - 1;
    m_row = first;
    m_alternate = -1;
    int w = g_displayManager.GetScreenWidth(), h = g_displayManager.GetScreenHeight();
    if (!CSurfaceSpriteView::Create(kStudioLayer, RECT{0, 0, w, h}, -1, nullptr))
        return 0;
    // Magenta is the transparent colour, so only what is drawn over it shows: the white frame and
    // the texts.
    uint32_t magenta = MakePixel(MakeColourRef(255, 0, 255));
    FillRect(nullptr, magenta);
    SetColourKey(magenta);
    FillRect(&kFrameRect, MakePixel(MakeColourRef(255, 255, 255)));
    if (!m_portrait.Create(kPortraitSize)) {
        Release();
        return 0;
    }
    uint32_t portraitKey = m_portrait.MakePixel(MakeColourRef(255, 0, 255));
    m_portrait.FillRect(nullptr, portraitKey);
    m_portrait.SetColourKey(portraitKey);
    // A button that fails to be created is deleted at once and the view goes on without it; the
    // others are children and go with DeleteChildren in Release.
    for (const SStudioButton& b : kPictureButtons) {
        auto* button = new CStandardGraphicalButton;
        if (button->Create(kStudioLayer, b.rect, b.key, this, kButtonArchive, b.image, -1, 0, 1))
            button->Show();
        else
            delete button;
    }
    // These stay unshown here, because which of them fits depends on the row; ShowCurrent below
    // decides.
    for (const SChoiceButton& b : kChoiceButtons) {
        auto* button = new CSurfaceSpriteStringButton;
        if (!button->Create(kStudioLayer, kChoiceRect, b.key, this, Cp949(b.label), 1))
            delete button;
    }
    ShowCurrent();
    return 1;
}

void CShowPortrait::OnShow()
{
    CSurfaceSpriteView::OnShow();
    // Over the view's white frame: shown after the view, it is drawn after it.
    m_portrait.Hide();
    // The qualified name calls the CModelFlatSprite version directly, past any override in a class
    // derived from it.
    m_portrait.CModelFlatSprite::Show(
        RECT{kFrameRect.left, kFrameRect.top, kFrameRect.left + kPortraitSize.cx, kFrameRect.top + kPortraitSize.cy},
        kPortraitOrder, nullptr);
}

void CShowPortrait::OnHide()
{
    m_portrait.Hide();
    CSurfaceSpriteView::OnHide();
}

void CShowPortrait::ShowCurrent()
{
    const SPortraitRow& row = GetRowData(m_row);
    int unlocked = g_systemData.IsProfileUnlocked(m_row);
    int bought = g_systemData.IsPortraitBought(m_row);
    // The profile comes first, then the alternates: row 2 offers kProfileKey while locked, kBuyKey
    // once open, and kSwitchKey once bought. An open row without alternates offers nothing (-1
    // matches no key).
    int shown = !unlocked ? kProfileKey : row.alternateCount == 0 ? -1 : bought ? kSwitchKey : kBuyKey;
    for (const SChoiceButton& b : kChoiceButtons)
        if (CView* button = FindChild(b.key))
            b.key == shown ? button->Show() : button->Hide();

    // Closes the cycle of NextPicture: with two alternates the number goes -1, 0, 1, and the 2
    // that follows becomes -1 again.
    if (m_alternate < 0 || m_alternate >= row.alternateCount)
        m_alternate = -1;
    CSurface picture;
    // Cleared before loading, so that a picture that cannot be loaded leaves the white frame and
    // not the previous person.
    m_portrait.FillRect(nullptr, m_portrait.MakePixel(MakeColourRef(255, 0, 255)));
    if (picture.LoadBitmapEntry(kArchive, GetPortraitEntry(m_row, m_alternate), 0)) {
        RECT whole{0, 0, kPortraitSize.cx, kPortraitSize.cy};
        m_portrait.Blit(&picture, &whole, nullptr);
    }
    picture.Release();
    m_portrait.Invalidate();

    // The name area encloses the profile area, so this one fill removes both old texts.
    FillRect(&kNameArea, MakePixel(MakeColourRef(255, 0, 255)));
    SPersonNameParts name = GetPersonNameParts(row.person);
    CSurfaceTextArea area(this);
    area.SetRect(&kNameArea);
    area.SetFontSize(&kNameCell);
    area.Write(JoinPersonName(name.first, name.family, name.middle));
    // A locked row shows the name alone. The profile texts lie in row order from kProfileMessage.
    if (unlocked) {
        CSurfaceTextArea profile(this);
        profile.SetRect(&kProfileArea);
        profile.SetSpacing(&kProfileSpacing);
        profile.SetBreakRules(1);
        profile.Write(GetMessageText(kProfileMessage + m_row));
    }
    Invalidate();
}

int CShowPortrait::Release()
{
    DeleteChildren();
    m_portrait.Hide();
    m_portrait.Release();
    return CSurfaceSpriteView::Release();
}

void CShowPortrait::UnlockProfile()
{
    // Too few points are refused with a sound before any question; a no leaves points and profile
    // as they were.
    int points = g_systemData.GetPoints();
    if (points < kProfileCost) {
        g_soundManager.PlaySound(kRefusedSound, 2, 1);
        return;
    }
    if (!AskYesNoById(kProfileQuestion, FormatFullWidthNumber(points)))
        return;
    g_systemData.SetProfileUnlocked(m_row);
    g_systemData.SpendPoints(kProfileCost);
    // Kept at once: what the player paid for is not lost with the program.
    g_systemData.Save();
    ShowCurrent();
}

void CShowPortrait::BuyAlternates()
{
    const SPortraitRow& row = GetRowData(m_row);
    int cost = GetAlternatesCost(m_row);
    int points = g_systemData.GetPoints();
    // The count is tested as well as the points, since a row without alternates would still have a
    // cost of 1. Row 2, with two alternates, costs 3.
    if (row.alternateCount == 0 || points < cost) {
        g_soundManager.PlaySound(kRefusedSound, 2, 1);
        return;
    }
    // Both numbers are formatted before the question: they share the ring.
    const char* costText = FormatFullWidthNumber(cost);
    const char* pointsText = FormatFullWidthNumber(points);
    if (!AskYesNoById(kAlternatesQuestion, costText, pointsText))
        return;
    g_systemData.SetPortraitBought(m_row);
    g_systemData.SpendPoints(cost);
    g_systemData.Save();
    // Until the purchase there is no switch button, so the number is still -1 and this step shows
    // the first picture just bought.
    NextPicture();
}

void CShowPortrait::NextPicture()
{
    ++m_alternate;
    ShowCurrent();
}

void CShowPortrait::OnChildTrigger(CView* child, int key, const STriggerState& trigger)
{
    switch (key) {
    case kPreviousKey:
        // Wraps within the album, not the whole table: in the second album, previous on row 39
        // leads to row 69. The new row starts with its own picture.
        m_row = m_row == m_first ? m_last : m_row - 1;
        m_alternate = -1;
        ShowCurrent();
        break;
    case kNextKey:
        m_row = m_row == m_last ? m_first : m_row + 1;
        m_alternate = -1;
        ShowCurrent();
        break;
    case kCloseKey:
        EndModal(key);
        break;
    case kProfileKey:
        UnlockProfile();
        break;
    case kBuyKey:
        BuyAlternates();
        break;
    case kSwitchKey:
        NextPicture();
        break;
    default:
        break;
    }
}

void RunPhotoStudio(const int* endingsSeen)
{
    OpenEndingProfiles(endingsSeen);
    // Handed over by address, so it has to stay in scope until PopScreen below.
    SSpriteScreenState state(0, 1, 0);
    g_displayManager.PushScreen(&state);
    const char* const albums[] = {Cp949("동료편"), Cp949("기타편"), Cp949("취소")};
    while (g_gameState != kGameQuit) {
        int album = RunStringMenu(albums, 3);
        if (album != 0 && album != 1)
            break;
        // A new view for each choice, so an album opens at its first row; leaving it returns to
        // the album menu.
        CShowPortrait studio;
        if (studio.Create(album == 0 ? 0 : CShowPortrait::kFirstAlbumEnd,
                          album == 0 ? CShowPortrait::kFirstAlbumEnd : CShowPortrait::kRowCount)) {
            studio.Show();
            studio.RunModal(CShowPortrait::kCloseKey);
            studio.Hide();
        }
        studio.Release();
    }
    g_displayManager.PopScreen();
}
