// The deck plan: the look, remodel and rat hunt plans of a small ship and a
// galleon against reference pictures, the buttons each mode makes and shows, the
// neighbours of a cabin (only cabins count), a part over a cabin taking the
// click, the tooltips by mode, and the sample's hulls drawn where the plan
// puts the cabins.
#include "screens/CDeckShipView.h"
#include "tests/screens/DeckFixture.h"
#include "tests/support/ReferenceImage.h"
#include "tools/sample/DeckShipPictures.h"
#include "ui/CScreenEffect.h"
#include "world/tables/ShipTables.h"

#include <memory>
#include <string>

using namespace screenstest;

namespace {

class DeckPlan : public DeckTest {
protected:
    // The plan of the ship in the mode, shown alone for a few frames.
    void Open(const CShipObject* ship, int mode)
    {
        m_owner = std::make_unique<CDeckOwner>();
        m_owner->CView::Create(-1, nullptr);
        m_deck = std::make_unique<CDeckShipView>();
        ASSERT_TRUE(m_deck->Create(ship, mode, 1, m_owner.get()));
        m_deck->Show();
        m_owner->Show();
        for (int i = 0; i < 3; ++i)
            g_viewManager.RunFrame();
    }
    void TearDown() override
    {
        if (m_deck)
            m_deck->Release();
        m_deck.reset();
        m_owner.reset();
        DeckTest::TearDown();
    }
    int ShownCabins() const
    {
        int n = 0;
        for (int s = 0; s < kDeckCabinSlots; ++s)
            n += m_deck->GetCabinButton(s) && m_deck->GetCabinButton(s)->IsShown();
        return n;
    }

    std::unique_ptr<CDeckOwner> m_owner;
    std::unique_ptr<CDeckShipView> m_deck;
};

} // namespace

TEST_F(DeckPlan, LookRemodelAndRatHuntPlansOfTwoShipTypes)
{
    struct SCase {
        int ship;
        int mode;
        const char* reference;
    };
    const SCase cases[] = {
        {0, kDeckLook, "screens/data/deck_look_small.png"},
        {kGalleon, kDeckLook, "screens/data/deck_look_galleon.png"},
        {0, kDeckRemodel, "screens/data/deck_remodel_small.png"},
        {kGalleon, kDeckRemodel, "screens/data/deck_remodel_galleon.png"},
        {0, kDeckRatHunt, "screens/data/deck_rats_small.png"},
        {kGalleon, kDeckRatHunt, "screens/data/deck_rats_galleon.png"},
    };
    Galleon();
    ASSERT_EQ(Flagship(), 0);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.reference);
        Open(Ship(c.ship), c.mode);
        auto frame = viewtest::LastFrameArea(RECT{0, 0, 640, 480});
        ASSERT_TRUE(frame);
        EXPECT_TRUE(testsupport::MatchesReference(*frame, c.reference));
        m_deck->Release();
    }
}

TEST_F(DeckPlan, EachModeMakesAndShowsItsButtons)
{
    // The galleon: a cabin in every slot, nine of them where nobody works
    // and eight the remodelling leaves alone; three masts with top sails
    // and no stay sail; a spritsail, a stern gun and armour 1; a figurehead.
    struct SCase {
        int mode;
        int cabinsShown;
        int topSails, topSailsShown, staySails;
        int partsShown[kDeckPartSlots]; // 1 shown with its part, 2 shown empty, 0 none or hidden
        bool figurehead;
    };
    const SCase cases[] = {
        {kDeckPersonnel, 22, 0, 0, 0, {0, 0, 0, 0}, false},
        {kDeckRemodel, 23, 3, 3, 3, {1, 1, 1, 2}, true},
        {kDeckLook, 31, 3, 3, 0, {1, 1, 1, 0}, true},
        {kDeckCelebration, 22, 0, 0, 0, {0, 0, 0, 0}, false},
        {kDeckRatHunt, 31, 0, 0, 0, {0, 0, 0, 0}, false},
    };
    const CShip* galleon = Galleon();
    for (const SCase& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode));
        Open(galleon, c.mode);
        EXPECT_EQ(ShownCabins(), c.cabinsShown);
        int top = 0, topShown = 0, stay = 0;
        for (int m = 0; m < kDeckMasts; ++m) {
            if (CDeckAddSailButton* b = m_deck->GetSailButton(m, 1)) {
                ++top;
                topShown += b->IsPictureShown();
            }
            if (CDeckAddSailButton* b = m_deck->GetSailButton(m, 0)) {
                ++stay;
                EXPECT_FALSE(b->IsPictureShown()) << "no stay sail on mast " << m;
            }
        }
        EXPECT_EQ(top, c.topSails);
        EXPECT_EQ(topShown, c.topSailsShown);
        EXPECT_EQ(stay, c.staySails);
        for (int p = 0; p < kDeckPartSlots; ++p) {
            CDeckAddPartsButton* b = m_deck->GetPartButton(p);
            int seen = !b || !b->IsShown() ? 0 : b->IsPictureShown() ? 1 : 2;
            EXPECT_EQ(seen, c.partsShown[p]) << "part slot " << p;
        }
        EXPECT_EQ(m_deck->GetFigureheadButton() != nullptr, c.figurehead);
        m_deck->Release();
    }
}

TEST_F(DeckPlan, OnlyCabinsAreNeighbours)
{
    Open(Galleon(), kDeckLook);
    int around[4];
    m_deck->GetNeighbourCabins(14, around);
    EXPECT_EQ(around[kDirectionUp], 7);
    EXPECT_EQ(around[kDirectionRight], 15);
    EXPECT_EQ(around[kDirectionDown], 21);
    EXPECT_EQ(around[kDirectionLeft], 13);
    // From the third mast the top sail lies above and the stern part to the
    // right: no cabins.
    EXPECT_EQ(m_deck->GetNeighbourCabins(2, around), 1) << "the second mast lies to the left";
    EXPECT_EQ(around[kDirectionUp], -1);
    EXPECT_EQ(around[kDirectionRight], -1);
    for (int& a : around)
        a = 99;
    EXPECT_EQ(m_deck->GetNeighbourCabins(kNoCabinSlot, around), -1);
    EXPECT_EQ(around[0], -1);
}

TEST_F(DeckPlan, APartOverACabinTakesTheClick)
{
    // The bow part and the lookout post share the corner (24, 48).
    Open(Galleon(), kDeckLook);
    ASSERT_TRUE(m_deck->GetCabinButton(3) && m_deck->GetCabinButton(3)->IsShown());
    ASSERT_TRUE(m_deck->GetPartButton(0)->IsShown());
    ASSERT_TRUE(plat::headless::GetInput()->LoadScript(viewtest::ClickAt(POINT{52, 76}), nullptr));
    viewtest::QuitAfter guard(200);
    m_owner->RunModal(0);
    EXPECT_EQ(m_owner->pressed, std::vector<int>{kFirstPartKey});
}

TEST_F(DeckPlan, TooltipsByMode)
{
    CBalloon& tip = g_screenEffect.GetBalloon();
    Data()->SetCabinPerson(5, 18);
    struct SCase {
        int mode;
        int slot;
        bool shown;
    };
    const SCase cases[] = {
        {kDeckPersonnel, 5, true}, {kDeckRemodel, 1, true}, {kDeckLook, 14, true}, {kDeckRatHunt, 5, false}};
    for (const SCase& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode));
        Open(Ship(0), c.mode);
        m_deck->ShowCabinTip(*m_deck->GetCabinButton(c.slot), 1);
        EXPECT_EQ(tip.IsShown() != 0, c.shown);
        m_deck->ShowCabinTip(*m_deck->GetCabinButton(c.slot), 0);
        EXPECT_FALSE(tip.IsShown());
        m_deck->Release();
    }
}

TEST_F(DeckPlan, TheSampleHullsFollowThePlan)
{
    for (int slot = 0; slot < kDeckCabinSlots; ++slot) {
        POINT a = sample::DeckCellOf(slot), b = GetCabinButtonPosition(slot);
        EXPECT_TRUE(a.x == b.x && a.y == b.y) << "slot " << slot;
    }
    for (int type = 0; type < kShipTypeCount; ++type)
        EXPECT_EQ(sample::DeckHullOfType(type), GetDeckShipPictureEntry(type, g_shipTypeTable[type].sizeClass)) << type;
}
