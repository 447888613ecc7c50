// The event stills (kinds, colour keys, placement, the list) and the event
// backgrounds drawn directly or through a transition, on the headless
// display with small picture archives.
#include "engine/Random.h"
#include "game/CEvent.h"
#include "game/CEventArt.h"
#include "game/CEventStill.h"
#include "game/CGameEventArt.h"
#include "game/CPlainScene.h"
#include "game/EventPicture.h"
#include "tests/game/TestGameScreens.h"
#include "tests/support/Installed.h"
#include "tests/support/ReferenceImage.h"
#include "tests/support/TempFolder.h"
#include "tests/ui/ViewFixture.h"
#include "tools/datakit/Lw2Writer.h"
#include "tools/datakit/PictureWriter.h"

#include <functional>
#include <string>
#include <vector>

using namespace viewtest;

namespace {

using datakit::Canvas;
using datakit::Rgb;

constexpr SIZE kBack{608, 448};

uint32_t PixelOf(Rgb c)
{
    return displaytest::Pixel(MakeColourRef(c.r, c.g, c.b));
}

uint32_t At(const CSurfaceBase& s, int x, int y)
{
    return s.GetSurface()->Row(y)[x];
}

// Draws and records what the stills and backgrounds ask of the rest of the
// game.
class RecordingArt : public CEventArt {
public:
    void DrawItemCard(CSurfaceBase* surface, int item) const override
    {
        items.push_back(item);
        surface->FillRect(nullptr, surface->MakePixel(MakeColourRef(0, 0, 200)));
    }
    CSurface* CreateBustUpSurface(int person) const override
    {
        persons.push_back(person);
        auto* s = new CSurface;
        EXPECT_TRUE(s->Create(SIZE{100, 80}));
        s->FillRect(nullptr, s->MakePixel(MakeColourRef(0, 180, 0)));
        return s;
    }
    void DrawTownPicture(CSurfaceBase* surface, int town, int facility, int x, int y) const override
    {
        towns.push_back(town * 100 + facility);
        EXPECT_EQ(x, 0);
        EXPECT_EQ(y, 0);
        surface->FillRect(nullptr, surface->MakePixel(MakeColourRef(120, 60, 0)));
    }
    void DrawRemainsPicture(CSurfaceBase* surface, int picture, int framed) const override
    {
        sites.push_back(picture);
        EXPECT_EQ(framed, 1);
        surface->FillRect(nullptr, surface->MakePixel(MakeColourRef(90, 90, 90)));
    }
    mutable std::vector<int> items, persons, towns, sites;
};

// The background sprite, which counts its invalidations and can look at
// itself at a chosen one (the transitions invalidate once a frame drawn).
class Background : public CSurfaceSprite {
public:
    void Invalidate() override
    {
        ++invalidations;
        if (onInvalidate)
            onInvalidate(invalidations);
        CSurfaceSprite::Invalidate();
    }
    int invalidations = 0;
    std::function<void(int)> onInvalidate;
};

// Event pictures: 0 of the background's size, 1 of 320 x 240 with a white
// edge, 2 of 640 x 480 whose part beyond 608 x 448 is white; 3 a small
// scene for the eye. Event items: 0 of 20 x 10.
class EventStills : public ViewTest {
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        SeedRandom(4145);
        g_displayManager.GetMouse()->SetShown(0);
        Canvas same(608, 448, kRed), small(320, 240, kGreen), large(640, 480, Rgb{255, 255, 255});
        small.FrameRect(0, 0, 320, 240, Rgb{255, 255, 255});
        large.FillRect(0, 0, 608, 448, kBlue);
        WriteArchive("EVENTBG1.TV4", {same, small, large, Scene()});
        Canvas item(20, 10, kGreen);
        item.FillRect(0, 0, 10, 10, kRed);
        WriteArchive("EvItem.tv4", {item});
        // The message-window frame: a gold border round a magenta window.
        Canvas frame(100, 80, Rgb{200, 160, 60});
        frame.FillRect(8, 8, 92, 72, Rgb{255, 0, 255});
        datakit::Bytes entry, archive;
        ASSERT_TRUE(datakit::BuildIndexedEntry(frame, entry));
        ASSERT_TRUE(datakit::BuildLw2({entry}, {}, archive));
        m_folder.Write("mainbox.tv4", archive);

        ASSERT_TRUE(m_back.Create(kBack));
        m_back.FillRect(nullptr, PixelOf(Rgb{0, 0, 0}));
        m_back.Show(RECT{16, 16, 16 + kBack.cx, 16 + kBack.cy}, 0, nullptr);
        m_event.SetBackground(&m_back);
        m_previousArt = InstallEventArt(&m_art);
    }
    void TearDown() override
    {
        m_event.Clear();
        m_event.SetBackground(nullptr);
        InstallEventArt(m_previousArt);
        m_back.Hide();
        m_back.Release();
        g_displayManager.GetMouse()->SetShown(1);
        ViewTest::TearDown();
    }
    void WriteArchive(const char* name, const std::vector<Canvas>& pictures)
    {
        std::vector<datakit::Bytes> entries;
        for (const Canvas& c : pictures)
            entries.push_back(datakit::BuildBmp24(c));
        datakit::Bytes archive;
        ASSERT_TRUE(datakit::BuildLw2(entries, {}, archive));
        m_folder.Write(name, archive);
    }
    static Canvas Scene()
    {
        Canvas c(152, 112);
        c.VerticalGradient(0, 64, Rgb{70, 130, 210}, Rgb{180, 215, 245});
        c.VerticalGradient(64, 112, Rgb{30, 90, 160}, Rgb{10, 40, 90});
        c.FillCircle(110, 20, 10, Rgb{255, 235, 120});
        c.FillPolygon({{40, 76}, {100, 76}, {92, 88}, {48, 88}}, Rgb{90, 50, 20});
        c.FillPolygon({{73, 38}, {96, 60}, {73, 72}}, Rgb{245, 240, 225});
        return c;
    }

    static constexpr Rgb kRed{200, 0, 0}, kGreen{0, 200, 0}, kBlue{0, 0, 200};
    testsupport::TempFolder m_folder;
    RecordingArt m_art;
    const CEventArt* m_previousArt = nullptr;
    Background m_back;
    CEvent m_event;
};

SEventStillParams Still(int kind, int value)
{
    SEventStillParams p;
    p.kind = kind;
    p.value = value;
    p.anchored = 1;
    p.anchor = 5;
    return p;
}

constexpr SBackEffectParams kAtOnce{0, 0, 4};

// ---- Placement ----

TEST(StillPosition, AnchorsFollowTheKeypadAndOthersCentre)
{
    struct Case {
        int anchored, anchor, x, y;
        POINT want;
    };
    const SIZE size{100, 60};
    const Case cases[] = {
        {1, 7, 0, 0, {16, 16}},    {1, 8, 0, 0, {270, 16}},   {1, 9, 0, 0, {524, 16}},
        {1, 4, 0, 0, {16, 210}},   {1, 5, 0, 0, {270, 210}},  {1, 6, 0, 0, {524, 210}},
        {1, 1, 0, 0, {16, 404}},   {1, 2, 0, 0, {270, 404}},  {1, 3, 0, 0, {524, 404}},
        {1, 0, 0, 0, {270, 210}},  {1, 10, 0, 0, {270, 210}}, {1, -3, 0, 0, {270, 210}},
        {0, 7, 33, -5, {33, -5}},
    };
    for (const Case& c : cases) {
        SEventStillParams p;
        p.anchored = c.anchored;
        p.anchor = c.anchor;
        p.x = c.x;
        p.y = c.y;
        const POINT at = GetStillPosition(p, size);
        EXPECT_EQ(at.x, c.want.x) << c.anchored << "/" << c.anchor;
        EXPECT_EQ(at.y, c.want.y) << c.anchored << "/" << c.anchor;
    }
    // An odd width rounds the centre down.
    SEventStillParams p = Still(0, 0);
    EXPECT_EQ(GetStillPosition(p, SIZE{101, 61}).x, 269);
    EXPECT_EQ(GetStillPosition(p, SIZE{101, 61}).y, 209);
}

// ---- The fit rule ----

TEST_F(EventStills, EventPicturesFitTheBackgroundByTheirSize)
{
    struct Case {
        int picture;
        RECT drawn; // where the picture lands; black around it
        Rgb inside;
    };
    const Case cases[] = {
        {0, {0, 0, 608, 448}, kRed},
        {1, {5, 0, 602, 448}, kGreen},
        {2, {0, 0, 608, 448}, kBlue},
    };
    const uint32_t black = PixelOf(Rgb{0, 0, 0}), white = PixelOf(Rgb{255, 255, 255});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        m_back.FillRect(nullptr, PixelOf(Rgb{1, 2, 3}));
        m_event.ShowEventBackground(c.picture, kAtOnce);
        const RECT& r = c.drawn;
        if (r.left > 0) {
            EXPECT_EQ(At(m_back, r.left - 1, 200), black);
            EXPECT_EQ(At(m_back, r.right, 200), black);
        }
        // The scaled picture's white edge lies on the rectangle's border.
        const uint32_t edge = c.picture == 1 ? white : PixelOf(c.inside);
        EXPECT_EQ(At(m_back, r.left, 200), edge);
        EXPECT_EQ(At(m_back, r.right - 1, 200), edge);
        EXPECT_EQ(At(m_back, (r.left + r.right) / 2, r.top + 10), PixelOf(c.inside));
        EXPECT_EQ(At(m_back, (r.left + r.right) / 2, r.bottom - 10), PixelOf(c.inside));
    }
}

TEST_F(EventStills, MissingOrOutOfRangePicturesAreHandled)
{
    // A missing entry or archive leaves black; a number outside 0-399 and a
    // town outside 0-96 leave the background untouched and ask for nothing.
    for (int picture : {40, 120}) {
        m_back.FillRect(nullptr, PixelOf(kRed));
        m_event.ShowEventBackground(picture, kAtOnce);
        EXPECT_EQ(At(m_back, 300, 200), PixelOf(Rgb{0, 0, 0})) << picture;
    }
    m_back.FillRect(nullptr, PixelOf(kRed));
    const int before = m_back.invalidations;
    m_event.ShowEventBackground(400, SBackEffectParams{2, 0, 0});
    m_event.ShowEventBackground(1023, kAtOnce);
    m_event.ShowTownBackground(97, 1, kAtOnce);
    m_event.ShowTownBackground(-1, 1, kAtOnce);
    EXPECT_EQ(m_back.invalidations, before);
    EXPECT_EQ(At(m_back, 300, 200), PixelOf(kRed));
    EXPECT_TRUE(m_art.towns.empty());
    // With the screen closed there is no background to draw on.
    m_event.SetBackground(nullptr);
    m_event.FillBackground(MakeColourRef(1, 2, 3), SBackEffectParams{2, 0, 0}, 0);
    m_event.ShowEventBackground(0, SBackEffectParams{2, 0, 0});
}

// ---- The backgrounds, directly and through a transition ----

TEST_F(EventStills, DirectDrawingIsOneInvalidationAndEveryOperationDraws)
{
    struct Case {
        const char* name;
        std::function<void(CEvent&, const SBackEffectParams&)> run;
        Rgb want;
    };
    const Case cases[] = {
        {"fill", [](CEvent& e, const SBackEffectParams& f) { e.FillBackground(MakeColourRef(10, 20, 30), f, 0); },
         Rgb{10, 20, 30}},
        {"town", [](CEvent& e, const SBackEffectParams& f) { e.ShowTownBackground(12, 3, f); }, Rgb{120, 60, 0}},
        {"event", [](CEvent& e, const SBackEffectParams& f) { e.ShowEventBackground(0, f); }, kRed},
        {"site", [](CEvent& e, const SBackEffectParams& f) { e.ShowSiteBackground(4, f); }, Rgb{90, 90, 90}},
    };
    // Kind 0 at any speed and any kind at speed 4 or more draw directly.
    for (const SBackEffectParams effect : {SBackEffectParams{0, 0, 0}, SBackEffectParams{3, 1, 4},
                                           SBackEffectParams{2, 0, 9}}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            m_back.FillRect(nullptr, PixelOf(Rgb{1, 1, 1}));
            const int before = m_back.invalidations;
            const uint32_t start = Now();
            c.run(m_event, effect);
            EXPECT_EQ(m_back.invalidations - before, 1);
            EXPECT_EQ(Now(), start) << "a direct drawing waits for no frame";
            EXPECT_EQ(At(m_back, 0, 0), PixelOf(c.want));
            EXPECT_EQ(At(m_back, 607, 447), PixelOf(c.want));
        }
    }
    // Through a transition: many frames, ending on the whole new picture.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_back.FillRect(nullptr, PixelOf(Rgb{1, 1, 1}));
        const int before = m_back.invalidations;
        c.run(m_event, SBackEffectParams{3, 0, 0});
        EXPECT_GT(m_back.invalidations - before, 1);
        for (POINT p : {POINT{0, 0}, POINT{300, 201}, POINT{607, 447}})
            EXPECT_EQ(At(m_back, p.x, p.y), PixelOf(c.want));
    }
    EXPECT_EQ(m_art.towns, (std::vector<int>{1203, 1203, 1203, 1203}));
    EXPECT_EQ(m_art.sites, (std::vector<int>{4, 4, 4, 4}));
}

TEST_F(EventStills, DirectAndTransitionedEventBackgroundsMatchTheirReferences)
{
    m_event.FillBackground(MakeColourRef(20, 30, 110), kAtOnce, 0);
    m_event.ShowEventBackground(3, kAtOnce);
    EXPECT_TRUE(testsupport::MatchesReference(*m_back.GetPixels(), "game/data/event_background_direct.png"));
    // The same picture over a navy field by the dissolve, looked at halfway.
    m_event.FillBackground(MakeColourRef(20, 30, 110), kAtOnce, 0);
    bool looked = false;
    const int start = m_back.invalidations;
    m_back.onInvalidate = [&](int n) {
        if (n - start == 8 && !looked) {
            looked = true;
            EXPECT_TRUE(testsupport::MatchesReference(*m_back.GetPixels(), "game/data/event_background_dissolve.png"));
        }
    };
    m_event.ShowEventBackground(3, SBackEffectParams{2, 0, 0});
    m_back.onInvalidate = nullptr;
    EXPECT_TRUE(looked);
    EXPECT_TRUE(testsupport::MatchesReference(*m_back.GetPixels(), "game/data/event_background_direct.png"));
}

// ---- Stills ----

TEST_F(EventStills, EachKindMakesItsPictureAndStartsTransparent)
{
    struct Case {
        int kind, value, valid;
        SIZE size;
    };
    const Case cases[] = {
        {0, 5, 1, {272, 256}}, {0, 207, 1, {272, 256}}, {0, 208, 0, {0, 0}}, {0, -1, 0, {0, 0}},
        {1, 7, 1, {100, 80}},  {1, 243, 0, {0, 0}},     {2, 99, 1, {8, 8}},  {3, 0, 1, {20, 10}},
        {3, 1, 0, {0, 0}},     {3, -1, 0, {0, 0}},      {4, 0, 0, {0, 0}},   {5, 0, 0, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.kind << "/" << c.value);
        CEventStill still;
        EXPECT_EQ(still.Create(Still(c.kind, c.value)), c.valid);
        EXPECT_EQ(still.GetKind(), c.kind);
        EXPECT_EQ(still.GetValue(), c.value);
        EXPECT_EQ(still.GetSize().cx, c.size.cx);
        EXPECT_EQ(still.GetSize().cy, c.size.cy);
        if (!c.valid) {
            EXPECT_FALSE(still.GetSprite().IsCreated());
            continue;
        }
        // Every pixel of the sprite is its key colour.
        uint32_t key = 0;
        ASSERT_TRUE(still.GetSprite().GetColourKey(&key));
        EXPECT_EQ(At(still.GetSprite(), 0, 0), key);
        EXPECT_EQ(At(still.GetSprite(), c.size.cx - 1, c.size.cy - 1), key);
    }
    EXPECT_EQ(m_art.items, (std::vector<int>{5, 207}));
    EXPECT_EQ(m_art.persons, (std::vector<int>{7}));
}

TEST_F(EventStills, RevealMakesStillsOpaqueButTheBlankStaysInvisible)
{
    for (const SBackEffectParams effect : {kAtOnce, SBackEffectParams{2, 0, 0}}) {
        CEventStill item, blank, portrait;
        ASSERT_TRUE(item.Create(Still(3, 0)));
        ASSERT_TRUE(blank.Create(Still(2, 0)));
        ASSERT_TRUE(portrait.Create(Still(1, 3)));
        item.Reveal(effect);
        blank.Reveal(effect);
        portrait.Reveal(effect);
        uint32_t key = 0;
        EXPECT_FALSE(item.GetSprite().GetColourKey(&key));
        EXPECT_EQ(At(item.GetSprite(), 2, 2), PixelOf(kRed));
        EXPECT_EQ(At(item.GetSprite(), 15, 5), PixelOf(kGreen));
        // The blank: magenta through and through, keyed on magenta.
        ASSERT_TRUE(blank.GetSprite().GetColourKey(&key));
        EXPECT_EQ(key, PixelOf(Rgb{255, 0, 255}));
        EXPECT_EQ(At(blank.GetSprite(), 7, 7), key);
        EXPECT_FALSE(blank.GetPicture().GetColourKey(&key));
        // The portrait inside the frame's window, the frame over its edge.
        EXPECT_FALSE(portrait.GetSprite().GetColourKey(&key));
        EXPECT_EQ(At(portrait.GetSprite(), 50, 40), PixelOf(Rgb{0, 180, 0}));
        EXPECT_EQ(At(portrait.GetSprite(), 2, 2), PixelOf(Rgb{200, 160, 60}));
    }
}

TEST_F(EventStills, TheListKeepsEmptyStillsUntilTheNextClear)
{
    SEventStillParams corner = Still(3, 0);
    corner.anchor = 3;
    CEventStill* item = m_event.AddStill(corner, kAtOnce);
    CEventStill* none = m_event.AddStill(Still(0, 208), kAtOnce);
    m_event.AddStill(Still(2, 0), SBackEffectParams{3, 1, 0});
    EXPECT_EQ(m_event.GetStillCount(), 3);
    EXPECT_EQ(m_event.FindStill(3, 0), item);
    EXPECT_EQ(m_event.FindStill(0, 208), none);
    EXPECT_EQ(m_event.FindStill(1, 0), nullptr);
    // Shown at its anchor, above the background.
    EXPECT_TRUE(item->GetSprite().IsShown());
    const RECT& at = item->GetSprite().GetDestRect();
    EXPECT_EQ(at.left, 640 - 20 - 16);
    EXPECT_EQ(at.top, 480 - 10 - 16);
    EXPECT_EQ(at.right, 640 - 16);
    EXPECT_FALSE(none->GetSprite().IsShown());
    // A fill that asks for it clears them; one that does not keeps them.
    m_event.FillBackground(0, kAtOnce, 0);
    EXPECT_EQ(m_event.GetStillCount(), 3);
    m_event.FillBackground(0, kAtOnce, 1);
    EXPECT_EQ(m_event.GetStillCount(), 0);
    m_event.AddStill(Still(3, 0), kAtOnce);
    m_event.ClearStills(kAtOnce);
    EXPECT_TRUE(m_event.IsEmpty());
    // A copy of the event state starts with no stills of its own.
    m_event.AddStill(Still(3, 0), kAtOnce);
    CEvent copy(m_event);
    EXPECT_TRUE(copy.IsEmpty());
    copy = m_event;
    EXPECT_TRUE(copy.IsEmpty());
    EXPECT_EQ(m_event.GetStillCount(), 1);
}

} // namespace

// ---- The game's own pictures ----

TEST_F(EventStills, TheGamesPicturesComeFromTheScreensTheWorldAndTheTowns)
{
    const CGameEventArt art;
    const CTestGameScreens screens;
    const CPlainScenes towns;
    testsupport::TInstalled<CEventArt> gameArt(&InstallEventArt, &art);
    testsupport::TInstalled<CGameScreens> cards(&InstallGameScreens, &screens);
    testsupport::TInstalled<CGameTown> pictures(&InstallGameTown, &towns);
    // Site 0: the screen's frame in grey around a green inside.
    Canvas site(640, 480, Rgb{128, 128, 128});
    site.FillRect(16, 16, 624, 464, kGreen);
    WriteArchive("Remains.tv4", {site});

    // The site's picture inside the frame fills the whole background.
    m_event.ShowSiteBackground(0, kAtOnce);
    for (POINT p : {POINT{0, 0}, POINT{300, 200}, POINT{607, 447}})
        EXPECT_EQ(At(m_back, p.x, p.y), PixelOf(kGreen)) << p.x << "," << p.y;

    // A town's picture: the plain town's harbour stone until the towns draw
    // their own.
    m_event.ShowTownBackground(3, 1, kAtOnce);
    EXPECT_EQ(At(m_back, 600, 440), PixelOf(Rgb{96, 84, 72}));

    // An item card is the screens' card.
    CEventStill* card = m_event.AddStill(Still(0, 5), kAtOnce);
    ASSERT_TRUE(card);
    EXPECT_EQ(screens.cards, std::vector<int>{5});
    EXPECT_EQ(card->GetPicture().GetSurface()->Row(128)[136], PixelOf(Rgb{0, 0, 200}));
}
