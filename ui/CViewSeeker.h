#pragma once
// The choice of the sibling that a direction key moves the focus to. The
// walk over the siblings (SeekView) offers each one to a seeker with its
// distance along the direction and across it; the seeker keeps the nearest
// one ahead and, for the wrap-around when nothing lies ahead, the one
// farthest behind. The straight seeker prefers the sibling most nearly in
// line, nearness only breaking ties: for grids of buttons.
#include <cstdint>

class CView;

class CViewSeeker {
public:
    CViewSeeker() { Reset(); }
    virtual ~CViewSeeker() = default;

    // Keeps or drops one candidate: `gap` is the distance ahead of the view
    // the walk starts from, `across` the sideways distance of the centres,
    // `extent` the size along the direction (negated when the two do not
    // overlap and the candidate is behind).
    virtual void Consider(CView* candidate, int gap, uint32_t across, int extent);

    void Reset();
    CView* GetBest() const { return m_best; }
    CView* GetWrap() const { return m_wrap; }

protected:
    CView* m_best;
    uint32_t m_bestAcross;
    int64_t m_bestDistance;
    CView* m_wrap;
    uint32_t m_wrapAcross;
    int64_t m_wrapBehind;
};

class CStraightViewSeeker : public CViewSeeker {
public:
    void Consider(CView* candidate, int gap, uint32_t across, int extent) override;
};

// min(a2, b2) - max(a1, b1): the overlap of two spans, negative for a gap.
int GetSpanOverlap(int a1, int a2, int b1, int b2);
// |(a1 + a2) / 2 - (b1 + b2) / 2|: how far apart the spans' middles are.
int GetCentreDistance(int a1, int a2, int b1, int b2);

// The sibling of `from` that the seeker chooses in a direction (0 up, 1 right,
// 2 down, 3 left), else `from` itself when it can take the focus, else null.
CView* SeekView(CViewSeeker& seeker, CView* from, int direction);
