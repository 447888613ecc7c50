// Animated figures: the frame-sequence sprite in every play mode, figures
// over the sample figure archives (actions, fall-backs, frame sizes,
// mirroring, pausing), the set of figures and the figure button.
#include "tests/support/ReferenceImage.h"
#include "tests/support/TempFolder.h"
#include "tests/ui/ViewFixture.h"
#include "tools/datakit/Lw2Writer.h"
#include "tools/datakit/PictureWriter.h"
#include "tools/sample/CharaSample.h"
#include "ui/CAnimeSprite.h"
#include "ui/CCharacter.h"
#include "ui/CCharacterManager.h"
#include "ui/CCharacterPushButton.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using displaytest::Block;
using viewtest::Screen;

// The archives the tests use: persons 0, 1 (a 128-wide special move), 30
// (a second gesture), the generic figures and the townsfolk with the rat.
const std::map<std::string, datakit::Bytes>& FigureArchives()
{
    static const std::map<std::string, datakit::Bytes> files = [] {
        testsupport::TempFolder scratch;
        sample::SampleContext ctx(scratch.Path());
        std::map<std::string, datakit::Bytes> out;
        for (int file : {0, 1, 30, 39, 41}) {
            if (!sample::WriteFigureArchive(ctx, file))
                return std::map<std::string, datakit::Bytes>{};
            std::string name = sample::FigureArchiveName(file);
            out[name] = scratch.Read(name);
        }
        return out;
    }();
    return files;
}

// Protagonist 0 and no item held until a test says otherwise.
struct SFacts : CFigureFacts {
    int protagonist = 0;
    int heldItem = -1;
    int GetProtagonist() const override { return protagonist; }
    bool IsItemHeldByPlayer(int item) const override { return item == heldItem; }
};

class Figures : public viewtest::ViewTest {
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        ASSERT_EQ(FigureArchives().size(), 5u) << "the sample figures could not be made";
        for (const auto& [name, bytes] : FigureArchives())
            m_folder.Write(name, bytes);
        m_previousFacts = InstallFigureFacts(&m_facts);
    }
    void TearDown() override
    {
        InstallFigureFacts(m_previousFacts);
        ViewTest::TearDown();
    }
    // The strip frame a figure shows: its source rectangle's band.
    static int ShownFrame(CAnimeSprite& s)
    {
        const RECT& src = s.GetSourceRect();
        int h = src.bottom - src.top;
        return h > 0 ? src.top / h : -1;
    }

    testsupport::TempFolder m_folder;
    SFacts m_facts;
    const CFigureFacts* m_previousFacts = nullptr;
};

// A strip of `frames` bands of 8 x 4 pixels.
std::unique_ptr<CSurface> Strip(int frames)
{
    auto s = std::make_unique<CSurface>();
    EXPECT_TRUE(s->Create(SIZE{8, 4 * frames}));
    return s;
}

std::vector<uint32_t> Sequence(const CAnimeSprite& s) { return s.GetSequence(); }

} // namespace

TEST_F(Figures, AnimeSpritePlaysEachMode)
{
    // After each display frame, the strip frame shown; then the final mode.
    struct Case {
        const char* what;
        int mode, ticks, stop;
        std::vector<uint32_t> sequence;
        std::vector<int> shown;
        int endMode;
    } cases[] = {
        {"once, two ticks", kAnimePlayOnce, 2, CAnimeSprite::kNoStop, {0, 1, 2}, {0, 1, 1, 2, 2, 2, 2, 2}, kAnimeStopped},
        {"loop", kAnimeLoop, 1, CAnimeSprite::kNoStop, {3, 1, 2}, {1, 2, 3, 1, 2, 3, 1, 2}, kAnimeLoop},
        {"loop, stop at 0", kAnimeLoop, 1, 0, {0, 1, 2}, {1, 2, 0, 0, 0, 0, 0, 0}, kAnimeStopped},
        {"loop, stop at 2", kAnimeLoop, 3, 2, {0, 1, 2, 3}, {0, 0, 1, 1, 1, 2, 2, 2}, kAnimeStopped},
        {"stopped", kAnimeStopped, 1, CAnimeSprite::kNoStop, {0, 1, 2}, {0, 0, 0, 0, 0, 0, 0, 0}, kAnimeStopped},
        // Frame numbers past the four frames of the strip show its last.
        {"past the strip", kAnimeLoop, 1, CAnimeSprite::kNoStop, {0, 9, 2, 4}, {3, 2, 3, 0, 3, 2, 3, 0}, kAnimeLoop},
        {"no sequence", kAnimePlayOnce, 1, CAnimeSprite::kNoStop, {}, {0, 0, 0, 0, 0, 0, 0, 0}, kAnimeStopped},
    };
    for (const Case& c : cases) {
        CAnimeSprite s;
        s.ResetAnimation();
        s.SetPicture(Strip(4), 4);
        s.Show(RECT{0, 0, 8, 4}, 5);
        s.SetTicksPerFrame(c.ticks);
        s.SetFrames(c.sequence.data(), int(c.sequence.size()));
        s.SetStopPosition(c.stop);
        s.SetMode(c.mode);
        s.ShowCurrentFrame();
        std::vector<int> shown;
        for (size_t i = 0; i < c.shown.size(); ++i) {
            Frame(); // the display ticks every sprite of its top layer
            shown.push_back(ShownFrame(s));
            const RECT& src = s.GetSourceRect();
            EXPECT_TRUE(src.top >= 0 && src.bottom <= 16) << c.what;
        }
        EXPECT_EQ(shown, c.shown) << c.what;
        EXPECT_EQ(s.GetMode(), c.endMode) << c.what;
        s.Release();
        EXPECT_EQ(s.GetSurface(), nullptr);
        EXPECT_EQ(s.GetLayer(), nullptr);
    }
}

TEST_F(Figures, ActionsTakeTheirStripsAndSequences)
{
    struct Case {
        int kind, action;
        int action2; // the action the figure ends with
        int ticks, mode, length;
        SIZE frame;
        int strip; // frames in the loaded strip
    } cases[] = {
        {0, 18, 18, 6, kAnimeLoop, 8, {56, 48}, 5},
        {0, 22, 22, 3, kAnimePlayOnce, 11, {56, 48}, 14},
        {0, 12, 12, 6, kAnimeLoop, 5, {56, 48}, 5},
        {0, 20, 0, 1, kAnimePlayOnce, 1, {56, 48}, 1}, // no special move: standing
        {1, 20, 20, 3, kAnimePlayOnce, 16, {128, 48}, 0},
        {39, 5, 0, 1, kAnimePlayOnce, 1, {56, 48}, 1},  // the generic figures have no helm
        {39, 24, 24, 3, kAnimePlayOnce, 31, {128, 88}, 24},
        {54, 18, 18, 3, kAnimeLoop, 5, {56, 32}, 5},    // the rat plays one sequence
        {54, 3, 0, 3, kAnimeLoop, 5, {56, 32}, 5},
        {0, 30, 0, 1, kAnimePlayOnce, 1, {56, 48}, 1},  // past the last action
    };
    for (const auto& c : cases) {
        CCharacter f;
        f.Load(c.kind, 10);
        f.SetAction(c.action);
        EXPECT_EQ(f.GetAction(), c.action2) << c.kind << "/" << c.action;
        EXPECT_EQ(f.GetTicksPerFrame(), c.ticks) << c.kind << "/" << c.action;
        EXPECT_EQ(f.GetMode(), c.mode) << c.kind << "/" << c.action;
        EXPECT_EQ(f.GetLength(), c.length) << c.kind << "/" << c.action;
        EXPECT_EQ(f.GetFrameSize().cx, c.frame.cx) << c.kind << "/" << c.action;
        EXPECT_EQ(f.GetFrameSize().cy, c.frame.cy) << c.kind << "/" << c.action;
        if (c.strip) {
            EXPECT_EQ(f.GetFramesInStrip(), c.strip) << c.kind << "/" << c.action;
        }
        ASSERT_NE(f.GetSurface(), nullptr);
        EXPECT_TRUE(f.GetSurface()->HasColourKey());
        const RECT& d = f.GetDestRect();
        EXPECT_EQ(d.right - d.left, c.frame.cx);
        EXPECT_EQ(d.bottom - d.top, c.frame.cy);
        SFigureAnimation a;
        ASSERT_TRUE(GetFigureAnimation(c.kind, c.action2, false, &a));
        EXPECT_EQ(Sequence(f), std::vector<uint32_t>(a.frames, a.frames + a.length));
        f.Unload();
        EXPECT_EQ(f.GetKind(), kNoFigureKind);
        EXPECT_EQ(f.GetAction(), kNoFigureAction);
        EXPECT_EQ(f.GetSurface(), nullptr);
    }
}

TEST_F(Figures, LoadPlacesAnInvisibleStandingFigure)
{
    CCharacter f;
    f.Load(60, 10); // no such kind: nothing more
    EXPECT_EQ(f.GetKind(), 60);
    EXPECT_EQ(f.GetLayer(), nullptr);
    f.Load(0, 10);
    EXPECT_EQ(f.GetAction(), 0);
    EXPECT_EQ(f.GetOrder(), 10u);
    EXPECT_FALSE(f.IsVisible());
    EXPECT_EQ(f.GetDestRect(), (RECT{0, 0, 56, 48}));
    f.ShowAtXY(100, 50);
    EXPECT_TRUE(f.IsVisible());
    EXPECT_EQ(f.GetDestRect(), (RECT{100, 50, 156, 98}));
    // An action set before any kind still leaves the loaded figure its strip.
    CCharacter g;
    g.SetAction(5);
    g.Load(1, 10);
    EXPECT_EQ(g.GetAction(), 0);
    EXPECT_NE(g.GetSurface(), nullptr);
}

TEST_F(Figures, SameActionKeepsPlayingRestartStartsOver)
{
    CCharacter f;
    f.Load(0, 10);
    f.ShowAt(POINT{0, 0});
    f.SetAction(18); // 6 ticks a frame: 2 3 4 3 2 1 0 1
    EXPECT_EQ(ShownFrame(f), 2);
    for (int i = 0; i < 13; ++i)
        f.Tick();
    EXPECT_EQ(f.GetPosition(), 2);
    EXPECT_EQ(ShownFrame(f), 4);
    f.SetAction(18);
    EXPECT_EQ(f.GetPosition(), 2);
    f.Restart();
    EXPECT_EQ(f.GetPosition(), 0);
    EXPECT_EQ(ShownFrame(f), 2);

    f.SetFrame(5);
    EXPECT_EQ(ShownFrame(f), 1);
    f.SetFrame(8); // outside the sequence: nothing
    EXPECT_EQ(f.GetPosition(), 5);

    // Stop at position 6 (a loop), then go on after resuming.
    f.SetStopFrame(6);
    for (int i = 0; i < 20; ++i)
        f.Tick();
    EXPECT_EQ(f.GetPosition(), 6);
    EXPECT_EQ(f.GetMode(), kAnimeStopped);
    f.Resume();
    EXPECT_EQ(f.GetMode(), kAnimeLoop);
    EXPECT_EQ(f.GetStopPosition(), CAnimeSprite::kNoStop);
    for (int i = 0; i < 12; ++i)
        f.Tick();
    EXPECT_EQ(f.GetPosition(), 0);
    // A stop past the end stops on the last position.
    f.SetStopFrame(40);
    EXPECT_EQ(f.GetStopPosition(), 7);

    // Pausing twice still resumes the loop.
    f.Resume();
    f.Pause();
    f.Pause();
    int at = f.GetPosition();
    for (int i = 0; i < 12; ++i)
        f.Tick();
    EXPECT_EQ(f.GetPosition(), at);
    f.Resume();
    EXPECT_EQ(f.GetMode(), kAnimeLoop);
}

TEST_F(Figures, DuelSequencesPlayOnTheCurrentStrip)
{
    CCharacter a, b;
    a.Load(0, 10);
    a.SetAction(23);
    a.SetDuelAttackFrames();
    EXPECT_EQ(Sequence(a), (std::vector<uint32_t>{0, 1, 2, 3, 4, 11, 11, 12, 13, 11, 12, 13, 13, 13}));
    b.Load(39, 10);
    b.SetAction(21);
    b.SetSpecialMoveFrames(10);
    EXPECT_EQ(Sequence(b), (std::vector<uint32_t>{0, 1, 2, 3, 4, 31, 32, 33, 34, 34, 35, 34, 34, 36, 36, 37, 38, 37,
                                                 38, 39, 39}));
    // Move 8 is played as being thrown: the sequence stays.
    b.SetSpecialMoveFrames(8);
    EXPECT_EQ(b.GetLength(), 21);
    // Every position of it lies in the strip.
    for (int i = 0; i < b.GetLength(); ++i) {
        b.SetFrame(i);
        EXPECT_EQ(ShownFrame(b), int(Sequence(b)[size_t(i)])) << i;
    }
}

TEST_F(Figures, KindThirtyGesturesWithTheItem)
{
    CCharacter f;
    f.Load(30, 10);
    f.SetAction(12);
    EXPECT_EQ(f.GetLength(), 8);
    m_facts.heldItem = CCharacter::kGestureItem;
    CCharacter g;
    g.Load(30, 10);
    g.SetAction(12);
    EXPECT_EQ(Sequence(g), (std::vector<uint32_t>{0, 1, 2, 3, 4, 5, 6, 7, 6, 7}));
    EXPECT_EQ(g.GetFramesInStrip(), 8);
}

TEST_F(Figures, FrameSizeKeepsTheCornerOfTheFacing)
{
    // A figure at (200, 100): the corner its facing keeps when the frame
    // grows, and the large frame of being thrown.
    struct Case {
        int kind, action, mirrored;
        RECT rect;
    } cases[] = {
        {1, 20, 0, {128, 100, 256, 148}}, // facing left: the bottom-right stays
        {1, 20, 1, {200, 100, 328, 148}}, // facing right: the top-left stays
        {39, 24, 1, {128, 60, 256, 148}}, // the bottom-right stays
        {39, 24, 0, {56, 20, 184, 108}},  // the bottom-right moves by the growth
    };
    for (const auto& c : cases) {
        CCharacter f;
        f.Load(c.kind, 10);
        f.SetMirrored(c.mirrored);
        f.ShowAt(POINT{200, 100});
        f.SetAction(c.action);
        EXPECT_EQ(f.GetDestRect(), c.rect) << c.kind << "/" << c.action << " mirrored " << c.mirrored;
    }
    // The rat's low frame, placed at (0, 0, 56, 48), stands on its bottom.
    CCharacter rat;
    rat.Load(54, 10);
    EXPECT_EQ(rat.GetDestRect(), (RECT{0, 16, 56, 48}));
}

TEST_F(Figures, MirroringReloadsOnlyOnAChange)
{
    CCharacter f;
    f.Load(0, 10);
    f.SetAction(18);
    f.Tick();
    CSurface* plain = f.GetSurface();
    f.SetMirrored(0);
    EXPECT_EQ(f.GetSurface(), plain);
    std::vector<uint32_t> left;
    for (int y = 0; y < plain->GetHeight(); ++y)
        for (int x = 0; x < plain->GetWidth(); ++x)
            left.push_back(uint32_t(plain->ReadPixel(POINT{x, y}, CSurfaceBase::kNoColour)));
    f.SetMirrored(1);
    CSurface* mirrored = f.GetSurface();
    ASSERT_NE(mirrored, nullptr);
    EXPECT_EQ(f.IsMirrored(), 1);
    EXPECT_EQ(f.GetPosition(), 0);
    EXPECT_EQ(ShownFrame(f), 2);
    ASSERT_EQ(mirrored->GetWidth(), 56);
    int w = mirrored->GetWidth(), differ = 0;
    for (int y = 0; y < mirrored->GetHeight(); ++y)
        for (int x = 0; x < w; ++x) {
            uint32_t p = uint32_t(mirrored->ReadPixel(POINT{x, y}, CSurfaceBase::kNoColour));
            EXPECT_EQ(p, left[size_t(y * w + (w - 1 - x))]);
            differ += p != left[size_t(y * w + x)];
        }
    EXPECT_GT(differ, 0) << "the figure is symmetric: mirroring shows nothing";
    f.SetMirrored(1);
    EXPECT_EQ(f.GetSurface(), mirrored);
}

TEST_F(Figures, DamagedStripsFallBack)
{
    // A person's archive with a good standing strip, a walk too short for
    // one frame and a fight that is no picture: the walk shows standing, the
    // fight plays its sequence on entry 0, every number clamped to its frame.
    datakit::Canvas stand(56, 48, {255, 0, 255}), shortWalk(56, 20, {255, 0, 255});
    stand.FillRect(20, 8, 36, 48, {0, 0, 200});
    std::vector<datakit::Bytes> entries(20);
    ASSERT_TRUE(datakit::BuildBmp8(stand, entries[0]));
    ASSERT_TRUE(datakit::BuildBmp8(shortWalk, entries[18]));
    entries[19] = {'B', 'M', 1, 2, 3};
    for (int e = 1; e < 18; ++e)
        entries[size_t(e)] = entries[0];
    datakit::Bytes archive;
    ASSERT_TRUE(datakit::BuildLw2(entries, {}, archive));
    m_folder.Write("CHARA00.tv4", archive);

    CCharacter f;
    f.Load(0, 10);
    f.SetAction(18);
    EXPECT_EQ(f.GetAction(), 0);
    f.SetAction(19);
    EXPECT_EQ(f.GetAction(), 19);
    EXPECT_EQ(f.GetLength(), 11);
    EXPECT_EQ(f.GetFramesInStrip(), 1);
    for (int i = 0; i < 40; ++i) {
        f.Tick();
        EXPECT_EQ(f.GetSourceRect(), (RECT{0, 0, 56, 48}));
    }

    // Without the archive the figure has no picture and draws nothing.
    CCharacter g;
    g.Load(1, 10);
    m_folder.Write("CHARA01.tv4", {});
    g.SetAction(18);
    EXPECT_EQ(g.GetSurface(), nullptr);
    g.ShowAt(POINT{0, 0});
    EXPECT_EQ(Frame(), 1);
}

TEST_F(Figures, ManagerSlots)
{
    CCharacterManager m;
    EXPECT_EQ(m.Create(60), 55);
    EXPECT_EQ(m.Create(3), 3);
    EXPECT_EQ(m.GetCharacter(0), nullptr);
    CCharacter* a = m.LoadKind(0, 10);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(m.GetSlotKind(0), 0);
    a->SetAction(18);
    // Loading the kind again reloads its own slot.
    EXPECT_EQ(m.LoadKind(0, 10), a);
    EXPECT_EQ(a->GetAction(), 0);
    CCharacter* b = m.LoadKind(40, 10);
    CCharacter* c = m.LoadKind(5, 10);
    ASSERT_NE(b, nullptr);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(m.LoadKind(39, 10), nullptr);
    EXPECT_EQ(m.LoadKind(kNoFigureKind, 10), nullptr);
    EXPECT_EQ(m.GetCharacter(1), b);
    EXPECT_EQ(m.FindByKind(5), c);
    EXPECT_EQ(m.FindByKind(39), nullptr);
    // Person 5 is drawn as kind 40 under protagonists 0-3, as kind 5 after.
    m_facts.protagonist = 2;
    EXPECT_EQ(m.FindByPerson(5), b);
    m_facts.protagonist = 4;
    EXPECT_EQ(m.FindByPerson(5), c);
    EXPECT_EQ(m.FindByPerson(150), nullptr); // a person without a figure
    EXPECT_EQ(m.LoadInSlot(3, 0, 10), nullptr);
    EXPECT_EQ(m.LoadInSlot(2, 39, 10), c);
    EXPECT_EQ(m.FindByKind(5), nullptr);
    m.Release();
    EXPECT_EQ(m.GetCount(), 0);
    EXPECT_EQ(m.GetCharacter(0), nullptr);
}

TEST_F(Figures, FigureButtons)
{
    Screen screen(1, nullptr, RECT{20, 10, 620, 470});
    auto* plain = new CCharacterPushButton;
    ASSERT_TRUE(plain->Create(POINT{100, 40}, 0, 30, 7, &screen));
    EXPECT_EQ(plain->GetRect(), (RECT{100, 40, 156, 88}));
    EXPECT_EQ(plain->GetDestRect(), (RECT{120, 50, 176, 98}));
    EXPECT_TRUE(plain->IsVisible());
    auto* centred = new CCharacterPushButton;
    ASSERT_TRUE(centred->CreateCentred(RECT{200, 40, 300, 140}, 54, 30, 8, &screen));
    EXPECT_EQ(centred->GetFigureOffset(), (POINT{22, 34}));
    EXPECT_EQ(centred->GetDestRect(), (RECT{242, 84, 298, 116}));
    centred->MoveTo(POINT{300, 200});
    EXPECT_EQ(centred->GetDestRect(), (RECT{342, 244, 398, 276}));
    screen.MoveTo(POINT{0, 0});
    EXPECT_EQ(plain->GetDestRect(), (RECT{100, 40, 156, 88}));
    screen.Show();
    plain->Show();
    centred->Show();

    // A click on the figure presses the button; it has no pressed look.
    Script("0 move 120 60\n1 button down left\n2 button up left\n");
    Frames(4);
    EXPECT_EQ(screen.keys, std::vector<int>{7});
    EXPECT_TRUE(plain->HasHoverFrame());
    EXPECT_TRUE(plain->HasFocusFrame());

    EXPECT_EQ(centred->Detach(), 1);
    EXPECT_EQ(centred->GetKind(), kNoFigureKind);
    EXPECT_EQ(centred->GetLayer(), nullptr);
    delete centred;
    screen.Hide();
    screen.DeleteChildren();
    screen.Detach();
}

TEST_F(Figures, AWalkerTurnsRound)
{
    // Facing right (mirrored), the walker steps 2 px a frame to the right,
    // turns at frame 32 and walks back; every eighth frame is kept, side by
    // side in two rows of four.
    Block ground(160, 56, MakeColourRef(196, 170, 120)); // deck planks
    ground.Show(RECT{0, 0, 160, 56}, 1, nullptr);
    CCharacter walker;
    walker.Load(0, 10);
    walker.SetMirrored(1);
    walker.SetAction(18);
    int x = 20;
    walker.ShowAt(POINT{x, 4});
    const int kShots = 8, kW = 160, kH = 56;
    auto sheet = plat::PixelSurface::Create(kW * 4, kH * 2, g_displayManager.GetBackBuffer()->Format());
    for (int frame = 0; frame < kShots * 8; ++frame) {
        if (frame == 32)
            walker.SetMirrored(0);
        x += walker.IsMirrored() ? 2 : -2;
        walker.ShowAt(POINT{x, 4});
        ASSERT_EQ(Frame(), 1);
        if (frame % 8 == 7) {
            int shot = frame / 8;
            RECT area{0, 0, kW, kH};
            plat::CopyRect(*sheet, POINT{kW * (shot % 4), kH * (shot / 4)}, *g_displayManager.GetBackBuffer(), &area,
                           false);
        }
    }
    EXPECT_TRUE(testsupport::MatchesReference(*sheet, "ui/data/figure_walk_turn.png"));
}
