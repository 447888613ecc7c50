/*
 * Picks the sibling that takes the focus after a direction key. SeekView resets the seeker, walks
 * once round the parent's children and turns each shown, focusable sibling into a gap, a sideways
 * distance and an extent for Consider, which keeps one candidate ahead and one for wrapping. A
 * kept candidate gives way only to a strictly better one, so between equals the sibling met first
 * in the walk wins.
 */
#include "ui/CViewSeeker.h"

#include "ui/CView.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

void CViewSeeker::Reset()
{
    m_best = nullptr;
    // The largest values lose to any first candidate, and being non-zero they tell the straight
    // seeker that nothing in line is kept yet.
    m_bestAcross = std::numeric_limits<uint32_t>::max();
    m_bestDistance = std::numeric_limits<int64_t>::max();
    m_wrap = nullptr;
    m_wrapAcross = std::numeric_limits<uint32_t>::max();
    m_wrapBehind = 0;
}

void CViewSeeker::Consider(CView* candidate, int gap, uint32_t across, int extent)
{
    // Squares of far-apart views must not overflow: the distances are kept
    // in 64 bits.
    int64_t along = int64_t(gap) + extent;
    // Adding the extent makes a sideways offset weigh more. With a height of 20, a view 30 below
    // and in line scores 50² + 20² = 2900 and beats one 10 below but 30 aside, at 30² + 50² =
    // 3400.
    uint32_t a = across + uint32_t(std::abs(extent));
    int64_t d = along * along + (a > 0 ? int64_t(a) * int64_t(a) : 0);
    if (along > 0) {
        if (d < m_bestDistance || (d == m_bestDistance && a < m_bestAcross)) {
            m_best = candidate;
            m_bestAcross = a;
            m_bestDistance = d;
        }
    } else if (-along > m_wrapBehind || (-along == m_wrapBehind && a < m_wrapAcross)) {
        m_wrap = candidate;
        m_wrapAcross = a;
        m_wrapBehind = -along;
    }
}

void CStraightViewSeeker::Consider(CView* candidate, int gap, uint32_t across, int extent)
{
    int64_t along = int64_t(gap) + extent;
    if (along > 0 && gap > 0) {
        // Once a candidate exactly in line (across 0) is kept, only a nearer one that is also in
        // line replaces it.
        bool take = across > 0 ? m_bestAcross != 0 && (across < m_bestAcross || (across == m_bestAcross && along < m_bestDistance))
                               : m_bestAcross != 0 || along < m_bestDistance;
        if (take) {
            m_best = candidate;
            m_bestAcross = across;
            m_bestDistance = along;
        }
    } else {
        bool take = across > 0 ? m_wrapAcross != 0 && (across < m_wrapAcross || (across == m_wrapAcross && -along > m_wrapBehind))
                               : m_wrapAcross != 0 || -along > m_wrapBehind;
        if (take) {
            m_wrap = candidate;
            m_wrapAcross = across;
            m_wrapBehind = -along;
        }
    }
}

int GetSpanOverlap(int a1, int a2, int b1, int b2) { return std::min(a2, b2) - std::max(a1, b1); }

int GetCentreDistance(int a1, int a2, int b1, int b2) { return std::abs((a1 + a2) / 2 - (b1 + b2) / 2); }

namespace {

// Up and left walk towards older siblings (the following ones), right and
// down towards newer ones.
bool WalksToOlder(int direction) { return direction == kDirectionUp || direction == kDirectionLeft; }

CView* Step(const CView* view, bool older) { return older ? view->GetNextSibling() : view->GetPrevSibling(); }

} // namespace

CView* SeekView(CViewSeeker& seeker, CView* from, int direction)
{
    CView* parent = from ? from->GetParent() : nullptr;
    if (!parent)
        return from && from->IsShown() && from->CanFocus() ? from : nullptr;
    bool older = WalksToOlder(direction);
    // The next-sibling chain begins at the first child and the previous-sibling chain at the last,
    // so the walk must resume at the matching end.
    CView* wrapEnd = older ? parent->GetFirstChild() : parent->GetLastChild();
    CView* at = Step(from, older);
    bool wrapped = false;
    if (!at) {
        at = wrapEnd;
        wrapped = true;
    }

    RECT f = from->GetBounds();
    int width = f.right - f.left, height = f.bottom - f.top;
    seeker.Reset();
    CView* samePlace = nullptr;
    while (at != from) {
        if (!at) {
            // Reaching the end a second time without meeting `from` stops the walk, which would
            // otherwise circle for ever.
            if (wrapped)
                break;
            wrapped = true;
            at = wrapEnd;
            continue;
        }
        if (at->IsShown() && at->CanFocus()) {
            RECT c = at->GetBounds();
            int gap, extent;
            uint32_t across;
            switch (direction) {
            case kDirectionUp:
            case kDirectionDown:
                gap = direction == kDirectionUp ? f.top - c.bottom : c.top - f.bottom;
                across = uint32_t(GetCentreDistance(f.left, f.right, c.left, c.right));
                // Moving down from a view at 100-120, one at 130 has gap 10 and extent 20, so it
                // is 30 ahead, top edge to top edge; one at 60-80 has gap -60 and extent -20, so
                // it counts as 80 behind.
                extent = GetSpanOverlap(f.top, f.bottom, c.top, c.bottom) < 1 && gap < 0 ? -height : height;
                break;
            default:
                gap = direction == kDirectionRight ? c.left - f.right : f.left - c.right;
                across = uint32_t(GetCentreDistance(f.top, f.bottom, c.top, c.bottom));
                extent = GetSpanOverlap(f.left, f.right, c.left, c.right) < 1 && gap < 0 ? -width : width;
                break;
            }
            // Among views stacked on one spot, the first met before the wrap beats every other
            // candidate, so repeated presses step through the stack.
            if (gap + extent == 0 && across == 0 && !samePlace && !wrapped)
                samePlace = at;
            else
                seeker.Consider(at, gap, across, extent);
        }
        at = Step(at, older);
    }
    if (samePlace)
        return samePlace;
    if (seeker.GetBest())
        return seeker.GetBest();
    if (seeker.GetWrap())
        return seeker.GetWrap();
    return from->IsShown() && from->CanFocus() ? from : nullptr;
}
