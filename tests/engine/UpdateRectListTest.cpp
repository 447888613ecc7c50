// The dirty-rectangle list: clipping, containment, the switch to a full redraw.
#include "engine/CUpdateRectList.h"
#include "engine/Rect.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

// Right and bottom are exclusive: a rectangle whose left is 640 lies wholly off this screen.
constexpr RECT kScreen{0, 0, 640, 480};

// Walks the links from the head and copies each rectangle, so the result outlives a later Clear()
// or AddRect(). The order is the list's own, so callers index it only where a single entry is
// expected.
std::vector<RECT> Listed(const CUpdateRectList& l)
{
    std::vector<RECT> out;
    for (CRectLink* r = l.GetFirstRect(); r; r = CUpdateRectList::GetNextRect(r))
        out.push_back(r->rect);
    return out;
}

// Shared edges count as inside, so two equal rectangles are each inside the other.
bool Inside(const RECT& outer, const RECT& inner)
{
    return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
           outer.bottom >= inner.bottom;
}

// Reports a full redraw from the start, without a covering rectangle having been added first.
class FullList : public CUpdateRectList {
public:
    int IsFullRedraw() const override { return 1; }
};

} // namespace

TEST(CUpdateRectList, ALargerRectangleReplacesTheOnesItContains)
{
    CUpdateRectList l;
    l.SetScreen(kScreen);
    EXPECT_EQ(l.AddRect(RECT{10, 10, 20, 20}), 1);
    EXPECT_EQ(l.AddRect(RECT{0, 0, 50, 50}), 1);
    ASSERT_EQ(Listed(l).size(), 1u);
    EXPECT_TRUE(Listed(l)[0] == (RECT{0, 0, 50, 50}));
    // Neither a contained rectangle nor an exact duplicate is listed again; both return 0.
    EXPECT_EQ(l.AddRect(RECT{10, 10, 20, 20}), 0);
    EXPECT_EQ(l.AddRect(RECT{0, 0, 50, 50}), 0);
    EXPECT_EQ(Listed(l).size(), 1u);
    // Overlapping, neither inside the other: both stay.
    EXPECT_EQ(l.AddRect(RECT{40, 40, 90, 90}), 1);
    EXPECT_EQ(Listed(l).size(), 2u);
}

TEST(CUpdateRectList, RectanglesAreClippedToTheScreenBeforeTheyAreListed)
{
    struct Case {
        RECT in;
        // Serves as both the expected return value and the expected list length, as each case
        // starts with a new list.
        int added;
        RECT listed;
    };
    const Case cases[] = {
        {{-10, -10, 5, 5}, 1, {0, 0, 5, 5}},
        {{630, 470, 700, 900}, 1, {630, 470, 640, 480}},
        {{-100, 200, -1, 300}, 0, {}},
        {{640, 0, 700, 10}, 0, {}},
        {{10, 10, 10, 40}, 0, {}}, // empty
        {{20, 30, 10, 40}, 0, {}}, // right left of left
    };
    for (const Case& c : cases) {
        CUpdateRectList l;
        l.SetScreen(kScreen);
        EXPECT_EQ(l.AddRect(c.in), c.added) << c.in.left << "," << c.in.top;
        auto listed = Listed(l);
        ASSERT_EQ(listed.size(), size_t(c.added));
        if (c.added) {
            EXPECT_TRUE(listed[0] == c.listed);
        }
        EXPECT_FALSE(l.IsAllDirty());
    }
}

TEST(CUpdateRectList, ARectangleCoveringTheScreenSwitchesToOneFullRedraw)
{
    CUpdateRectList l;
    l.SetScreen(kScreen);
    l.AddRect(RECT{5, 5, 30, 30});
    // Clipped, this becomes 0, 0, 640, 480, which is the whole screen; the smaller rectangle added
    // before it gives way.
    EXPECT_EQ(l.AddRect(RECT{-10, -10, 700, 500}), 1);
    EXPECT_TRUE(l.IsAllDirty());
    EXPECT_TRUE(l.IsFullRedrawMode());
    // Everything is redrawn anyway: nothing more is listed.
    EXPECT_EQ(l.AddRect(RECT{100, 100, 120, 120}), 0);
    EXPECT_EQ(Listed(l).size(), 1u);
    l.Clear();
    EXPECT_FALSE(l.IsAllDirty());
    EXPECT_TRUE(Listed(l).empty());

    FullList full;
    full.SetScreen(kScreen);
    EXPECT_EQ(full.AddRect(RECT{1, 1, 2, 2}), 0);
    EXPECT_TRUE(Listed(full).empty());
}

TEST(CUpdateRectList, ListedRectanglesStayOnScreenNonEmptyAndNeverInsideEachOther)
{
    // The fixed seed repeats the same sequence on every run, so a reported step can be reached
    // again.
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> x(-200, 800), size(0, 300);
    CUpdateRectList l;
    l.SetScreen(kScreen);
    for (int i = 0; i < 2000; ++i) {
        int left = x(rng), top = x(rng);
        // At most 300 by 150, so no single rectangle covers the screen; sizes of 0 and positions
        // off the screen also occur.
        l.AddRect(RECT{left, top, left + size(rng), top + size(rng) / 2});
        // Once all is dirty, further rectangles are refused, so without clearing, the later steps
        // would test nothing new.
        if (l.IsAllDirty())
            l.Clear();
        auto listed = Listed(l);
        for (size_t a = 0; a < listed.size(); ++a) {
            ASSERT_FALSE(IsRectEmpty(listed[a]));
            ASSERT_TRUE(Inside(kScreen, listed[a]));
            // The a == b case is let through because a rectangle is inside itself; a duplicate at
            // another index still fails.
            for (size_t b = 0; b < listed.size(); ++b)
                ASSERT_TRUE(a == b || !Inside(listed[a], listed[b])) << "step " << i;
        }
        if (i % 50 == 49)
            l.Clear();
    }
}
