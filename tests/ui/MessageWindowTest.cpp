// The message window: pages of three lines and their clicks, the places of
// the box and the portrait, the speaker's plate, the click-wait cursor, and
// the functions' choice of speaker and message.
#include "tests/ui/MessageWindowFixture.h"
#include "tools/datakit/PictureWriter.h"
#include "ui/CMenuBaseView.h"
#include "ui/MessageEffects.h"
#include "ui/MessageFunctions.h"
#include "ui/SystemMessageBox.h"

#include "platform/headless/Headless.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

using msgtest::Canvas;
using msgtest::CFrameWatch;
using msgtest::Rgb;
using msgtest::CStandInPersons;
using msgtest::kCursorColours;
using msgtest::MessageWindowTest;
using msgtest::PixelAt;
using msgtest::SPersonEntry;

// The box without a portrait has the 464 by 128 pixels of the fixture's box pictures. It is
// centred across the 640 pixel screen, (640 - 464) / 2 = 88, and ends at the screen's bottom edge,
// 480 - 128 = 352.
constexpr RECT kPlainBox{88, 352, 552, 480};
constexpr RECT kSpeakerBox{176, 352, 640, 480};

// The number of pixels of the box's text field that are not white.
int InkIn(const plat::PixelSurface& s, const RECT& box, const RECT& field)
{
    // The field is given relative to the box's top left corner: {48, 28, 432, 92} in kPlainBox
    // becomes {136, 380, 520, 444} on the screen.
    RECT r{box.left + field.left, box.top + field.top, box.left + field.right, box.top + field.bottom};
    return displaytest::CountOther(s, r, displaytest::Pixel(MakeColourRef(255, 255, 255)));
}

// Pages are counted in two ways that must agree: by the changes of ink the watch sees while
// ShowMessage runs, and by how many scripted clicks are gone when it returns.
TEST_F(MessageWindowTest, ALongTextShowsInPagesOfThreeLinesEachEndedByAClick)
{
    const std::string line = "The sea is wide";
    // With the line-break rules a line takes 46 single-byte characters: a
    // character is moved down once a two-cell one would no longer fit.
    const std::string wide(46 * 3 + 1, 'w'); // three full lines and one letter
    struct Case {
        std::string text;
        int pages;
    };
    // Six line breaks between two lines make seven lines, so pages of 3, 3 and 1, the middle one
    // blank. 46 * 3 = 138 letters just fill one page and the 139th opens a second. An empty text
    // still shows one page and takes a click.
    const Case cases[] = {
        {line + "\n" + line + "\n" + line, 1},
        {line + "\n" + line + "\n" + line + "\n" + line, 2},
        {wide, 2},
        {std::string(46 * 3, 'w'), 1},
        {line + "\n\n\n\n\n\n" + line, 3},
        {"", 1},
    };
    // The field lies inside the white part of the plain box picture, {40, 20, 440, 100}, so a
    // blank page has an ink of 0 and still counts as a page.
    const RECT field{48, 28, 432, 92};
    // With no box on the screen the whole field is backdrop grey, which counts as ink: 384 * 64 =
    // 24576 pixels. The watch leaves out frames with exactly this count.
    const int noBox = (field.right - field.left) * (field.bottom - field.top);
    // A grey screen behind the window, which shows again where it was.
    displaytest::Block backdrop(640, 480, MakeColourRef(128, 128, 128));
    backdrop.Show(RECT{0, 0, 640, 480}, 0, nullptr);
    for (const Case& c : cases) {
        // Each distinct picture of the text field while the window runs is a page.
        std::vector<int> inks;
        // A page stays up for many frames, so a count is kept only when it differs from the one
        // before. This needs neighbouring pages with different ink; pages further apart may have
        // the same.
        CFrameWatch watch([&](const plat::PixelSurface& s) {
            int ink = InkIn(s, kPlainBox, field);
            if (ink != noBox && (inks.empty() || inks.back() != ink))
                inks.push_back(ink);
        });
        // Four clicks are more than any case needs. Each is two events, down and up, so a text of
        // two pages leaves 2 * (4 - 2) = 4 events pending.
        Clicks({5, 25, 45, 65});
        EXPECT_EQ(ShowMessage("%s", c.text.c_str()), 0);
        // Each page ends with one click, the last page's the caller's.
        EXPECT_EQ(PendingEvents(), size_t(2 * (4 - c.pages))) << c.text;
        EXPECT_EQ(int(inks.size()), c.pages) << c.text << " " << testing::PrintToString(inks);
        // The unused clicks are dropped, and one more frame is presented without the box. The next
        // case's watch starts by looking at the frame presented last and would otherwise take this
        // case's last page for its own.
        Script("");
        Frames(1);
    }
    backdrop.Hide();
}

TEST_F(MessageWindowTest, TheGameQuittingEndsThePagingAtOnce)
{
    // Seven lines would need three pages and three clicks, but no click is scripted here, so only
    // the change of g_gameState at the third frame watched can end the call. The limit of 4 allows
    // one frame more for it to be noticed.
    int frames = 0;
    CFrameWatch watch([&](const plat::PixelSurface&) {
        if (++frames == 3)
            g_gameState = kGameQuit;
    });
    EXPECT_EQ(ShowMessage("1\n2\n3\n4\n5\n6\n7"), 0);
    EXPECT_LE(frames, 4);
    // The state is global and outlives the test, so it is put back by hand.
    g_gameState = kGameTitle;
}

TEST_F(MessageWindowTest, PortraitAndBoxStandWhereTheLayoutPutsThem)
{
    SPersonEntry speaker{Cp949("요한"), 0, 0, MakeColourRef(200, 40, 40)};
    struct Case {
        // Both corners follow from the picture sizes, a 176 by 224 portrait frame and a 464 by 128
        // box, which together span the screen: 176 + 464 = 640. At the bottom they start at 480 -
        // 224 = 256 and 480 - 128 = 352; with the portrait on the right it starts at 464 and the
        // box at 0.
        int layout;
        POINT portrait;
        POINT box;
    };
    const Case cases[] = {
        {kLayoutBottomLeft, {0, 256}, {176, 352}},
        {kLayoutBottomRight, {464, 256}, {0, 352}},
        {kLayoutTopLeft, {0, 0}, {176, 0}},
        {kLayoutTopRight, {464, 0}, {0, 0}},
    };
    const uint32_t red = displaytest::Pixel(MakeColourRef(200, 40, 40));
    const uint32_t white = displaytest::Pixel(MakeColourRef(255, 255, 255));
    const uint32_t navy = displaytest::Pixel(MakeColourRef(20, 30, 80));
    for (const Case& c : cases) {
        bool seen = false;
        CFrameWatch watch([&](const plat::PixelSurface& s) {
            // The middle of the portrait frame, (88, 112), tells whether the window is up. Frames
            // from before it opens are passed over, as the other points would fail on them.
            if (PixelAt(s, c.portrait.x + 88, c.portrait.y + 112) != red)
                return;
            // The frame's border is 8 pixels wide, so (8, 8) is the first pixel of the bust-up and
            // (4, 100) is still border. In the box, row 100 is white in the picture with the name
            // plate but already navy in the plain one, so that point also tells the two apart.
            seen = true;
            // The bust-up fills the frame's window; the frame is around it.
            EXPECT_EQ(PixelAt(s, c.portrait.x + 8, c.portrait.y + 8), red);
            EXPECT_EQ(PixelAt(s, c.portrait.x + 4, c.portrait.y + 100), navy);
            // The box's text field and its name plate.
            EXPECT_EQ(PixelAt(s, c.box.x + 420, c.box.y + 100), white) << c.layout;
            EXPECT_EQ(PixelAt(s, c.box.x + 20, c.box.y + 20), navy) << c.layout;
        });
        Clicks({5});
        EXPECT_EQ(ShowSpeakerMessageAt(CStandInPersons::Of(speaker), c.layout, "%s", "Ahoy"), 0);
        // The checks run only inside the watch; without this line a window that did not appear
        // would pass.
        EXPECT_TRUE(seen) << c.layout;
        Script("");
        Frames(1);
    }
}

TEST_F(MessageWindowTest, WithoutASpeakerThePlainBoxStandsAtTheBottomCentreWhateverTheLayout)
{
    const uint32_t white = displaytest::Pixel(MakeColourRef(255, 255, 255));
    const uint32_t navy = displaytest::Pixel(MakeColourRef(20, 30, 80));
    for (int layout : {kLayoutBottomLeft, kLayoutTopRight}) {
        bool seen = false;
        CFrameWatch watch([&](const plat::PixelSurface& s) {
            // The point (20, 10) of the box lies in its navy border, left of the white that starts
            // at column 40, and serves as the sign that the box is up.
            if (PixelAt(s, kPlainBox.left + 20, kPlainBox.top + 10) != navy)
                return;
            seen = true;
            EXPECT_EQ(PixelAt(s, kPlainBox.left + 420, kPlainBox.top + 96), white);
            // A portrait at the bottom left would stand at {0, 256} and have its navy border at
            // this point.
            EXPECT_NE(PixelAt(s, 4, 300), navy) << "no portrait";
        });
        Clicks({5});
        EXPECT_EQ(ShowSpeakerMessageAt(nullptr, layout, "Ahoy"), 0);
        EXPECT_TRUE(seen) << layout;
        Script("");
        Frames(1);
    }
}

TEST_F(MessageWindowTest, AnOfficerPostHeldByTheProtagonistShowsHisPortraitAndName)
{
    // Persons are told apart by the address of their entry. Pointing postSpeaker at hero itself,
    // not at a copy, is what makes the holder of the post the protagonist.
    m_persons.hero = SPersonEntry{Cp949("민수　김"), 0, 0, MakeColourRef(40, 160, 200)};
    m_persons.postSpeaker = &m_persons.hero;
    const uint32_t blue = displaytest::Pixel(MakeColourRef(40, 160, 200));
    const uint32_t plate = displaytest::Pixel(MakeColourRef(230, 210, 160));
    int nameInk = -1;
    bool portrait = false;
    CFrameWatch watch([&](const plat::PixelSurface& s) {
        // The middle of a portrait at the bottom left: 0 + 88 across and 256 + 112 = 368 down.
        if (PixelAt(s, 88, 368) == blue) {
            portrait = true;
            // The rectangle lies within the name plate, {52, 6, 236, 30} of a box at (176, 352),
            // so whatever is not plate coloured there is lettering.
            nameInk = displaytest::CountOther(s, RECT{176 + 60, 352 + 12, 176 + 236, 352 + 28}, plate);
        }
    });
    Clicks({5});
    EXPECT_EQ(ShowOfficerMessage(1, "Land ho"), 0);
    EXPECT_EQ(m_persons.posts, std::vector<int>{1});
    EXPECT_TRUE(portrait);
    EXPECT_GT(nameInk, 20) << "the name is written on the plate";
}

TEST_F(MessageWindowTest, TheCursorBouncesThroughItsFramesAtTheBoxBottom)
{
    // The cursor's place: centred across the box, on its bottom edge.
    const int x = kPlainBox.left + (464 - 32) / 2 + 16, y = kPlainBox.bottom - 16;
    displaytest::Block backdrop(640, 480, MakeColourRef(128, 128, 128));
    backdrop.Show(RECT{0, 0, 640, 480}, 0, nullptr);
    const uint32_t grey = displaytest::Pixel(MakeColourRef(128, 128, 128));
    std::vector<int> shown;
    // One pixel in the middle of the cursor is enough, since each of its four frames has a colour
    // of its own. Only changes are recorded, however many screen frames a picture stays up.
    CFrameWatch watch([&](const plat::PixelSurface& s) {
        uint32_t p = PixelAt(s, x, y);
        for (int f = 0; f < 4; ++f)
            if (p == displaytest::Pixel(kCursorColours[f]) && (shown.empty() || shown.back() != f))
                shown.push_back(f);
    });
    // The click comes late so that the cursor has time for the eight changes compared below.
    Clicks({80});
    EXPECT_EQ(ShowMessage("Wait for it"), 0);
    // This must stop the test when too few changes were seen, as begin() + 8 would then lie past
    // the end.
    ASSERT_GE(shown.size(), 8u);
    // Frame 0 is set by the start and left at once by the first frame's update.
    const std::vector<int> bounce = {1, 2, 3, 2, 1, 0, 1, 2};
    EXPECT_EQ(std::vector<int>(shown.begin(), shown.begin() + 8), bounce);
    Frames(2);
    // The backdrop shows again where the cursor and the box were.
    EXPECT_EQ(PixelAt(*plat::headless::GetVideo()->GetLastFrame(), x, y), grey) << "the cursor is hidden";
    EXPECT_EQ(PixelAt(*plat::headless::GetVideo()->GetLastFrame(), 100, 400), grey) << "the box is hidden";
    backdrop.Hide();
}

TEST_F(MessageWindowTest, AYesNoQuestionIsAnsweredThroughItsMenu)
{
    SPersonEntry speaker{Cp949("요한"), 0, 0, MakeColourRef(200, 40, 40)};
    // Return takes the item in focus, the arrow key moves the focus first, and escape cancels. The
    // cases below tie a sound to each: 15 for deciding, 14 for moving, 16 for cancelling.
    const char* const decide = "3 key down return\n4 key up return\n";
    const char* const no = "3 key down down\n4 key up down\n5 key down return\n6 key up return\n";
    const char* const cancel = "3 key down escape\n4 key up escape\n";
    struct Case {
        const char* name;
        const char* script;
        bool withSpeaker;
        int answer;
        std::vector<int> sounds;
    };
    const Case cases[] = {
        {"예 has the focus", decide, false, 1, {15}},
        {"down to 아니오", no, false, 0, {14, 15}},
        {"cancel is 아니오", cancel, false, 0, {16}},
        {"a speaker's question", decide, true, 1, {15}},
        {"a speaker's question cancelled", cancel, true, 0, {16}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The list of sounds is shared and keeps growing, so it is emptied before each question.
        viewtest::Sounds().clear();
        std::vector<std::string> items;
        // The menu exists only while the question runs, so its texts are copied from inside the
        // watch, once. Before it opens there may be no first child; the cast of a null pointer
        // gives null and the frame is skipped.
        CFrameWatch watch([&](const plat::PixelSurface&) {
            auto* base = dynamic_cast<CMenuBaseView*>(g_viewManager.GetFirstChild());
            if (base && items.empty())
                for (int i = 0; i < base->GetData()->GetCount(); ++i)
                    items.push_back(base->GetData()->GetText(i));
        });
        Script(c.script);
        int answer = c.withSpeaker ? AskSpeakerYesNo(CStandInPersons::Of(speaker), "%s", "Sail on?")
                                   : AskYesNo("%s", "Sail on?");
        EXPECT_EQ(answer, c.answer);
        EXPECT_EQ(viewtest::Sounds(), c.sounds);
        EXPECT_EQ(items, (std::vector<std::string>{Cp949("예"), Cp949("아니오")}));
        EXPECT_EQ(g_viewManager.GetFirstChild(), nullptr) << "the window leaves nothing behind";
        Script("");
        Frames(1);
    }
    // The game quitting during the question answers 아니오.
    int frames = 0;
    // No key is scripted here, so nothing but the quit at the fifth frame watched can end the
    // question.
    CFrameWatch quit([&](const plat::PixelSurface&) {
        if (++frames == 5)
            g_gameState = kGameQuit;
    });
    EXPECT_EQ(AskYesNo("Sail on?"), 0);
    g_gameState = kGameTitle;
}

TEST_F(MessageWindowTest, AClientSpeaksWithHisOwnPictureAndName)
{
    Canvas bustUp(160, 208, Rgb{40, 160, 60});
    datakit::Bytes bmp = datakit::BuildBmp24(bustUp);
    datakit::Bytes archive;
    ASSERT_TRUE(datakit::BuildLw2({bmp, bmp, bmp}, {}, archive));
    m_folder->Write("bustup.tv4", archive);
    // The name fills its 20 bytes: no terminator in the record.
    SClientRecord client{};
    // The copy takes sizeof client.name bytes, the 20 letters without the literal's own NUL, so a
    // reader of the name must stop at the field's size.
    std::memcpy(client.name, "ABCDEFGHIJKLMNOPQRST", sizeof client.name);
    client.bustUp = 2;
    m_persons.first = Cp949("민수");
    const uint32_t green = displaytest::Pixel(MakeColourRef(40, 160, 60));
    const uint32_t plate = displaytest::Pixel(MakeColourRef(230, 210, 160));
    bool portrait = false;
    int nameInk = 0;
    CFrameWatch watch([&](const plat::PixelSurface& s) {
        if (PixelAt(s, 88, 368) != green)
            return;
        portrait = true;
        nameInk = displaytest::CountOther(s, RECT{176 + 60, 352 + 12, 176 + 236, 352 + 28}, plate);
    });
    Clicks({5});
    // No catalogue here: message 7 reads as an empty text.
    EXPECT_EQ(ShowClientMessageById(client, 7), 0);
    EXPECT_TRUE(portrait);
    EXPECT_GT(nameInk, 20);
}

// A caption strip that takes `perPage` bytes a page and records its calls.
class CCaptionStandIn : public CMessageCaption {
public:
    explicit CCaptionStandIn(size_t perPage) : m_perPage(perPage) {}
    void Show() override { calls.push_back("show"); }
    void Hide() override { calls.push_back("hide"); }
    const char* WriteText(const char* text) override
    {
        // The returned pointer is the first byte not taken, where the next page starts. After the
        // last page it points at the text's NUL, which tells the caller to stop: with 4 bytes a
        // page, "abcdefghij" goes out as "abcd", "efgh" and "ij".
        size_t n = std::min(std::strlen(text), m_perPage);
        calls.push_back(std::string(text, n));
        return text + n;
    }
    RECT GetScreenRect() const override { return RECT{32, 368, 608, 448}; }

    std::vector<std::string> calls;

private:
    size_t m_perPage;
};

TEST_F(MessageWindowTest, CaptionsShowPageByPageAndWaitOnceMoreAtTheEnd)
{
    struct Case {
        const char* text;
        std::vector<std::string> calls;
    };
    // Eight bytes fill exactly two pages, and no empty third one may follow.
    const Case cases[] = {
        {"abcd", {"hide", "show", "abcd", "hide"}},
        {"abcdefghij", {"hide", "show", "abcd", "efgh", "ij", "hide"}},
        {"abcdefgh", {"hide", "show", "abcd", "efgh", "hide"}},
    };
    for (const Case& c : cases) {
        CCaptionStandIn caption(4);
        SetMessageEffects(SMessageEffects{&m_cursor, &caption});
        Clicks({5, 25, 45, 65, 85});
        EXPECT_EQ(ShowCaptionMessage("%s", c.text), 0);
        EXPECT_EQ(caption.calls, c.calls);
        // A click after each page but the last, and the final one.
        const size_t pages = c.calls.size() - 3;
        EXPECT_EQ(PendingEvents(), size_t(2 * (5 - pages))) << c.text;
        Script("");
        Frames(1);
    }
}

TEST(MessageFunctions, TablesByKindFallBackAsTheSpeakersKindAllows)
{
    CStandInPersons persons;
    SPersonEntry kind8{"", 0, 8}, kind5{"", 0, 5}, kind3{"", 0, 3};
    const CPerson* k8 = CStandInPersons::Of(kind8);
    const CPerson* k5 = CStandInPersons::Of(kind5);
    const CPerson* k3 = CStandInPersons::Of(kind3);
    struct Case {
        const CPerson* speaker;
        SpeakerKindTable table;
        int message;
    };
    // A table has one message for each kind from 0 to 8, and -1 marks a missing entry. The
    // speaker's own kind comes first: kind 3 takes 13 from the full table. With nothing present
    // the result is -1.
    const Case cases[] = {
        {k8, {-1, -1, 12, -1, -1, -1, -1, -1, -1}, 12}, // only entry 2: kind 8 falls back to it
        {k5, {-1, -1, 12, -1, -1, -1, -1, -1, -1}, 12}, // kind 5: the first present entry
        {k8, {-1, -1, 12, -1, 14, -1, -1, -1, -1}, 14}, // kind 8 prefers entry 4
        {k8, {-1, 11, -1, -1, -1, -1, -1, -1, -1}, 11}, // neither 4 nor 2: the first present
        {k8, {10, 11, 12, 13, 14, 15, 16, 17, 18}, 18},
        {k3, {10, 11, 12, 13, 14, 15, 16, 17, 18}, 13},
        {nullptr, {-1, 11, 12, -1, -1, -1, -1, -1, -1}, 11}, // no speaker counts as kind 0
        {k3, {-1, -1, -1, -1, -1, -1, -1, -1, -1}, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PickMessageBySpeakerKind(c.speaker, c.table), c.message);
}

TEST(MessageFunctions, TablesByProtagonistFallBackToTheFirstPresentEntry)
{
    CStandInPersons persons;
    // With 4 as the current protagonist the full table gives 24. The table with gaps has -1 there
    // and falls back to its first entry present, 32, while asking it for 5 finds 35 directly.
    persons.protagonist = 4;
    const ProtagonistTable full = {20, 21, 22, 23, 24, 25, 26};
    const ProtagonistTable gaps = {-1, -1, 32, -1, -1, 35, -1};
    EXPECT_EQ(PickMessageByProtagonist(full, 2), 22);
    EXPECT_EQ(PickMessageByProtagonist(full, 9), 24) << "outside 0-6: the current protagonist";
    EXPECT_EQ(PickMessageForHero(full), 24);
    EXPECT_EQ(PickMessageForHero(gaps), 32);
    EXPECT_EQ(PickMessageByProtagonist(gaps, 5), 35);
    const ProtagonistTable none = {-1, -1, -1, -1, -1, -1, -1};
    EXPECT_EQ(PickMessageForHero(none), -1);
}

TEST(MessageFunctions, MoreConversionsThanArgumentsReadNothingMissing)
{
    CStandInPersons persons;
    persons.first = Cp949("민수");
    // Five conversions meet one argument. The first %s takes it; the other four write nothing, not
    // even the width of %5d, so only the three spaces and the two bars between them remain. FI is
    // still replaced by the first name.
    const char* text = FormatMessageText(nullptr, "%s FI %d %s %c|%5d|", message_detail::SArgList<const char*>("a").Get());
    EXPECT_EQ(std::string(text), "a " + std::string(Cp949("민수")) + "   ||");
}

TEST(MessageFunctions, WithoutTheDisplayTheTextGoesToASystemBox)
{
    // No display is started here: a window could never be answered.
    auto* video = plat::headless::GetVideo();
    // Boxes left by earlier tests are thrown away first, so that the count of one below is this
    // call's own.
    video->TakeMessages();
    EXPECT_EQ(ShowMessage("%s %s", "Calm", "seas"), 0);
    video->SetMessageAnswer(plat::kAnswerNo);
    std::vector<plat::headless::HeadlessVideo::Message> told = video->TakeMessages();
    video->SetMessageAnswer(plat::kAnswerOk);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].text, "Calm seas");
    EXPECT_EQ(told[0].title, kProgramTitle);
}

} // namespace
