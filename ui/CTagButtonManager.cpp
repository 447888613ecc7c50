/*
 * Builds a row of tabs from two shared face pictures and switches the highlight between them. The
 * manager loads or assembles the pictures first, then makes the tabs, which borrow them by
 * pointer. A tab is drawn on two surfaces: SetSelected repaints the face and SetEnabled the label,
 * so neither disturbs the other. The label sprite is not a view, so showing, hiding, moving and
 * releasing the tab must be repeated on it by hand.
 */
#include "ui/CTagButtonManager.h"

#include "engine/CSurfaceTextArea.h"

#include <cstring>

namespace {

constexpr const char* kArchive = "infobox2.tv4";
constexpr int kPaletteEntry = 0;
// Selected and unselected picture of each style.
constexpr int kTabPictures[kTabStyleCount][2] = {{25, 26}, {23, 24}, {27, 28}};

constexpr int kSliceWidth = 16;
constexpr int kLabelTop = 2;
constexpr int kLabelCellWidth = 6;

const COLORREF kMagenta = MakeColourRef(255, 0, 255);

// Cleared to magenta and keyed by it.
void ClearKeyed(CSurfaceBase& surface)
{
    // The fill and the key use the same converted pixel value, so cleared areas match the key
    // exactly.
    uint32_t key = surface.MakePixel(kMagenta);
    surface.FillRect(nullptr, key);
    surface.SetColourKey(key);
}

} // namespace

CSurfaceSpriteTagButton::~CSurfaceSpriteTagButton()
{
    CView::Detach();
    CModelFlatSprite::Hide();
    m_labelSprite.Hide();
    CSurface::Release();
}

int CSurfaceSpriteTagButton::Create(uint32_t layer, const RECT& rect, CSurface* selectedPicture,
                                    CSurface* unselectedPicture, int key, CView* parent, const char* label)
{
    // The surfaces first: creating the tab's releases it, and with it the view.
    SIZE size{rect.right - rect.left, rect.bottom - rect.top};
    if (!CSurface::Create(size) || !m_labelSprite.CSurface::Create(size))
        return 0;
    if (!CRectView::Create(rect, key, parent))
        return 0;
    // Borrowed, not copied: both pictures must outlive the tab, as SetSelected reads them again at
    // every change.
    m_selectedPicture = selectedPicture;
    m_unselectedPicture = unselectedPicture;
    m_label.Assign(label ? label : "");
    RECT screen = GetScreenRect();
    ClearKeyed(*this);
    CModelFlatSprite::Show(screen, layer, nullptr);
    SetVisible(0);
    ClearKeyed(m_labelSprite);
    m_labelSprite.Show(screen, layer, nullptr);
    m_labelSprite.SetVisible(0);
    // These two calls do the first drawing, face and then label, so they need both surfaces, the
    // picture pointers and the label text in place.
    SetSelected(0);
    SetEnabled(1);
    return 1;
}

void CSurfaceSpriteTagButton::SetSelected(int on)
{
    m_selected = on ? 1 : 0;
    CSurface* picture = m_selected ? m_selectedPicture : m_unselectedPicture;
    // A picture that failed to load is skipped and the surface keeps what it had; just after
    // Create that is the magenta key, leaving the label without a face.
    if (picture && picture->GetSurface())
        BltFrom(picture->GetSurface(), 0, nullptr, nullptr);
    Invalidate();
}

void CSurfaceSpriteTagButton::SetEnabled(int on)
{
    m_enabled = on ? 1 : 0;
    // Wipes the old label first, since the text is written over whatever the surface holds.
    ClearKeyed(m_labelSprite);
    const char* label = m_label.GetText();
    CSurfaceTextArea area(&m_labelSprite);
    area.SetTextColour(m_enabled ? MakeColourRef(255, 255, 255) : MakeColourRef(128, 128, 128));
    // Centres by bytes at 6 px each: a 6-byte label on a 64 px tab starts at (64 - 36) / 2 = 14. A
    // label wider than the tab gets a negative start.
    area.SetCursor((GetWidth() - int(std::strlen(label)) * kLabelCellWidth) / 2, kLabelTop);
    area.Write(label);
    m_labelSprite.Invalidate();
}

int CSurfaceSpriteTagButton::Release()
{
    CView::Detach();
    CModelFlatSprite::Hide();
    m_labelSprite.Hide();
    m_labelSprite.Release();
    return CSurface::Release();
}

int CSurfaceSpriteTagButton::Detach()
{
    int had = GetParent() != nullptr;
    Release();
    return had;
}

void CSurfaceSpriteTagButton::OnShow()
{
    SetVisible(1);
    m_labelSprite.SetVisible(1);
}

void CSurfaceSpriteTagButton::OnHide()
{
    SetVisible(0);
    m_labelSprite.SetVisible(0);
}

void CSurfaceSpriteTagButton::Trigger(const STriggerState& trigger)
{
    // The trigger is const, so the sound code is changed in a copy; the base class gets it for a
    // disabled tab too.
    STriggerState copy = trigger;
    copy.code = m_enabled ? kSoundDecide : kSoundDisabled;
    CButton::Trigger(copy);
}

void CSurfaceSpriteTagButton::UpdatePosition()
{
    POINT at = GetScreenOrigin();
    CModelFlatSprite::MoveTo(at);
    m_labelSprite.MoveTo(at);
    CRectView::UpdatePosition();
}

int CTagButtonManager::Create(int count, const char* const* labels, int style, uint32_t layer, const RECT& firstRect,
                              int firstKey, CView* parent)
{
    // The bound on count keeps m_tabs from overflowing, and the one on style keeps the picture
    // table lookup in range.
    if (count < 0 || count > kMaxTabs || style < 0 || style >= kTabStyleCount)
        return 0;
    const int* pictures = kTabPictures[style];
    SIZE size{firstRect.right - firstRect.left, firstRect.bottom - firstRect.top};
    if (style == kTabStyleSliced) {
        CSurface slices;
        // A failed load does not stop Create: the tabs are still made, without that face.
        if (slices.LoadIndexedEntry(kArchive, pictures[0], kPaletteEntry, 0))
            MakeTabPicture(&m_selectedPicture, &slices, size);
        if (slices.LoadIndexedEntry(kArchive, pictures[1], kPaletteEntry, 0))
            MakeTabPicture(&m_unselectedPicture, &slices, size);
    } else {
        m_selectedPicture.LoadIndexedEntry(kArchive, pictures[0], kPaletteEntry, 0);
        m_unselectedPicture.LoadIndexedEntry(kArchive, pictures[1], kPaletteEntry, 0);
    }
    m_selected = 0;
    m_count = 0;
    for (int i = 0; i < count; ++i) {
        auto* tab = new CSurfaceSpriteTagButton;
        // The row steps by the tab's width: with a first tab from 10 to 74, tab 2 runs from 138 to
        // 202.
        RECT r{firstRect.left + i * size.cx, firstRect.top, firstRect.right + i * size.cx, firstRect.bottom};
        if (!tab->Create(layer, r, &m_selectedPicture, &m_unselectedPicture, firstKey + i, parent,
                         labels ? labels[i] : nullptr)) {
            // This tab never reached m_tabs, so it is freed here; the earlier ones stay counted
            // and belong to the parent.
            delete tab;
            return 0;
        }
        tab->Show();
        m_tabs[m_count++] = tab;
    }
    return 1;
}

void CTagButtonManager::Select(int index)
{
    if (index < 0 || index >= m_count)
        return;
    // Unselecting comes first so that choosing the current tab again leaves it selected. The range
    // check also rules out an empty row, where m_tabs[0] would be null.
    m_tabs[m_selected]->SetSelected(0);
    m_tabs[index]->SetSelected(1);
    m_selected = index;
}

void CTagButtonManager::Release()
{
    m_selectedPicture.Release();
    m_unselectedPicture.Release();
}

CSurfaceSpriteTagButton* CTagButtonManager::GetTab(int index) const
{
    return index >= 0 && index < m_count ? m_tabs[index] : nullptr;
}

int MakeTabPicture(CSurface* out, CSurface* slices, SIZE size)
{
    if (!out || !slices || !slices->GetSurface() || !out->Create(size))
        return 0;
    const plat::PixelSurface* src = slices->GetSurface();
    // For a width of 80 the left end covers 0 to 16, the middle 16 to 64 and the right end 64 to
    // 80. The ends keep their width, but all three stretch from 16 px to the tab's height.
    RECT left{0, 0, kSliceWidth, size.cy}, right{size.cx - kSliceWidth, 0, size.cx, size.cy};
    RECT middle{kSliceWidth, 0, size.cx - kSliceWidth, size.cy};
    RECT srcLeft{0, 0, kSliceWidth, kSliceWidth}, srcMiddle{kSliceWidth, 0, 2 * kSliceWidth, kSliceWidth};
    RECT srcRight{2 * kSliceWidth, 0, 3 * kSliceWidth, kSliceWidth};
    out->BltFrom(src, 0, &left, &srcLeft);
    // At 32 px or less nothing is left between the ends; below 32 the right end is drawn over part
    // of the left.
    if (middle.right > middle.left)
        out->BltFrom(src, 0, &middle, &srcMiddle);
    out->BltFrom(src, 0, &right, &srcRight);
    return 1;
}
