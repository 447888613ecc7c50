// Views and buttons on surface sprites: the default frame's style by height
// and dimming, labels over it, pictures from an archive, disabled buttons,
// sprites following their views, and a row of tabs.
#include "engine/CPalette.h"
#include "tests/ui/WidgetFixture.h"
#include "ui/CStandardGraphicalButton.h"
#include "ui/CSurfaceSpriteStringButton.h"
#include "ui/CTagButtonManager.h"

#include <vector>

using namespace viewtest;

namespace {

// The fixture adds nothing of its own: m_pieces, Script, Frames and Sounds come from WidgetTest,
// and the name just groups these tests.
class SpriteButtons : public WidgetTest {};

// Returns a copy of the pixels, so a result kept in a variable still shows the old face after the
// view is drawn again. The tests compare before and after that way.
std::vector<uint16_t> PixelsOfSurface(CSurfaceBase& s) { return displaytest::PixelsOf(*s.GetSurface()); }

// The default frame of `style` drawn alone on a surface of `size`.
std::vector<uint16_t> FrameAlone(CButtonFramePieces& pieces, SIZE size, int style)
{
    // EXPECT and not ASSERT, because a gtest ASSERT returns without a value and so works only in
    // void functions.
    CSurface s;
    EXPECT_TRUE(s.Create(size));
    EXPECT_EQ(pieces.Draw(s, style), 1);
    return PixelsOfSurface(s);
}

} // namespace

TEST_F(SpriteButtons, TheDefaultFrameIsTallAbove16PixelsAndDimmedOnlyBelow)
{
    struct Case {
        int height, dimmed;
        int style;
    };
    // The limit is tested from both sides: 16 px still follows the dimmed flag, while at 17 px the
    // tall frame is expected for dimmed 0 and 1 alike.
    const Case cases[] = {
        {16, 0, kFrameStyleNormal}, {16, 1, kFrameStyleDimmed}, {12, 1, kFrameStyleDimmed},
        {17, 0, kFrameStyleTall},   {17, 1, kFrameStyleTall},   {24, 1, kFrameStyleTall},
    };
    // If the normal and the dimmed frame had the same pixels, the comparisons in the loop could
    // not tell which one was drawn.
    ASSERT_NE(FrameAlone(m_pieces, SIZE{56, 16}, kFrameStyleNormal), FrameAlone(m_pieces, SIZE{56, 16}, kFrameStyleDimmed));
    Screen holder;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.height << " px, dimmed " << c.dimmed);
        // An empty label draws the frame alone.
        CSurfaceSpriteStringButton button;
        ASSERT_EQ(button.Create(10, At(100, 100, 56, c.height), 1, &holder, "", 1), 1);
        // No frame runs between this call and the comparison, so the setter itself has to bring
        // the surface up to date. The same holds for SetText and SetState below.
        button.SetDimmed(c.dimmed);
        EXPECT_EQ(PixelsOfSurface(button), FrameAlone(m_pieces, SIZE{56, c.height}, c.style));
        // A label goes over it; the frame does not change with the state.
        button.SetText("OK");
        std::vector<uint16_t> labelled = PixelsOfSurface(button);
        EXPECT_NE(labelled, FrameAlone(m_pieces, SIZE{56, c.height}, c.style));
        button.SetState(kFacePressed);
        EXPECT_EQ(PixelsOfSurface(button), labelled);
        button.Release();
    }
    holder.Detach();
}

TEST_F(SpriteButtons, APictureButtonShowsItsArchivePictures)
{
    CPalette palette;
    ASSERT_TRUE(palette.LoadEntry("infobox.tv4", 0));
    CSurface picture;
    ASSERT_TRUE(picture.LoadIndexedEntryWithPalette("infobox.tv4", 0, palette, 0));
    Screen holder;
    CStandardGraphicalButton button;
    // The button takes the picture's size, since pixel vectors of different lengths would never be
    // equal, whatever was drawn.
    RECT r = At(100, 100, picture.GetWidth(), picture.GetHeight());
    // Entry 0 is the normal picture, and -1 in the next place means there is no pressed one.
    ASSERT_EQ(button.Create(10, r, 1, &holder, "infobox.tv4", 0, -1, 0, 1), 1);
    EXPECT_EQ(PixelsOfSurface(button), PixelsOfSurface(picture));
    ASSERT_TRUE(button.GetNormalImage());
    EXPECT_EQ(button.GetPressedImage(), nullptr);
    // Without a pressed picture the pressed face is the normal one.
    button.SetState(kFacePressed);
    EXPECT_EQ(PixelsOfSurface(button), PixelsOfSurface(picture));
    button.Release();
    EXPECT_EQ(button.GetNormalImage(), nullptr);
    EXPECT_EQ(button.GetState(), kFaceNotDrawn);
    // An archive that is not there still makes the button, with the
    // default face: it may be the screen's only way on.
    CStandardGraphicalButton missing;
    ASSERT_EQ(missing.Create(10, r, 2, &holder, "combtn.tv4", 0, 1, 0, 1), 1);
    EXPECT_EQ(missing.GetNormalImage(), nullptr);
    // One pixel other than zero is enough to show that a face was drawn; its exact look is not
    // checked here.
    EXPECT_NE(PixelsOfSurface(missing), std::vector<uint16_t>(PixelsOfSurface(missing).size(), 0));
    missing.Release();
    holder.Detach();
}

TEST_F(SpriteButtons, ADisabledButtonIsSkippedAndDeafUntilEnabled)
{
    Screen holder;
    CSurfaceSpriteStringButton a, b, c;
    ASSERT_EQ(a.Create(10, At(100, 100, 56, 24), 1, &holder, "a", 1), 1);
    ASSERT_EQ(b.Create(10, At(100, 130, 56, 24), 2, &holder, "b", 0), 1);
    ASSERT_EQ(c.Create(10, At(100, 160, 56, 24), 3, &holder, "c", 1), 1);
    for (CView* v : {static_cast<CView*>(&a), static_cast<CView*>(&b), static_cast<CView*>(&c)})
        v->Show();
    holder.Show();
    // With the focus on a, the next button down is b, so the key reaches c only if b is passed
    // over.
    holder.SetFocus(&a);
    // Down passes over b; a click on b does nothing.
    Script("0 key down down\n1 key up down\n3 move 120 140\n4 button down left\n5 button up left\n");
    // Eight frames cover the script's last step, at frame 5. The point (120, 140) is inside b,
    // which spans 100 to 156 across and 130 to 154 down.
    Frames(8);
    EXPECT_EQ(holder.GetFocus(), &c);
    EXPECT_EQ(holder.keys, std::vector<int>{});
    // Enabled, it takes the click.
    b.SetEnabled(1);
    Script("0 move 121 141\n1 button down left\n2 button up left\n");
    Frames(4);
    EXPECT_EQ(holder.keys, std::vector<int>{2});
    a.Release();
    b.Release();
    c.Release();
    holder.Detach();
}

TEST_F(SpriteButtons, SpritesFollowTheirViewsAndTheirParents)
{
    CSurfaceSpriteView panel;
    ASSERT_EQ(panel.Create(10, At(100, 100, 200, 100), -1, nullptr), 1);
    EXPECT_EQ(PaintDarkPanel(&panel), 1);
    EXPECT_EQ(PaintDarkPanel(nullptr), 0);
    uint32_t border = 0, inside = 0;
    panel.CSurfaceBase::GetSurface()->GetPixel(0, 0, &border);
    panel.CSurfaceBase::GetSurface()->GetPixel(5, 5, &inside);
    // GetPixel gives the raw value in the surface's format, so the expected colour is converted
    // with MakePixel before the two are compared.
    EXPECT_EQ(border, panel.MakePixel(MakeColourRef(128, 128, 255)));
    EXPECT_EQ(inside, panel.MakePixel(MakeColourRef(48, 48, 48)));
    CSurfaceSpriteStringButton button;
    ASSERT_EQ(button.Create(11, At(10, 20, 56, 24), 1, &panel, "x", 1), 1);
    button.Show();
    panel.Show();
    RECT sprite;
    // The base class is named to get the sprite's rectangle, which is in screen coordinates, while
    // the button was created relative to the panel: 100 + 10 = 110 and 100 + 20 = 120, then 56 by
    // 24 more.
    button.CModelFlatSprite::GetRect(&sprite);
    EXPECT_EQ(sprite, (RECT{110, 120, 166, 144}));
    EXPECT_TRUE(button.IsVisible());
    // Only the parent moves and no frame runs, yet the child's sprite must follow at once: 50 + 10
    // = 60 and 60 + 20 = 80.
    panel.MoveTo(POINT{50, 60});
    button.CModelFlatSprite::GetRect(&sprite);
    EXPECT_EQ(sprite, (RECT{60, 80, 116, 104}));
    button.Hide();
    EXPECT_FALSE(button.IsVisible());
    EXPECT_EQ(button.HitTest(POINT{20, 30}), 0) << "an invisible sprite takes no click";
    button.Release();
    panel.Release();
}

TEST_F(SpriteButtons, ATabRowSelectsOneTabAndReportsDisabledClicks)
{
    Screen holder;
    const char* labels[] = {"one", "two", "three", "four", "five"};
    for (int style : {kTabStyleWide, kTabStyleNarrow, kTabStyleSliced}) {
        SCOPED_TRACE(style);
        CTagButtonManager tabs;
        ASSERT_EQ(tabs.Create(5, labels, style, 10, At(100, 50, 64, 16), 20, &holder), 1);
        ASSERT_EQ(tabs.GetCount(), 5);
        // The rectangle passed to Create is the first tab's, and the others follow to the right
        // without a gap: 100 + 4 * 64 = 356.
        EXPECT_EQ(tabs.GetTab(4)->GetScreenRect(), (RECT{356, 50, 420, 66}));
        EXPECT_EQ(tabs.GetTab(5), nullptr);
        // Tab 0 before any selection is the reference for all five, so a tab's own surface must
        // not differ by label or place.
        std::vector<uint16_t> unselected = PixelsOfSurface(*tabs.GetTab(0));
        // Selecting 2 before 3 checks that a new selection also gives the earlier tab its
        // unselected face back.
        tabs.Select(2);
        tabs.Select(3);
        EXPECT_EQ(tabs.GetSelected(), 3);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(tabs.GetTab(i)->IsSelected(), i == 3) << i;
            EXPECT_EQ(PixelsOfSurface(*tabs.GetTab(i)) == unselected, i != 3) << i;
        }
        EXPECT_STREQ(tabs.GetTab(2)->GetLabel(), "three");
        tabs.Release();
        // The three styles share one holder, so it is emptied before the next row uses keys 20 to
        // 24 again.
        holder.DeleteChildren();
    }
    // A disabled tab cannot take the focus but still reports its click, with sound 2.
    CTagButtonManager tabs;
    ASSERT_EQ(tabs.Create(3, labels, kTabStyleSliced, 10, At(100, 50, 64, 16), 20, &holder), 1);
    tabs.GetTab(1)->SetEnabled(0);
    EXPECT_EQ(tabs.GetTab(1)->CanFocus(), 0);
    holder.Show();
    // Tab 1 spans x 164 to 228 and tab 0 spans 100 to 164, so the disabled tab is clicked first.
    // Each reports the first key plus its index, 21 and then 20.
    Script("0 move 200 58\n1 button down left\n2 button up left\n4 move 120 58\n5 button down left\n6 button up left\n");
    Frames(8);
    EXPECT_EQ(holder.keys, (std::vector<int>{21, 20}));
    EXPECT_EQ(Sounds(), (std::vector<int>{2, 15}));
    // The labels array has five entries, so a count of 9 must be refused before any label is read.
    EXPECT_EQ(tabs.Create(9, labels, kTabStyleSliced, 10, At(100, 50, 64, 16), 20, &holder), 0) << "at most 8 tabs";
    tabs.Release();
    holder.DeleteChildren();
    holder.Detach();
}
