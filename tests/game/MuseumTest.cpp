// The item museum and the event gallery worked by script: the pages and
// their counters, the caption, the item pop-up asked of the screens, the
// slide show's order, its timing and its music, the way back to the hero
// choice; and what the screens look like.
#include "engine/Cp949.h"
#include "game/CItemViewer.h"
#include "game/CScenarioSelectView.h"
#include "game/EventGallery.h"
#include "game/EventPicture.h"
#include "tests/game/ExtraModesFixture.h"
#include "tests/game/TestGameScreens.h"
#include "tests/support/Installed.h"
#include "tests/support/ReferenceImage.h"
#include "tests/ui/StepDriver.h"
#include "tools/datakit/PictureWriter.h"
#include "tools/sample/ItemPictures.h"
#include "world/CItemElement.h"

#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

using namespace extratest;

namespace {

// Event picture p is one colour that names it.
datakit::Rgb PictureColour(int p) { return datakit::Rgb{uint8_t(8 * (p / 64)), uint8_t(4 * (p % 64)), 200}; }

// Built once and shared by all the tests of the fixture. If the sample pictures cannot be written
// the map comes back empty, and the size check in SetUp stops the test.
const std::map<std::string, datakit::Bytes>& MuseumFiles()
{
    static const std::map<std::string, datakit::Bytes> files = [] {
        testsupport::TempFolder scratch;
        sample::SampleContext ctx(scratch.Path());
        std::map<std::string, datakit::Bytes> out;
        if (!sample::WriteItemIcons(ctx) || !sample::WriteFirstGrp(ctx))
            return out;
        for (const char* name : {"Item56.tv4", "FirstGrp.tv4"})
            out[name] = scratch.Read(name);
        for (int a = 0; a < 8; ++a) {
            std::vector<datakit::Bytes> pictures;
            // Colours follow the number across all archives, not the place in one. Entry 34 of the
            // seventh archive is picture 6 * 50 + 34 = 334, with red 8 * 5 = 40 and green 4 * 14 =
            // 56.
            for (int e = 0; e < kEventPicturesPerArchive; ++e)
                pictures.push_back(datakit::BuildBmp24(datakit::Canvas(8, 6, PictureColour(a * 50 + e))));
            datakit::BuildLw2(pictures, {}, out["EVENTBG" + std::to_string(a + 1) + ".TV4"]);
        }
        return out;
    }();
    return files;
}

// Written in the source's own encoding and passed through Cp949 before they go into an item, as
// the captions are.
const char* const kNames[] = {"호박의 씨앗", "은제 나침반", "항해 일지", "붉은 산호", "대왕의 검"};

class Museum : public ExtraModeTest {
protected:
    void SetUp() override
    {
        ExtraModeTest::SetUp();
        // Two sample files and eight event archives make the ten.
        ASSERT_EQ(MuseumFiles().size(), 10u) << "the fixture files could not be made";
        for (const auto& [name, bytes] : MuseumFiles())
            m_folder.Write(name, bytes);
        for (int i = 0; i < kItemCount; ++i) {
            CItem* item = GetItemElement()->GetItem(i);
            // The items belong to the one global world, so each is copied before it is changed;
            // TearDown puts them back by the same index.
            m_saved.push_back(*item);
            // What other tests left in the world does not show.
            std::strncpy(item->m_name, Cp949(kNames[i % 5]), kItemNameMax);
            // Kinds run from 0 to 9 and names through five, so neighbouring panels differ while
            // the page looks the same on every run, as the reference image needs.
            item->m_kind = uint8_t(i % 10);
            item->m_relatedPost = 24;
            item->m_effect = 0;
        }
    }
    void TearDown() override
    {
        for (int i = 0; i < kItemCount; ++i)
            *GetItemElement()->GetItem(i) = m_saved[i];
        g_gameState = kGameTitle;
        ExtraModeTest::TearDown();
    }
    std::vector<CItem> m_saved;
};

using Step = viewtest::ScriptStep;
using Driver = viewtest::StepDriver;

using viewtest::ClickAt;
using viewtest::ClickChild;
using viewtest::Is;
using viewtest::KeyPress;

// The event picture in the last frame (away from the pointer), -1 for none.
int PictureShown()
{
    // Filled at the first call that finds a frame, in that frame's pixel format, and reused by
    // later tests; it relies on the format staying the same.
    static std::map<uint32_t, int> byPixel;
    const plat::PixelSurface* frame = plat::headless::GetVideo()->GetLastFrame();
    if (!frame)
        return -1;
    if (byPixel.empty())
        for (int p = 0; p < kEventPictureCount; ++p) {
            // Red moves in steps of 8 and green in steps of 4, so the colours stay distinct even
            // when a 5-6-5 pixel drops the low bits.
            datakit::Rgb c = PictureColour(p);
            byPixel[plat::RgbToPixel(frame->Format(), c.r, c.g, c.b)] = p;
        }
    auto middle = viewtest::LastFrameArea(RECT{100, 100, 101, 101});
    uint32_t v = 0;
    if (!middle || !middle->GetPixel(0, 0, &v))
        return -1;
    // A colour that is no picture's, such as the hero choice's, counts as no picture.
    auto it = byPixel.find(v);
    return it == byPixel.end() ? -1 : it->second;
}

// What the gallery showed and played, one entry for each change.
struct SGalleryLog {
    // Runs side by side with frames: entry i of one belongs to entry i of the other.
    std::vector<int> pictures; // -1 while none is shown
    std::vector<int> frames;   // how long each stayed
    std::vector<int> tracks;
    // Declared last, so the lists exist before the first callback and outlive the last one. The
    // callback holds this object's address, so a log must not be copied or moved.
    viewtest::Watcher watcher{[this] {
        int p = PictureShown();
        if (pictures.empty() || pictures.back() != p) {
            pictures.push_back(p);
            frames.push_back(0);
        }
        // A new entry starts at 0 and is counted here at once, so a picture seen in one frame has
        // the length 1.
        ++frames.back();
        int t = g_soundManager.GetCurrentTrack();
        // Compared with the last entry only, so a track that comes back later is listed again.
        if (tracks.empty() || tracks.back() != t)
            tracks.push_back(t);
    }};
    // Leaves out the gaps: {-1, 0, 1, -1, 334} gives {0, 1, 334}. A picture seen on both sides of
    // a gap would be listed twice.
    std::vector<int> Shown() const
    {
        std::vector<int> out;
        for (int p : pictures)
            if (p >= 0)
                out.push_back(p);
        return out;
    }
};

} // namespace

TEST_F(Museum, TheCaptionCountsWhatIsLeft)
{
    // The total is 208, so 21 leaves 187 and 207 leaves 1; the full collection has a wording of
    // its own without a remainder.
    const struct {
        int count;
        const char* text;
    } cases[] = {
        {21, "입수한 아이템  현재 ２１아이템  나머지 １８７아이템"},
        {207, "입수한 아이템  현재 ２０７아이템  나머지 １아이템"},
        {208, "입수한 아이템  전 ２０８아이템"},
    };
    for (const auto& c : cases) {
        char out[160];
        FormatMuseumCaption(out, sizeof out, Cp949("입수한 아이템"), c.count);
        EXPECT_STREQ(out, Cp949(c.text)) << c.count;
    }
}

TEST_F(Museum, ThePagesWrapBothWays)
{
    int items[kItemCount];
    // The list runs backwards, so a place in the list and an item's number are not the same thing.
    for (int i = 0; i < kItemCount; ++i)
        items[i] = kItemCount - 1 - i;
    // Steps with the same count go on from the page the one before left. With 20 panels, 21 items
    // make pages 0 and 1, so page 7 wraps to 0 and page -1 to 1; 208 items make eleven pages, the
    // last showing 208 - 200 = 8.
    const struct {
        int count;
        int key; // -1: ShowPage(page) itself
        int page;
        int want, shown;
    } steps[] = {
        {21, CItemViewer::kNextKey, -1, 1, 1},      {21, CItemViewer::kNextKey, -1, 0, 20},
        {21, CItemViewer::kPreviousKey, -1, 1, 1},  {21, -1, 7, 0, 20},
        {21, -1, -1, 1, 1},                          {20, CItemViewer::kNextKey, -1, 0, 20},
        {208, CItemViewer::kPreviousKey, -1, 10, 8}, {1, CItemViewer::kPreviousKey, -1, 0, 1},
    };
    int count = 0;
    CItemViewer viewer;
    for (const auto& s : steps) {
        SCOPED_TRACE(testing::Message() << s.count << " items, key " << s.key << " page " << s.page);
        // A change of count needs a new viewer, which must open at page 0; the old one is released
        // first.
        if (s.count != count) {
            viewer.Release();
            ASSERT_EQ(viewer.Create(items, s.count, 1), 1);
            EXPECT_EQ(viewer.GetPage(), 0);
            count = s.count;
        }
        if (s.key >= 0)
            viewer.OnChildTrigger(nullptr, s.key, g_decideTrigger);
        else
            viewer.ShowPage(s.page);
        EXPECT_EQ(viewer.GetPage(), s.want);
        int shown = 0;
        // All the panels exist on every page and the unused ones are hidden, so the shown ones are
        // counted, not the children.
        for (int k = 0; k < CItemViewer::kPanelCount; ++k)
            shown += viewer.FindChild(k)->IsShown() ? 1 : 0;
        EXPECT_EQ(shown, s.shown);
    }
    viewer.Show();
    EXPECT_EQ(g_viewManager.GetInnermostFocus(), viewer.FindChild(CItemViewer::kCloseKey)) << "close has the focus";
    viewer.Release();

    EXPECT_EQ(viewer.Create(items, 0, 1), 0) << "an empty list has no page";
    EXPECT_EQ(g_viewManager.GetFirstChild(), nullptr);
    // No script is running to close it, so the museum has to return by itself when there is
    // nothing to show.
    RunItemMuseum("", items, 0);
}

TEST_F(Museum, APanelOpensItsItemsPopup)
{
    // The first twenty fill the first page, which leaves item 40 alone on the second.
    const int items[21] = {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 40};
    const CTestGameScreens screens;
    testsupport::TInstalled<CGameScreens> installed(&InstallGameScreens, &screens);
    std::shared_ptr<plat::PixelSurface> page;
    Driver driver({
        {Is<CItemViewer>, [&](CView*) {
             // Taken before the click is played, so the image is that of the first, full page.
             page = viewtest::LastFrameArea(RECT{0, 0, 640, 480});
             return ClickChild(g_viewManager.GetFirstChild(), CItemViewer::kNextKey);
         }},
        // Page 2: one panel; the second square is empty.
        {Is<CItemViewer>, [](CView* top) { return ClickAt(POINT{240, 40}) + ClickChild(top, 0); }},
        {Is<CItemViewer>, [](CView* top) { return ClickChild(top, CItemViewer::kCloseKey); }},
    });
    // Ends the run if a step never comes, so a broken script fails instead of hanging; the quit
    // state checked afterwards tells that ending from the close button's.
    viewtest::QuitAfter guard(600);
    RunItemMuseum(Cp949("입수한 아이템"), items, 21);
    EXPECT_NE(g_gameState, kGameQuit) << "the close button ended the museum";
    EXPECT_EQ(driver.played, 3u);
    EXPECT_EQ(screens.shown, std::vector<int>{40}) << "only the panel that holds an item opens a pop-up";
    EXPECT_EQ(g_viewManager.GetFirstChild(), nullptr);
    ASSERT_TRUE(page);
    EXPECT_TRUE(testsupport::MatchesReference(*page, "game/data/item_museum.png"));
}

TEST_F(Museum, TheGalleryListsHoldEveryHerosPictures)
{
    const int sizes[kGalleryHeroCount] = {46, 41, 39, 38, 45, 37, 41};
    for (int h = 0; h < kGalleryHeroCount; ++h) {
        int count = 0;
        const int* list = GetGalleryPictures(h, &count);
        ASSERT_EQ(count, sizes[h]) << h;
        for (int i = 0; i < count; ++i) {
            EXPECT_GE(list[i], 0) << h;
            EXPECT_LT(list[i], kEventPictureCount) << h;
        }
    }
    int count = 0;
    // The lists are in showing order, not sorted: 108 and 107 stand between 9 and 10.
    const int* hero0 = GetGalleryPictures(0, &count);
    EXPECT_EQ(std::vector<int>(hero0, hero0 + 12), (std::vector<int>{0, 1, 2, 3, 4, 6, 7, 8, 9, 108, 107, 10}));
    EXPECT_EQ(std::vector<int>(hero0 + count - 3, hero0 + count), (std::vector<int>{184, 185, 186}));
    // The count may be left out by passing null.
    EXPECT_EQ(std::vector<int>(GetGalleryPictures(4, nullptr), GetGalleryPictures(4, nullptr) + 4),
              (std::vector<int>{334, 335, 281, 292}));
    // One past the last hero gives no list and a count of 0; the music asked for the same number
    // gives -1.
    EXPECT_EQ(GetGalleryPictures(7, &count), nullptr);
    EXPECT_EQ(count, 0);
    const int tracks[] = {12, 4, 11, 23, 8, 7, 10, -1};
    for (int h = 0; h < 8; ++h)
        EXPECT_EQ(GetGalleryMusic(h), tracks[h]) << h;
}

TEST_F(Museum, TheSlideShowMovesOnByTimeClickOrKeyAndGoesBack)
{
    // Only heroes 0 and 4 are open, the two the script chooses.
    const int flags[7] = {1, 0, 0, 0, 1, 0, 0};
    SGalleryLog log;
    std::shared_ptr<plat::PixelSurface> slide;
    // Waits by how many pictures have been seen, not by time; the log is held by reference so the
    // count is fresh, and n by value because the helper has returned by then.
    auto onPicture = [&](size_t n) { return [&log, n](CView*) { return log.Shown().size() == n; }; };
    // No step waits for the first picture, so it stays its full time. A right press leaves the
    // slides for the hero choice, and so does escape.
    Driver driver({
        {Is<CScenarioSelectView>, [](CView* top) { return ClickChild(top, 0); }},
        // Picture 0 goes by itself; a click, the decide key, and a long
        // press move one picture on each.
        {onPicture(2), [](CView*) { return ClickAt(POINT{320, 240}); }},
        {onPicture(3), [](CView*) { return KeyPress("return"); }},
        {onPicture(4), [](CView*) { return "1 button down left\n40 button up left\n"; }},
        {onPicture(5),
         [&](CView*) {
             slide = viewtest::LastFrameArea(RECT{0, 0, 640, 480});
             return std::string("1 button down right\n2 button up right\n");
         }},
        {Is<CScenarioSelectView>, [](CView* top) { return ClickChild(top, 4); }},
        {onPicture(6), [](CView*) { return KeyPress("escape"); }},
        {Is<CScenarioSelectView>, [](CView* top) { return ClickChild(top, CScenarioSelectView::kCancelKey); }},
    });
    g_soundManager.PlayMusic(5, 0, 1);
    // Throws away the calls made by the music just started, so the count below begins with the
    // gallery's own.
    plat::headless::GetAudio()->TakeCalls();
    viewtest::QuitAfter guard(3000);
    RunEventGallery(flags);
    EXPECT_NE(g_gameState, kGameQuit) << "cancel on the hero choice ended the gallery";
    EXPECT_EQ(driver.played, 8u);
    // Five pictures of hero 0, then the first of hero 4; the log runs on across the hero choice
    // between them.
    EXPECT_EQ(log.Shown(), (std::vector<int>{0, 1, 2, 3, 4, 334}));
    // Track 22 plays at each hero choice, 12 with hero 0 and 8 with hero 4, as their music table
    // gives.
    EXPECT_EQ(log.tracks, (std::vector<int>{22, 12, 22, 8, 22}));
    int looped = 0;
    for (const plat::AudioCall& c : plat::headless::GetAudio()->TakeCalls())
        looped += c.kind == plat::AudioCallKind::Play && c.value == 1;
    EXPECT_EQ(looped, 5) << "every track change started one looping voice";
    // Only picture 0 is measured, since input cuts the others short; two frames either way allow
    // for when the watcher looks.
    for (size_t i = 0; i < log.pictures.size(); ++i)
        if (log.pictures[i] == 0) {
            EXPECT_GE(log.frames[i], kGallerySlideFrames - 2);
            EXPECT_LE(log.frames[i], kGallerySlideFrames + 2);
        }
    EXPECT_EQ(g_viewManager.GetFirstChild(), nullptr);
    ASSERT_TRUE(slide);
    EXPECT_TRUE(testsupport::MatchesReference(*slide, "game/data/event_gallery.png"));
}

TEST_F(Museum, TheSlideShowStartsAgainAfterTheLastPicture)
{
    const int flags[7] = {1, 1, 1, 1, 1, 1, 1};
    int count = 0;
    const int* list = GetGalleryPictures(0, &count);
    SGalleryLog log;
    std::vector<Step> steps{{Is<CScenarioSelectView>, [](CView* top) { return ClickChild(top, 0); }}};
    // One click for each picture, so the whole list passes without waiting out any slide. The
    // number is copied into each step because the loop variable is gone when the step runs.
    for (int n = 1; n <= count; ++n)
        steps.push_back({[&log, n](CView*) { return log.Shown().size() == size_t(n); },
                         [](CView*) { return ClickAt(POINT{320, 240}); }});
    // The entry after the last can only come from a new round; hero 0 has 46 pictures, so this
    // waits for the 47th.
    steps.push_back({[&log, count](CView*) { return log.Shown().size() == size_t(count + 1); },
                     [](CView*) { return std::string("1 button down right\n2 button up right\n"); }});
    steps.push_back({Is<CScenarioSelectView>, [](CView*) { return KeyPress("escape"); }});
    Driver driver(std::move(steps));
    viewtest::QuitAfter guard(6000);
    RunEventGallery(flags);
    // The hero's click, one click a picture, the right press and the escape: 46 + 3 = 49 steps.
    EXPECT_EQ(driver.played, size_t(count + 3));
    std::vector<int> want(list, list + count);
    // The first picture again closes the expected order. The log joins equal neighbours, so the
    // comparison also needs the list to have no picture twice in a row.
    want.push_back(list[0]);
    EXPECT_EQ(log.Shown(), want);
}
