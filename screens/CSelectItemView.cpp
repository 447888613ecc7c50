/*
 * Lets the player pick one item from a list, sorted into tabs by kind. SelectItem drives it:
 * Create sorts the items into m_lists and builds the strip, icons, tabs and close area, Run waits
 * for a key, and Close takes it all down. A key names what was pressed, so OnChildTrigger tells
 * tabs, icons and the close area apart by its range, and Run turns an icon's key back into its
 * item. SelectTab refills the same icon buttons from another list. Hovering over an icon goes
 * through ShowItemTip to the strip and the shared balloon.
 */
#include "screens/CSelectItemView.h"

#include "engine/Cp949.h"
#include "engine/CSurfaceTextArea.h"
#include "screens/ItemCard.h"
#include "ui/CRingStringBuffer.h"
#include "ui/CScreenEffect.h"
#include "ui/CViewManager.h"
#include "world/CItemElement.h"
#include "world/CPersonElement.h"
#include "world/CShipElement.h"
#include "world/SCabinKind.h"

#include <algorithm>

namespace {

constexpr const char* kArchive = "infobox2.tv4";
constexpr int kPicture = 9;
constexpr POINT kPickerAt{8, 64};
constexpr POINT kStripAt{8, 96};
constexpr int kStripHeight = 16;
constexpr POINT kFirstButton{56, 64};
constexpr int kButtonStep = 48;
constexpr int kButtonColumns = 8;
constexpr int kButtonSize = 32;
constexpr RECT kFirstTab{0, 1, 80, 17};
constexpr POINT kNameAt{24, 2};
constexpr POINT kPostAt{240, 2};
constexpr POINT kEffectAt{376, 2};
constexpr RECT kBalloonClip{96, 128, 576, 480};
constexpr int kBalloonSide = 2; // right of the icon
constexpr uint32_t kTipOrder = uint32_t(-4);
constexpr COLORREF kMagenta = MakeColourRef(255, 0, 255);
constexpr COLORREF kRed = MakeColourRef(255, 0, 0);
constexpr COLORREF kBlack = MakeColourRef(0, 0, 0);

const char* const kTabLabels[CSelectItemView::kTabCount] = {"무기", "방어구", "장비품", "항해 용구", "그 외",
                                                            "지도와 증표"};

// The tab of each item kind 0-12.
constexpr int kTabOfKind[] = {4, 3, 0, 1, 2, 3, 5, 4, 5, 5, 5, 5, 5};

} // namespace

// A kind outside the table gives -1, which makes Create leave the item out. Kind 2 gives tab 0,
// for example, and kind 13 gives -1.
int GetItemTab(int kind)
{
    return kind >= 0 && kind < int(sizeof kTabOfKind / sizeof kTabOfKind[0]) ? kTabOfKind[kind] : -1;
}

// ---- the icon

void CSelectItemButton::SetItem(int item)
{
    // A number without an item is stored as the empty slot, so GetItem never returns one that was
    // not found.
    m_item = GetItemElement()->GetItem(item) ? item : kEmptyEquipmentSlot;
    // m_icon owns the picture and the button gets a bare pointer to it. The reset frees the old
    // picture, so SetImages has to follow at once, with null for an empty slot.
    m_icon.reset(m_item == kEmptyEquipmentSlot ? nullptr : GetItemElement()->GetItem(m_item)->CreateSmallIcon());
    SetImages(m_icon.get(), nullptr);
    if (m_item == kEmptyEquipmentSlot)
        Hide();
    else
        Show();
}

int CSelectItemButton::Release()
{
    // The base is released first, while the picture it was given still exists.
    int r = CSurfaceSpritePushButton::Release();
    m_icon.reset();
    return r;
}

void CSelectItemButton::OnHover(int on)
{
    CSurfaceSpritePushButton::OnHover(on);
    m_picker.ShowItemTip(*this, on);
}

// ---- the picker

CSelectItemView::~CSelectItemView()
{
    // The icon buttons hold a reference to this picker, so they go before its members do.
    DeleteChildren();
    m_tabs.Release();
}

// Null when that button could not be made, since Create deletes it then; callers have to test for
// it.
CSelectItemButton* CSelectItemView::GetButton(int i)
{
    return dynamic_cast<CSelectItemButton*>(FindChild(kFirstButtonKey + i));
}

// Meant to run once on a fresh picker: m_counts starts at zero with the object and is added to
// here, not reset. After a 0 the caller still has to call Close, as SelectItem does.
int CSelectItemView::Create(const int* items, int count, int tab, int priceMode, uint32_t layer)
{
    m_priceMode = priceMode;
    m_layer = layer;
    CSurface picture;
    if (!picture.LoadIndexedEntry(kArchive, kPicture, kPicture, 0))
        return 0;
    const int w = picture.GetWidth(), h = picture.GetHeight();
    if (!CSurfaceSpriteView::Create(layer, RECT{kPickerAt.x, kPickerAt.y, kPickerAt.x + w, kPickerAt.y + h}, -1,
                                    nullptr))
        return 0;
    BltFrom(picture.GetSurface(), 0, nullptr, nullptr);
    // The picture's top left pixel gives the colour that is left transparent.
    SetColourKey(uint32_t(ReadPixel(POINT{0, 0}, kNoColour)));
    Invalidate();

    for (int i = 0; items && i < count; ++i) {
        const CItem* item = GetItemElement()->GetItem(items[i]);
        int t = item ? GetItemTab(item->GetKind()) : -1;
        // Items beyond the 48th of a tab are dropped without notice; the bound keeps the write
        // inside m_lists[t].
        if (t >= 0 && m_counts[t] < kTabCapacity)
            m_lists[t][m_counts[t]++] = items[i];
    }

    if (m_strip.Create(SIZE{w, kStripHeight})) {
        // The strip is filled with its own colour key, so it stays invisible until text is drawn
        // on it.
        uint32_t magenta = m_strip.MakePixel(kMagenta);
        m_strip.FillRect(nullptr, magenta);
        m_strip.SetColourKey(magenta);
        m_strip.CModelFlatSprite::Show(RECT{kStripAt.x, kStripAt.y, kStripAt.x + w, kStripAt.y + kStripHeight}, layer,
                                       nullptr);
    }

    for (int i = 0; i < kButtonCount; ++i) {
        // Eight icons to a row, 48 pixels apart: button 9 is in column 1 of row 1, so x = 56 + 48
        // = 104 and y = 64 + 48 = 112.
        int x = kFirstButton.x + (i % kButtonColumns) * kButtonStep;
        int y = kFirstButton.y + (i / kButtonColumns) * kButtonStep;
        auto* button = new CSelectItemButton(*this);
        if (!button->Create(layer, RECT{x, y, x + kButtonSize, y + kButtonSize}, kFirstButtonKey + i, this, 1))
            delete button;
    }

    const char* labels[kTabCount];
    for (int t = 0; t < kTabCount; ++t)
        labels[t] = Cp949(kTabLabels[t]);
    m_tabs.Create(kTabCount, labels, kTabStyleNarrow, layer, kFirstTab, kFirstTabKey, this);
    // Tabs without items are disabled, and the first one with items is opened as the fallback.
    // With no items at all no tab is selected and the icons are left as they were made.
    int first = -1;
    for (int t = 0; t < kTabCount; ++t) {
        if (CSurfaceSpriteTagButton* b = m_tabs.GetTab(t))
            b->SetEnabled(m_counts[t] > 0);
        if (first < 0 && m_counts[t] > 0)
            first = t;
    }
    if (first >= 0)
        SelectTab(first);

    // The close area of the picture; made last, so that it has the focus.
    auto* close = new CPushButton;
    close->Create(RECT{w - 64, h - 32, w - 16, h - 16}, kCloseKey, this);
    close->Show();

    // The requested tab replaces the fallback only if it holds items, so -1 from SelectItem keeps
    // the first filled tab.
    if (tab >= 0 && tab < kTabCount && m_counts[tab] > 0)
        SelectTab(tab);
    return 1;
}

// The tab must be 0 to 5, as it indexes m_counts unchecked. All buttons are emptied first because
// the new tab may hold fewer items than the last: going from 10 to 3 would otherwise leave seven
// old icons standing.
void CSelectItemView::SelectTab(int tab)
{
    for (int i = 0; i < kButtonCount; ++i)
        if (CSelectItemButton* b = GetButton(i))
            b->SetItem(kEmptyEquipmentSlot);
    m_tabs.Select(tab);
    int shown = std::min(m_counts[tab], kShownPerTab);
    for (int i = 0; i < shown; ++i)
        if (CSelectItemButton* b = GetButton(i))
            b->SetItem(m_lists[tab][i]);
}

void CSelectItemView::ClearStrip()
{
    if (!m_strip.IsCreated())
        return;
    m_strip.FillRect(nullptr, m_strip.MakePixel(kMagenta));
    m_strip.Invalidate();
}

// Runs when the pointer enters and when it leaves. The old text is cleared before anything else,
// so leaving, or an icon without an item, ends with both strip and balloon blank.
void CSelectItemView::ShowItemTip(const CSelectItemButton& button, int on)
{
    CMesBalloon& balloon = g_screenEffect.GetMesBalloon();
    ClearStrip();
    balloon.Hide();
    const CItem* item = GetItemElement()->GetItem(button.GetItem());
    if (!on || !item)
        return;

    CSurfaceTextArea area(&m_strip);
    area.BeginDraw();
    area.SetCursor(kNameAt.x, kNameAt.y);
    area.Write(item->GetName());
    // The post is left out when its name is null, and the effect below when it is not above zero.
    const char* post = GetPostName(GetPostOfCabinKind(item->GetRelatedPost()));
    if (post) {
        area.SetCursor(kPostAt.x, kPostAt.y);
        area.Write(g_ringStringBuffer.Format(Cp949("관련 직위  %-8s"), post));
    }
    if (item->GetEffectValue() > 0) {
        area.SetCursor(kEffectAt.x, kEffectAt.y);
        area.Write(g_ringStringBuffer.Format(Cp949("효과치 %4s"), FormatFullWidthNumber(item->GetEffectValue())));
    }
    area.EndDraw();
    m_strip.Invalidate();

    const char* text = nullptr;
    COLORREF colour = kBlack;
    if (m_priceMode == kPriceMode) {
        // Eight tenths of the value, divided first, so the last digit is lost: 1234 gives 123 * 8
        // = 984.
        text = g_ringStringBuffer.Format("%6d", item->GetValue() / 10 * 8);
    } else {
        // Outside a sale the balloon tells who has the item: a person's name, in red if that
        // person cannot use it, or a ship's name. For an item owned by a town it shows the full
        // value instead. Any other owner leaves text null and no balloon appears.
        SItemOwner owner = item->GetOwner();
        if (owner.kind == SItemOwner::kPerson) {
            const CPerson* holder = GetPersonElement()->GetPerson(owner.index);
            text = holder ? holder->GetName() : nullptr;
            if (!GetItemElement()->CanPersonUse(button.GetItem(), owner.index))
                colour = kRed;
        } else if (owner.kind == SItemOwner::kShip) {
            const CShip* ship = GetShipElement()->GetShip(owner.index);
            text = ship ? ship->GetName() : nullptr;
        } else if (owner.kind == SItemOwner::kTown) {
            text = g_ringStringBuffer.Format("%6d", item->GetValue());
        }
    }
    if (text)
        balloon.ShowText(text, button.GetScreenRect(), kBalloonSide, colour, &kBalloonClip, kTipOrder);
}

void CSelectItemView::OnChildTrigger(CView*, int key, const STriggerState&)
{
    if (key >= kFirstTabKey && key < kFirstTabKey + kTabCount) {
        int tab = key - kFirstTabKey;
        CSurfaceSpriteTagButton* b = m_tabs.GetTab(tab);
        // A disabled tab is ignored, so an empty list cannot be opened by its key.
        if (b && b->IsEnabled())
            SelectTab(tab);
        return;
    }
    if (key == kCloseKey || (key >= kFirstButtonKey && key < kFirstButtonKey + kButtonCount))
        EndModal(key);
}

int CSelectItemView::Run()
{
    Show();
    int key = RunModal(kCloseKey);
    Hide();
    // The close key, 1, lies below the icon keys and gives the empty slot. The button is read here
    // because Close deletes it.
    CSelectItemButton* b = key >= kFirstButtonKey ? GetButton(key - kFirstButtonKey) : nullptr;
    return b ? b->GetItem() : kEmptyEquipmentSlot;
}

void CSelectItemView::Close()
{
    g_screenEffect.GetMesBalloon().Hide();
    m_strip.CModelFlatSprite::Hide();
    m_strip.Release();
    DeleteChildren();
    m_tabs.Release();
    Release();
    WaitForInputRelease();
}

// The tab is read back before Close, which releases the tab buttons. If Create fails, *tab is left
// unchanged and the result is the empty slot; Close runs either way.
int SelectItem(const int* items, int count, int* tab, int priceMode, uint32_t layer)
{
    CSelectItemView picker;
    int chosen = kEmptyEquipmentSlot;
    if (picker.Create(items, count, tab ? *tab : -1, priceMode, layer)) {
        chosen = picker.Run();
        if (tab)
            *tab = picker.GetTab();
    }
    picker.Close();
    return chosen;
}
