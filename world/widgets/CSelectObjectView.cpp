/*
 * Paints the picker's background once into the view's own surface, then lays a list and an
 * optional button over it as child views. Create has to succeed before Run, which blocks in the
 * modal loop and turns the key that ended it into a row by asking the list. Close deletes the
 * children, so the chosen row must be read first. The list is not kept in a field but looked up by
 * its key.
 */
#include "world/widgets/CSelectObjectView.h"

#include "engine/CDisplayManager.h"
#include "engine/CPalette.h"
#include "ui/CStandardGraphicalButton.h"
#include "ui/CViewManager.h"

#include <algorithm>

namespace {

constexpr const char* kFrameArchive = "infobox2.tv4";
constexpr int kFramePalette = 0;
constexpr int kFrameImage = 34;
constexpr int kRowImage = 33;
constexpr RECT kListArea{16, 16, 432, 16}; // the bottom follows the rows
constexpr int kScrollBarWidth = 16;

constexpr const char* kButtonArchive = "infobox.tv4";
constexpr int kButtonImage = 0;
constexpr RECT kButtonRect{192, 216, 256, 232};

} // namespace

CSelectObjectView::~CSelectObjectView()
{
    // Its children were made with new.
    DeleteChildren();
}

int CSelectObjectView::Create(const ObjectHandle* rows, int count, COLBDrawLine* drawer, int selected,
                              const POINT* topLeft, uint32_t layer, int withButton)
{
    count = std::max(count, 0);
    // Limits only the drawn height; the list still gets the full count. With 30 rows, visible is
    // 12 and the list's bottom becomes 16 + 16 * 12 = 208, 8 px above the button.
    int visible = std::min(count, kMaxVisibleRows);
    POINT at = topLeft ? *topLeft
                       : POINT{(g_displayManager.GetScreenWidth() - kWidth) / 2,
                               (g_displayManager.GetScreenHeight() - kHeight) / 2};
    if (!CSurfaceSpriteView::Create(layer, RECT{at.x, at.y, at.x + kWidth, at.y + kHeight}, -1, nullptr))
        return 0;

    CPalette palette;
    CSurface picture;
    if (palette.LoadEntry(kFrameArchive, kFramePalette) &&
        picture.LoadIndexedEntryWithPalette(kFrameArchive, kFrameImage, palette, 0))
        BltFrom(picture.GetSurface(), 0, nullptr, nullptr);
    else
        FillRect(nullptr, MakePixel(MakeColourRef(0, 0, 0)));
    // Tests the palette, not the frame picture, so row strips can still be drawn over the black
    // fill when only the frame failed to load.
    if (palette.GetCount() && picture.LoadIndexedEntryWithPalette(kFrameArchive, kRowImage, palette, 0)) {
        for (int i = 0; i < visible; ++i) {
            // Strips stop at 416, leaving the last 16 px of the list area, up to 432, for the
            // scroll bar.
            RECT row{16, 16 + kRowHeight * i, 416, 32 + kRowHeight * i};
            BltFrom(picture.GetSurface(), 0, &row, nullptr);
        }
    }
    Invalidate();

    auto* list = new CObjectListBox;
    list->SetRows(rows);
    list->SetDrawLine(drawer);
    RECT area = kListArea;
    area.bottom += kRowHeight * visible;
    if (!list->Create(kRowHeight, kScrollBarWidth, count, selected, layer, area, kListKey, this)) {
        delete list;
        return 0;
    }
    list->Show();
    if (withButton) {
        auto* button = new CStandardGraphicalButton;
        if (!button->Create(layer, kButtonRect, kButtonKey, this, kButtonArchive, kButtonImage, -1, 0, 1)) {
            delete button;
            return 0;
        }
        button->Show();
    }
    return 1;
}

int CSelectObjectView::Run()
{
    Show();
    int result = RunModal(-1);
    Hide();
    // Any result other than the list's key, the button's included, gives -1 whatever row is
    // selected.
    return result == kListKey ? GetSelectedRow() : -1;
}

CObjectListBox* CSelectObjectView::GetList() const
{
    for (CView* c = GetFirstChild(); c; c = c->GetNextSibling())
        if (c->GetKey() == kListKey)
            return dynamic_cast<CObjectListBox*>(c);
    return nullptr;
}

CObjectListBox* CSelectObjectView::RedrawList()
{
    CObjectListBox* list = GetList();
    if (list)
        list->Redraw();
    return list;
}

int CSelectObjectView::GetSelectedRow() const
{
    CObjectListBox* list = GetList();
    return list ? list->GetSelectedRow() : -1;
}

void CSelectObjectView::Close()
{
    DeleteChildren();
    Release();
    WaitForInputRelease();
}

int RunSelectObject(const ObjectHandle* rows, int count, COLBDrawLine* drawer, int selected, const POINT* topLeft,
                    uint32_t layer)
{
    CSelectObjectView picker;
    int result = -1;
    if (picker.Create(rows, count, drawer, selected, topLeft, layer, 1))
        result = picker.Run();
    // Runs even after a failed Create, which may leave the list behind when the button could not
    // be made.
    picker.Close();
    return result;
}
