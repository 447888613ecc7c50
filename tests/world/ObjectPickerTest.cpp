// The object picker over world records (the trade goods, whose names come
// with the program): its layout for many and for few rows, what scripted
// keys and clicks choose or cancel, the row-drawer hook, and the picture it
// shows, compared with a reference.
#include "engine/CDisplayManager.h"
#include "tests/support/ReferenceImage.h"
#include "tests/ui/WidgetFixture.h"
#include "world/CObject.h"
#include "world/CTradingItemElement.h"
#include "world/widgets/CSelectObjectView.h"

#include <string>
#include <vector>

using namespace viewtest;

namespace {

class ObjectPicker : public WidgetTest {};

// Handles of the first `n` goods.
std::vector<ObjectHandle> Goods(int n)
{
    std::vector<ObjectHandle> rows;
    for (int i = 0; i < n; ++i)
        rows.push_back(MakeObjectHandle(kClassTradingItem, i));
    return rows;
}

// Notes the records it is asked to draw and where.
class Recorder : public COLBDrawLine {
public:
    void DrawLine(CObject* record, CSurfaceTextArea& area, CSurface& surface, const RECT& rect) override
    {
        names.push_back(record->GetName());
        rects.push_back(rect);
    }
    std::vector<std::string> names;
    std::vector<RECT> rects;
};

// The centred picker's top-left on a 640 × 480 screen, and its list's.
constexpr POINT kPicker{96, 120};
constexpr POINT kList{kPicker.x + 16, kPicker.y + 16};

// A click at (x, y) from frame `at`.
std::string Click(int x, int y, int at = 3)
{
    return std::to_string(at) + " move " + std::to_string(x) + " " + std::to_string(y) + "\n" +
           std::to_string(at + 1) + " button down left\n" + std::to_string(at + 2) + " button up left\n";
}

std::string Press(const char* key, int at)
{
    return std::to_string(at) + " key down " + key + "\n" + std::to_string(at + 1) + " key up " + key + "\n";
}

// The middle of visible row r of the list.
int RowY(int r) { return kList.y + 16 * r + 8; }

} // namespace

TEST_F(ObjectPicker, ManyRowsScrollAndFewRowsFitTheList)
{
    struct Case {
        int rows;
        int listHeight;
        bool thumb;
    };
    // 12 rows at most are shown; the list is as high as the rows it shows.
    for (const Case& c : {Case{30, 192, true}, Case{12, 192, false}, Case{5, 80, false}}) {
        SCOPED_TRACE(c.rows);
        std::vector<ObjectHandle> rows = Goods(c.rows);
        CSelectObjectView picker;
        ASSERT_EQ(picker.Create(rows.data(), c.rows, nullptr, 0, nullptr, 50, 1), 1);
        EXPECT_EQ(picker.GetScreenRect(), (RECT{96, 120, 544, 360}));
        CObjectListBox* list = picker.GetList();
        ASSERT_TRUE(list);
        EXPECT_EQ(list->GetRect(), (RECT{16, 16, 432, 16 + c.listHeight}));
        ASSERT_TRUE(list->GetScrollBar());
        EXPECT_EQ(list->GetScrollBar()->GetThumb() != nullptr, c.thumb);
        EXPECT_EQ(list->GetRowHandle(c.rows), kNoHandle) << "past the rows";
        picker.Close();
    }
    // No rows: no list to choose from, and no run.
    uint32_t before = Now();
    EXPECT_EQ(RunSelectObject(nullptr, 0, nullptr, 0, nullptr, 50), -1);
    EXPECT_EQ(Now(), before);
    EXPECT_EQ(g_viewManager.GetFirstChild(), nullptr);
    // The row backdrops: 5 rows leave the frame showing below the fifth.
    auto rowPixel = [](int rows, int row) {
        std::vector<ObjectHandle> handles = Goods(rows);
        CSelectObjectView picker;
        EXPECT_EQ(picker.Create(handles.data(), rows, nullptr, 0, nullptr, 50, 0), 1);
        uint32_t v = 0;
        static_cast<CSurfaceBase&>(picker).GetSurface()->GetPixel(410, 16 + 16 * row + 8, &v);
        picker.Close();
        return v;
    };
    EXPECT_EQ(rowPixel(5, 4), rowPixel(30, 4));
    EXPECT_NE(rowPixel(5, 5), rowPixel(30, 5));
    EXPECT_EQ(rowPixel(30, 11), rowPixel(30, 0));
}

TEST_F(ObjectPicker, ScriptedInputChoosesARecordOrCancels)
{
    struct Case {
        const char* name;
        int rows, selected, withButton;
        std::string script;
        int result;
        std::vector<int> sounds;
    };
    const Case cases[] = {
        {"a click on the fourth row", 30, 0, 1, Click(200, RowY(3)), 3, {15}},
        // The wheel scrolls the list to row 10 first.
        {"a click on a scrolled list", 30, 0, 1, "3 move 200 192\n4 wheel -10\n" + Click(200, RowY(3), 6), 13, {15}},
        {"pressed on one row, let go on another", 30, 0, 1,
         "3 move 200 " + std::to_string(RowY(1)) + "\n4 button down left\n5 move 200 " + std::to_string(RowY(6)) +
             "\n6 button up left\n",
         6, {15}},
        {"escape presses the button", 30, 4, 1, Press("escape", 3), -1, {16}},
        {"a click on the button", 30, 4, 1, Click(320, 344), -1, {15}},
        // The button has the first focus; Tab takes it to the list.
        {"the keys in the list", 30, 0, 1, Press("tab", 3) + Press("down", 5) + Press("down", 7) + Press("return", 9),
         2, {14, 15}},
        {"down from the last row wraps to the first", 30, 29, 1, Press("tab", 3) + Press("down", 5) + Press("return", 7),
         0, {14, 15}},
        // Without the button cancel reaches the list: the selection, with the cancel sound.
        {"escape without the button", 30, 4, 0, Press("escape", 3), 4, {16}},
        {"return without the button", 5, 2, 0, Press("return", 3), 2, {15}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<ObjectHandle> rows = Goods(c.rows);
        CSelectObjectView picker;
        ASSERT_EQ(picker.Create(rows.data(), c.rows, nullptr, c.selected, nullptr, 50, c.withButton), 1);
        Script(c.script);
        Sounds().clear();
        QuitAfter stop(60);
        EXPECT_EQ(picker.Run(), c.result);
        EXPECT_NE(g_gameState, kGameQuit) << "the run ended by itself";
        EXPECT_EQ(Sounds(), c.sounds);
        picker.Close();
        g_gameState = kGameTitle;
    }
    // Quitting during the run gives -1.
    std::vector<ObjectHandle> rows = Goods(3);
    QuitAfter quit(5);
    EXPECT_EQ(RunSelectObject(rows.data(), 3, nullptr, 1, nullptr, 50), -1);
    EXPECT_EQ(g_viewManager.GetFirstChild(), nullptr) << "the picker leaves nothing behind";
}

TEST_F(ObjectPicker, TheRowDrawerDrawsEachVisibleRecord)
{
    std::vector<ObjectHandle> rows = Goods(20);
    rows[1] = kNoHandle; // a record that went away
    Recorder drawer;
    CSelectObjectView picker;
    ASSERT_EQ(picker.Create(rows.data(), 20, &drawer, 8, nullptr, 50, 1), 1);
    // Opened on row 8: rows 8-19 are shown, each in its 400-px row.
    ASSERT_GE(drawer.names.size(), 12u);
    std::vector<std::string> last(drawer.names.end() - 12, drawer.names.end());
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(last[size_t(i)], GetTradingItemElement()->GetTradingItem(8 + i)->GetName()) << i;
    EXPECT_EQ(drawer.rects.back(), (RECT{0, 176, 400, 192}));
    // Scrolled to the top the missing record is skipped.
    drawer.names.clear();
    picker.GetList()->GetScrollBar()->SetPosition(0);
    ASSERT_EQ(drawer.names.size(), 11u);
    EXPECT_EQ(drawer.names[0], GetTradingItemElement()->GetTradingItem(0)->GetName());
    EXPECT_EQ(drawer.names[1], GetTradingItemElement()->GetTradingItem(2)->GetName());
    picker.Close();
}

TEST_F(ObjectPicker, LooksAsTheReferenceShowsIt)
{
    // 30 goods from row 3 on, the list focused (red and green frames on the
    // selection), the thumb a sixth of the way down.
    std::vector<ObjectHandle> rows = Goods(30);
    CSelectObjectView picker;
    ASSERT_EQ(picker.Create(rows.data(), 30, nullptr, 3, nullptr, 50, 1), 1);
    FrameGrabber grab(8, RECT{96, 120, 544, 360});
    Script(Press("tab", 2) + Press("escape", 10));
    EXPECT_EQ(picker.Run(), -1);
    picker.Close();
    ASSERT_TRUE(grab.picture);
    EXPECT_TRUE(testsupport::MatchesReference(*grab.picture, "world/data/picker.png"));
}
