/*
 * Shows the crew plan as a modal dialog and lets its buttons edit it. The view inherits the plan,
 * so OnChildTrigger changes its own rows through the plan's methods and then has DrawNumbers
 * repaint the figures. Create draws the unchanging parts once; m_background keeps a copy without
 * text or ship pictures, from which Clear restores the patches under the changing numbers. OK, if
 * CanConfirm agrees, applies the plan and ends the modal loop with the result of Apply, which
 * RunCrewView hands to its caller.
 */
#include "screens/CCrewView.h"

#include "engine/CDisplayManager.h"
#include "engine/Cp949.h"
#include "engine/CSurfaceTextArea.h"
#include "ui/CRingStringBuffer.h"
#include "ui/CStandardGraphicalButton.h"
#include "ui/CSurfaceSpriteButton.h"
#include "ui/CViewManager.h"
#include "ui/MessageFunctions.h"
#include "ui/PadParts.h"
#include "world/CPersonElement.h"
#include "world/CPlayerFleetData.h"
#include "world/CShipElement.h"

#include <algorithm>

namespace {

constexpr const char* kArchive = "infobox2.tv4";
constexpr const char* kButtonArchive = "infobox.tv4";
constexpr int kRowPicture = 50, kTopPicture = 51, kBottomPicture = 52;
constexpr int kRowHeight = 64, kTopHeight = 8, kBottomHeight = 68;
constexpr COLORREF kShort = MakeColourRef(255, 0, 0);
constexpr COLORREF kWhite = MakeColourRef(255, 255, 255);

constexpr SpeakerKindTable kNobodyAssigned = {2549, -1, 2550, 2551, -1, 2552, 2553, -1, -1};
constexpr SpeakerKindTable kLeftUnassigned = {77, -1, 78, -1, -1, 79, 80, 81, 82};

// A picture button that repeats while held: one fewer and one more.
class CCrewStepButton : public CSurfaceSpriteRepeatButton {
public:
    int Create(uint32_t layer, POINT at, int key, CView* parent, int image)
    {
        std::unique_ptr<CSurface> picture = LoadPadPicture(kButtonArchive, image);
        const SIZE size = picture ? picture->GetSize() : SIZE{24, 16};
        if (!CSurfaceSpriteModelButton::Create(layer, RECT{at.x, at.y, at.x + size.cx, at.y + size.cy}, key, parent,
                                               1))
            return 0;
        // Moved in only after the base Create has succeeded. SetImages gets a plain pointer, so
        // the member owns the surface until Release.
        m_picture = std::move(picture);
        SetImages(m_picture.get(), nullptr);
        return 1;
    }
    int Release() override
    {
        int r = CSurfaceSpriteModelButton::Release();
        // The images are set to null before the surface goes, so that the button is not left with
        // a pointer to a destroyed picture.
        StoreImages(nullptr, nullptr);
        m_picture.reset();
        return r;
    }

private:
    std::unique_ptr<CSurface> m_picture;
};

struct SButtonPlace {
    int key;
    const char* archive;
    int image;
    int x, y;
    bool repeats;
};

// A button that was made stays with its parent and goes when the dialog's Release deletes the
// children; only one whose Create failed is deleted here.
void AddButton(CView* parent, uint32_t layer, const SButtonPlace& b)
{
    if (b.repeats) {
        auto* step = new CCrewStepButton;
        if (step->Create(layer, POINT{b.x, b.y}, b.key, parent, b.image))
            step->Show();
        else
            delete step;
        return;
    }
    // Loaded only for its size; the push button is given the archive and image number itself.
    std::unique_ptr<CSurface> picture = LoadPadPicture(b.archive, b.image);
    const SIZE size = picture ? picture->GetSize() : SIZE{64, 16};
    auto* push = new CStandardGraphicalButton;
    if (push->Create(layer, RECT{b.x, b.y, b.x + size.cx, b.y + size.cy}, b.key, parent, b.archive, b.image, -1, 0, 1))
        push->Show();
    else
        delete push;
}

void Write(CSurfaceTextArea& area, int x, int y, const char* text)
{
    area.SetCursor(x, y);
    area.Write(text);
}

// The text lies in the shared ring buffer, so write it at once and do not keep the pointer.
const char* Number(const char* format, int n) { return g_ringStringBuffer.Format(format, FormatFullWidthNumber(n)); }

} // namespace

CCrewView::~CCrewView() { Release(); }

RECT CCrewView::GetDialogRect(int ships)
{
    const int height = kRowHeight * ships + kTopHeight + kBottomHeight;
    const int left = (g_displayManager.GetScreenWidth() - kWidth) / 2;
    // The top is never above 72. On a 640 by 480 screen five ships need a height of 396, which
    // centred would start at 42, so the dialog runs from 72 to 468.
    const int top = std::max((g_displayManager.GetScreenHeight() - height) / 2, 72);
    return RECT{left, top, left + kWidth, top + height};
}

RECT CCrewView::GetCrewRowRect(int i)
{
    return RECT{0, kRowHeight * i + kTopHeight, kWidth, kRowHeight * i + kTopHeight + kRowHeight};
}

int CCrewView::Create(int sailors, uint32_t layer)
{
    // The plan comes first because its ship count sets the height of the dialog.
    Init(sailors);
    const int n = GetShipCount();
    const RECT rect = GetDialogRect(n);
    // The pictures before the view: creating its surface releases what it held.
    std::unique_ptr<CSurface> top = LoadPadPicture(kArchive, kTopPicture);
    std::unique_ptr<CSurface> row = LoadPadPicture(kArchive, kRowPicture);
    std::unique_ptr<CSurface> bottom = LoadPadPicture(kArchive, kBottomPicture);
    if (!CSurfaceSpriteView::Create(layer, rect, -1, nullptr))
        return 0;
    const int height = rect.bottom - rect.top;
    if (!m_background.Create(SIZE{kWidth, height})) {
        Release();
        return 0;
    }
    // Black remains wherever a picture could not be loaded, since put passes over null.
    m_background.FillRect(nullptr, m_background.MakePixel(MakeColourRef(0, 0, 0)));
    auto put = [&](const CSurface* picture, int y, int h) {
        if (!picture)
            return;
        RECT dst{0, y, kWidth, y + h};
        m_background.Blit(picture, &dst, nullptr);
    };
    put(top.get(), 0, kTopHeight);
    for (int i = 0; i < n; ++i)
        put(row.get(), GetCrewRowRect(i).top, kRowHeight);
    put(bottom.get(), kRowHeight * n + kTopHeight, kBottomHeight);
    Blit(&m_background, nullptr, nullptr);
    // The colour of the corner pixel becomes the key, so it has to be read after the background
    // has been blitted.
    SetColourKey(uint32_t(ReadPixel(POINT{0, 0}, kNoColour)));

    CSurfaceTextArea area(this);
    area.BeginDraw();
    const int y = kRowHeight * n;
    Write(area, 56, y + 22, Cp949("함대 선원수"));
    Write(area, 56, y + 46, Cp949("미편성 선원수"));
    area.EndDraw();
    for (int i = 0; i < n; ++i)
        DrawRow(i);
    AddButtons(layer + 1);
    DrawNumbers();
    return 1;
}

// Draws what stays the same in a row while the dialog is open; the planned crew is left to
// DrawNumbers. A row without a ship or captain just lacks that picture or name.
void CCrewView::DrawRow(int i)
{
    const SRow& r = GetRow(i);
    const int top = GetCrewRowRect(i).top;
    if (r.ship) {
        std::unique_ptr<CSurface> picture(r.ship->CreatePicture());
        if (picture) {
            const SIZE s = picture->GetSize();
            RECT dst{16, top + 8, 16 + s.cx, top + 8 + s.cy};
            Blit(picture.get(), &dst, nullptr);
        }
    }
    CSurfaceTextArea area(this);
    area.BeginDraw();
    if (r.ship)
        Write(area, 82, top + 10, r.ship->GetName());
    if (const CPerson* captain = r.record ? r.record->GetCaptainPerson() : nullptr)
        Write(area, 114, top + 34, captain->GetFirstName());
    Write(area, 314, top + 10, Number("%6s", r.required));
    Write(area, 306, top + 34, Number("%6s", r.maximum));
    area.EndDraw();
}

void CCrewView::AddButtons(uint32_t layer)
{
    // y leaves out the top strip of 8: with two ships y is 128, the bottom strip starts at 136 and
    // the fill buttons sit at 148.
    const int n = GetShipCount(), y = kRowHeight * n;
    for (int i = 0; i < n; ++i) {
        const int top = GetCrewRowRect(i).top;
        const SButtonPlace row[] = {
            {RowKey(i, kRowMinus), kButtonArchive, 2, 368, top + 8, true},
            {RowKey(i, kRowPlus), kButtonArchive, 3, 408, top + 8, true},
            {RowKey(i, kRowNone), kArchive, 53, 384, top + 32, false},
            {RowKey(i, kRowRequired), kArchive, 59, 448, top + 8, false},
            {RowKey(i, kRowMaximum), kArchive, 66, 448, top + 32, false},
        };
        for (const SButtonPlace& b : row)
            AddButton(this, layer, b);
    }
    // OK made last: the newest child is the default focus, which a cancel
    // input presses.
    const SButtonPlace bottom[] = {
        {kToRequiredKey, kArchive, 63, 244, y + 20, false}, {kFlagshipFirstKey, kArchive, 62, 318, y + 20, false},
        {kEvenlyKey, kArchive, 58, 392, y + 20, false},     {kUndoKey, kButtonArchive, 6, 432, y + 52, false},
        {kOkKey, kButtonArchive, 5, 356, y + 52, false},
    };
    for (const SButtonPlace& b : bottom)
        AddButton(this, layer, b);
}

void CCrewView::Clear(const RECT& r)
{
    RECT src = r;
    Blit(&m_background, &src, &src);
}

void CCrewView::DrawNumbers()
{
    const int n = GetShipCount();
    for (int i = 0; i < n; ++i) {
        const int top = GetCrewRowRect(i).top;
        Clear(RECT{240, top + 32, 288, top + 48});
    }
    const int y = kRowHeight * n;
    // The patch has to stay clear of the labels that begin at x 56: m_background holds no text, so
    // a label wiped here would not be drawn again.
    Clear(RECT{148, y + 14, 212, y + 62});
    CSurfaceTextArea area(this);
    area.BeginDraw();
    for (int i = 0; i < n; ++i) {
        const SRow& r = GetRow(i);
        area.SetTextColour(r.planned < r.required ? kShort : kWhite);
        Write(area, 242, GetCrewRowRect(i).top + 34, Number("%6s", r.planned));
    }
    area.SetTextColour(kWhite);
    Write(area, 148, y + 22, Number("%10s", GetAssigned()));
    Write(area, 148, y + 46, Number("%10s", GetUnassigned()));
    area.EndDraw();
    Invalidate();
}

int CCrewView::CanConfirm()
{
    // A total of 0 passes both tests, so a dialog without sailors can still be closed with OK.
    if (GetAssigned() == 0 && GetTotal() > 0) {
        ShowOfficerMessageByKind(kPostFirstMate, kNobodyAssigned);
        return 0;
    }
    if (GetUnassigned() > 0)
        return AskOfficerYesNoByKind(kPostFirstMate, kLeftUnassigned, FormatFullWidthNumber(GetUnassigned()));
    return 1;
}

void CCrewView::OnChildTrigger(CView*, int key, const STriggerState&)
{
    switch (key) {
    case kFlagshipFirstKey:
        FillFlagshipFirst();
        break;
    case kEvenlyKey:
        FillEvenly();
        break;
    case kToRequiredKey:
        FillToRequired();
        break;
    case kUndoKey:
        Reload();
        break;
    case kOkKey:
        if (CanConfirm())
            EndModal(Apply());
        return;
    default: {
        // Undoes RowKey: key 13 gives (13 - 5) / 5 = 1 with remainder 3, the required-crew button
        // of row 1. Keys below kFirstRowKey are turned away before button serves as an index.
        const int i = (key - kFirstRowKey) / 5, button = (key - kFirstRowKey) % 5;
        if (key < kFirstRowKey || i >= GetShipCount())
            return;
        const SRow& r = GetRow(i);
        const int wanted[] = {r.planned - 1, r.planned + 1, 0, r.required, r.maximum};
        // The wish may be -1 or more than the sailors allow; SetWanted brings it into range.
        SetWanted(i, wanted[button]);
        break;
    }
    }
    DrawNumbers();
}

// Runs again from the destructor after RunCrewView has called it, so each step has to bear a
// second call.
int CCrewView::Release()
{
    DeleteChildren();
    m_background.Release();
    return CSurfaceSpriteView::Release();
}

int RunCrewView(int sailors, uint32_t layer)
{
    CCrewView view;
    if (!view.Create(sailors, layer))
        return 0;
    view.Show();
    const int result = view.RunModal(-1);
    view.Hide();
    view.Release();
    // The dialog is already released here; the wait keeps the press that closed it from acting on
    // the screen beneath.
    WaitForInputRelease();
    return result;
}
