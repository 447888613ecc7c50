// The scroll bar: the model's arithmetic (thumb size and place, the row a
// thumb stands for, page moves) as a table, bars with nothing to scroll,
// and the bar worked by the mouse and the wheel.
#include "tests/ui/WidgetFixture.h"
#include "ui/CScrollBarView.h"

#include <string>
#include <vector>

using namespace viewtest;

namespace {

class ScrollBars : public WidgetTest {};

// Records every report of its bar: the position at that moment.
class Holder : public Screen {
public:
    void OnChildTrigger(CView* child, int key, const STriggerState& trigger) override
    {
        auto* bar = dynamic_cast<CScrollBarView*>(child);
        reports.push_back(bar ? bar->GetPosition() : -100);
    }
    std::vector<int> reports;
};

// The bar at (100, 50) of the holder, 16 px wide and `height` high.
constexpr int kBarLeft = 100, kBarTop = 50;

} // namespace

TEST_F(ScrollBars, TheThumbStandsForThePositionAndBack)
{
    struct Case {
        int height, total, page, position;
        int position_after; // limited to 0 .. total - page
        int thumb;          // height
        int travel;
        int thumbTop; // in the bar
    };
    const Case cases[] = {
        // Track 16..112 (96 px); 8 of 105 rows would be 7 px: 16.
        {128, 105, 8, 0, 0, 16, 80, 16},
        {128, 105, 8, 97, 97, 16, 80, 96},
        {128, 105, 8, 500, 97, 16, 80, 96},
        {128, 105, 8, -5, 0, 16, 80, 16},
        // The picker: 30 rows, 12 shown, a 192-px bar: 160 × 12 / 30 = 64.
        {192, 30, 12, 10, 10, 64, 96, 16 + 10 * 96 / 18},
        {192, 21, 12, 9, 9, 91, 69, 85},
        // A page of one row.
        {64, 3, 1, 1, 1, 16, 16, 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.height << " px, " << c.total << " rows, " << c.page << " shown, from "
                                        << c.position);
        Holder holder;
        CScrollBarView bar;
        ASSERT_EQ(bar.Create(0, c.total, c.page, c.position, 1, At(kBarLeft, kBarTop, 16, c.height), 7, &holder), 1);
        EXPECT_TRUE(bar.IsScrollable());
        EXPECT_EQ(bar.GetPosition(), c.position_after);
        EXPECT_EQ(holder.reports, std::vector<int>{c.position_after}) << "the first position is reported too";
        EXPECT_EQ(bar.GetThumbSize(), (SIZE{16, c.thumb}));
        EXPECT_EQ(bar.GetTravel(), c.travel);
        EXPECT_EQ(bar.GetThumbPoint(), (POINT{0, c.thumbTop}));
        ASSERT_TRUE(bar.GetThumb() && bar.GetUpArrow() && bar.GetDownArrow());
        EXPECT_EQ(bar.GetThumb()->GetOrigin(), (POINT{0, c.thumbTop}));
        EXPECT_EQ(bar.GetUpArrow()->GetRect(), (RECT{0, 0, 16, 16}));
        EXPECT_EQ(bar.GetDownArrow()->GetRect(), (RECT{0, c.height - 16, 16, c.height}));
        // With a pixel of travel for each row, every position's thumb stands
        // for that position again; the two ends of the track always stand
        // for the first and the last row.
        int range = c.total - c.page;
        for (int p = 0; c.travel >= range && p <= range; ++p) {
            bar.SetPosition(p);
            POINT at = bar.GetThumbPoint();
            bar.SetPosition(p == 0 ? range : 0);
            bar.SetPositionFromPoint(at);
            EXPECT_EQ(bar.GetPosition(), p);
            EXPECT_EQ(bar.GetThumb()->GetOrigin(), at) << "the thumb follows";
        }
        bar.SetPositionFromPoint(POINT{0, -1000});
        EXPECT_EQ(bar.GetPosition(), 0);
        bar.SetPositionFromPoint(POINT{0, 1000});
        EXPECT_EQ(bar.GetPosition(), range);
        bar.Detach();
        EXPECT_EQ(bar.GetThumb(), nullptr);
        EXPECT_EQ(bar.GetFirstChild(), nullptr);
    }
}

TEST_F(ScrollBars, NothingToScrollGivesNoPartsAndNoMoves)
{
    struct Case {
        const char* name;
        int total, page;
    };
    const Case cases[] = {{"no rows", 0, 8}, {"negative rows", -3, 8}, {"fewer rows than a page", 5, 8},
                          {"as many rows as a page", 8, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Holder holder;
        holder.Show();
        CScrollBarView bar;
        ASSERT_EQ(bar.Create(0, c.total, c.page, 3, 1, At(kBarLeft, kBarTop, 16, 128), 7, &holder), 1);
        bar.Show();
        EXPECT_FALSE(bar.IsScrollable());
        EXPECT_EQ(bar.GetPosition(), 0);
        EXPECT_EQ(bar.GetThumb(), nullptr);
        EXPECT_EQ(bar.GetUpArrow(), nullptr);
        EXPECT_EQ(bar.GetFirstChild(), nullptr);
        // The thumb the model gives fills the track and cannot move.
        EXPECT_EQ(bar.GetThumbSize(), (SIZE{16, 96}));
        EXPECT_EQ(bar.GetTravel(), 0);
        EXPECT_EQ(bar.GetThumbPoint(), (POINT{0, 16}));
        EXPECT_EQ(bar.SetPositionFromPoint(POINT{0, 80}), 0);
        holder.reports.clear();
        // A click on the bar, the wheel, a row down: nothing moves.
        Script("0 move 108 120\n1 button down left\n2 button up left\n3 wheel -2\n");
        Frames(5);
        bar.OnChildTrigger(&bar, kScrollDownArrow, NoTriggerState());
        EXPECT_EQ(bar.SetPosition(4), 0);
        EXPECT_EQ(bar.GetPosition(), 0);
        EXPECT_EQ(holder.reports, std::vector<int>{});
        bar.Detach();
        holder.Detach();
    }
}

TEST_F(ScrollBars, AThumbLongerThanItsTrackCannotMoveThePosition)
{
    // 40 px: arrows of 16 leave a track of 8, shorter than the 16-px thumb.
    Holder holder;
    CScrollBarView bar;
    ASSERT_EQ(bar.Create(0, 50, 4, 7, 1, At(kBarLeft, kBarTop, 16, 40), 7, &holder), 1);
    EXPECT_EQ(bar.GetThumbSize().cy, 16);
    EXPECT_LT(bar.GetTravel(), 0);
    EXPECT_EQ(bar.GetThumbPoint(), (POINT{0, 16}));
    EXPECT_EQ(bar.SetPositionFromPoint(POINT{0, 30}), 0);
    EXPECT_EQ(bar.GetPosition(), 7);
    // The arrows still move it, within 0 .. total - page.
    bar.OnChildTrigger(bar.GetDownArrow(), kScrollDownArrow, NoTriggerState());
    EXPECT_EQ(bar.GetPosition(), 8);
    bar.SetPosition(1000);
    EXPECT_EQ(bar.GetPosition(), 46);
    bar.Detach();
}

TEST_F(ScrollBars, TheMouseAndTheWheelMoveIt)
{
    // 105 rows, 8 shown, a 128-px bar at (100, 50): the track is screen
    // rows 66 to 162, the thumb 16 px; the arrows at 50-66 and 162-178.
    Holder holder;
    CScrollBarView bar;
    ASSERT_EQ(bar.Create(0, 105, 8, 0, 1, At(kBarLeft, kBarTop, 16, 128), 7, &holder), 1);
    bar.Show();
    holder.Show();
    auto run = [&](const std::string& script, int frames) {
        holder.reports.clear();
        Sounds().clear();
        Script(script);
        Frames(frames);
        return holder.reports;
    };

    // The up arrow at 0 changes nothing and tells nothing; the down arrow a row.
    EXPECT_EQ(run("0 move 108 58\n1 button down left\n2 button up left\n", 3), std::vector<int>{});
    EXPECT_EQ(run("0 move 108 170\n1 button down left\n2 button up left\n", 3), std::vector<int>{1});
    EXPECT_EQ(Sounds(), std::vector<int>{15});

    // Held on the track below the thumb: a page at once (frame 1), then
    // after 450 ms (frame 15: 14 frames of 34 ms), then every 150 ms (5
    // frames); the thumb follows.
    bar.SetPosition(0);
    EXPECT_EQ(run("0 move 108 150\n1 button down left\n26 button up left\n", 28),
              (std::vector<int>{8, 16, 24, 32}));
    EXPECT_EQ(bar.GetThumb()->GetOrigin(), bar.GetThumbPoint());
    // Above the thumb: a page back; no page beyond the first row.
    EXPECT_EQ(run("0 move 108 70\n1 button down left\n2 button up left\n", 3), std::vector<int>{24});
    bar.SetPosition(3);
    EXPECT_EQ(run("0 move 108 67\n1 button down left\n2 button up left\n", 3), std::vector<int>{0});

    // The wheel: towards the player scrolls down, away up, never past the ends.
    EXPECT_EQ(run("0 wheel -3\n", 2), std::vector<int>{3});
    EXPECT_EQ(run("0 wheel 5\n", 2), std::vector<int>{0});

    // The thumb dragged past the end of its track gives exactly the last
    // row, dragged back past the top the first; it jumps from row to row.
    POINT thumb = bar.GetThumb()->GetScreenOrigin();
    std::vector<int> down = run("0 move " + std::to_string(thumb.x + 8) + " " + std::to_string(thumb.y + 4) +
                                    "\n1 button down left\n2 move 108 120\n3 move 108 400\n4 button up left\n",
                                6);
    ASSERT_FALSE(down.empty());
    EXPECT_EQ(down.back(), 97);
    EXPECT_EQ(bar.GetThumbPoint(), (POINT{0, 96}));
    EXPECT_EQ(bar.GetThumb()->GetOrigin(), (POINT{0, 96}));
    thumb = bar.GetThumb()->GetScreenOrigin();
    std::vector<int> up = run("0 move " + std::to_string(thumb.x + 8) + " " + std::to_string(thumb.y + 4) +
                                  "\n1 button down left\n2 move 108 0\n3 button up left\n",
                              5);
    EXPECT_EQ(up, std::vector<int>{0});
    bar.Detach();
    holder.Detach();
}
