/*
 * Draws an item's card in layers on a surface the caller supplies: background, then name, kind and
 * icon, then the post and effect fields that apply, then the wrapped description. The item record
 * supplies the values, the message catalogue the long text, and the table of post names here turns
 * the item's related cabin into a label. Whether the frame picture could be used decides both the
 * background and the description's colour. Nothing is kept between calls.
 */
#include "screens/ItemCard.h"

#include "engine/Cp949.h"
#include "engine/CSurfaceTextArea.h"
#include "ui/CRingStringBuffer.h"
#include "ui/CSurfaceSpriteView.h"
#include "ui/MessageCatalogue.h"
#include "ui/PadParts.h"
#include "world/CItemElement.h"
#include "world/CPersonElement.h"
#include "world/SCabinKind.h"

#include <cstring>
#include <memory>

namespace {

constexpr const char* kFrameArchive = "infobox2.tv4";
constexpr int kFramePicture = 29;
constexpr POINT kIconAt{192, 48};
constexpr POINT kNameAt{20, 18};
constexpr POINT kKindAt{20, 42};
constexpr POINT kPostField{200, 146};
constexpr POINT kEffectField{212, 194};
constexpr int kPostFieldCells = 8;
constexpr int kEffectFieldCells = 4;
constexpr RECT kDescriptionArea{18, 76, 172, 208};
constexpr SIZE kDescriptionSpacing{1, 4};
constexpr SIZE kCell{6, 12};
constexpr int kFirstDescription = 3525;
// The treasure map's description names what it leads to.
constexpr int kTreasureMapItem = 191;
constexpr int kTreasureMapDescription = 3716;

const char* const kPostNames[] = {
    "함장", "부관", "참모", "회계사", "측량사", "조범수", "조타수", "파수꾼",
    "돌격대장", "포격수", "선교사", "의사", "요리사", "선박수리공", "사육사", "갑판요원",
};
constexpr int kPostCount = int(sizeof kPostNames / sizeof kPostNames[0]);

// Centred in a field of `cells` half-width cells from `field`, truncating.
POINT CentredIn(POINT field, int cells, const char* text)
{
    // Lengths count bytes, which in CP949 match half-width cells: a Hangul syllable takes two of
    // each. Four bytes in the 8-cell field at x 200 start at 200 + (8 - 4) / 2 * 6 = 212; five
    // bytes start at 206, since the odd cell is dropped. Text two or more cells too long starts
    // left of the field.
    return POINT{field.x + (cells - int(std::strlen(text))) / 2 * kCell.cx, field.y};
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

const char* Description(int item)
{
    // 3716 equals 3525 + 191, the number the plain path would give too; this text is set apart
    // because it is a format that needs a name. When the remembered item has no record, a general
    // word fills in.
    if (item != kTreasureMapItem)
        return GetMessageText(kFirstDescription + item);
    const CItem* target = GetItemElement()->GetItem(GetPersonElement()->GetPlayerPerson()->GetRememberedItem());
    return g_ringStringBuffer.Format(GetMessageText(kTreasureMapDescription),
                                     target ? target->GetName() : Cp949("보물"));
}

} // namespace

const char* GetPostName(int post)
{
    return post >= 0 && post < kPostCount ? Cp949(kPostNames[post]) : nullptr;
}

int DrawItemCard(CSurfaceBase* surface, int item)
{
    CItem* record = GetItemElement()->GetItem(item);
    if (!surface || !record)
        return 0;
    std::unique_ptr<CSurface> frame = LoadPadPicture(kFrameArchive, kFramePicture);
    // A picture of another size is treated like a missing one, because the fields are placed for a
    // 272 × 256 frame.
    const int framed = frame && frame->GetWidth() == kItemCardWidth && frame->GetHeight() == kItemCardHeight;
    if (framed) {
        RECT whole{0, 0, kItemCardWidth, kItemCardHeight};
        POINT origin{0, 0};
        surface->BltFastFrom(frame->GetSurface(), 0, &origin, &whole);
    } else {
        PaintDarkPanel(surface);
    }
    const COLORREF white = MakeColourRef(255, 255, 255);
    WriteAt(surface, kNameAt, record->GetName(), white);
    WriteAt(surface, kKindAt, record->GetKindName(), white);
    if (std::unique_ptr<CSurface> icon{record->CreateIcon()}) {
        RECT from{0, 0, icon->GetWidth(), icon->GetHeight()};
        surface->BltFastFrom(icon->GetSurface(), 0, &kIconAt, &from);
    }
    const int cabin = record->GetRelatedPost();
    // An item tied to no cabin leaves the field blank, and so does a post number outside the name
    // table.
    const char* post = cabin == kNoCabinKind ? nullptr : GetPostName(GetPostOfCabinKind(cabin));
    if (post)
        WriteAt(surface, CentredIn(kPostField, kPostFieldCells, post), post, white);
    if (record->GetEffectValue() > 0) {
        const char* value = FormatFullWidthNumber(record->GetEffectValue());
        WriteAt(surface, CentredIn(kEffectField, kEffectFieldCells, value), value, white);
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
    area.Write(Description(item));
    area.EndDraw();
    return 1;
}
