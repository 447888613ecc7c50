// The new game's hero choice and status screen worked by script: every hero
// chosen, names, force name and birthday edited, the first hero's good
// skills, the ways back; the seed each run hands over; the story balloons,
// the gallery's locked portraits, the profile's lines; and what both screens
// look like.
#include "engine/CSurfaceSprite.h"
#include "engine/Cp949.h"
#include "game/CGoodSkillMenuData.h"
#include "game/CPlayerStatusView.h"
#include "game/CScenarioButton.h"
#include "game/CScenarioSelectView.h"
#include "game/NewGameSetup.h"
#include "game/CDatePadView.h"
#include "tests/support/ReferenceImage.h"
#include "tests/ui/MessageWindowFixture.h"
#include "tests/ui/StepDriver.h"
#include "tests/ui/WidgetFixture.h"
#include "tools/sample/MessageCatalogueGenerator.h"
#include "tools/sample/ZodiacPictures.h"
#include "ui/CMenuBaseView.h"
#include "ui/CScreenEffect.h"
#include "ui/CLetterSelectView.h"
#include "ui/CTextPadView.h"
#include "ui/CWaitTriggerView.h"
#include "ui/MessageCatalogue.h"
#include "world/CForce.h"
#include "world/CPerson.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <functional>
#include <string>
#include <vector>

using namespace viewtest;

namespace {

const std::map<std::string, datakit::Bytes>& NewGameFiles()
{
    static const std::map<std::string, datakit::Bytes> files = [] {
        testsupport::TempFolder scratch;
        sample::SampleContext ctx(scratch.Path());
        std::map<std::string, datakit::Bytes> out;
        if (!sample::WriteFirstGrp(ctx) || !sample::WriteZodiac(ctx) || !sample::WriteMessageCatalogue(ctx) ||
            !sample::WriteScreenEffectPictures(ctx) || !sample::WriteMainbox(ctx))
            return out;
        for (const char* name : {"FirstGrp.tv4", "Zodiac.tv4", "mesfile.tv4", "ScEffect.tv4", "mainbox.tv4"})
            out[name] = scratch.Read(name);
        return out;
    }();
    return files;
}

class NewGame : public WidgetTest {
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        ASSERT_EQ(NewGameFiles().size(), 5u) << "the sample files could not be made";
        for (const auto& [name, bytes] : NewGameFiles())
            m_folder.Write(name, bytes);
        ASSERT_EQ(g_screenEffect.Load(), 1);
    }
    void TearDown() override
    {
        Script("");
        g_screenEffect.Release();
        WidgetTest::TearDown();
    }
};

// The screens a step waits for: the newest view at the top of the tree.
enum class On { kHeroChoice, kStatus, kPad, kDatePad, kMenu, kClickWait };

bool IsOn(On screen, CView* top)
{
    switch (screen) {
    case On::kHeroChoice: return dynamic_cast<CScenarioSelectView*>(top) != nullptr;
    case On::kStatus: return dynamic_cast<CPlayerStatusView*>(top) != nullptr;
    // The pad's letter grid stands beside it as a view of its own.
    case On::kPad: return dynamic_cast<CTextPadView*>(top) || dynamic_cast<CLetterSelectView*>(top);
    case On::kDatePad: return dynamic_cast<CDatePadView*>(top) != nullptr;
    case On::kMenu: return dynamic_cast<CMenuBaseView*>(top) != nullptr;
    case On::kClickWait: return dynamic_cast<CWaitTriggerView*>(top) != nullptr;
    }
    return false;
}

std::string ClickAt(POINT p)
{
    return "1 move " + std::to_string(p.x) + " " + std::to_string(p.y) + "\n2 button down left\n3 button up left\n";
}

std::string Key(const char* key) { return std::string("1 key down ") + key + "\n2 key up " + key + "\n"; }

// One step: when `screen` is up and the input so far has been taken, the
// script that `act` makes for it (with the screen's view) is played.
struct Step {
    On screen;
    std::function<std::string(CView*)> act;
};

Step Click(On screen, POINT p)
{
    return Step{screen, [p](CView*) { return ClickAt(p); }};
}
// A click in the middle of the screen's child with that key.
Step ClickChild(On screen, int key)
{
    return Step{screen, [key](CView* top) {
                    auto* child = dynamic_cast<CRectView*>(top->FindChild(key));
                    if (!child)
                        return std::string();
                    RECT r = child->GetScreenRect();
                    return ClickAt(POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
                }};
}
Step Press(On screen, const char* key)
{
    return Step{screen, [key](CView*) { return Key(key); }};
}

Step Hero(int h) { return ClickChild(On::kHeroChoice, h); }
Step StatusButton(int key) { return ClickChild(On::kStatus, key); }
Step SkillRow(int row) { return ClickChild(On::kMenu, row); }
Step Answer(bool yes) { return ClickChild(On::kMenu, yes ? 0 : 1); }
Step Dismiss() { return Click(On::kClickWait, POINT{320, 300}); }

// The text pad beside the name window (at (256, 16)) or the force name's
// window (at (192, 16)): accept, cancel, and ㄱ typed as 가.
POINT PadAccept(POINT pad) { return POINT{pad.x + 96, pad.y + 216}; }
POINT PadCancel(POINT pad) { return POINT{pad.x + 176, pad.y + 216}; }
std::vector<Step> TypeGa(POINT pad)
{
    return {Click(On::kPad, POINT{pad.x + 44, pad.y + 80}), Click(On::kPad, POINT{pad.x + 16, pad.y + 282})};
}
constexpr POINT kNamePad{256, 16};
constexpr POINT kForcePad{192, 16};

std::vector<Step> Join(std::initializer_list<std::vector<Step>> parts)
{
    std::vector<Step> all;
    for (const auto& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

// Plays the steps as their screens come up; counts the steps played.
class Driver : public StepDriver {
public:
    explicit Driver(const std::vector<Step>& steps) : StepDriver(Convert(steps)) {}

private:
    static std::vector<ScriptStep> Convert(const std::vector<Step>& steps)
    {
        std::vector<ScriptStep> out;
        for (const Step& step : steps)
            out.push_back({[screen = step.screen](CView* top) { return top && IsOn(screen, top); }, step.act});
        return out;
    }
};

std::string Text(const char* utf8) { return Cp949(utf8); }

std::string Appended(const char* cp949, const char* utf8) { return std::string(cp949) + Cp949(utf8); }

} // namespace

TEST_F(NewGame, TheSeedEachWayThroughTheScreensHandsOver)
{
    struct Case {
        const char* name;
        std::vector<Step> steps;
        int result;
        int hero;
        // Edits on top of the hero's defaults: 가 added to the first name and
        // the force name, the birthday moved.
        bool nameTyped, forceTyped;
        int month, day; // -1: the hero's own
        std::vector<int> skills;
    };
    const std::vector<Case> cases = {
        {"hero 3 as he stands", {Hero(3), StatusButton(11)}, 1, 3, false, false, -1, -1, {11, 11, 11}},
        {"hero 6 as he stands", {Hero(6), StatusButton(11)}, 1, 6, false, false, -1, -1, {11, 11, 11}},
        {"hero 0 names three skills",
         {Hero(0), StatusButton(11), Dismiss(), SkillRow(4), SkillRow(1), SkillRow(9), Answer(true)}, 1, 0, false,
         false, -1, -1, {4, 1, 9}},
        // A chosen row cannot be chosen again; after "no" every row can.
        {"hero 0: a skill twice, a refusal, then three again",
         {Hero(0), StatusButton(11), Dismiss(), SkillRow(2), SkillRow(2), SkillRow(3), SkillRow(5), Answer(false),
          SkillRow(2), SkillRow(3), SkillRow(6), Answer(true)},
         1, 0, false, false, -1, -1, {2, 3, 6}},
        // Giving up the skills stays on the status screen; going back from it
        // offers the heroes again.
        {"hero 0: skills cancelled, back, hero 5",
         {Hero(0), StatusButton(11), Dismiss(), SkillRow(7), SkillRow(10), StatusButton(7), Hero(5), StatusButton(11)},
         1, 5, false, false, -1, -1, {11, 11, 11}},
        {"hero 0: the skill menu cancelled by key", {Hero(0), StatusButton(11), Dismiss(), Press(On::kMenu, "escape"),
                                                     StatusButton(7), Press(On::kHeroChoice, "escape")},
         0, 0, false, false, -1, -1, {11, 11, 11}},
        {"hero 2 renamed, his force renamed, a new birthday",
         Join({{Hero(2), StatusButton(8)}, TypeGa(kNamePad),
               {Click(On::kPad, PadAccept(kNamePad)), Click(On::kPad, PadAccept(kNamePad)),
                Click(On::kPad, PadAccept(kNamePad)), StatusButton(9)},
               TypeGa(kForcePad),
               {Click(On::kPad, PadAccept(kForcePad)), StatusButton(10),
                ClickChild(On::kDatePad, CDatePadView::kNextKey),
                ClickChild(On::kDatePad, CDatePadView::kFirstDayKey + 9),
                ClickChild(On::kDatePad, CDatePadView::kAcceptKey), StatusButton(11)}}),
         1, 2, true, true, 8, 9, {11, 11, 11}},
        // Edits given up on the pads change nothing.
        {"hero 4: the pads cancelled",
         Join({{Hero(4), StatusButton(8)}, TypeGa(kNamePad),
               {Click(On::kPad, PadCancel(kNamePad)), StatusButton(9)}, TypeGa(kForcePad),
               {Click(On::kPad, PadCancel(kForcePad)), StatusButton(11)}}),
         1, 4, false, false, -1, -1, {11, 11, 11}},
        // Going back loses the edits: the hero chosen next starts from his
        // defaults, even the same hero.
        {"hero 1 edited, back, hero 1 again",
         Join({{Hero(1), StatusButton(10), ClickChild(On::kDatePad, CDatePadView::kPreviousKey),
                ClickChild(On::kDatePad, CDatePadView::kAcceptKey), StatusButton(9)},
               TypeGa(kForcePad),
               {Click(On::kPad, PadAccept(kForcePad)), Press(On::kStatus, "escape"), Hero(1), StatusButton(11)}}),
         1, 1, false, false, -1, -1, {11, 11, 11}},
        {"the hero choice cancelled", {ClickChild(On::kHeroChoice, CScenarioSelectView::kCancelKey)}, 0, 0, false,
         false, -1, -1, {11, 11, 11}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Driver driver(c.steps);
        QuitAfter quit(3000);
        SGameSeed seed(3, 0);
        EXPECT_EQ(RunNewGameSetup(seed), c.result);
        EXPECT_NE(g_gameState, kGameQuit) << "the steps did not end the screens";
        g_gameState = kGameTitle;
        EXPECT_EQ(driver.played, driver.Count());
        SGameSeed expected(c.hero);
        EXPECT_EQ(seed.fairPlay, 1);
        EXPECT_EQ(seed.protagonist, c.hero);
        EXPECT_EQ(std::string(seed.firstName),
                  c.nameTyped ? Appended(expected.firstName, "가") : std::string(expected.firstName));
        EXPECT_STREQ(seed.secondName, expected.secondName);
        EXPECT_STREQ(seed.thirdName, expected.thirdName);
        EXPECT_EQ(std::string(seed.forceName),
                  c.forceTyped ? Appended(expected.forceName, "가") : std::string(expected.forceName));
        EXPECT_EQ(seed.birthMonth, c.month < 0 ? expected.birthMonth : c.month);
        EXPECT_EQ(seed.birthDay, c.day < 0 ? expected.birthDay : c.day);
        EXPECT_EQ(std::vector<int>(seed.goodSkills, seed.goodSkills + 3), c.skills);
        EXPECT_EQ(g_viewManager.GetFirstChild(), nullptr);
        Script("");
        Frames(2);
    }
}

TEST_F(NewGame, TheGameQuittingOnTheStatusScreenStartsNothing)
{
    Driver driver({Hero(2), StatusButton(10)});
    QuitAfter quit(60);
    SGameSeed seed(3, 0);
    EXPECT_EQ(RunNewGameSetup(seed), 0);
    EXPECT_EQ(driver.played, driver.Count());
    EXPECT_EQ(seed.protagonist, 2) << "the seed holds the defaults of the hero last chosen";
}

// A damaged "infobox.tv4" takes the buttons' pictures and frame pieces: the
// buttons stay, plainly drawn, and the archive is named on stderr.
TEST_F(NewGame, WithoutItsButtonPicturesTheStatusScreenStillLeadsOn)
{
    m_folder.Write("infobox.tv4", datakit::Bytes{'d', 'a', 'm', 'a', 'g', 'e', 'd'});
    m_pieces.Load();
    testing::internal::CaptureStderr();
    Driver driver({Hero(3), StatusButton(11)});
    QuitAfter quit(600);
    SGameSeed seed(0, 0);
    EXPECT_EQ(RunNewGameSetup(seed), 1);
    EXPECT_EQ(seed.protagonist, 3);
    std::string told = testing::internal::GetCapturedStderr();
    EXPECT_NE(told.find("infobox.tv4: picture 0 cannot be read: not an archive"), std::string::npos)
        << told;
}

TEST_F(NewGame, TheHeroesDefaultsFollowTheirPersonsAndForces)
{
    const int forces[7] = {0, 2, 1, 3, 20, 13, 21};
    const int birthdays[7][2] = {{2, 4}, {6, 11}, {7, 19}, {5, 6}, {10, 16}, {4, 24}, {0, 7}};
    for (int h = 0; h < 7; ++h) {
        SCOPED_TRACE(h);
        SGameSeed seed(h);
        SPersonNameParts names = GetPersonNameParts(h);
        EXPECT_EQ(seed.fairPlay, 1);
        EXPECT_STREQ(seed.firstName, names.first);
        EXPECT_STREQ(seed.secondName, names.middle ? names.middle : "");
        EXPECT_STREQ(seed.thirdName, names.family ? names.family : "");
        EXPECT_STREQ(seed.forceName, GetForceName(forces[h]));
        EXPECT_EQ(seed.birthMonth, birthdays[h][0]);
        EXPECT_EQ(seed.birthDay, birthdays[h][1]);
    }
}

TEST_F(NewGame, EachPortraitTellsItsStoryInABalloonBesideIt)
{
    CScenarioSelectView view;
    ASSERT_EQ(view.Create(), 1);
    view.Show();
    CMesBalloon& balloon = g_screenEffect.GetMesBalloon();
    std::vector<int> sides;
    for (int h = 0; h < 7; ++h) {
        SCOPED_TRACE(h);
        CScenarioButton* button = view.GetButton(h);
        ASSERT_NE(button, nullptr);
        POINT at = CScenarioSelectView::GetButtonPosition(h);
        EXPECT_EQ(button->GetScreenRect(), (RECT{at.x, at.y, at.x + 128, at.y + 176}));
        ASSERT_TRUE(button->GetNormalImage() && button->GetNormalImage()->IsCreated()) << "the framed portrait";
        button->OnHover(1);
        ASSERT_TRUE(balloon.IsShown());
        EXPECT_EQ(balloon.GetOrder(), uint32_t(-4));
        RECT shown = balloon.GetDestRect();
        int side = balloon.GetShownSide();
        // Left of the portrait, unless there is no room: then right of it,
        // kept on the screen.
        EXPECT_TRUE(side == 0 ? shown.right <= at.x : shown.left > at.x + 64) << side;
        EXPECT_TRUE(shown.left >= 0 && shown.right <= 640);
        sides.push_back(side);
        EXPECT_EQ(balloon.GetCell(), (SIZE{6, 12})) << "the cell is put back after drawing";
        button->OnHover(0);
        EXPECT_FALSE(balloon.IsShown());
    }
    EXPECT_EQ(sides, (std::vector<int>{2, 0, 2, 0, 0, 2, 2}));
    view.Release();
}

TEST_F(NewGame, TheGalleryOffersOnlyTheHeroesItsFlagsAllow)
{
    const int flags[7] = {0, 1, 0, 0, 0, 0, 1};
    Driver driver({Hero(0), Hero(6)});
    // Hero 0 cannot be chosen: the click finds nothing.
    std::vector<int> balloons;
    Watcher look([&] { balloons.push_back(g_screenEffect.GetMesBalloon().IsShown()); });
    QuitAfter quit(600);
    EXPECT_EQ(RunHeroGallery(flags), 6);
    EXPECT_EQ(driver.played, 2u);
    EXPECT_EQ(std::count(balloons.begin(), balloons.end(), 1), 0) << "the gallery shows no balloons";

    CScenarioMenuView view;
    ASSERT_EQ(view.Create(flags), 1);
    for (int h = 0; h < 7; ++h) {
        EXPECT_EQ(view.GetButton(h)->IsEnabled(), flags[h]) << h;
        EXPECT_FALSE(view.GetButton(h)->HasBalloon());
    }
    view.Release();
}

TEST_F(NewGame, TheProfileLines)
{
    CProfileSurfaceSprite profile;
    ASSERT_EQ(profile.Create(), 1);
    struct Name {
        const char* first;
        const char* second;
        const char* third;
        int lines;
    };
    // The parts are joined with a full-width space: 34 bytes still fit.
    const Name names[] = {
        {"가나다라마바사아", "", "자차카타파하가나", 1},
        {"가나다라마바사아", "가", "자차카타파하가나", 2},
        {"가", "", "나", 1},
    };
    for (const Name& n : names) {
        profile.DrawName(Text(n.first).c_str(), Text(n.second).c_str(), Text(n.third).c_str());
        EXPECT_EQ(profile.GetNameLines(), n.lines) << n.first << n.second;
    }
    struct Birthday {
        int month, day;
        int x; // where the sign's picture goes
    };
    // "３월５일생    물고기자리" is 24 bytes, "１２월２５일생    염소자리" 26 (the
    // sign after the 21st), "１월１일생    염소자리" 22.
    const Birthday birthdays[] = {{2, 4, 12 * 16 + 48}, {11, 24, 13 * 16 + 48}, {0, 0, 11 * 16 + 48}};
    for (const Birthday& b : birthdays) {
        SCOPED_TRACE(b.month);
        profile.DrawBirthday(b.month, b.day);
        EXPECT_EQ(profile.GetSignAt().x, b.x);
        EXPECT_EQ(profile.GetSignAt().y, 24);
        // The medallion's middle is drawn, its corner left see-through.
        uint32_t key = 0;
        ASSERT_TRUE(profile.GetColourKey(&key));
        EXPECT_NE(uint32_t(profile.ReadPixel(POINT{b.x + 8, 32}, CSurfaceBase::kNoColour)), key);
        EXPECT_EQ(uint32_t(profile.ReadPixel(POINT{b.x, 24}, CSurfaceBase::kNoColour)), key);
    }
    profile.Release();
}

TEST_F(NewGame, WhatTheHeroChoiceAndTheStatusScreenLookLike)
{
    std::shared_ptr<plat::PixelSurface> choice, status;
    auto grab = [](std::shared_ptr<plat::PixelSurface>& into) {
        return [&into](CView*) {
            into = LastFrameArea(RECT{0, 0, 640, 480});
            return std::string();
        };
    };
    // The pointer rests on hero 2, the balloon beside him; then his status
    // screen.
    Driver driver({Step{On::kHeroChoice, [](CView*) { return std::string("1 move 248 340\n"); }},
                   Step{On::kHeroChoice, grab(choice)}, Hero(2), Step{On::kStatus, grab(status)},
                   StatusButton(7), ClickChild(On::kHeroChoice, 7)});
    // The title's backdrop stays behind the screens.
    CSurfaceSprite backdrop;
    ASSERT_EQ(backdrop.Create(SIZE{640, 480}), 1);
    backdrop.FillRect(nullptr, backdrop.MakePixel(MakeColourRef(16, 40, 72)));
    RECT lower{0, 300, 640, 480};
    backdrop.FillRect(&lower, backdrop.MakePixel(MakeColourRef(24, 64, 104)));
    backdrop.CModelFlatSprite::Show(RECT{0, 0, 640, 480}, 0, nullptr);
    QuitAfter quit(600);
    SGameSeed seed;
    EXPECT_EQ(RunNewGameSetup(seed), 0);
    backdrop.CModelFlatSprite::Hide();
    ASSERT_TRUE(choice && status);
    EXPECT_TRUE(testsupport::MatchesReference(*choice, "game/data/hero_choice.png"));
    EXPECT_TRUE(testsupport::MatchesReference(*status, "game/data/player_status.png"));
}

TEST_F(NewGame, WithoutItsPicturesTheSetUpStillRuns)
{
    // Damaged pictures: the buttons keep their default frames, the board and
    // the sign stay empty, and every screen still answers.
    m_folder.Write("FirstGrp.tv4", datakit::Bytes{'L', 'W', '2'});
    std::remove(m_folder.PathOf("Zodiac.tv4").c_str());
    Driver driver({Hero(5), StatusButton(11)});
    QuitAfter quit(600);
    SGameSeed seed;
    EXPECT_EQ(RunNewGameSetup(seed), 1);
    EXPECT_EQ(driver.played, driver.Count());
    EXPECT_EQ(seed.protagonist, 5);
}
