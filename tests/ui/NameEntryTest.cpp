// The name entries worked by script: the protagonist's three fields with
// their way back on cancel, the force name, and a ship's name edited in
// place, which keeps the old name unless a new one is accepted.
#include "engine/Cp949.h"
#include "tests/ui/MessageWindowFixture.h"
#include "tests/ui/WidgetFixture.h"
#include "ui/CForceNameView.h"
#include "ui/CPlayerNameView.h"
#include "ui/CTextPadView.h"

#include <cstring>
#include <string>
#include <vector>

using namespace viewtest;

namespace {

class NameEntry : public WidgetTest {
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        testsupport::TempFolder scratch;
        sample::SampleContext ctx(scratch.Path());
        ASSERT_TRUE(sample::WriteFirstGrp(ctx));
        m_folder.Write("FirstGrp.tv4", scratch.Read("FirstGrp.tv4"));
        // The question before the names are taken comes in the message window.
        m_folder.Write("mainbox.tv4", msgtest::MainboxFixture());
    }
};

// The keys that answer a yes/no question from frame `frame` on: 예 has the focus.
std::string Answer(int frame, bool yes)
{
    auto key = [](int f, const char* k) {
        return std::to_string(f) + " key down " + k + "\n" + std::to_string(f + 1) + " key up " + k + "\n";
    };
    return yes ? key(frame, "return") : key(frame, "down") + key(frame + 3, "return");
}

// The steps of a script on a pad whose top-left is `pad`: a click on the
// pad's accept, cancel or delete, on set key ㄱ, or on the grid's first cell.
enum Step { kAccept, kCancel, kDelete, kSetKey, kCell };

std::string PadScript(POINT pad, const std::vector<Step>& steps)
{
    std::string s;
    int f = 2;
    for (Step step : steps) {
        POINT p{0, 0};
        switch (step) {
        case kAccept: p = {pad.x + 96, pad.y + 216}; break;
        case kCancel: p = {pad.x + 176, pad.y + 216}; break;
        case kDelete: p = {pad.x + 112, pad.y + 48}; break;
        case kSetKey: p = {pad.x + 44, pad.y + 80}; break;
        case kCell: p = {pad.x - 8 + 24, pad.y + 256 + 26}; break;
        }
        s += std::to_string(f) + " move " + std::to_string(p.x) + " " + std::to_string(p.y) + "\n" +
             std::to_string(f + 1) + " button down left\n" + std::to_string(f + 2) + " button up left\n";
        f += 4;
    }
    return s;
}

// The field marked in the name window at each opening of the pad.
class FieldLog {
public:
    FieldLog()
        : m_watcher([this] {
              for (CView* v = g_viewManager.GetFirstChild(); v; v = v->GetNextSibling()) {
                  if (auto* force = dynamic_cast<CForceNameView*>(v))
                      pictured &= force->GetBackdrop() && force->GetBackdrop()->IsCreated();
                  auto* w = dynamic_cast<CPlayerNameView*>(v);
                  if (w) {
                      pictured &= w->GetBackdrop() && w->GetBackdrop()->IsCreated();
                      // The green marker round the field on the screen, over the window.
                      RECT f = CPlayerNameView::GetFieldRect(w->GetMarkedField());
                      CIndicateMarker* m = w->GetMarker();
                      marked &= m && m->IsShown() && m->GetOrder() == 601 && m->GetOwner() == w &&
                                m->GetDestRect() == RECT{f.left + 16, f.top + 16, f.right + 16, f.bottom + 16};
                  }
                  if (w && (fields.empty() || fields.back() != w->GetMarkedField()))
                      fields.push_back(w->GetMarkedField());
              }
          })
    {
    }
    std::vector<int> fields;
    // Every window showed its picture (with the portrait) behind the names.
    bool pictured = true;
    bool marked = true;

private:
    Watcher m_watcher;
};

} // namespace

TEST_F(NameEntry, TheProtagonistsNameFieldByField)
{
    // The pad stands beside the 240-px window: at (256, 16).
    const POINT pad{256, 16};
    struct Case {
        const char* name;
        std::vector<Step> steps;
        int result;
        const char* first;
        const char* second;
        const char* third;
        std::vector<int> fields;
    };
    const Case cases[] = {
        {"cancel at once", {kCancel}, 0, "갑", "을", "병", {0}},
        {"an empty first name", {kDelete, kAccept}, 0, "갑", "을", "병", {0}},
        {"typed, the middle name emptied", {kSetKey, kCell, kAccept, kDelete, kAccept, kAccept}, 1, "갑가", "", "병",
         {0, 1, 2}},
        {"cancel in the second goes back to the first", {kAccept, kCancel, kCancel}, 0, "갑", "을", "병", {0, 1, 0}},
        {"cancel in the third goes back to the second", {kAccept, kAccept, kCancel, kAccept, kAccept}, 1, "갑", "을",
         "병", {0, 1, 2, 1, 2}},
        {"an empty third goes back to the second", {kAccept, kAccept, kDelete, kAccept, kAccept, kSetKey, kCell, kAccept},
         1, "갑", "을", "가", {0, 1, 2, 1, 2}},
        // What was typed in a field given up later is not written back.
        {"typed, then given up", {kSetKey, kCell, kAccept, kCancel, kCancel}, 0, "갑", "을", "병", {0, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        char first[17], second[17], third[17];
        std::strcpy(first, Cp949("갑"));
        std::strcpy(second, Cp949("을"));
        std::strcpy(third, Cp949("병"));
        ViewTest::Script(PadScript(pad, c.steps));
        FieldLog log;
        QuitAfter quit(300);
        EXPECT_EQ(EnterPlayerName(first, second, third, 0, 3, 1), c.result);
        EXPECT_NE(g_gameState, kGameQuit) << "the script ended the entry";
        g_gameState = kGameTitle;
        EXPECT_EQ(std::string(first), Cp949(c.first));
        EXPECT_EQ(std::string(second), Cp949(c.second));
        EXPECT_EQ(std::string(third), Cp949(c.third));
        EXPECT_EQ(log.fields, c.fields);
        EXPECT_TRUE(log.pictured);
        EXPECT_TRUE(log.marked);
        EXPECT_EQ(g_viewManager.GetFirstChild(), nullptr);
    }
}

TEST_F(NameEntry, SayingNoToTheQuestionStartsAgainWithWhatWasTyped)
{
    const POINT pad{256, 16};
    // 가 typed into the first name, all three accepted (the clicks end on
    // frame 20); "no": the first field again, still 갑가; accepted three
    // times more and "yes".
    std::string script = PadScript(pad, {kSetKey, kCell, kAccept, kAccept, kAccept}) + Answer(30, false);
    std::string again = PadScript(pad, {kAccept, kAccept, kAccept});
    // The second round's clicks after the first's answer.
    std::string shifted;
    for (size_t at = 0; at < again.size();) {
        size_t end = again.find('\n', at);
        std::string line = again.substr(at, end - at);
        size_t space = line.find(' ');
        shifted += std::to_string(std::stoi(line.substr(0, space)) + 40) + line.substr(space) + "\n";
        at = end + 1;
    }
    script += shifted + Answer(66, true);
    char first[17], second[17], third[17];
    std::strcpy(first, Cp949("갑"));
    std::strcpy(second, Cp949("을"));
    std::strcpy(third, Cp949("병"));
    ViewTest::Script(script);
    FieldLog log;
    QuitAfter quit(300);
    EXPECT_EQ(EnterPlayerName(first, second, third, 1, 3, 1), 1);
    EXPECT_NE(g_gameState, kGameQuit);
    g_gameState = kGameTitle;
    EXPECT_EQ(std::string(first), Cp949("갑가"));
    EXPECT_EQ(std::string(second), Cp949("을"));
    EXPECT_EQ(log.fields, (std::vector<int>{0, 1, 2, 0, 1, 2}));

    // The force name: "no" edits again, "yes" takes it.
    char force[19];
    std::strcpy(force, Cp949("해적단"));
    ViewTest::Script(PadScript({192, 16}, {kSetKey, kCell, kAccept}) + Answer(20, false) +
                     "30 move 288 232\n31 button down left\n32 button up left\n" + Answer(40, true));
    EXPECT_EQ(EnterForceName(force, 1, 1), 1);
    EXPECT_EQ(std::string(force), Cp949("해적단가"));
}

TEST_F(NameEntry, LongNamesAreCutBeforeACharacterAndTerminated)
{
    // A first name of 17 bytes: "가" × 8 and one byte, with no terminator
    // within 16; accepted as it stands, it comes back as 16 bytes.
    char first[17], second[17] = "", third[17];
    std::memset(first, 0, sizeof first);
    for (int i = 0; i < 8; ++i)
        std::memcpy(first + 2 * i, Cp949("가"), 2);
    first[16] = 'x';
    std::strcpy(third, Cp949("병"));
    ViewTest::Script(PadScript({256, 16}, {kAccept, kAccept, kAccept}));
    EXPECT_EQ(EnterPlayerName(first, second, third, 0, 0, 1), 1);
    EXPECT_EQ(std::strlen(first), 16u);
}

TEST_F(NameEntry, TheForceNameAndAShipsNameKeepTheOldOneUnlessANewOneIsAccepted)
{
    // The force's pad stands beside its 176-px window, at (192, 16); a
    // ship's name is edited on the pad at its default place.
    using Entry = int (*)(char*);
    const Entry force = [](char* name) { return EnterForceName(name, 0, 1); };
    const Entry ship = [](char* name) { return EditNameInPlace(name, 1); };
    struct Case {
        const char* name;
        Entry entry;
        POINT pad;
        const char* before;
        std::vector<Step> steps;
        int result;
        const char* after;
    };
    const Case cases[] = {
        {"force: cancelled", force, {192, 16}, "해적단", {kSetKey, kCell, kCancel}, 0, "해적단"},
        {"force: emptied", force, {192, 16}, "해적단", {kDelete, kDelete, kDelete, kAccept}, 0, "해적단"},
        {"force: typed", force, {192, 16}, "해적단", {kSetKey, kCell, kAccept}, 1, "해적단가"},
        {"ship: cancelled", ship, {208, 16}, "산타마리아", {kDelete, kCancel}, 0, "산타마리아"},
        {"ship: accepted empty", ship, {208, 16}, "산타마리아", {kDelete, kDelete, kDelete, kDelete, kDelete, kAccept},
         0, "산타마리아"},
        {"ship: a new name", ship, {208, 16}, "산타마리아", {kDelete, kSetKey, kCell, kAccept}, 1, "산타마리가"},
        {"ship: accepted as it was", ship, {208, 16}, "산타마리아", {kAccept}, 1, "산타마리아"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        char name[19];
        std::strcpy(name, Cp949(c.before));
        ViewTest::Script(PadScript(c.pad, c.steps));
        FieldLog log;
        EXPECT_EQ(c.entry(name), c.result);
        EXPECT_TRUE(log.pictured);
        EXPECT_EQ(std::string(name), Cp949(c.after));
    }
}
