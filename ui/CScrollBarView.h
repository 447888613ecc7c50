#pragma once
// The vertical scroll bar at the right edge of a list: an up arrow at the
// top, a down arrow at the bottom and a thumb between them, drawn from the
// pictures of "infobox2.tv4" (the groove itself is part of the picture
// behind the bar). A click on the track moves by a page, the arrows by a
// row, the thumb is dragged, the wheel moves against its turn; every change
// of the position is reported to the parent (OnChildTrigger with the bar's
// key), which redraws its rows. A bar with nothing to scroll has no parts.
#include "ui/CRepeatButton.h"
#include "ui/CScrollBar.h"
#include "ui/CSurfaceSpriteButton.h"

#include <cstdint>

// An arrow of the bar: it repeats while held and never takes the focus.
class CArrowButton : public CSurfaceSpriteRepeatButton {
public:
    int CanFocus() const override { return 0; }
};

// The thumb: dragged, it reports where it would go (key 2) and lets the bar
// move it.
class CScrollBox : public CSurfaceSpriteSlideButton {
public:
    int CanFocus() const override { return 0; }
};

// The keys of the bar's parts.
enum ScrollBarPart : int { kScrollUpArrow = 0, kScrollDownArrow = 1, kScrollThumb = 2 };

class CScrollBarView : public CScrollBar, public CRepeatButton {
public:
    // The thumb is never shorter.
    static constexpr int kMinThumbHeight = 16;

    CScrollBarView() = default;
    ~CScrollBarView() override;
    CScrollBarView(const CScrollBarView&) = delete;
    CScrollBarView& operator=(const CScrollBarView&) = delete;

    // The bar in `rect` (parent co-ordinates) over `total` rows with `page`
    // visible from `position`; its parts in the top layer with `layer` as
    // draw order. Only the vertical form exists (`horizontal` is kept).
    // 0 only when the view cannot be attached; 1 also when nothing scrolls.
    int Create(int horizontal, int total, int page, int position, uint32_t layer, const RECT& rect, int key,
               CView* parent);

    // How far the thumb's top can move: track bottom - thumb height - track top.
    int GetTravel() const;
    // The thumb's top-left for the position (the track's top-left when
    // nothing scrolls or the thumb cannot move).
    POINT GetThumbPoint() const;
    // The position a thumb with its top-left at `point` stands for, the
    // nearest row; then SetPosition. 0 when nothing scrolls or the thumb
    // cannot move.
    int SetPositionFromPoint(POINT point);
    // The thumb to GetThumbPoint.
    void UpdateThumb();

    const RECT& GetTrack() const { return m_track; }
    SIZE GetThumbSize() const { return m_thumbSize; }
    CArrowButton* GetUpArrow() const { return m_up; }
    CArrowButton* GetDownArrow() const { return m_down; }
    CScrollBox* GetThumb() const { return m_thumb; }

    // The thumb follows, then the parent is told.
    void OnPositionChanged() override;

    int CanFocus() const override { return 0; }
    int HasFocusFrame() const override { return 0; }
    int HasHoverFrame() const override { return 0; }
    void OnShow() override;
    void OnHide() override;
    // The arrows move by a row, the thumb to where it was dragged.
    void OnChildTrigger(CView* child, int key, const STriggerState& trigger) override;
    // Against the wheel's turn; 1 for any turn (the wheel stops here).
    int OnWheel(int steps) override;
    // A click on the track: a page towards the click.
    void Press(const POINT* point) override;
    // The parts released and deleted, out of the tree, the pictures freed.
    int Detach() override;

private:
    void ReleaseParts();

    int m_horizontal = 0;
    CArrowButton* m_up = nullptr;
    CArrowButton* m_down = nullptr;
    CScrollBox* m_thumb = nullptr;
    RECT m_track{0, 0, 0, 0};
    SIZE m_thumbSize{0, 0};
    CSurface* m_upPicture = nullptr;
    CSurface* m_upPressedPicture = nullptr;
    CSurface* m_downPicture = nullptr;
    CSurface* m_downPressedPicture = nullptr;
    CSurface* m_thumbPicture = nullptr;
    CSurface* m_thumbPressedPicture = nullptr;
};
