#pragma once
// The scroll model of a list: how many rows there are (total), how many are
// visible at once (page) and which is the first visible one (position,
// 0 .. total - page). A model with no rows or with all of them visible is
// not scrollable: its position stays 0.
class CScrollBar {
public:
    CScrollBar() = default;
    virtual ~CScrollBar() = default;

    // After every change of the position.
    virtual void OnPositionChanged() {}

    // Stores total and page, then the position (as SetPosition); returns
    // whether the model is scrollable.
    int SetRange(int total, int page, int position);
    // The position limited to 0 .. total - page (0 when not scrollable);
    // 1 when it changed (OnPositionChanged has run then).
    int SetPosition(int position);

    int IsScrollable() const { return m_scrollable; }
    int GetTotal() const { return m_total; }
    int GetPage() const { return m_page; }
    int GetPosition() const { return m_position; }
    // total - page: the last position (0 when not scrollable).
    int GetRange() const { return m_scrollable ? m_total - m_page : 0; }

private:
    int m_scrollable = 0;
    int m_total = 0;
    int m_page = 0;
    int m_position = 0;
};
