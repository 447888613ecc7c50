// The menu runner: where the items of a menu stand (the worked placements
// as a table), how wide they are, what the keys, the mouse and cancel
// choose, the menus that cannot be answered, and how a menu looks.
#include "engine/Cp949.h"
#include "tests/support/ReferenceImage.h"
#include "tests/ui/WidgetFixture.h"
#include "ui/CMenuBaseView.h"
#include "ui/CSurfaceSpriteStringButton.h"

#include <string>
#include <vector>

using namespace viewtest;

namespace {

class Menus : public WidgetTest {};

// What a menu showed on its first frame: each item's key (its index in the
// menu data), screen rectangle and enabled state, and the focused item.
struct SShownMenu {
    std::vector<int> keys;
    std::vector<RECT> rects;
    std::vector<int> enabled;
    int focusKey = -2;
    bool seen = false;
};

// Runs the menu while a watcher notes what it shows; `script` answers it.
int RunAndLook(Menus& test, const CMenuData& data, const std::string& script, SShownMenu* shown)
{
    Watcher watcher([shown] {
        auto* base = dynamic_cast<CMenuBaseView*>(g_viewManager.GetFirstChild());
        if (!base || shown->seen)
            return;
        shown->seen = true;
        // Children are newest first: walk from the oldest for the data's order.
        for (CView* c = base->GetLastChild(); c; c = c->GetPrevSibling()) {
            auto* item = dynamic_cast<CSurfaceSpriteStringButton*>(c);
            ASSERT_TRUE(item);
            shown->keys.push_back(item->GetKey());
            shown->rects.push_back(item->GetScreenRect());
            shown->enabled.push_back(item->IsEnabled());
        }
        shown->focusKey = base->GetFocus() ? base->GetFocus()->GetKey() : -1;
    });
    std::string error;
    EXPECT_TRUE(plat::headless::GetInput()->LoadScript(script, &error)) << error;
    return RunMenu(&data);
}

// Texts as a menu; a null text is hidden.
class Texts : public CMenuData {
public:
    Texts(std::vector<const char*> texts, std::vector<int> enabled = {}) : m_texts(std::move(texts)), m_enabled(enabled) {}
    int GetCount() const override { return int(m_texts.size()); }
    const char* GetText(int i) const override { return m_texts[i] ? m_texts[i] : ""; }
    int IsVisible(int i) const override { return m_texts[i] != nullptr; }
    int IsEnabled(int i) const override { return m_enabled.empty() || m_enabled[i]; }

private:
    std::vector<const char*> m_texts;
    std::vector<int> m_enabled;
};

// Quits right away when nothing else ends the run.
const char* const kEscape = "3 key down escape\n4 key up escape\n";

} // namespace

TEST_F(Menus, ItemsStandInAStaircaseCentredOnTheScreen)
{
    struct Case {
        const char* name;
        std::vector<const char*> texts;
        int width;                // of every item
        POINT first;              // the first visible item's top-left
        std::vector<int> keys;    // the visible items
    };
    const char* ten = "ABCDEFGHIJ";
    const Case cases[] = {
        // (480 - 8 - 120) / 2 = 176; x = (640 - 64 - 56) / 2 = 260.
        {"five short items", {"a", "b", "c", "d", "e"}, 56, {260, 176}, {0, 1, 2, 3, 4}},
        // 10 cells: 68 px; y = (480 - 4 - 72) / 2 = 202, x = (640 - 32 - 68) / 2 = 270.
        {"the widest item sets every width", {"a", ten, "c"}, 68, {270, 202}, {0, 1, 2}},
        // Hidden items leave no gap: three visible items as three.
        {"hidden items", {"a", nullptr, ten, nullptr, "c"}, 68, {270, 202}, {0, 2, 4}},
        // One item: (480 - 24) / 2 = 228, (640 - 56) / 2 = 292.
        {"one item", {"x"}, 56, {292, 228}, {0}},
        // 교역소에 간다: 4 wide characters, a space, 2 more: 13 cells, 86 px.
        {"Korean text", {Cp949("교역소에 간다"), Cp949("그만둔다")}, 86, {269, 215}, {0, 1}},
        // The full-width space, comma and period take one cell: 가．나　다，라 is
        // 4 × 2 + 3 = 11 cells; escape codes take none.
        {"one-cell signs and escape codes", {Cp949("가．나　다，라"), "\x1b" "C1ABCDEFGHI"}, 74, {275, 215}, {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Texts data(c.texts);
        SShownMenu shown;
        RunAndLook(*this, data, kEscape, &shown);
        ASSERT_TRUE(shown.seen);
        ASSERT_EQ(shown.keys, c.keys);
        for (size_t v = 0; v < shown.rects.size(); ++v) {
            int x = c.first.x + 16 * int(v), y = c.first.y + 26 * int(v);
            EXPECT_EQ(shown.rects[v], (RECT{x, y, x + c.width, y + 24})) << "item " << v;
        }
    }
}

TEST_F(Menus, KeysAndTheMouseChooseTheItemsIndexInTheData)
{
    // Item 1 hidden, item 2 disabled; the cancel item is the last.
    Texts data({"zero", nullptr, "two", "three", "four"}, {1, 1, 0, 1, 1});
    struct Case {
        const char* name;
        const char* script;
        int result;
        std::vector<int> sounds;
    };
    const Case cases[] = {
        {"decide on the first enabled item", "3 key down return\n4 key up return\n", 0, {15}},
        // Down skips the disabled item: from zero to three.
        {"down past the disabled item", "3 key down down\n4 key up down\n5 key down return\n6 key up return\n", 3,
         {14, 15}},
        {"up wraps to the last", "3 key down up\n4 key up up\n5 key down return\n6 key up return\n", 4, {14, 15}},
        // Items stand at y = 189 + 26v: "four" is the fourth visible item.
        {"a click", "3 move 320 280\n4 button down left\n5 button up left\n", 4, {15}},
        {"cancel chooses the last item", kEscape, 4, {16}},
        {"the right button is cancel", "3 button down right\n4 button up right\n", 4, {16}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sounds().clear();
        SShownMenu shown;
        EXPECT_EQ(RunAndLook(*this, data, c.script, &shown), c.result);
        EXPECT_EQ(shown.focusKey, 0) << "the first enabled item has the focus";
        EXPECT_EQ(shown.enabled, (std::vector<int>{1, 0, 1, 1}));
        EXPECT_EQ(Sounds(), c.sounds);
    }
    EXPECT_EQ(g_viewManager.GetFirstChild(), nullptr) << "the menu leaves nothing behind";
}

TEST_F(Menus, WithoutACancelItemCancelAndClicksBesideTheItemsAreIgnored)
{
    // The last item disabled: no cancel item. Cancel, a click on the
    // background and a click on the disabled item do nothing; quitting ends
    // the run with -1.
    Texts data({"zero", "one", "two"}, {1, 1, 0});
    SShownMenu shown;
    QuitAfter quit(40);
    Sounds().clear();
    EXPECT_EQ(RunAndLook(*this, data,
                         "3 key down escape\n4 key up escape\n6 move 20 20\n7 button down left\n8 button up left\n"
                         "10 move 300 260\n11 button down left\n12 button up left\n",
                         &shown),
              -1);
    EXPECT_EQ(g_gameState, kGameQuit);
    EXPECT_EQ(Sounds(), std::vector<int>{});
}

TEST_F(Menus, AMenuThatCannotBeAnsweredReturnsAtOnce)
{
    struct Case {
        const char* name;
        std::vector<const char*> texts;
        std::vector<int> enabled;
    };
    const Case cases[] = {
        {"no items", {}, {}},
        {"every item hidden", {nullptr, nullptr}, {1, 1}},
        {"every visible item disabled", {"a", "b", nullptr}, {0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Texts data(c.texts, c.enabled);
        uint32_t before = Now();
        EXPECT_EQ(RunMenu(&data), -1);
        EXPECT_EQ(Now(), before) << "no frame was run";
    }
    // Disabled items but a cancel item of the data's own: that item at once.
    struct Cancelling : Texts {
        using Texts::Texts;
        int GetCancelItem() const override { return 1; }
    } cancelling({"a", "b"}, {0, 0});
    EXPECT_EQ(RunMenu(&cancelling), 1);

    EXPECT_EQ(RunElementMenu(nullptr, 0), -1);
    EXPECT_EQ(RunStringMenu(nullptr, -3), -1);
}

TEST_F(Menus, TableMenusHideNullTextsAndTakeTheirCancelRow)
{
    const char* texts[] = {"zero", nullptr, "two"};
    CStringMenuData strings(texts, 3);
    EXPECT_EQ(strings.IsVisible(1), 0);
    EXPECT_EQ(strings.IsEnabled(1), 0);
    EXPECT_STREQ(strings.GetText(1), "");
    EXPECT_STREQ(strings.GetText(7), "") << "outside the table";
    Script("3 key down down\n4 key up down\n5 key down return\n6 key up return\n");
    EXPECT_EQ(RunStringMenu(texts, 3), 2);

    const SMenuItem rows[] = {{"zero", 1, 1, 0}, {"one", 1, 1, kMenuItemCancel}, {"two", 1, 0, 0}};
    CElementalMenuData elements(rows, 3);
    EXPECT_TRUE(elements.IsCancel(1));
    EXPECT_EQ(elements.GetCancelItem(), -1) << "the default cancel item is the last row, here disabled";
    EXPECT_EQ(elements.GetRow(3), nullptr);
    Script("3 key down down\n4 key up down\n5 key down return\n6 key up return\n");
    EXPECT_EQ(RunElementMenu(rows, 3), 1);
}

TEST_F(Menus, AProcedureMenuRunsUntilCancelledOrAProcedureSaysStop)
{
    static int calls;
    calls = 0;
    const SStringProcItem rows[] = {{"again", [] { return ++calls, 1; }}, {"stop", [] { return ++calls, 0; }},
                                    {"cancel", nullptr}};
    // "again" twice, then "stop".
    Script("3 key down return\n4 key up return\n9 key down return\n10 key up return\n15 key down down\n"
           "16 key up down\n17 key down return\n18 key up return\n");
    RunStringProcMenu(rows, 3);
    EXPECT_EQ(calls, 3);
    calls = 0;
    Script("3 key down escape\n4 key up escape\n");
    // Cancel chooses "cancel", which has no procedure: the menu comes back;
    // quitting ends it.
    QuitAfter quit(30);
    RunStringProcMenu(rows, 3);
    EXPECT_EQ(calls, 0);
}

TEST_F(Menus, LooksAsTheReferenceShowsIt)
{
    // Four items 86 px wide from (253, 189): the second hovered (white), the
    // third disabled (black), the others light grey, over the default frame.
    SMenuItem rows[] = {{Cp949("항해한다"), 1, 1, 0},
                        {Cp949("교역소에 간다"), 1, 1, 0},
                        {Cp949("조선소에 간다"), 1, 0, 0},
                        {Cp949("그만둔다"), 1, 1, 0}};
    CElementalMenuData data(rows, 4);
    FrameGrabber grab(8, RECT{245, 181, 395, 299});
    Script("3 move 352 216\n10 key down escape\n11 key up escape\n");
    EXPECT_EQ(RunMenu(&data), 3);
    ASSERT_TRUE(grab.picture);
    EXPECT_TRUE(testsupport::MatchesReference(*grab.picture, "ui/data/menu.png"));
}
