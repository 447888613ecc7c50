// Direction focus search over layouts of siblings: the nearest corner ahead,
// the wrap-around to the one farthest behind, the sibling at the same place,
// the straight seeker's preference for the one in line, and the siblings
// that cannot take the focus.
#include "tests/ui/ViewFixture.h"
#include "ui/CViewSeeker.h"

#include <memory>

using namespace viewtest;

namespace {

// Places small sets of sibling views under a parent, asks for the next focus in a direction and
// compares the answer with an expected index. Table rows call SeekView directly with either the
// plain or the straight seeker, while the last test goes through MoveFocus on a view that supplies
// its own seeker. Children are built in table order, so one index names both a row's sibling and
// the view made from it. In both kinds of test the children are destroyed before their parent is
// detached.
struct Sibling {
    int x, y;
    bool shown = true;
    bool focusable = true;
};

// Visibility is set by calling Show or not, and the ability to take focus by the override, so a
// case can switch off either one alone. A hidden child is still attached to the parent and remains
// a sibling the search has to pass over.
class Child : public CRectView {
public:
    Child(CView* parent, const Sibling& s) : m_focusable(s.focusable)
    {
        Create(At(s.x, s.y), 0, parent);
        if (s.shown)
            Show();
    }
    int CanFocus() const override { return m_focusable; }

private:
    int m_focusable;
};

// A view whose focus moves prefer the sibling in line.
class Grid : public CView {
public:
    // The seeker is built anew for each call, so nothing carries over from one focus move to the
    // next. MoveFocus reaches the straight search through this override.
    CView* SeekFocus(CView* from, int direction) override
    {
        CStraightViewSeeker seeker;
        return SeekView(seeker, from, direction);
    }
};

constexpr int U = kDirectionUp, R = kDirectionRight, D = kDirectionDown, L = kDirectionLeft;

// Both `from` and `expected` index `siblings`. An expected index equal to `from` means the focus
// stays where it is, which differs from -1, where no view is returned.
struct SeekCase {
    const char* name;
    std::vector<Sibling> siblings; // in the order attached
    int from;
    int direction;
    bool straight;
    int expected; // an index of `siblings`, -1 for none
};

const std::vector<Sibling> kRow = {{0, 0}, {100, 0}, {200, 0}};
// Stored row by row, so an index is three times the row plus the column: 4 is the centre at (100,
// 50), and 1 and 7 are above and below it.
const std::vector<Sibling> kGrid = {{0, 0},   {100, 0},   {200, 0},   {0, 50},  {100, 50},
                                    {200, 50}, {0, 100}, {100, 100}, {200, 100}};

// In the first case named below, (0, 120) has squared distance 14400 and (50, 80) has 2500 + 6400
// = 8900, so the plain seeker takes index 2, while the straight one takes index 1 for being in the
// same column. Wrapping keeps to the column too: up from (100, 0) gives (100, 100), although the
// two bottom corners lie farther off.
const SeekCase kCases[] = {
    {"row: right from the middle", kRow, 1, R, false, 2},
    {"row: left from the middle", kRow, 1, L, false, 0},
    {"row: right from the end wraps to the farthest behind", kRow, 2, R, false, 0},
    {"row: left from the start wraps to the far end", kRow, 0, L, false, 2},
    {"row: a hidden sibling is passed over", {{0, 0}, {100, 0, false}, {200, 0}}, 0, R, false, 2},
    {"row: a sibling that cannot focus is passed over", {{0, 0}, {100, 0, true, false}, {200, 0}}, 0, R, false, 2},
    {"grid: up from the centre", kGrid, 4, U, false, 1},
    {"grid: down from the centre", kGrid, 4, D, false, 7},
    {"grid: left from the centre", kGrid, 4, L, false, 3},
    {"grid: right from the centre", kGrid, 4, R, false, 5},
    {"grid: up from the top wraps to the bottom of the column", kGrid, 1, U, false, 7},
    {"grid: down from the bottom wraps to the top of the column", kGrid, 7, D, false, 1},
    {"grid, straight: up from the top wraps to the bottom of the column", kGrid, 1, U, true, 7},
    {"grid, straight: right from the left column", kGrid, 3, R, true, 4},
    {"same place: the first met wins over a nearer one", {{0, 0}, {0, 0}, {100, 0}}, 0, R, false, 1},
    {"below: the default takes the smaller squared distance", {{0, 0}, {0, 120}, {50, 80}}, 0, D, false, 2},
    {"below: the straight seeker takes the one in line", {{0, 0}, {0, 120}, {50, 80}}, 0, D, true, 1},
    {"below, straight: in line beats far nearer", {{0, 0}, {0, 200}, {10, 50}}, 0, D, true, 1},
    {"below, straight: of two in line the nearer", {{0, 0}, {0, 200}, {0, 60}}, 0, D, true, 2},
    {"alone: the view keeps the focus", {{0, 0}, {100, 0, false}, {200, 0, true, false}}, 0, R, false, 0},
    {"alone and unable to focus: none", {{0, 0, true, false}, {100, 0, false}}, 0, R, false, -1},
};

} // namespace

TEST(FocusSeek, EachLayoutGoesWhereExpected)
{
    for (const SeekCase& c : kCases) {
        SCOPED_TRACE(c.name);
        // The parent is neither created nor shown, so these results depend on the siblings alone.
        CView parent;
        std::vector<std::unique_ptr<Child>> children;
        for (const Sibling& s : c.siblings)
            children.push_back(std::make_unique<Child>(&parent, s));
        // Both seekers are named objects, so the conditional below yields a reference to one of
        // them and the straight seeker keeps its own behaviour instead of being copied into the
        // plain type.
        CViewSeeker plain;
        CStraightViewSeeker straight;
        CView* got = SeekView(c.straight ? straight : plain, children[c.from].get(), c.direction);
        EXPECT_EQ(got, c.expected < 0 ? nullptr : children[c.expected].get());
        // Without this the children would outlive the Detach call and still be attached when it
        // runs.
        children.clear();
        parent.Detach();
    }
}

TEST(FocusSeek, SpanHelpers)
{
    EXPECT_EQ(GetSpanOverlap(0, 10, 5, 20), 5);
    // A negative overlap is the gap between the spans: 10 to 15 leaves 5, hence -5.
    EXPECT_EQ(GetSpanOverlap(0, 10, 15, 20), -5);
    EXPECT_EQ(GetCentreDistance(0, 10, 20, 31), 20);
    // The first centre is -3 / 2, which becomes -1 and gives 1; rounding down would make it -2 and
    // give 2.
    EXPECT_EQ(GetCentreDistance(-3, 0, 0, 0), 1); // halves truncate toward zero
}

TEST_F(ViewTest, MoveFocusUsesTheViewsOwnSeeker)
{
    Grid grid;
    grid.Create(0, nullptr);
    std::vector<std::unique_ptr<Child>> children;
    // The same positions as the cases named below in the table. The plain seeker would go to index
    // 2, so landing on index 1 proves that the override was used.
    for (const Sibling& s : std::vector<Sibling>{{0, 0}, {0, 120}, {50, 80}})
        children.push_back(std::make_unique<Child>(&grid, s));
    grid.Show();
    grid.SetFocus(children[0].get());
    EXPECT_EQ(grid.MoveFocus(D), 1);
    EXPECT_EQ(grid.GetFocus(), children[1].get());
    // Next and previous walk the list with the wrap-around.
    EXPECT_EQ(grid.MoveFocusNextPrevious(1), 1);
    // The list runs from newest to oldest, 2, 1, 0, so a step forward from children[1] reaches
    // children[0], and the step back returns.
    EXPECT_EQ(grid.GetFocus(), children[0].get());
    EXPECT_EQ(grid.MoveFocusNextPrevious(0), 1);
    EXPECT_EQ(grid.GetFocus(), children[1].get());
    EXPECT_EQ(grid.FocusChildByKey(0, 0), 1);
    EXPECT_EQ(grid.GetFocus(), children[2].get()) << "the first in list order is the newest";
    children.clear();
    // The focused child has just been destroyed, and the parent must drop its pointer to it rather
    // than keep a dangling one.
    EXPECT_EQ(grid.GetFocus(), nullptr);
    grid.Detach();
}
