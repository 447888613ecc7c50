// List boxes: the keys move the selection, wrapping at the ends and
// scrolling it into view; a click chooses the row under the pointer when
// the button goes up; the selection's frames; selections from outside the
// rows; how a list with its scroll bar looks.
#include "engine/CSurfaceTextArea.h"
#include "tests/support/ReferenceImage.h"
#include "tests/ui/WidgetFixture.h"
#include "ui/CListBox.h"

#include <string>
#include <vector>

using namespace viewtest;

namespace {

class ListBoxes : public WidgetTest {};

// A list that notes the rows it draws.
class Rows : public CListBox {
public:
    void DrawLine(int row, CSurfaceTextArea& area, CSurface& surface, const RECT& rect) override
    {
        drawn.push_back(row);
        rects.push_back(rect);
    }
    std::vector<int> drawn;
    std::vector<RECT> rects;
};

// A modal screen whose direction keys are its list's (as the picker's).
class Holder : public Screen {
public:
    int OnDirection(uint32_t input) override { return OnNextPrevious(input); }
};

// 16-px rows in (100, 100)-(300, 292): a page of 12.
constexpr RECT kListRect{100, 100, 300, 292};

// The list over 30 rows in kListRect, shown in its shown holder with the focus.
::testing::AssertionResult OpenFocused(Holder& holder, CListBox& list, int selected)
{
    if (!list.Create(16, 16, 30, selected, 10, kListRect, 0, &holder))
        return ::testing::AssertionFailure() << "no list";
    list.Show();
    holder.Show();
    holder.SetFocus(&list);
    return ::testing::AssertionSuccess();
}

uint32_t PixelOf(CSurfaceBase& s, int x, int y)
{
    uint32_t v = 0;
    s.GetSurface()->GetPixel(x, y, &v);
    return v;
}

} // namespace

TEST_F(ListBoxes, UpAndDownMoveTheSelectionAndScrollItIntoView)
{
    struct Case {
        const char* name;
        int rows;
        int selected;                // given to Create
        std::vector<int> keys;       // input bits pressed one after another
        int selection, first;        // afterwards
    };
    const int up = kInputUp, down = kInputDown;
    const Case cases[] = {
        {"down one", 30, 0, {down}, 1, 0},
        {"down past the page", 30, 0, std::vector<int>(12, down), 12, 1},
        {"down from the last row wraps to the top", 30, 29, {down}, 0, 0},
        {"up from the first row wraps to the last", 30, 0, {up}, 29, 18},
        // The list opens with its selection as the first visible row.
        {"up above the page", 30, 12, {up}, 11, 11},
        {"up with no selection selects the first row", 30, -1, {up}, 0, 0},
        {"down with no selection too", 30, -1, {down}, 0, 0},
        {"a selection past the rows is the last row", 30, 50, {}, 29, 18},
        {"three down within a short list", 5, 3, {down, down, down}, 1, 0},
        {"no rows: nothing moves", 0, 0, {down}, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Holder holder;
        Rows list;
        ASSERT_TRUE(list.Create(16, 16, c.rows, c.selected, 10, kListRect, 0, &holder));
        for (int bit : c.keys) {
            EXPECT_EQ(list.OnInput(InputMask(bit)), 1);
            EXPECT_EQ(list.OnInput(0), 1) << "the key let go";
        }
        EXPECT_EQ(list.GetSelectedRow(), c.selection);
        EXPECT_EQ(list.GetFirstVisibleRow(), c.first);
        // The rows drawn last are the visible ones.
        int shown = std::min(12, c.rows - c.first);
        std::vector<int> visible;
        for (int i = 0; i < shown; ++i)
            visible.push_back(c.first + i);
        std::vector<int> last(list.drawn.end() - shown, list.drawn.end());
        EXPECT_EQ(last, visible);
        EXPECT_EQ(holder.keys, std::vector<int>{}) << "moves are no choices";
        list.Release();
    }
}

TEST_F(ListBoxes, AHeldKeyRepeatsAfter450ThenEvery100Milliseconds)
{
    Holder holder;
    Rows list;
    ASSERT_TRUE(OpenFocused(holder, list, 0));
    // Held over frames 0-20: a move at frame 0, then at frame 14 (450 ms),
    // then every 3 frames (102 ms): 14, 17, 20.
    Script("0 key down down\n21 key up down\n");
    Frames(22);
    EXPECT_EQ(list.GetSelectedRow(), 4);
    EXPECT_EQ(Sounds(), std::vector<int>{}) << "moving the selection is silent";
    // Decide chooses it: sound 15, the parent told with the list's key.
    Script("0 key down return\n1 key up return\n");
    Frames(2);
    EXPECT_EQ(holder.keys, std::vector<int>{0});
    EXPECT_EQ(Sounds(), std::vector<int>{15});
    list.Release();
    holder.Detach();
}

TEST_F(ListBoxes, AClickChoosesTheRowUnderThePointerWhenTheButtonGoesUp)
{
    Holder holder;
    Rows list;
    ASSERT_TRUE(list.Create(16, 16, 30, 10, 10, kListRect, 0, &holder));
    list.Show();
    holder.Show();
    ASSERT_EQ(list.GetFirstVisibleRow(), 10);
    // The fourth visible row (y 148-164) is row 13.
    Script("0 move 150 150\n1 button down left\n2 button up left\n");
    Frames(3);
    EXPECT_EQ(list.GetSelectedRow(), 13);
    EXPECT_EQ(holder.keys, std::vector<int>{0});
    EXPECT_EQ(Sounds(), std::vector<int>{15});
    // Down on one row, up on another: the other.
    holder.keys.clear();
    Script("0 move 150 110\n1 button down left\n2 move 150 230\n3 button up left\n");
    Frames(4);
    EXPECT_EQ(list.GetSelectedRow(), 10 + 8);
    EXPECT_EQ(holder.keys, std::vector<int>{0});
    // Released outside the list: no row.
    holder.keys.clear();
    Script("0 move 150 110\n1 button down left\n2 move 150 330\n3 button up left\n");
    Frames(4);
    EXPECT_EQ(holder.keys, std::vector<int>{});
    list.Release();
    holder.Detach();
}

TEST_F(ListBoxes, TheHoverFrameFollowsThePointerOverTheRows)
{
    Holder holder;
    Rows list;
    ASSERT_TRUE(list.Create(16, 16, 30, 0, 10, kListRect, 0, &holder));
    list.Show();
    holder.Show();
    Script("0 move 150 120\n1 move 150 140\n2 move 20 20\n");
    Frames(1);
    EXPECT_TRUE(m_frames.IsShown(kHoverFrame));
    // Row 1 on the screen, narrowed by the scroll bar; no view owns it.
    EXPECT_EQ(m_frames.GetRect(kHoverFrame), (RECT{100, 116, 284, 132}));
    EXPECT_EQ(m_frames.GetColour(kHoverFrame), kFrameYellow);
    EXPECT_EQ(m_frames.GetOwner(kHoverFrame), nullptr);
    Frames(1);
    EXPECT_EQ(m_frames.GetRect(kHoverFrame), (RECT{100, 132, 284, 148}));
    Frames(1);
    EXPECT_FALSE(m_frames.IsShown(kHoverFrame));
    // A list released under the pointer takes its frame along.
    Script("0 move 150 120\n");
    Frames(1);
    ASSERT_TRUE(m_frames.IsShown(kHoverFrame));
    list.Release();
    EXPECT_FALSE(m_frames.IsShown(kHoverFrame));
    holder.Detach();
}

TEST_F(ListBoxes, TheSelectionIsFramedGreenAndRedOnlyWhileFocused)
{
    Holder holder;
    Rows list;
    Button other(&holder, 5, At(400, 400));
    ASSERT_TRUE(list.Create(16, 16, 30, 2, 10, kListRect, 0, &holder));
    list.Show();
    holder.Show();
    holder.SetFocus(&list);
    uint32_t red = list.MakePixel(MakeColourRef(255, 0, 0)), green = list.MakePixel(MakeColourRef(0, 255, 0));
    uint32_t key = list.MakePixel(MakeColourRef(255, 0, 255));
    // Row 2 is the first visible (the list opens on its selection).
    EXPECT_EQ(PixelOf(list, 40, 0), red);
    EXPECT_EQ(PixelOf(list, 40, 1), green);
    EXPECT_EQ(PixelOf(list, 40, 16), key) << "the next row is not framed";
    holder.SetFocus(&other);
    EXPECT_EQ(PixelOf(list, 40, 0), key) << "the red frame goes with the focus";
    EXPECT_EQ(PixelOf(list, 40, 1), green);
    // The rows leave the scroll bar's 16 px alone.
    ASSERT_FALSE(list.rects.empty());
    EXPECT_EQ(list.rects.back().right, 184);
    list.Release();
    EXPECT_EQ(list.GetScrollBar(), nullptr);
    other.Detach();
    holder.Detach();
}

TEST_F(ListBoxes, TheScrollBarRedrawsTheRows)
{
    Holder holder;
    Rows list;
    ASSERT_TRUE(list.Create(16, 16, 30, 0, 10, kListRect, 0, &holder));
    list.Show();
    holder.Show();
    list.drawn.clear();
    // The down arrow at the bottom of the bar: one row.
    Script("0 move 292 285\n1 button down left\n2 button up left\n3 wheel -4\n");
    Frames(4);
    EXPECT_EQ(list.GetFirstVisibleRow(), 5);
    std::vector<int> last(list.drawn.end() - 12, list.drawn.end());
    EXPECT_EQ(last.front(), 5);
    EXPECT_EQ(last.back(), 16);
    EXPECT_EQ(list.GetSelectedRow(), 0) << "scrolling leaves the selection";
    EXPECT_EQ(holder.keys, std::vector<int>{}) << "and ends no run";
    list.Release();
    holder.Detach();
}

TEST_F(ListBoxes, LooksAsTheReferenceShowsIt)
{
    // 30 numbered rows over a dark panel, scrolled to row 4 with row 6
    // selected and focused; the scroll bar's arrows and thumb at the right.
    class Numbered : public CListBox {
    public:
        void DrawLine(int row, CSurfaceTextArea& area, CSurface& surface, const RECT& rect) override
        {
            area.SetCursor(rect.left + 6, rect.top + 2);
            area.Printf("%2d %s", row + 1, row % 2 ? "row" : "\xC7\xE0"); // 행
        }
    };
    displaytest::Block panel(220, 212, MakeColourRef(24, 40, 80));
    panel.Show(RECT{90, 90, 310, 302}, 1, nullptr);
    Holder holder;
    Numbered list;
    ASSERT_TRUE(OpenFocused(holder, list, 4));
    list.MoveCursorTo(6);
    Frames(2);
    auto picture = LastFrameArea(RECT{90, 90, 310, 302});
    ASSERT_TRUE(picture);
    EXPECT_TRUE(testsupport::MatchesReference(*picture, "ui/data/listbox.png"));
    list.Release();
    holder.Detach();
    panel.Hide();
}
