/*
 * Runs a modal pad on which the player picks a month and a day. EnterBirthday creates it, sets the
 * starting date and repeats the modal loop until the choice stands or the game quits. Button
 * presses arrive in OnChildTrigger, which ends the loop or changes the date through SetMonth and
 * SetDay; both limit the day and redraw. Month and day are 0-based and gain 1 only when printed.
 */
#include "game/CDatePadView.h"

#include "engine/CSurfaceTextArea.h"
#include "engine/Cp949.h"
#include "ui/CPushButton.h"
#include "ui/CRingStringBuffer.h"
#include "ui/GameState.h"
#include "ui/MessageFunctions.h"
#include "ui/PadParts.h"
#include "world/math/SDate.h"

#include <algorithm>

namespace {

constexpr const char* kArchive = "infobox2.tv4";
constexpr const char* kButtonArchive = "infobox.tv4";
constexpr int kBackgroundImage = 0;
constexpr SIZE kDefaultSize{272, 152};
constexpr int kFebruary = 1;
constexpr int kConfirmMessage = 105;
constexpr COLORREF kMagenta = MakeColourRef(255, 0, 255);
constexpr COLORREF kBlack = MakeColourRef(0, 0, 0);

// Cells are 32 by 18 pixels: index 9 is column 2 of row 1, so its corner is (80, 50).
RECT DayRect(int d)
{
    int x = 16 + 32 * (d % 7), y = 32 + 18 * (d / 7);
    return RECT{x, y, x + 32, y + 18};
}

const SPadButton kButtons[] = {
    {{192, 120, 256, 136}, CDatePadView::kAcceptKey, kButtonArchive, 5},
    {{160, 120, 184, 136}, CDatePadView::kNextKey, kButtonArchive, 3},
    {{128, 120, 152, 136}, CDatePadView::kPreviousKey, kButtonArchive, 2},
};

} // namespace

CDatePadView::~CDatePadView() { Release(); }

// The month stays -1 until SetMonth is called, and until then Redraw shows no days.
int CDatePadView::Create(int leap, uint32_t layer, POINT at)
{
    m_leap = leap ? 1 : 0;
    m_month = -1;
    m_day = 0;
    // Loaded before the view: creating the view's surface releases what the
    // view held.
    std::unique_ptr<CSurface> background = LoadPadPicture(kArchive, kBackgroundImage);
    SIZE size = background ? background->GetSize() : kDefaultSize;
    if (!CSurfaceSpriteView::Create(layer, RECT{at.x, at.y, at.x + size.cx, at.y + size.cy}, -1, nullptr))
        return 0;
    if (background) {
        m_background = std::move(background);
        SetBackdrop(m_background.get());
    }
    // Magenta becomes the colour key, so pixels that Redraw leaves at this fill count as
    // transparent.
    uint32_t magenta = MakePixel(kMagenta);
    FillRect(nullptr, magenta);
    SetColourKey(magenta);
    // The keys run on from kFirstDayKey; GetDayCell and OnChildTrigger rely on that to turn a day
    // into a key and back.
    for (int d = kDayCellCount - 1; d >= 0; --d) {
        auto* cell = new CPushButton;
        cell->Create(DayRect(d), kFirstDayKey + d, this);
        cell->Show();
    }
    AddPadButtons(this, layer, kButtons, int(sizeof kButtons / sizeof kButtons[0]));
    return 1;
}

// Needs a month that has been set: the callers here test for it or have just assigned it.
int CDatePadView::GetDaysInMonth() const
{
    return GetMonthLength(m_month) + (m_month == kFebruary && m_leap ? 1 : 0);
}

void CDatePadView::SetMonth(int month)
{
    if (month < 0)
        month = 11;
    else if (month > 11)
        month = 0;
    m_month = month;
    int days = GetDaysInMonth();
    // Going from 31 January, index 30, to a 28-day February leaves index 27, and a later return to
    // January does not bring 30 back.
    m_day = std::clamp(m_day, 0, days - 1);
    Redraw();
    // Cells beyond the month's end are hidden, as their index would name no day of it.
    for (int d = 0; d < kDayCellCount; ++d) {
        if (CView* cell = GetDayCell(d))
            d < days ? cell->Show() : cell->Hide();
    }
}

void CDatePadView::SetDay(int day)
{
    // Without a month there is no upper limit yet; SetMonth applies it later.
    m_day = m_month >= 0 ? std::clamp(day, 0, GetDaysInMonth() - 1) : std::max(day, 0);
    Redraw();
}

int CDatePadView::Redraw()
{
    if (!IsCreated())
        return 0;
    FillRect(nullptr, MakePixel(kMagenta));
    if (m_month >= 0) {
        CSurfaceTextArea area(this);
        area.SetTextColour(kBlack);
        area.BeginDraw();
        area.SetCursor(112, 16);
        area.Printf(Cp949("%4s월"), FormatFullWidthNumber(m_month + 1));
        for (int d = 0, days = GetDaysInMonth(); d < days; ++d) {
            RECT r = DayRect(d);
            area.SetCursor(r.left + 4, r.top + 4);
            area.Printf("%4s", FormatFullWidthNumber(d + 1));
        }
        area.EndDraw();
        RECT chosen = DayRect(m_day);
        chosen = RECT{chosen.left - 1, chosen.top - 1, chosen.right + 1, chosen.bottom + 1};
        FrameRect(&chosen, MakePixel(kBlack), 1);
    }
    Invalidate();
    return 1;
}

// The backdrop is cleared before the picture it points to is freed. EnterBirthday calls this and
// the destructor calls it again, so it must bear running twice.
int CDatePadView::Release()
{
    DeleteChildren();
    SetBackdrop(nullptr);
    m_background.reset();
    return CSurfaceSpriteView::Release();
}

void CDatePadView::OnChildTrigger(CView* child, int key, const STriggerState& trigger)
{
    if (key == kAcceptKey)
        EndModal(0);
    else if (key == kPreviousKey)
        SetMonth(m_month - 1);
    else if (key == kNextKey)
        SetMonth(m_month + 1);
    else if (key >= kFirstDayKey && key < kFirstDayKey + kDayCellCount)
        SetDay(key - kFirstDayKey);
}

int EnterBirthday(int* month, int* day, int leap, int confirm, uint32_t layer)
{
    if (!month || !day)
        return 0;
    int accepted = 0;
    CDatePadView pad;
    if (pad.Create(leap, layer, POINT{192, 16})) {
        // The day goes in before a month is known, so SetMonth is what cuts it to length: index 30
        // in April becomes 29.
        pad.SetDay(*day);
        pad.SetMonth(std::clamp(*month, 0, 11));
        pad.Show();
        while (g_gameState != kGameQuit) {
            // Another result leaves the loop with the caller's month and day unchanged, while a
            // "no" to the question returns to the pad with the choice kept.
            if (pad.RunModal(-1) != CDatePadView::kAcceptKey)
                break;
            if (confirm && !AskYesNoById(kConfirmMessage))
                continue;
            *month = pad.GetMonth();
            *day = pad.GetDay();
            accepted = 1;
            break;
        }
        pad.Hide();
    }
    pad.Release();
    return accepted;
}
