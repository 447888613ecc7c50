/*
 * Shows one item in a modal pop-up that lasts as long as the call. ShowItem makes a view on the
 * stack, paints the card straight onto it, adds a close button as its child and runs the modal
 * loop; the button's trigger carries the close key, which ends the loop. Hiding, deleting the
 * children and releasing the view follow in that order. DrawItemCard works on any surface it is
 * given and keeps nothing, so it does not depend on the pop-up.
 */
#include "screens/ItemPopup.h"

#include "engine/CDisplayManager.h"
#include "engine/CSurfaceTextArea.h"
#include "screens/PostNames.h"
#include "ui/CRingStringBuffer.h"
#include "ui/CStandardGraphicalButton.h"
#include "ui/CSurfaceSpriteView.h"
#include "ui/MessageCatalogue.h"
#include "ui/PadParts.h"
#include "world/CItemElement.h"
#include "world/CPerson.h"
#include "world/SCabinKind.h"
#include "world/WorldTables.h"

#include <cstring>
#include <memory>

namespace {

constexpr SIZE kCardSize{272, 256};
constexpr int kFramePicture = 29;
constexpr const char* kFrameArchive = "infobox2.tv4";
constexpr const char* kButtonArchive = "infobox.tv4";
constexpr int kClosePicture = 1;
constexpr int kCloseKey = 6;
// Lies inside the card and is passed on without the pop-up's place added, so it counts from the
// card's corner.
constexpr RECT kCloseRect{208, 224, 256, 240};
constexpr POINT kIconAt{192, 48};
constexpr POINT kNameAt{20, 18};
constexpr POINT kKindAt{20, 42};
constexpr RECT kDescriptionArea{18, 76, 172, 208};
constexpr SIZE kDescriptionSpacing{1, 4};
constexpr SIZE kCell{6, 12};
constexpr int kFirstDescription = 3525;

// Centred in a field of `width` half-width cells from x.
POINT CentredIn(int x, int y, int width, const char* text)
{
    // A 6-byte text in 8 cells from x 200 starts at 200 + (8 - 6) / 2 * 6 = 206; bytes stand for
    // cells, as a two-byte Hangul syllable is two cells wide.
    return POINT{x + (width - int(std::strlen(text))) / 2 * kCell.cx, y};
}

void WriteAt(CSurfaceBase* surface, POINT at, const char* text, COLORREF colour)
{
    CSurfaceTextArea area(surface);
    area.SetFontSize(&kCell);
    area.SetTextColour(colour);
    area.BeginDraw();
    area.SetCursor(at.x, at.y);
    area.Write(text);
    area.EndDraw();
}

class CItemPopup : public CSurfaceSpriteView {
public:
    int IsModal() const override { return 1; }
    void OnChildTrigger(CView*, int key, const STriggerState&) override
    {
        // Triggers with another key leave the loop running.
        if (key == kCloseKey)
            EndModal(key);
    }
};

} // namespace

int DrawItemCard(CSurfaceBase* surface, int item)
{
    // The number is tested first because the record fetched below is used without a null test.
    if (!surface || item < 0 || item >= kItemCount)
        return 0;
    std::unique_ptr<CSurface> frame = LoadPadPicture(kFrameArchive, kFramePicture);
    const int framed = frame && frame->GetSize().cx == kCardSize.cx && frame->GetSize().cy == kCardSize.cy;
    if (framed) {
        RECT whole{0, 0, kCardSize.cx, kCardSize.cy};
        POINT origin{0, 0};
        surface->BltFastFrom(frame->GetSurface(), 0, &origin, &whole);
    } else {
        PaintDarkPanel(surface);
    }
    CItem* record = GetItemElement()->GetItem(item);
    const COLORREF white = MakeColourRef(255, 255, 255);
    WriteAt(surface, kNameAt, record->m_name, white);
    WriteAt(surface, kKindAt, record->GetKindName(), white);
    if (CSurface* icon = record->CreateIcon()) {
        SIZE size = icon->GetSize();
        RECT from{0, 0, size.cx, size.cy};
        surface->BltFastFrom(icon->GetSurface(), 0, &kIconAt, &from);
        // The icon is a surface of its own that this function owns, so it is released and deleted
        // once its pixels are copied.
        icon->Release();
        delete icon;
    }
    const int cabin = record->GetRelatedPost();
    const int post = cabin == kNoCabinKind ? kNoPost : GetPostOfCabinKind(cabin);
    const char* postName = post == kNoPost ? nullptr : GetPostName(post);
    if (postName)
        WriteAt(surface, CentredIn(200, 146, 8, postName), postName, white);
    if (record->GetEffectValue() > 0) {
        const char* value = FormatFullWidthNumber(record->GetEffectValue());
        WriteAt(surface, CentredIn(212, 194, 4, value), value, white);
    }
    // Black on the card's paper; on the plain panel it has to be light.
    CSurfaceTextArea area(surface);
    area.SetFontSize(&kCell);
    area.SetRect(&kDescriptionArea);
    area.SetBreakRules(1);
    area.SetSpacing(&kDescriptionSpacing);
    area.SetTextColour(framed ? MakeColourRef(0, 0, 0) : MakeColourRef(200, 200, 200));
    area.BeginDraw();
    area.Home();
    area.Write(GetMessageText(kFirstDescription + item));
    area.EndDraw();
    return 1;
}

void ShowItem(int item, const POINT* anchor, uint32_t layer)
{
    if (item < 0 || item >= kItemCount)
        return;
    // The anchor is the card's top-left corner. On a 640 × 480 screen a null anchor gives (640 -
    // 272) / 2 = 184 and (480 - 256) / 2 = 112.
    POINT at = anchor ? *anchor
                      : POINT{(g_displayManager.GetScreenWidth() - kCardSize.cx) / 2,
                              (g_displayManager.GetScreenHeight() - kCardSize.cy) / 2};
    CItemPopup popup;
    if (!popup.CSurfaceSpriteView::Create(layer, RECT{at.x, at.y, at.x + kCardSize.cx, at.y + kCardSize.cy}, -1,
                                          nullptr))
        return;
    DrawItemCard(&popup, item);
    popup.Invalidate();
    auto* close = new CStandardGraphicalButton;
    // A button that was made is the pop-up's child and goes with DeleteChildren; one that failed
    // is deleted at once.
    if (close->Create(layer, kCloseRect, kCloseKey, &popup, kButtonArchive, kClosePicture, -1, 0, 1))
        close->Show();
    else
        delete close;
    popup.Show();
    popup.RunModal(kCloseKey);
    popup.Hide();
    popup.DeleteChildren();
    popup.Release();
}
