/*
 * Lets the player edit a new game's profile through pads opened from buttons. Create copies the
 * seed, draws board and profile from it and adds the buttons; Run shows them and waits for a key
 * that ends the modal run. In between, OnChildTrigger hands fields of m_seed to the pads and
 * redraws the part of the profile that changed. RunPlayerStatus ties the steps together and writes
 * the result back.
 */
#include "game/CPlayerStatusView.h"

#include "engine/CDisplayManager.h"
#include "game/CDatePadView.h"
#include "game/CGoodSkillMenuData.h"
#include "game/ScreenCancel.h"
#include "ui/CForceNameView.h"
#include "ui/CPlayerNameView.h"
#include "ui/CStandardGraphicalButton.h"

#include <algorithm>

namespace {

constexpr const char* kArchive = "FirstGrp.tv4";
constexpr const char* kButtonArchive = "infobox.tv4";
constexpr COLORREF kMagenta = MakeColourRef(255, 0, 255);
constexpr uint32_t kButtonOrder = 101;
constexpr int kFirstHeroPicture = 13;

struct SBoardPicture {
    int entry;
    RECT rect;
};
// Places are relative to the board. They are drawn in this order, so the second lies over the
// corner of the first where they overlap, and the hero's picture follows both.
constexpr SBoardPicture kBoardPictures[] = {
    {1, {0, 0, 288, 368}},
    {5, {192, 240, 320, 384}},
};
constexpr RECT kHeroPictureRect{32, 48, 240, 304};

struct SStatusButton {
    int key;
    const char* archive;
    int image;
    int palette;
    RECT rect;
};
// The cancel button comes last: the newest child is the default focus,
// which the cancel key presses.
constexpr SStatusButton kButtons[] = {
    {CPlayerStatusView::kNameKey, kArchive, 2, 2, {416, 296, 512, 320}},
    {CPlayerStatusView::kForceNameKey, kArchive, 3, 3, {408, 328, 520, 352}},
    {CPlayerStatusView::kBirthdayKey, kArchive, 4, 4, {408, 360, 520, 384}},
    {CPlayerStatusView::kConfirmKey, kButtonArchive, 4, 0, {400, 400, 448, 416}},
    {CPlayerStatusView::kCancelKey, kButtonArchive, 0, 0, {464, 400, 528, 416}},
};

// February with its 29th day: the birthday pad offers every day there is.
constexpr int kLeapCalendar = 1;

} // namespace

CPlayerStatusView::~CPlayerStatusView() { Release(); }

int CPlayerStatusView::CreateBoard()
{
    SIZE size{kBoardRect.right - kBoardRect.left, kBoardRect.bottom - kBoardRect.top};
    if (!m_board.Create(size))
        return 0;
    // The same magenta pixel serves as fill and colour key, so whatever no picture covers stays
    // transparent.
    uint32_t magenta = m_board.MakePixel(kMagenta);
    m_board.FillRect(nullptr, magenta);
    m_board.SetColourKey(magenta);
    // A picture that fails to load is skipped and the others are still drawn.
    auto draw = [&](int entry, const RECT& rect) {
        CSurface picture;
        if (picture.LoadIndexedEntry(kArchive, entry, entry, 0))
            m_board.BltFrom(picture.GetSurface(), 0, &rect, nullptr);
    };
    for (const SBoardPicture& p : kBoardPictures)
        draw(p.entry, p.rect);
    // The clamp keeps the entry within 13 to 19: protagonist 2 loads 15, and a 9 would load 19.
    draw(kFirstHeroPicture + std::clamp(m_seed.protagonist, 0, 6), kHeroPictureRect);
    return 1;
}

int CPlayerStatusView::Create(const SGameSeed& seed)
{
    // Must come before CreateBoard and DrawAll, which both read m_seed.
    m_seed = seed;
    RECT screen{0, 0, g_displayManager.GetScreenWidth(), g_displayManager.GetScreenHeight()};
    if (!CRectView::Create(screen, -1, nullptr))
        return 0;
    // The result is not checked: without a board or a profile the screen still opens, and only a
    // failed root view makes Create return 0.
    CreateBoard();
    if (m_profile.Create())
        m_profile.DrawAll(m_seed);
    for (const SStatusButton& b : kButtons) {
        auto* button = new CStandardGraphicalButton;
        if (button->Create(kButtonOrder, b.rect, b.key, this, b.archive, b.image, -1, b.palette, 1))
            button->Show();
        else
            delete button;
    }
    return 1;
}

int CPlayerStatusView::Release()
{
    // The sprites are hidden before their surfaces are released. This also runs after a failed
    // Create, and again from the destructor after RunPlayerStatus has called it.
    m_board.CModelFlatSprite::Hide();
    m_profile.HideAll();
    DeleteChildren();
    m_board.Release();
    m_profile.Release();
    return Detach();
}

int CPlayerStatusView::Run()
{
    // The board and the profile are sprites beside the view, so they are shown and hidden by calls
    // of their own.
    m_board.CModelFlatSprite::Show(kBoardRect, kBoardOrder, nullptr);
    m_profile.ShowAll();
    Show();
    // Whatever ends the run other than the confirm key counts as cancel.
    int key = RunModal(kCancelKey) == kConfirmKey ? kConfirmKey : kCancelKey;
    Hide();
    m_board.CModelFlatSprite::Hide();
    m_profile.HideAll();
    return key;
}

void CPlayerStatusView::OnChildTrigger(CView* child, int key, const STriggerState& trigger)
{
    switch (key) {
    case kNameKey:
        // The pad gets the seed's own name fields to fill; the name is redrawn only when it
        // returns nonzero. The force name and the birthday below work alike.
        if (EnterPlayerName(m_seed.firstName, m_seed.secondName, m_seed.thirdName, 0, m_seed.protagonist, kPadLayer))
            m_profile.DrawName(m_seed.firstName, m_seed.secondName, m_seed.thirdName);
        break;
    case kForceNameKey:
        if (EnterForceName(m_seed.forceName, 0, kPadLayer))
            m_profile.DrawForceName(m_seed.forceName);
        break;
    case kBirthdayKey:
        if (EnterBirthday(&m_seed.birthMonth, &m_seed.birthDay, kLeapCalendar, 0, kPadLayer))
            m_profile.DrawBirthday(m_seed.birthMonth, m_seed.birthDay);
        break;
    case kConfirmKey:
        // The first hero names the three skills he is good at first.
        if (m_seed.protagonist == 0 && !ChooseGoodSkills(m_seed.goodSkills))
            break;
        // Hero 0 gets here only once ChooseGoodSkills has returned nonzero; if it returns 0, the
        // screen stays open with the edits so far. Other heroes confirm at once.
        EndModal(kConfirmKey);
        break;
    case kCancelKey:
        EndModal(kCancelKey);
        break;
    default:
        break;
    }
}

CView* CPlayerStatusView::GetCancelTarget() { return FindCancelButton(this, kCancelKey); }

int CPlayerStatusView::OnCancel() { return CancelScreen(*this, kCancelKey); }

int RunPlayerStatus(SGameSeed& seed)
{
    CPlayerStatusView view;
    // Run is skipped when Create fails, so a screen that could not be made counts as going back.
    int confirmed = view.Create(seed) && view.Run() == CPlayerStatusView::kConfirmKey;
    if (confirmed)
        seed = view.GetSeed();
    view.Release();
    return confirmed ? 1 : 0;
}
