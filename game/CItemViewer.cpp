/*
 * Pages through a caller's array of item numbers on a grid of reused panels and opens a pop-up for
 * a pressed one. RunItemMuseum pushes a screen, draws the caption and runs a CItemViewer modally.
 * Create builds the panels and buttons once; ShowPage then only refills or hides the panels, so
 * the current page and a panel's key together give an index into the list. Panel and button
 * presses both arrive in OnChildTrigger, so the panel keys 0 to 19 must stay clear of the button
 * keys 20 to 22.
 */
#include "game/CItemViewer.h"

#include "engine/CDisplayManager.h"
#include "engine/CSurfaceTextArea.h"
#include "engine/Cp949.h"
#include "engine/Format.h"
#include "game/CGameScreens.h"
#include "ui/CRingStringBuffer.h"
#include "ui/CStandardGraphicalButton.h"
#include "world/CItemElement.h"
#include "world/WorldTables.h"

#include <cstring>

namespace {

constexpr int kColumns = 4;
constexpr POINT kIconAt{52, 4};
constexpr int kNameY = 64;
constexpr SIZE kSmallCell{6, 12};
constexpr COLORREF kDarkSquare = MakeColourRef(0x08, 0x08, 0x08);
constexpr COLORREF kLightSquare = MakeColourRef(0x18, 0x18, 0x18);
constexpr uint32_t kPageNumberOrder = 1;
constexpr uint32_t kCaptionOrder = 1;
constexpr uint32_t kViewerLayer = 1;
constexpr uint32_t kPopupLayer = 401;
constexpr const char* kButtonArchive = "infobox.tv4";

// Right and bottom edges are taken from the screen's.
struct SViewerButton {
    int key;
    int picture;
    int left, right; // from the right edge
};
// Both distances count back from the right edge, so left is the larger: on a screen 640 wide, 136
// and 112 give x 504 to 528.
const SViewerButton kButtons[] = {
    {CItemViewer::kPreviousKey, 2, 136, 112},
    {CItemViewer::kNextKey, 3, 104, 80},
    {CItemViewer::kCloseKey, 1, 64, 16},
};

// Draws the text but does not mark the surface as changed; callers follow it with Invalidate or
// Show.
void WriteSmallText(CSurfaceBase* surface, int y, const char* text, int centred)
{
    CSurfaceTextArea area(surface);
    area.SetFontSize(&kSmallCell);
    area.SetTextColour(MakeColourRef(255, 255, 255));
    area.BeginDraw();
    area.SetCursor(0, y);
    centred ? area.WriteCentredLine(text) : area.Write(text);
    area.EndDraw();
}

} // namespace

void CItemPanel::ShowItem(int item)
{
    const int k = GetKey();
    // Adding the row number shifts the pattern by one in each row. Key 0 is dark and key 4, right
    // below it, gives 4 + 1 = 5 and is light; with k alone, four even columns would make stripes.
    FillRect(nullptr, MakePixel((k + k / kColumns) % 2 ? kLightSquare : kDarkSquare));
    // A number outside the item table gives no record, and the panel stays an empty square.
    CItem* record = item >= 0 && item < kItemCount ? GetItemElement()->GetItem(item) : nullptr;
    if (record) {
        // The icon is made for this one blit and belongs to this method, which must release and
        // delete it.
        if (CSurface* icon = record->CreateIcon()) {
            SIZE size = icon->GetSize();
            RECT from{0, 0, size.cx, size.cy};
            BltFastFrom(icon->GetSurface(), 0, &kIconAt, &from);
            icon->Release();
            delete icon;
        }
        WriteSmallText(this, kNameY, record->m_name, 1);
    }
    Invalidate();
}

CItemViewer::~CItemViewer() { Release(); }

int CItemViewer::Create(const int* items, int count, uint32_t layer)
{
    // An empty list has no last page to show.
    if (!items || count <= 0)
        return 0;
    const int w = g_displayManager.GetScreenWidth(), h = g_displayManager.GetScreenHeight();
    if (!CRectView::Create(RECT{0, 0, w, h}, -1, nullptr))
        return 0;
    m_items = items;
    m_count = count;
    // No page has the number -1, so the ShowPage(0) below cannot take page 0 for the one already
    // shown and return early.
    m_page = -1;
    for (int k = 0; k < kPanelCount; ++k) {
        auto* panel = new CItemPanel;
        // Keys run along the rows: key 6 is column 2, row 1, at x 320, y 80.
        const int x = CItemPanel::kWidth * (k % kColumns), y = CItemPanel::kHeight * (k / kColumns);
        if (!panel->CSurfaceSpriteView::Create(layer, RECT{x, y, x + CItemPanel::kWidth, y + CItemPanel::kHeight},
                                               k, this)) {
            // This panel is not yet in m_panels, so it is deleted here, while Release takes down
            // those made before it.
            delete panel;
            Release();
            return 0;
        }
        m_panels[k] = panel;
    }
    // Unlike a panel, a button that cannot be made is dropped and the viewer still opens.
    for (const SViewerButton& b : kButtons) {
        auto* button = new CStandardGraphicalButton;
        if (button->Create(layer, RECT{w - b.left, h - 24, w - b.right, h - 8}, b.key, this, kButtonArchive,
                           b.picture, -1, 0, 1))
            button->Show();
        else
            delete button;
    }
    if (!m_pageNumber.Create(kPageNumberSize)) {
        Release();
        return 0;
    }
    m_pageNumber.CModelFlatSprite::Show(RECT{w - 252, h - 24, w - 168, h - 12}, kPageNumberOrder, nullptr);
    ShowPage(0);
    FocusChildByKey(kCloseKey, 0);
    return 1;
}

void CItemViewer::ShowPage(int n)
{
    if (m_count <= 0)
        return;
    const int last = GetLastPage();
    // Paging wraps round. With 45 items the last page is (45 + 19) / 20 - 1 = 2, so 3 leads to 0
    // and -1 to 2. With a single page both arrows lead back to page 0, and the check below ends
    // the call.
    const int page = n < 0 ? last : n > last ? 0 : n;
    if (page == m_page)
        return;
    m_page = page;
    for (int k = 0; k < kPanelCount; ++k) {
        CItemPanel* panel = m_panels[k];
        if (!panel)
            continue;
        // On page 2 of 45 items the indices start at 40: keys 0 to 4 are filled and keys 5 to 19
        // hidden.
        const int index = page * kPanelCount + k;
        if (index < m_count) {
            panel->ShowItem(m_items[index]);
            panel->Show();
        } else {
            panel->Hide();
        }
    }
    char text[64];
    FormatText(text, sizeof text, Cp949("%6s／%6s"), FormatFullWidthNumber(page + 1), FormatFullWidthNumber(last + 1));
    // Wipes the former number before the new one is written over the same surface. Pages count
    // from 0 inside and from 1 on the screen.
    m_pageNumber.FillRect(nullptr, m_pageNumber.MakePixel(0));
    WriteSmallText(&m_pageNumber, 0, text, 0);
    m_pageNumber.Invalidate();
    g_displayManager.InvalidateOverlap(
        RECT{0, 0, g_displayManager.GetScreenWidth(), g_displayManager.GetScreenHeight()});
}

int CItemViewer::Release()
{
    // The children include the panels, so the loop below only clears the pointers and must not
    // delete them again. Release has to bear repeated calls: RunItemMuseum calls it and the
    // destructor calls it once more.
    DeleteChildren();
    for (CItemPanel*& panel : m_panels)
        panel = nullptr;
    m_pageNumber.Hide();
    m_pageNumber.Release();
    m_items = nullptr;
    m_count = 0;
    m_page = -1;
    Detach();
    return 1;
}

void CItemViewer::OnChildTrigger(CView*, int key, const STriggerState&)
{
    switch (key) {
    case kPreviousKey:
        ShowPage(m_page - 1);
        break;
    case kNextKey:
        ShowPage(m_page + 1);
        break;
    case kCloseKey:
        EndModal(key);
        break;
    default:
        // Key 3 on page 1 is item 23 of the list. The last test keeps a key beyond a short last
        // page from reading past the array.
        if (key >= 0 && key < kPanelCount && m_page * kPanelCount + key < m_count)
            GetGameScreens().ShowItem(m_items[m_page * kPanelCount + key], nullptr, kPopupLayer);
        break;
    }
}

void FormatMuseumCaption(char* out, size_t size, const char* title, int count)
{
    // While items are still lacking, the caption gives the number held and the number left; with
    // the full count it gives the total alone. A null title is written as empty text.
    if (count < kItemCount)
        FormatText(out, size, Cp949("%s  현재 %s아이템  나머지 %s아이템"), title ? title : "",
                   FormatFullWidthNumber(count), FormatFullWidthNumber(kItemCount - count));
    else
        FormatText(out, size, Cp949("%s  전 %s아이템"), title ? title : "", FormatFullWidthNumber(count));
}

void RunItemMuseum(const char* title, const int* items, int count)
{
    if (!items || count <= 0)
        return;
    SSpriteScreenState state(0, 1, 0);
    // The empty-list return comes before this push, so each push is matched by the PopScreen at
    // the end.
    g_displayManager.PushScreen(&state);
    const int h = g_displayManager.GetScreenHeight();
    char caption[160];
    FormatMuseumCaption(caption, sizeof caption, title, count);
    // Counts bytes, not characters: a two-byte Korean character gets 12 pixels, a one-byte
    // character 6.
    const int width = kSmallCell.cx * int(std::strlen(caption));
    CSurfaceSprite captionSprite;
    if (captionSprite.Create(SIZE{width, kSmallCell.cy})) {
        captionSprite.FillRect(nullptr, captionSprite.MakePixel(0));
        WriteSmallText(&captionSprite, 0, caption, 0);
        captionSprite.CModelFlatSprite::Show(RECT{16, h - 28, 16 + width, h - 28 + kSmallCell.cy}, kCaptionOrder,
                                             nullptr);
    }
    {
        // The inner block destroys the viewer before the caption is released and the screen
        // popped.
        CItemViewer viewer;
        if (viewer.Create(items, count, kViewerLayer)) {
            viewer.Show();
            viewer.RunModal(CItemViewer::kCloseKey);
            viewer.Hide();
        }
        viewer.Release();
    }
    captionSprite.Hide();
    captionSprite.Release();
    g_displayManager.PopScreen();
}
