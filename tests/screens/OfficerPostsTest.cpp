// The officers' posts over the sample world: posting, swapping and
// cancelling by script with the fleet data checked after each click, a
// refusal that changes nothing, the best candidates and the unplaced, a
// layout stored and recalled, who may work where, the automatic layout,
// the rats and the restless officers; and the victory celebration.
#include "screens/CCabinBestPersonView.h"
#include "screens/CDeckCharaAnime.h"
#include "screens/CDeckPersonnelView.h"
#include "screens/CSelectPersonView.h"
#include "screens/CabinAssignment.h"
#include "screens/OfficerRemarks.h"
#include "tests/screens/DeckFixture.h"
#include "tests/support/ReferenceImage.h"
#include "game/CEvent.h"
#include "game/CEventBackEffect.h"
#include "ui/CViewManager.h"
#include "world/CWorld.h"
#include "world/SCabinKind.h"

#include <algorithm>

using namespace screenstest;

namespace {

constexpr int kMarco = 18;

CDeckPersonnelView* Posts(CView* top) { return dynamic_cast<CDeckPersonnelView*>(top); }
// The posts screen taking input (no figure sliding).
bool PostsReady(CView* top) { return Posts(top) && !g_viewManager.IsInputSuspended(); }

Step ClickCabin(int slot, std::function<void(CDeckPersonnelView&)> before = nullptr)
{
    return Step{PostsReady, [slot, before](CView* top) {
                    if (before)
                        before(*Posts(top));
                    return ClickChild(&Posts(top)->GetDeck(), kFirstCabinKey + slot);
                }};
}
Step ClickButton(int key, std::function<void(CDeckPersonnelView&)> before = nullptr)
{
    return Step{PostsReady, [key, before](CView* top) {
                    if (before)
                        before(*Posts(top));
                    return ClickChild(&Posts(top)->GetDeck(), key);
                }};
}
Step Cancel(std::function<void(CDeckPersonnelView&)> before = nullptr)
{
    return Step{PostsReady, [before](CView* top) {
                    if (before)
                        before(*Posts(top));
                    return KeyPress("escape");
                }};
}
Step Exit(std::function<void(CDeckPersonnelView&)> before = nullptr)
{
    return ClickButton(CDeckPersonnelView::kExitKey, std::move(before));
}

// The person picker's first figure chosen.
Step PickFirstPerson()
{
    return Step{Is<CSelectPersonView>, [](CView*) {
                    RECT r = CSelectCharaSprite::GetPersonRect(0, CSelectCharaSprite::kListModeTop);
                    return ClickAt(POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
                }};
}

class OfficerPosts : public DeckTest {
protected:
    void SetUp() override
    {
        DeckTest::SetUp();
        std::vector<int> free = FreePersons(2);
        ASSERT_EQ(free.size(), 2u);
        m_a = free[0];
        m_b = free[1];
        Join(m_a, 60);
        Join(m_b, 60);
    }
    // The screen run to its end on the script (a few thousand frames at
    // most).
    static void RunPosts(std::vector<Step> steps)
    {
        Driver driver(std::move(steps));
        viewtest::QuitAfter guard(4000);
        RunDeckPersonnel();
        EXPECT_EQ(driver.played, driver.Count()) << "the script ran out";
        EXPECT_EQ(g_viewManager.GetFirstChild(), nullptr);
    }

    int m_a = kNoPerson;
    int m_b = kNoPerson;
};

} // namespace

TEST_F(OfficerPosts, PostingSwappingAndCancelling)
{
    // The small flagship: deck cabins 5 and 6, a private room in 12.
    Data()->SetCabinPerson(5, m_a);
    Data()->SetCabinPerson(12, m_b);
    const int a = m_a, b = m_b;
    std::vector<int> beforeCancel;
    RunPosts({
        ClickCabin(5),
        ClickCabin(6,
                   [&](CDeckPersonnelView& v) {
                       EXPECT_EQ(v.GetHeldPerson(), a);
                       EXPECT_EQ(v.GetHeldFrom(), 5);
                       EXPECT_EQ(Data()->GetCabinPerson(5), a) << "still his until he is put down";
                   }),
        ClickCabin(6,
                   [&](CDeckPersonnelView& v) {
                       EXPECT_EQ(v.GetHeldPerson(), kNoPerson);
                       EXPECT_EQ(Data()->GetCabinPerson(5), kNoPerson);
                       EXPECT_EQ(Data()->GetCabinPerson(6), a);
                   }),
        // Onto B's cabin: B is taken up in his place.
        ClickCabin(12),
        Cancel([&](CDeckPersonnelView& v) {
            EXPECT_EQ(Data()->GetCabinPerson(12), a);
            EXPECT_EQ(Data()->GetCabinPerson(6), kNoPerson);
            EXPECT_EQ(v.GetHeldPerson(), b);
            EXPECT_EQ(v.GetHeldFrom(), kNoCabinSlot);
        }),
        // The cancel leaves B without a post; a cancel after a pick-up
        // changes nothing.
        ClickCabin(12,
                   [&](CDeckPersonnelView& v) {
                       EXPECT_EQ(v.GetHeldPerson(), kNoPerson);
                       EXPECT_EQ(Data()->FindCabinOfPerson(b), kNoFlagshipCabin);
                       beforeCancel = Cabins();
                   }),
        Cancel([&](CDeckPersonnelView& v) { EXPECT_EQ(v.GetHeldPerson(), a); }),
        Exit([&](CDeckPersonnelView& v) {
            EXPECT_EQ(v.GetHeldPerson(), kNoPerson);
            EXPECT_EQ(Cabins(), beforeCancel);
        }),
    });
    EXPECT_EQ(Data()->GetCabinPerson(12), a);
    EXPECT_EQ(Data()->GetCabinPerson(kHeroCabin), GetHero());
    EXPECT_EQ(Data()->FindCabinOfPerson(b), kNoFlagshipCabin);
}

TEST_F(OfficerPosts, ARefusalChangesNothing)
{
    Data()->SetCabinPerson(5, m_a);
    const std::vector<int> before = Cabins();
    int messages = 0;
    RunPosts({
        ClickCabin(5),
        // The captain's cabin is the protagonist's.
        ClickCabin(kHeroCabin),
        Step{IsClickWait, [&](CView*) {
                 ++messages;
                 return ClickAt(POINT{320, 300});
             }},
        Cancel([&](CDeckPersonnelView& v) { EXPECT_EQ(v.GetHeldPerson(), m_a) << "still held"; }),
        Exit(),
    });
    EXPECT_EQ(messages, 1);
    EXPECT_EQ(Cabins(), before);
}

TEST_F(OfficerPosts, WhoMayWorkWhere)
{
    const int hero = GetHero();
    struct SCase {
        int person, kind;
        bool may;
    };
    const SCase kinds[] = {
        {hero, 5, true},  {hero, 18, true}, {m_a, 5, false}, {m_a, 18, true}, {15, 18, false}, {15, 1, true},
        {20, 5, false},   {33, 0, true},    {33, 3, false},  {34, 19, true},  {38, 15, true},  {38, 2, false},
        {32, 14, true},   {32, 12, true},   {m_a, 23, false},
    };
    for (const SCase& c : kinds)
        EXPECT_EQ(CanWorkInCabinKind(c.person, c.kind) != 0, c.may) << c.person << " in kind " << c.kind;
    // The cook works only once event flag 2 is set, and says so.
    EXPECT_FALSE(CanWorkInCabinKind(27, 15));
    EXPECT_EQ(CheckCabinPlacement(27, 12), 1596);
    g_eventFlags.Set(2, true);
    EXPECT_TRUE(CanWorkInCabinKind(27, 15));
    EXPECT_FALSE(CanWorkInCabinKind(27, 2));
    EXPECT_EQ(CheckCabinPlacement(27, 5), 1595);
    EXPECT_EQ(CheckCabinPlacement(27, 12), kPlacementAllowed);
    g_eventFlags.Set(2, false);
    // On the small flagship: 5 a deck cabin, 7 the survey room (120 of
    // surveying), 14 the captain's cabin.
    Join(m_b, 20);
    EXPECT_EQ(CheckCabinPlacement(hero, kHeroCabin), kPlacementAllowed);
    EXPECT_EQ(CheckCabinPlacement(m_a, kHeroCabin), kPlacementCaptainOnly);
    EXPECT_EQ(CheckCabinPlacement(m_b, 7), kPlacementSkillTooLow);
    EXPECT_EQ(CheckCabinPlacement(32, 5), 1729);
    EXPECT_EQ(CheckCabinPlacement(m_a, 5), kPlacementAllowed);
    EXPECT_EQ(CheckCabinPlacement(m_a, 4), kPlacementRefused) << "no cabin in slot 4";
}

TEST_F(OfficerPosts, TheBestCandidatesAndTheUnplaced)
{
    Join(m_b, 90);
    const CPerson* a = GetPersonElement()->GetPerson(m_a);
    const CPerson* b = GetPersonElement()->GetPerson(m_b);
    // The helm (cabin 8) asks for seamanship: the better seaman first.
    int candidates[kMaxCabinCandidates];
    const int n = ListCabinCandidates(4, candidates);
    ASSERT_GE(n, 2);
    for (int i = 1; i < n; ++i) {
        const CPerson* p = GetPersonElement()->GetPerson(candidates[i - 1]);
        const CPerson* q = GetPersonElement()->GetPerson(candidates[i]);
        EXPECT_GE(p->GetSkillIn(kSkillSeamanship, 4), q->GetSkillIn(kSkillSeamanship, 4));
    }
    ASSERT_GT(b->GetSkillIn(kSkillSeamanship, 4), a->GetSkillIn(kSkillSeamanship, 4));
    EXPECT_LT(std::find(candidates, candidates + n, m_b), std::find(candidates, candidates + n, m_a));
    // A kind anyone may work in asks nobody.
    EXPECT_EQ(ListCabinCandidates(12, candidates), 0);
    EXPECT_EQ(CCabinBestPersonView().Run(12, 0, 401), kNoPerson);

    int shownCount = -1, pictureBefore = -1, pictureAfter = -1, messages = 0;
    const int best = candidates[0];
    int unplaced[kPlayerSideListMax];
    const int unplacedCount = ListUnplacedPersons(unplaced);
    ASSERT_GE(unplacedCount, 3) << "Marco and the two who joined";
    RunPosts({
        ClickCabin(8),
        Step{Is<CCabinBestPersonView>, [&](CView* top) {
                 auto* popUp = dynamic_cast<CCabinBestPersonView*>(top);
                 shownCount = popUp->GetCandidateCount();
                 return ClickChild(popUp, CCabinBestPersonView::kFirstCandidateKey);
             }},
        // Everyone else unplaced is put in from the picker until nobody is
        // left.
        ClickButton(CDeckPersonnelView::kNoPostKey,
                    [&](CDeckPersonnelView& v) {
                        EXPECT_EQ(Data()->GetCabinPerson(8), best);
                        pictureBefore = dynamic_cast<CDeckTipButton*>(v.GetDeck().FindChild(3))->GetPictureShown();
                    }),
        PickFirstPerson(),
        ClickCabin(5),
        ClickButton(CDeckPersonnelView::kNoPostKey),
        PickFirstPerson(),
        ClickCabin(6),
        ClickButton(CDeckPersonnelView::kNoPostKey,
                    [&](CDeckPersonnelView& v) {
                        pictureAfter = dynamic_cast<CDeckTipButton*>(v.GetDeck().FindChild(3))->GetPictureShown();
                    }),
        Step{IsClickWait, [&](CView*) {
                 ++messages;
                 return ClickAt(POINT{320, 300});
             }},
        Exit(),
    });
    EXPECT_EQ(shownCount, std::min(n, kMaxCabinCandidates));
    EXPECT_EQ(ListUnplacedPersons(unplaced), 0);
    EXPECT_EQ(pictureBefore, 0) << "picture 50 while some wait";
    EXPECT_EQ(pictureAfter, 1) << "picture 51 once all are placed";
    EXPECT_EQ(messages, 1) << "nobody left to place";
}

TEST_F(OfficerPosts, ALayoutStoredAndRecalled)
{
    Data()->SetCabinPerson(5, m_a);
    Data()->SetCabinPerson(12, m_b);
    const std::vector<int> stored = Cabins();
    int messages = 0;
    bool tradeShown = false, normalShown = true;
    auto read = [&] {
        return Step{IsClickWait, [&](CView*) {
                        ++messages;
                        return ClickAt(POINT{320, 300});
                    }};
    };
    RunPosts({
        ClickButton(CDeckPersonnelView::kRegisterKey),
        Step{IsMenu, [](CView*) { return KeyPress("return"); }}, // 교역
        read(),
        // A leaves his post, and 교역 puts everyone back.
        ClickCabin(5),
        ClickButton(CDeckPersonnelView::kNoPostKey),
        ClickButton(CDeckPersonnelView::kFirstLayoutKey + kLayoutTrade,
                    [&](CDeckPersonnelView& v) {
                        EXPECT_EQ(Data()->FindCabinOfPerson(m_a), kNoFlagshipCabin);
                        tradeShown = v.GetDeck().FindChild(102)->IsShown();
                        normalShown = v.GetDeck().FindChild(105)->IsShown();
                    }),
        Exit(),
    });
    EXPECT_EQ(messages, 1);
    EXPECT_TRUE(Data()->IsLayoutStored(kLayoutTrade));
    EXPECT_TRUE(tradeShown);
    EXPECT_FALSE(normalShown) << "통상 only while it is stored";
    EXPECT_EQ(Cabins(), stored);
}

TEST_F(OfficerPosts, TheAutomaticLayoutFillsByTheOrderTable)
{
    // Marco and four who joined, each worse than the one before at
    // everything; the last two are weak and hurt.
    std::vector<int> free = FreePersons(4);
    ASSERT_EQ(free.size(), 4u);
    const int x = kMarco, y = free[2], z = free[3], w = m_a, v = m_b;
    Join(x, 100);
    Join(y, 80);
    Join(z, 55);
    Join(w, 10);
    Join(v, 10);
    GetPersonElement()->GetPerson(w)->SetHealth(kTired);
    GetPersonElement()->GetPerson(v)->SetHealth(kLightlyWounded);
    auto skill = [](int p, int kind) {
        return GetPersonElement()->GetPerson(p)->GetSkillIn(GetCabinKind(kind)->ability, kind);
    };
    auto minimum = [](int kind) { return int(GetCabinKind(kind)->minimum); };
    ASSERT_GT(skill(x, 0), skill(y, 0));
    ASSERT_GE(skill(y, 0), minimum(0));
    ASSERT_GT(skill(y, 4), skill(z, 4));
    ASSERT_GE(skill(z, 4), minimum(4));
    for (int kind : {1, 2, 3, 6, 13})
        for (int weak : {w, v})
            ASSERT_LT(skill(weak, kind), minimum(kind)) << weak << " in kind " << kind;
    // 탐험 on the small flagship: its two masts (cabins 0 and 1) take the
    // best two, the helm (8) the next; the lookout (3) and the other cabins
    // the order reaches go to the best of the rest, who cannot take them,
    // and stay empty; the one hurt worse rests in the private room (12).
    Data()->SetCabinPerson(6, v);
    AutoAssignLayout(kLayoutExploration);
    EXPECT_EQ(Data()->GetCabinPerson(kHeroCabin), GetHero());
    EXPECT_EQ(Data()->GetCabinPerson(0), x);
    EXPECT_EQ(Data()->GetCabinPerson(1), y);
    EXPECT_EQ(Data()->GetCabinPerson(8), z);
    for (int empty : {3, 5, 6, 7, 13, 15})
        EXPECT_EQ(Data()->GetCabinPerson(empty), kNoPerson) << "cabin " << empty;
    EXPECT_EQ(Data()->GetCabinPerson(12), v);
    EXPECT_EQ(Data()->FindCabinOfPerson(w), kNoFlagshipCabin);
}

TEST_F(OfficerPosts, RatsSitInCabinsTheShipHas)
{
    int cabins[kMaxRats];
    const CShip* galleon = Galleon();
    for (int round = 0; round < 20; ++round) {
        ASSERT_EQ(ChooseRatCabins(*galleon, cabins), 3);
        EXPECT_TRUE(cabins[0] >= 4 && cabins[0] <= 16) << cabins[0];
        EXPECT_TRUE(cabins[1] >= 18 && cabins[1] <= 23) << cabins[1];
        EXPECT_TRUE(cabins[2] >= 25 && cabins[2] <= 30) << cabins[2];
    }
    // A ship without a cabin in 4-16 gets no rat there (and does not wait
    // for one).
    CShip* small = Ship(0);
    for (int c = 4; c <= 16; ++c)
        small->SetCabinKind(c, kNoCabinKind);
    EXPECT_EQ(ChooseRatCabins(*small, cabins), 0);
}

TEST_F(OfficerPosts, RatsOnTheScreen)
{
    Data()->SetIncident(kIncidentRats);
    Data()->SetCabinPerson(5, m_a);
    int rats = 0, rat = kNoCabinSlot;
    bool ratIn5 = false;
    RunPosts({Exit([&](CDeckPersonnelView& v) {
        rats = v.GetRatCount();
        rat = v.GetRatCabin(0);
        ratIn5 = v.HasRat(5);
        if (CCharacter* a = v.GetFigureOf(m_a)) {
            EXPECT_EQ(a->GetAction(), ratIn5 ? 16 : 3) << "confused by a rat, else at his deck work";
        }
    })});
    EXPECT_EQ(rats, 1) << "one rat on a small ship";
    EXPECT_TRUE(rat >= 4 && rat <= 16);
}

TEST_F(OfficerPosts, RestlessOfficersStepForward)
{
    // Eight officers who may grow restless hold cabins; twenty days have
    // passed since the last remarks and the departure. One rests in the
    // private room and one is dying: neither steps forward.
    const int restless[] = {18, 17, 25, 14, 23, 9, 34, 37};
    const int cabins[] = {5, 6, 7, 8, 12, 13, 15, 3};
    for (int i = 0; i < 8; ++i) {
        Data()->SetCabinPerson(cabins[i], restless[i]);
        GetPersonElement()->GetPerson(restless[i])->SetHealth(kHealthy);
    }
    GetPersonElement()->GetPerson(25)->SetHealth(kDying);
    GetWorld()->stepCount = Data()->GetDepartureTime() + 2000;
    int mode = -1, count = 0;
    std::vector<int> forward;
    CAutoReader reader;
    RunPosts({Exit([&](CDeckPersonnelView& v) {
        mode = v.GetRemarkMode();
        count = v.GetRestlessCount();
        for (int p : restless)
            if (v.IsRestlessOfficer(p))
                forward.push_back(p);
    })});
    EXPECT_EQ(Data()->GetLayoutTime(), GetWorld()->stepCount) << "the remark time is now";
    ASSERT_GT(count, 0) << "a draw of one in three for each of six";
    EXPECT_EQ(mode, kRemarkAfterRestless);
    EXPECT_EQ(reader.read, 2) << "the protagonist before and after";
    EXPECT_EQ(int(forward.size()), count);
    for (int p : forward)
        EXPECT_TRUE(p != 14 && p != 25) << p;
    GetWorld()->stepCount = 0;
}

TEST_F(OfficerPosts, TheCelebrationShowsThoseInTheirCabins)
{
    SailTheGalleon();
    Data()->SetCabinPerson(5, kMarco);
    Data()->SetCabinPerson(7, m_a);
    {
        CDeckCharaAnime celebration;
        ASSERT_TRUE(celebration.CreateDeck());
        celebration.ShowOfficers(CDeckCharaAnime::kCelebrationAction);
        int shown = 0;
        for (int i = 0; i < celebration.GetCount(); ++i) {
            CCharacter* figure = celebration.GetFigures().GetCharacter(i);
            const int cabin = Data()->FindCabinOfPerson(celebration.GetPerson(i));
            ASSERT_TRUE(figure);
            EXPECT_EQ(figure->IsVisible() != 0, cabin != kNoFlagshipCabin) << celebration.GetPerson(i);
            if (cabin == kNoFlagshipCabin)
                continue;
            ++shown;
            RECT r;
            figure->GetRect(&r);
            POINT at = GetCabinButtonPosition(cabin);
            EXPECT_EQ(r.left, at.x);
            EXPECT_EQ(r.top, at.y + 8);
            EXPECT_EQ(figure->GetAction(), CDeckCharaAnime::kCelebrationAction);
        }
        EXPECT_EQ(shown, 3) << "the protagonist, Marco and A; B is not drawn";
    }
    // The whole of it: the banner in the middle of the screen, the input
    // given back, the screen popped.
    const int bannerHeld = CEventBackEffect::FrameCount(kEffectIris, 1) + 16 + 8;
    viewtest::FrameGrabber grab(bannerHeld, RECT{0, 0, 640, 480});
    viewtest::QuitAfter guard(2000);
    ShowDeckCelebration();
    EXPECT_FALSE(g_viewManager.IsInputSuspended());
    EXPECT_EQ(g_viewManager.GetFirstChild(), nullptr);
    ASSERT_TRUE(grab.picture);
    EXPECT_TRUE(testsupport::MatchesReference(*grab.picture, "screens/data/deck_celebration.png"));
}

TEST_F(OfficerPosts, TheCelebrationOnTheSmallFlagship)
{
    // Two masts and two rows of cabins: the protagonist and Marco in the
    // upper row, clear of the banner; A has no post and is not drawn.
    Data()->ClearCabins();
    Data()->SetCabinPerson(10, GetHero());
    Data()->SetCabinPerson(7, kMarco);
    const int bannerHeld = CEventBackEffect::FrameCount(kEffectIris, 1) + 16 + 8;
    viewtest::FrameGrabber grab(bannerHeld, RECT{0, 0, 640, 480});
    viewtest::QuitAfter guard(2000);
    ShowDeckCelebration();
    EXPECT_FALSE(g_viewManager.IsInputSuspended());
    ASSERT_TRUE(grab.picture);
    EXPECT_TRUE(testsupport::MatchesReference(*grab.picture, "screens/data/deck_celebration_small.png"));
}

TEST_F(OfficerPosts, ThePostsScreenOfTwoFlagships)
{
    // Each with the pointer resting on an officer: his cabin's name and his
    // name, and what he says.
    struct SCase {
        bool galleon;
        int hovered;
        const char* reference;
    };
    const SCase cases[] = {{false, 5, "screens/data/posts_small.png"}, {true, 20, "screens/data/posts_galleon.png"}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.reference);
        if (c.galleon) {
            SailTheGalleon();
            Data()->ClearCabins();
        }
        Data()->SetCabinPerson(c.hovered, m_a);
        Data()->SetCabinPerson(12, kMarco);
        GetPersonElement()->GetPerson(kMarco)->SetHealth(kDying);
        std::shared_ptr<plat::PixelSurface> frame;
        const int hovered = c.hovered;
        RunPosts({
            Step{PostsReady, [hovered](CView* top) {
                     RECT r = Posts(top)->GetDeck().GetCabinButton(hovered)->GetScreenRect();
                     return "1 move " + std::to_string(r.left + 30) + " " + std::to_string(r.top + 30) + "\n";
                 }},
            Exit([&](CDeckPersonnelView&) { frame = viewtest::LastFrameArea(RECT{0, 0, 640, 480}); }),
        });
        ASSERT_TRUE(frame);
        EXPECT_TRUE(testsupport::MatchesReference(*frame, c.reference));
    }
}
