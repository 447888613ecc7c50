// The Hangul text pad: its character sets, the edited line at its byte limit
// (double-byte characters are never split), the grid and its scroll bar,
// and whole entries typed by script with the mouse and the keys.
#include "engine/Cp949.h"
#include "engine/TextMetrics.h"
#include "tests/ui/WidgetFixture.h"
#include "ui/CTextPadView.h"

#include <cstring>
#include <random>
#include <string>
#include <vector>

using namespace viewtest;

namespace {

class TextPad : public WidgetTest {};

std::string Chars(CKanjiManager& m, int set, int first, int max)
{
    char buffer[2 * 256 + 1];
    m.GetCharacters(set, buffer, first, max);
    return buffer;
}

// A screen click at (x, y) from frame `frame` on: move, press, release.
std::string Click(int frame, int x, int y)
{
    return std::to_string(frame) + " move " + std::to_string(x) + " " + std::to_string(y) + "\n" +
           std::to_string(frame + 1) + " button down left\n" + std::to_string(frame + 2) + " button up left\n";
}

// Screen points of the pad at its default place (208, 16) and of its grid
// (200, 272) below it.
POINT SetKey(int i) { return i == 19 ? POINT{208 + 185, 16 + 170} : POINT{208 + 44 + 34 * (i % 5), 16 + 80 + 30 * (i / 5)}; }
POINT Cell(int k) { return POINT{200 + 24 + 16 * (k % 11), 272 + 26 + 21 * (k / 11)}; }
constexpr POINT kAccept{208 + 96, 16 + 216};
constexpr POINT kCancel{208 + 176, 16 + 216};
constexpr POINT kDelete{208 + 112, 16 + 48};
constexpr POINT kCaretLeft{208 + 32, 16 + 48};

std::string ClickAt(int frame, POINT p) { return Click(frame, p.x, p.y); }

} // namespace

TEST(KanjiSets, TheConsonantsTheSymbolsAndTheEmptySets)
{
    CTv4KanjiManager m;
    struct Case {
        const char* name;
        int count;
        const char* first;
        const char* last;
    };
    const Case cases[] = {
        {"ㄱ", 171, "가", "깊"}, {"ㄲ", 120, "까", "낑"}, {"ㄴ", 141, "나", "닢"}, {"ㄷ", 128, "다", "딪"},
        {"ㄸ", 86, "따", "띵"},  {"ㄹ", 127, "라", "링"}, {"ㅁ", 129, "마", "밑"}, {"ㅂ", 129, "바", "빛"},
        {"ㅃ", 73, "빠", "삥"},  {"ㅅ", 163, "사", "싶"}, {"ㅆ", 86, "싸", "씽"},  {"ㅇ", 208, "아", "잎"},
        {"ㅈ", 135, "자", "짚"}, {"ㅉ", 82, "짜", "찧"},  {"ㅊ", 112, "차", "칭"}, {"ㅋ", 107, "카", "킹"},
        {"ㅌ", 106, "타", "팅"}, {"ㅍ", 105, "파", "핑"}, {"ㅎ", 142, "하", "힝"},
    };
    ASSERT_EQ(m.GetSetCount(), 22);
    for (int i = 0; i < 19; ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        EXPECT_EQ(m.FindSet(Cp949(c.name)), i);
        EXPECT_EQ(m.GetCharacterCount(i), c.count);
        EXPECT_EQ(m.GetCharacters(i, nullptr, 0, -1), c.count) << "every code of the range is a character";
        EXPECT_EQ(Chars(m, i, 0, 1), Cp949(c.first));
        EXPECT_EQ(Chars(m, i, c.count - 1, -1), Cp949(c.last));
    }
    const char* symbols = Cp949("ａｂｃｄｅｆｇｈｉｊｋｌｍｎｏｐｑｒｓｔｕｖｗｘｙｚＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵＶＷＸＹＺ"
                                "０１２３４５６７８９ⅠⅡⅢⅣⅤⅥⅦⅧⅨⅩ！？＋－／·‥☆◇♡♤♧★◆♪♬");
    EXPECT_EQ(m.FindSet(Cp949("기호")), 20);
    EXPECT_EQ(m.GetCharacterCount(20), 88);
    EXPECT_EQ(std::strlen(symbols), 176u) << "every symbol is a double-byte character";
    EXPECT_EQ(Chars(m, 20, 0, -1), symbols);
    EXPECT_EQ(Chars(m, 20, 86, -1), Cp949("♪♬"));
    for (int set : {19, 21})
        EXPECT_EQ(m.GetCharacterCount(set), 0) << set;
    EXPECT_STREQ(m.GetSetName(19), "");
    EXPECT_EQ(m.GetSetName(21), nullptr);
    EXPECT_EQ(m.FindSet(""), 19);
    EXPECT_EQ(m.GetSet(22), nullptr);
    EXPECT_EQ(m.GetMaxCharacterCount(), 208);
}

TEST_F(TextPad, TheLineNeverSplitsADoubleByteCharacter)
{
    // Texts in the sets' characters (가 나 다 ...: two bytes each) and a
    // single byte where a caller's text had one.
    enum Op { kInsert, kDelete, kLeft, kRight, kClick };
    struct Case {
        const char* name;
        const char* text; // UTF-8
        int limit;
        int caret;        // before the operation (-1: at the end)
        Op op;
        const char* arg;  // inserted text (UTF-8), or the click's x as a number
        const char* after;
        int caretAfter;
    };
    const Case cases[] = {
        {"append one short of the limit adds one", "가나", 6, -1, kInsert, "다", "가나다", 6},
        {"append to a full line", "가나다", 6, -1, kInsert, "라", "가나다", 6},
        {"append with one byte left", "가a", 4, -1, kInsert, "나", "가a", 3},
        {"append two where one fits", "가", 4, -1, kInsert, "나다", "가나", 4},
        {"insert in the middle", "가다", 6, 2, kInsert, "나", "가나다", 4},
        {"insert in the middle of a full line", "가나다", 6, 2, kInsert, "라", "가나다", 2},
        {"insert where only one byte fits", "가a", 4, 0, kInsert, "나", "가a", 0},
        {"delete at the end", "가나다", 6, -1, kDelete, "", "가나", 4},
        {"delete after a single byte", "가a", 6, -1, kDelete, "", "가", 2},
        {"delete inside", "가나다", 6, 4, kDelete, "", "가다", 2},
        {"delete after the first", "가나다", 6, 2, kDelete, "", "나다", 0},
        {"delete at the start", "가나다", 6, 0, kDelete, "", "나다", 0},
        {"delete in an empty line", "", 6, 0, kDelete, "", "", 0},
        {"left by a character", "가나", 6, 4, kLeft, "", "가나", 2},
        {"left past a single byte", "가a나", 6, 5, kLeft, "", "가a나", 3},
        {"left at the start", "가", 6, 0, kLeft, "", "가", 0},
        {"right past the end", "가", 6, 2, kRight, "", "가", 2},
        {"right over a single byte", "a가", 6, 0, kRight, "", "a가", 1},
        {"a click at x 40", "가나다라", 8, 0, kClick, "40", "가나다라", 4},
        {"a click beyond the text", "가", 8, 0, kClick, "150", "가", 2},
        {"a click inside a character after a single byte", "a가나", 8, 0, kClick, "20", "a가나", 1},
        {"a text longer than the limit is cut before a character", "가나다", 5, -1, kInsert, "", "가나", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CTargetStringView line;
        ASSERT_EQ(line.Create(1, RECT{16, 16, 208, 32}, 5, nullptr), 1);
        line.Show();
        line.SetLimit(c.limit, Cp949(c.text));
        if (c.caret >= 0)
            line.SetCaret(c.caret);
        switch (c.op) {
        case kInsert: line.InsertAtCaret(Cp949(c.arg)); break;
        case kDelete: line.DeleteAtCaret(); break;
        case kLeft: line.CaretLeft(); break;
        case kRight: line.CaretRight(); break;
        case kClick: line.OnMouseDown(POINT{std::atoi(c.arg), 4}); break;
        }
        EXPECT_EQ(std::string(line.GetText()), Cp949(c.after));
        EXPECT_EQ(line.GetCaret(), c.caretAfter);
        EXPECT_LE(line.GetLength(), c.limit);
        EXPECT_EQ(line.GetCaretSprite().GetDestRect().left, 16 + 8 * c.caretAfter) << "the caret stands there";
        line.Release();
    }
}

TEST_F(TextPad, NoRunOfEditsLeavesHalfACharacter)
{
    // Random edits (seeded) over texts of double-byte characters and single
    // bytes, at odd and even limits: the line stays within its limit, ends
    // on a whole character, and its caret stands between characters.
    std::mt19937 random(11);
    const char* pieces[] = {"가", "나", "a", "한글", "ｂ"};
    CTargetStringView line;
    ASSERT_EQ(line.Create(1, RECT{16, 16, 208, 32}, 5, nullptr), 1);
    line.Show();
    for (int round = 0; round < 200; ++round) {
        int limit = 1 + int(random() % 18);
        std::string start;
        for (int n = int(random() % 8); n > 0; --n)
            start += Cp949(pieces[random() % 5]);
        line.SetLimit(limit, start.c_str());
        for (int step = 0; step < 30; ++step) {
            switch (random() % 5) {
            case 0: line.InsertAtCaret(Cp949(pieces[random() % 5])); break;
            case 1: line.DeleteAtCaret(); break;
            case 2: line.CaretLeft(); break;
            case 3: line.CaretRight(); break;
            default: line.OnMouseDown(POINT{int(random() % 200), 4}); break;
            }
            const char* text = line.GetText();
            int length = line.GetLength();
            ASSERT_LE(length, limit);
            ASSERT_EQ(Cp949FittingLength(text, length), length) << "the line ends inside a character";
            ASSERT_EQ(Cp949BoundaryAtOrBefore(text, line.GetCaret()), line.GetCaret()) << "the caret inside a character";
            ASSERT_LE(line.GetCaret(), length);
        }
    }
    line.Release();
}

TEST_F(TextPad, TheCaretBlinksSeventeenFramesOnAndOff)
{
    CCaretSprite caret;
    caret.Restart();
    std::vector<int> seen;
    for (int i = 0; i < 36; ++i) {
        seen.push_back(caret.IsVisible());
        caret.Update();
    }
    std::vector<int> expected(36, 1);
    for (int i = 17; i < 34; ++i)
        expected[i] = 0;
    EXPECT_EQ(seen, expected);
}

TEST_F(TextPad, SetsWithMoreThanSixRowsGetAScrollBar)
{
    CTextPadView pad;
    ASSERT_EQ(pad.Create(nullptr, 1), 1);
    pad.SetText(16, "");
    pad.Show();
    CLetterSelectView* grid = pad.GetGrid();
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->GetRect(), (RECT{200, 272, 440, 432}));
    struct Case {
        int key; // set key 0-19
        int rows;
        int firstPageDrawn;
    };
    const Case cases[] = {{11, 19, 66}, {8, 7, 66}, {19, 8, 66}, {0, 16, 66}};
    for (const Case& c : cases) {
        SCOPED_TRACE(pad.GetSetKeyLabel(c.key));
        pad.OnChildTrigger(pad.FindChild(kPadFirstSetKey + c.key), kPadFirstSetKey + c.key, g_decideTrigger);
        EXPECT_TRUE(grid->IsShown());
        ASSERT_TRUE(grid->GetScrollBar());
        EXPECT_EQ(grid->GetScrollBar()->GetTotal(), c.rows);
        EXPECT_EQ(grid->GetScrollBar()->GetPage(), 6);
        EXPECT_EQ(grid->GetDrawnCount(), c.firstPageDrawn);
    }
    // ㅇ scrolled to its last page: rows 13-18, 208 - 143 = 65 characters.
    pad.OnChildTrigger(pad.FindChild(kPadFirstSetKey + 11), kPadFirstSetKey + 11, g_decideTrigger);
    grid->GetScrollBar()->SetPosition(100);
    EXPECT_EQ(grid->GetFirstIndex(), 143);
    EXPECT_EQ(grid->GetDrawnCount(), 65);
    // A cell beyond what is drawn picks nothing; cell 0 is the 144th.
    grid->OnChildTrigger(grid->GetCell(65), 65, g_decideTrigger);
    EXPECT_STREQ(pad.GetLine().GetText(), "");
    grid->OnChildTrigger(grid->GetCell(0), 0, g_decideTrigger);
    CTv4KanjiManager sets;
    char expected[3];
    sets.GetCharacters(11, expected, 143, 1);
    EXPECT_STREQ(pad.GetLine().GetText(), expected);
    EXPECT_EQ(grid->GetSet(), -1) << "the grid is empty again";
    EXPECT_EQ(grid->GetScrollBar(), nullptr);
    // The empty set: no bar, no cells.
    grid->SetSet("");
    EXPECT_EQ(grid->GetScrollBar(), nullptr);
    EXPECT_FALSE(grid->GetCell(0)->IsShown());
    pad.Hide();
    pad.Release();
}

TEST_F(TextPad, TypedWithTheMouse)
{
    struct Case {
        const char* name;
        const char* before; // UTF-8
        int limit;
        std::string script;
        int result;
        const char* after;
    };
    // ㄱ then its first cell: 가; ㄴ then its second: 낙; "기호" then its first: ａ.
    const std::string gaNak = ClickAt(2, SetKey(0)) + ClickAt(6, Cell(0)) + ClickAt(10, SetKey(2)) + ClickAt(14, Cell(1));
    const Case cases[] = {
        {"two syllables accepted", "", 16, gaNak + ClickAt(20, kAccept), 1, "가낙"},
        {"cancel keeps the text", "배", 16, gaNak + ClickAt(20, kCancel), 0, "배"},
        {"delete and caret left", "배", 16, gaNak + ClickAt(20, kCaretLeft) + ClickAt(24, kDelete) + ClickAt(28, kAccept),
         1, "배낙"},
        {"a symbol", "", 16, ClickAt(2, SetKey(19)) + ClickAt(6, Cell(0)) + ClickAt(10, kAccept), 1, "ａ"},
        // The line is full: the set key shows no grid, the cell picks nothing.
        {"a full line", "가나", 4, ClickAt(2, SetKey(0)) + ClickAt(6, Cell(0)) + ClickAt(10, kAccept), 1, "가나"},
        {"an empty line accepted", "배", 16, ClickAt(2, kDelete) + ClickAt(6, kAccept), 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        char text[17] = {};
        std::strcpy(text, Cp949(c.before));
        Script(c.script);
        int halfWidthWhileRunning = -1;
        Watcher watcher([&] { halfWidthWhileRunning = g_halfWidthLatin; });
        EXPECT_EQ(EditText(text, c.limit, 1, nullptr), c.result);
        EXPECT_EQ(std::string(text), Cp949(c.after));
        EXPECT_EQ(halfWidthWhileRunning, 0);
        EXPECT_EQ(g_halfWidthLatin, 1);
    }
}

TEST_F(TextPad, TypedWithTheKeys)
{
    // The focus starts on "취소"; up is "ㅎ" (corners compare), whose grid
    // takes the keys: down and decide pick its 12th character, and the keys
    // go back to the pad, still on "ㅎ". There the Right arrow key pages the
    // grid down six rows: decide picks the 67th. Down is "취소", left "결정".
    // A joystick's stick and decide button do the same.
    CTv4KanjiManager sets;
    auto pick = [&](int index) {
        char c[3];
        sets.GetCharacters(18, c, index, 1);
        return std::string(c);
    };
    struct Case {
        const char* name;
        std::vector<const char*> keys;
        int result;
        std::string after;
    };
    const Case cases[] = {
        {"picked by the keys, accepted",
         {"up", "return", "down", "return", "return", "right", "return", "down", "left", "return"}, 1,
         Cp949("배") + pick(11) + pick(66)},
        // Escape in the grid empties it; escape on the pad cancels.
        {"escape in the grid, then on the pad", {"up", "return", "escape", "escape"}, 0, Cp949("배")},
        // A joystick: its stick moves, button 2 decides.
        {"picked by a joystick", {"joy up", "joy decide", "joy down", "joy decide", "joy down", "joy left", "joy decide"},
         1, Cp949("배") + pick(11)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        char text[19] = {};
        std::strcpy(text, Cp949("배"));
        std::string script;
        int f = 2;
        script += "1 joy plug\n";
        for (std::string k : c.keys) {
            std::string on = std::to_string(f), off = std::to_string(f + 1);
            if (k == "joy decide")
                script += on + " joy button 2 down\n" + off + " joy button 2 up\n";
            else if (k.rfind("joy ", 0) == 0) {
                bool across = k == "joy left" || k == "joy right";
                bool minus = k == "joy up" || k == "joy left";
                std::string axis = across ? " joy axis 0 " : " joy axis 1 ";
                script += on + axis + (minus ? "-30000" : "30000") + "\n" + off + axis + "0\n";
            } else
                script += on + " key down " + k + "\n" + off + " key up " + k + "\n";
            f += 4;
        }
        Script(script);
        QuitAfter quit(400);
        int result = EditText(text, 18, 1, nullptr);
        EXPECT_NE(g_gameState, kGameQuit) << "the pad was left by its own keys";
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(std::string(text), c.after);
        g_gameState = kGameTitle;
    }
}
