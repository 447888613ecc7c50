/*
 * Draws and runs a scroll bar with an arrow at each end and a thumb between them. Arrows, thumb
 * drags, the wheel and presses on the track all end in SetPosition, which limits the row; a change
 * moves the thumb and then tells the parent. Thumb place and row are converted into each other by
 * GetThumbPoint and SetPositionFromPoint. The bar owns its parts and their pictures, and Detach
 * destroys them.
 */
#include "ui/CScrollBarView.h"

#include "engine/CPalette.h"
#include "ui/CViewManager.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr const char* kArchive = "infobox2.tv4";
constexpr int kPaletteEntry = 0;

// The pictures of the parts.
enum ScrollPicture : int {
    kDownArrowImage = 54,
    kDownArrowPressedImage = 55,
    kUpArrowImage = 56,
    kUpArrowPressedImage = 57,
    kThumbMiddleImage = 42,
    kThumbTopImage = 43,
    kThumbBottomImage = 44,
};
constexpr int kThumbBand = 8;

// A new surface holding a picture of the archive; null when it cannot be read.
CSurface* LoadPicture(int image, const CPalette& palette)
{
    // The caller owns the result.
    auto* s = new CSurface;
    if (!s->LoadIndexedEntryWithPalette(kArchive, image, palette, 0)) {
        delete s;
        return nullptr;
    }
    return s;
}

// Takes the pointer by reference and nulls it, so that a second release does nothing.
void Free(CSurface*& s)
{
    delete s;
    s = nullptr;
}

// The thumb's picture: the middle band every 8 px from the top, then the
// top and the bottom pieces.
CSurface* BuildThumbPicture(SIZE size, const CPalette& palette)
{
    CSurface middle, top, bottom;
    middle.LoadIndexedEntryWithPalette(kArchive, kThumbMiddleImage, palette, 0);
    top.LoadIndexedEntryWithPalette(kArchive, kThumbTopImage, palette, 0);
    bottom.LoadIndexedEntryWithPalette(kArchive, kThumbBottomImage, palette, 0);
    auto* s = new CSurface;
    if (!s->Create(size)) {
        delete s;
        return nullptr;
    }
    // The last band may run into the bottom piece, which is drawn later and covers it: at height
    // 30 the bands start at 0, 8 and 16, and the bottom piece takes 22 to 30.
    for (int y = 0; y < size.cy - kThumbBand; y += kThumbBand) {
        RECT band{0, y, size.cx, y + kThumbBand};
        s->BltFrom(middle.GetSurface(), 0, &band, nullptr);
    }
    RECT topBand{0, 0, size.cx, kThumbBand}, bottomBand{0, size.cy - kThumbBand, size.cx, size.cy};
    s->BltFrom(top.GetSurface(), 0, &topBand, nullptr);
    s->BltFrom(bottom.GetSurface(), 0, &bottomBand, nullptr);
    return s;
}

} // namespace

CScrollBarView::~CScrollBarView() { ReleaseParts(); }

int CScrollBarView::Create(int horizontal, int total, int page, int position, uint32_t layer, const RECT& rect,
                           int key, CView* parent)
{
    // A second Create must not leak the parts of the first.
    ReleaseParts();
    if (!CRectView::Create(rect, key, parent))
        return 0;
    m_horizontal = horizontal;
    int w = GetWidth(), h = GetHeight();
    // The arrows are squares as wide as the bar: at 16 × 200 the track runs from 16 to 184, a span
    // of 168.
    m_track = RECT{0, w, w, h - w};
    int span = std::max(0, h - 2 * w);
    // With nothing to scroll the thumb would fill the track; the bar shows
    // no parts then.
    m_thumbSize = SIZE{w, span};
    // SetRange reports the position as a change, so the parent is called from in here, before the
    // thumb and arrows exist. The rectangle, parent, track and a first thumb size must be set by
    // then.
    if (!SetRange(total, page, position))
        return 1;
    // The share of the track that the page is of all rows; 64-bit, as the
    // row count has no bound of its own.
    m_thumbSize.cy = std::max(kMinThumbHeight, int(int64_t(span) * page / total));

    CPalette palette;
    if (palette.LoadEntry(kArchive, kPaletteEntry)) {
        m_upPicture = LoadPicture(kUpArrowImage, palette);
        m_upPressedPicture = LoadPicture(kUpArrowPressedImage, palette);
        m_downPicture = LoadPicture(kDownArrowImage, palette);
        m_downPressedPicture = LoadPicture(kDownArrowPressedImage, palette);
        // Only now, as the picture is made to the final thumb height.
        m_thumbPicture = BuildThumbPicture(m_thumbSize, palette);
    }

    m_thumb = new CScrollBox;
    if (m_thumb->Create(layer, RECT{0, 0, w, m_thumbSize.cy}, kScrollThumb, this, 1)) {
        m_thumb->SetImages(m_thumbPicture, nullptr);
        // The report from SetRange came before there was a thumb to move, so it is placed here.
        m_thumb->MoveTo(GetThumbPoint());
        // Left is fixed and the top may go from the track's start to its end less the thumb: 16 to
        // 142 in the example above.
        m_thumb->SetLimits(m_track.left, w, m_track.left, h - w - m_thumbSize.cy);
        m_thumb->Show();
    }
    m_up = new CArrowButton;
    if (m_up->Create(layer, RECT{0, 0, w, w}, kScrollUpArrow, this, 1)) {
        m_up->SetImages(m_upPicture, m_upPressedPicture);
        m_up->Show();
    }
    m_down = new CArrowButton;
    if (m_down->Create(layer, RECT{0, h - w, w, h}, kScrollDownArrow, this, 1)) {
        m_down->SetImages(m_downPicture, m_downPressedPicture);
        m_down->Show();
    }
    return 1;
}

// How far the thumb's top can move: 184 - 42 - 16 = 126 px. It can be 0 or less on a short bar, so
// callers check before dividing by it.
int CScrollBarView::GetTravel() const { return m_track.bottom - m_thumbSize.cy - m_track.top; }

POINT CScrollBarView::GetThumbPoint() const
{
    int travel = GetTravel(), range = GetRange();
    if (!IsScrollable() || travel <= 0 || range <= 0)
        return POINT{m_track.left, m_track.top};
    // Row 15 of a range of 30 with 126 px of travel: 16 + 15 × 126 / 30 = 79.
    return POINT{m_track.left, m_track.top + int(int64_t(GetPosition()) * travel / range)};
}

int CScrollBarView::SetPositionFromPoint(POINT point)
{
    int travel = GetTravel(), range = GetRange();
    // A thumb that cannot move stands for no other row.
    if (!IsScrollable() || travel <= 0 || range <= 0)
        return 0;
    // The reverse of GetThumbPoint, with half a row's travel added to round to the nearest row. A
    // row takes 4.2 px here, so 2 is added: y 77 gives 63 × 30 / 126 = 15, y 76 gives 14. Clamped
    // while still 64-bit, before the cast to int.
    int64_t p = (int64_t(point.y) + travel / (2 * range) - m_track.top) * range / travel;
    return SetPosition(int(std::clamp<int64_t>(p, 0, range)));
}

void CScrollBarView::UpdateThumb()
{
    // The thumb is missing while Create sets the range and when there is nothing to scroll.
    if (IsScrollable() && m_thumb)
        m_thumb->MoveTo(GetThumbPoint());
}

void CScrollBarView::OnPositionChanged()
{
    // The thumb moves first, so the parent finds the bar up to date. The report carries only the
    // bar's key; the row is read with GetPosition.
    UpdateThumb();
    if (CView* parent = GetParent())
        parent->OnChildTrigger(this, GetKey(), NoTriggerState());
}

void CScrollBarView::OnShow()
{
    // The casts give the two part types one pointer type for the list. Parts are null when the bar
    // does not scroll.
    for (CView* part : {static_cast<CView*>(m_up), static_cast<CView*>(m_down), static_cast<CView*>(m_thumb)})
        if (part)
            part->OnShow();
}

void CScrollBarView::OnHide()
{
    for (CView* part : {static_cast<CView*>(m_up), static_cast<CView*>(m_down), static_cast<CView*>(m_thumb)})
        if (part)
            part->OnHide();
}

void CScrollBarView::OnChildTrigger(CView* child, int key, const STriggerState& trigger)
{
    if (!IsScrollable())
        return;
    switch (key) {
    case kScrollUpArrow:
        // At row 0 this asks for -1, which SetPosition turns back into 0, with no report to the
        // parent.
        SetPosition(GetPosition() - 1);
        break;
    case kScrollDownArrow:
        SetPosition(GetPosition() + 1);
        break;
    case kScrollThumb:
        // The thumb's report carries its wanted top-left.
        if (!trigger.flag)
            SetPositionFromPoint(trigger.position);
        break;
    default:
        break;
    }
}

int CScrollBarView::OnWheel(int steps)
{
    if (!steps)
        return 0;
    // Positive steps go towards the first row. The wheel counts as handled even when the position
    // cannot change.
    SetPosition(GetPosition() - steps);
    return 1;
}

void CScrollBarView::Press(const POINT* point)
{
    if (!IsScrollable() || !point || !m_thumb)
        return;
    int top = m_thumb->GetOrigin().y;
    // A page towards the press, measured from the thumb's top: with the thumb at 79 and pages of
    // 10, a press at 150 goes from row 15 to 25, one at 79 or above to row 5.
    SetPosition(top < point->y ? GetPosition() + GetPage() : GetPosition() - GetPage());
}

int CScrollBarView::Detach()
{
    // The parts first, while the bar is still in the tree.
    for (CArrowButton** arrow : {&m_up, &m_down}) {
        if (*arrow) {
            (*arrow)->Release();
            delete *arrow;
            *arrow = nullptr;
        }
    }
    if (m_thumb) {
        m_thumb->Release();
        delete m_thumb;
        m_thumb = nullptr;
    }
    // After the parts and before the pictures, which go last because the arrows and the thumb were
    // given them.
    int had = CView::Detach();
    for (CSurface** p : {&m_upPicture, &m_upPressedPicture, &m_downPicture, &m_downPressedPicture, &m_thumbPicture,
                         &m_thumbPressedPicture})
        Free(*p);
    return had;
}

// Qualified, so that the destructor and Create run exactly this Detach and not an override.
void CScrollBarView::ReleaseParts() { CScrollBarView::Detach(); }
