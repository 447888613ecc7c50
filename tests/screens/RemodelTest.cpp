// The shipyard's remodelling over the sample world: the rig's order and the
// types it changes, the cabin cycles and their limits, the cost and the
// days at worked values, the commit's consequences (surplus crew, the
// figurehead's owners, holds beyond five), the cannon types a town offers,
// and the running screen decided, refused for want of gold and cancelled
// with the ship, the gold and the calendar checked after.
#include "screens/CDeckRemodelView.h"
#include "tests/screens/DeckFixture.h"
#include "world/CFleet.h"
#include "world/CForce.h"
#include "world/CForceElement.h"
#include "world/CTownElement.h"
#include "world/CWorld.h"
#include "world/SCabinKind.h"
#include "world/SCannonType.h"

#include <cstring>
#include <functional>

using namespace screenstest;

namespace {

constexpr int kMastSquare = kMastSquareRigged;
// The ship record that the commit test fills with a copied galleon, so that the surplus crew has a
// second ship to go to.
constexpr int kSpareRecord = 8;

// Each test gets ship 0 in a known state. Open() makes a view over it; edits go to the view's own
// copy, reached through GetCopy(), and reach the ship only by Commit() or Confirm(). So a test
// that prepares the ship must do it before Open().
class Remodel : public DeckTest {
protected:
    void SetUp() override
    {
        DeckTest::SetUp();
        m_state = g_gameState;
        g_gameState = kGamePlaying;
        // Town() looks the town up by the fleet's position, so the next line and the price helpers
        // need a fleet in port.
        ASSERT_NE(Fleet()->GetTown(), kNoTown) << "the fleet lies in its home port";
        Town()->SetNormal();
        // A plain ship to work on: three masts, square, square, lateen; a
        // few cabins of each family.
        CShip* s = Ship(0);
        // Without the square flag a mast is lateen, so mast 2 is the only one that may change its
        // rig at first.
        const int masts[] = {kMastPresent | kMastSquare, kMastPresent | kMastSquare, kMastPresent};
        for (int m = 0; m < 3; ++m)
            s->SetMast(m, masts[m]);
        // Clearing these slots makes the cabin counts exact. Slots 14 and 15 keep what they have;
        // 14 serves later as the example of a fixed cabin.
        for (int slot = 9; slot < 31; ++slot)
            if (slot != 14 && slot != 15)
                s->SetCabinKind(slot, kNoCabin);
        // Pairs of slot and kind: two gun decks (8), one supply store (9), one hold (10), marines
        // quarters (7), the private room (12) and one more room (13). The limit and cost tests
        // count on these numbers.
        const int cabins[][2] = {{9, 8}, {10, 8}, {11, 9}, {12, 10}, {13, 7}, {16, 12}, {17, 13}};
        for (const auto& c : cabins)
            s->SetCabinKind(c[0], c[1]);
        for (int bit = 0; bit <= kFittingRam; ++bit)
            s->SetFitting(bit, 0);
        // A loaded hold cannot be changed for another kind, so the cargo has to be empty at the
        // start.
        for (int slot = 0; slot < kShipCargoSlots; ++slot)
            s->SetCargo(slot, SCargoEntry{});
        s->SetGunType(0);
    }
    void TearDown() override
    {
        // The view goes before the base fixture is torn down; left to the member's destructor it
        // would outlive TearDown().
        m_view.reset();
        g_gameState = m_state;
        DeckTest::TearDown();
    }
    static CFleet* Fleet() { return GetFleetElement()->GetFleet(GetHero()); }
    static CTown* Town() { return GetTownElement()->GetTown(Fleet()->GetTown()); }
    static CForce* Force() { return GetForceElement()->GetForce(CForceElement::GetPlayerForceIndex()); }
    // AddGold() takes a difference, which may be negative: from 100000 to 10 it adds -99990. The
    // signed 64-bit casts keep the subtraction from wrapping round.
    static void SetGold(int64_t gold) { Force()->AddGold(gold - int64_t(Force()->GetGold())); }
    // The town's status alters only what the player pays; zero and refunds pass through unchanged.
    static int Adjusted(int cost) { return cost > 0 ? Town()->AdjustPriceByStatus(cost) : cost; }

    // The screen over ship 0, made but not run.
    CDeckRemodelView& Open()
    {
        // Assignment alone would build the new view while the old one still existed. References
        // from an earlier Open() are dead after this.
        m_view.reset();
        m_view = std::make_unique<CDeckRemodelView>();
        EXPECT_EQ(m_view->Create(0, 1), 1);
        return *m_view;
    }
    // A snapshot to compare the ship before and after a run. The slashes keep neighbouring numbers
    // apart, so that 1 and 23 do not read like 12 and 3. Crew and cargo are not in it.
    static std::string Bytes(const CShip& s)
    {
        std::string out = s.GetName();
        for (int m = 0; m < 3; ++m)
            out += char(s.GetMast(m));
        for (int c = 0; c < 31; ++c)
            out += char(s.GetCabin(c));
        out += std::to_string(s.GetFittings()) + "/" + std::to_string(s.GetGunType()) + "/" +
               std::to_string(s.GetType()) + "/" + std::to_string(s.GetFigureheadItem());
        return out;
    }

    std::unique_ptr<CDeckRemodelView> m_view;

private:
    int m_state = 0;
};

} // namespace

TEST_F(Remodel, TheRigChangesInOrderAndTurnsTheTypes)
{
    // The rig starts as square, square, lateen. Masts turn lateen from the stern forward and
    // square from the bow back, so the square ones always stand before the lateen ones. Mast 1 can
    // go both ways here, while mast 0 is held by mast 1.
    CDeckRemodelView& v = Open();
    CShip& copy = v.GetCopy();
    EXPECT_EQ(v.ToggleRig(0), 0) << "mast 1 behind it is square";
    copy.SetStaySail(1, 1);
    EXPECT_EQ(v.ToggleRig(1), 1);
    EXPECT_FALSE(copy.IsSquareRigged(1));
    EXPECT_FALSE(copy.HasStaySail(1)) << "a lateen mast keeps no stay sail";
    EXPECT_EQ(v.ToggleRig(2), 0) << "mast 1 before it is lateen";
    EXPECT_EQ(v.ToggleRig(1), 1);
    EXPECT_EQ(v.ToggleRig(2), 1) << "every mast before it square";
    EXPECT_EQ(v.ToggleRig(2), 1) << "the last mast may always turn lateen";

    // Types 11 and 12 turn into each other; 17 turned square and 19 turned lateen both give 18.
    // Type 1 turned square becomes 2, but 2 turned lateen stays 2, and 5 keeps its type.
    struct Case {
        int type, mast, square, after;
    } const cases[] = {
        {11, 2, 1, 12}, {12, 2, 0, 11}, {17, 2, 1, 18}, {19, 2, 0, 18}, {1, 2, 1, 2}, {2, 2, 0, 2}, {5, 2, 1, 5},
    };
    for (const Case& c : cases) {
        copy.SetType(c.type);
        // The mast is first set to the opposite rig, so that the toggle has to turn it the way the
        // case names.
        copy.SetSquareRigged(c.mast, !c.square);
        ASSERT_EQ(v.ToggleRig(c.mast), 1) << c.type;
        EXPECT_EQ(copy.GetType(), c.after) << c.type << (c.square ? " turned square" : " turned lateen");
    }
    EXPECT_EQ(Ship(0)->GetMast(1), kMastPresent | kMastSquare) << "the ship itself is untouched";
    EXPECT_EQ(Ship(0)->GetMast(2), kMastPresent);
}

TEST_F(Remodel, TheCabinsCycleWithinTheirLimits)
{
    CShip* s = Ship(0);
    // With slots 9 and 10 this reaches the limit of four, so the cycle 7, 8, 9, 10 has to skip 8.
    s->SetCabinKind(18, 8);
    s->SetCabinKind(19, 8); // four gun decks
    s->SetCabinKind(24, 10);
    CDeckRemodelView& v = Open();
    CShip& copy = v.GetCopy();
    v.ChangeCabin(13);
    EXPECT_EQ(copy.GetCabin(13), 9) << "marines quarters past the full gun decks to a supply store";
    v.ChangeCabin(13);
    EXPECT_EQ(copy.GetCabin(13), 10);
    v.ChangeCabin(13);
    EXPECT_EQ(copy.GetCabin(13), 7);
    // Slot 13 is back at 7 by now, which leaves slot 11 with the only supply store. Had slot 13
    // stayed at 9, this change would not be refused.
    v.ChangeCabin(11);
    EXPECT_EQ(copy.GetCabin(11), 9) << "the only supply store stays";
    // Slot 24 takes the extra hold into its cycle, the fitting set while it
    // holds another kind.
    v.ChangeCabin(24);
    EXPECT_EQ(copy.GetCabin(24), 21);
    EXPECT_FALSE(copy.HasFitting(kFittingHold1));
    v.ChangeCabin(24);
    EXPECT_EQ(copy.GetCabin(24), 7);
    EXPECT_TRUE(copy.HasFitting(kFittingHold1));
    // Slots 13 and 24 are both at 7 again, so slot 12 is the last hold and the cargo must lie in
    // it.
    copy.PutCargo(0, 1, 1, 10);
    v.ChangeCabin(12);
    EXPECT_EQ(copy.GetCabin(12), 10) << "the one hold is loaded";
    // The rooms: the next one not on board (13 is), the private room always.
    int room = 14;
    // Finds the lowest room kind from 14 on that the ship lacks, since other slots may already
    // hold some of them; with none lacking it stops at 20.
    while (room < 20 && copy.CountCabins(room) > 0)
        ++room;
    v.ChangeCabin(16);
    EXPECT_EQ(copy.GetCabin(16), room);
    v.GetCopy().SetCabinKind(17, 20);
    v.ChangeCabin(17);
    EXPECT_EQ(copy.GetCabin(17), 12) << "round to the private room";
    // Fixed cabins and the masts do not cycle.
    const int captain = copy.GetCabin(14);
    v.ChangeCabin(14);
    EXPECT_EQ(copy.GetCabin(14), captain);
}

TEST_F(Remodel, TheCostAndTheDaysAtWorkedValues)
{
    const int decks = Ship(0)->CountCabins(8);
    ASSERT_EQ(decks, 2);
    // The second argument is the number of gun decks: two for gunDeck8, one for gunDeck7.
    const int gunDeck8 = GetGunPrice(0, decks, 0), gunDeck7 = GetGunPrice(0, decks - 1, 0);
    // Costs are before the town's adjustment. Days do not add up: sails on two masts take 2 days,
    // like one sail. A fitting costs 800 from development 7000, 1000 at 4000 and 1200 at 3999. New
    // cannons cost their full price less half that of the old ones.
    struct Case {
        const char* what;
        int development;
        std::function<void(CDeckRemodelView&)> change;
        int days, cost;
    } const cases[] = {
        {"the name alone", 5000, [](CDeckRemodelView& v) { v.SetName("X"); }, 0, 0},
        {"a figurehead alone", 5000, [](CDeckRemodelView& v) { v.SetFigurehead(GetFigureheadItem(1)); }, 0, 0},
        {"a top sail", 5000, [](CDeckRemodelView& v) { v.ToggleTopSail(0); }, 2, 1000},
        {"two sails on two masts", 5000,
         [](CDeckRemodelView& v) {
             v.ToggleTopSail(0);
             v.ToggleStaySail(1);
         },
         2, 2000},
        {"a rig turned", 5000, [](CDeckRemodelView& v) { v.ToggleRig(1); }, 2, 2000},
        {"a fitting in a developed town", 7000, [](CDeckRemodelView& v) { v.ToggleArmour1(); }, 1, 800},
        {"a fitting in a middling town", 4000, [](CDeckRemodelView& v) { v.ToggleArmour1(); }, 1, 1000},
        {"a fitting in a poor town", 3999, [](CDeckRemodelView& v) { v.ToggleArmour1(); }, 1, 1200},
        {"a part changed twice: only the last is paid for", 5000, [](CDeckRemodelView& v) { v.CycleBowPart(), v.CycleBowPart(); }, 1,
         1000},
        {"other cannons", 5000, [](CDeckRemodelView& v) { v.SetGunType(2); }, 1,
         GetGunPrice(2, 2, 0) - gunDeck8 / 2},
        {"a gun deck fewer: half the difference back", 5000, [](CDeckRemodelView& v) { v.ChangeCabin(9); }, 2,
         (gunDeck7 - gunDeck8) / 2},
        {"a room changed", 5000, [](CDeckRemodelView& v) { v.ChangeCabin(16); }, 2, 0},
    };
    for (const Case& c : cases) {
        Town()->m_levels[0] = uint16_t(c.development);
        // A new view for each case starts from the unchanged ship, so no edit is carried over into
        // the next cost.
        CDeckRemodelView& v = Open();
        c.change(v);
        v.Recompute();
        EXPECT_EQ(v.GetDays(), c.days) << c.what;
        EXPECT_EQ(v.GetCost(), Adjusted(c.cost)) << c.what;
    }
    // Makes sure that the case with a gun deck fewer really had a negative cost, and so tested a
    // refund.
    ASSERT_LT(gunDeck7, gunDeck8);
    // In a town at war a positive cost doubles; a refund does not.
    Town()->SetStatus(kStatusWar, 0);
    CDeckRemodelView& v = Open();
    v.ToggleTopSail(0);
    v.Recompute();
    EXPECT_EQ(v.GetCost(), 2000);
    // At sea the cost stays as it was.
    Fleet()->PutToSea();
    // Priced in port at war, this second sail would bring the cost to 4000.
    v.ToggleTopSail(1);
    v.Recompute();
    EXPECT_EQ(v.GetCost(), 2000);
}

TEST_F(Remodel, CommitMovesTheSurplusCrewTheFigureheadAndTheHolds)
{
    // The galleon copied into a spare record rides beside ship 0 with room.
    CShip* spare = Ship(kSpareRecord);
    ASSERT_EQ(spare->InitFromShip(kGalleon, kNoTown), 1);
    Fleet()->GetShipPlace(1)->SetShip(kSpareRecord);
    // An empty ship can take the whole surplus, so its crew afterwards is exactly the number
    // moved.
    spare->SetCrew(0);
    const int figurehead = GetFigureheadItem(2);
    Give(figurehead);
    CDeckRemodelView& v = Open();
    Ship(0)->SetCrew(Ship(0)->GetMaxCrew());
    // The copy was made by Open() before the crew was filled up, so it needs the same crew set by
    // hand.
    v.GetCopy().SetCrew(Ship(0)->GetMaxCrew());
    const int before = Ship(0)->GetMaxCrew();
    v.GetCopy().SetCabinKind(13, 9); // the marines quarters become a supply store
    const int after = v.GetCopy().GetMaxCrew();
    ASSERT_LT(after, before);
    // Six holds: the sixth in slot order becomes a supply store.
    for (int slot : {18, 19, 20, 21, 22})
        v.GetCopy().SetCabinKind(slot, 10);
    v.SetFigurehead(figurehead);
    v.SetName("Albatross");
    // Slot 12 and slots 18 to 22 make six holds; five may stay, so slot 22, the last, turns into
    // kind 9.
    v.Commit();
    EXPECT_EQ(Ship(0)->GetCrew(), after);
    EXPECT_EQ(spare->GetCrew(), before - after) << "the surplus went to the other ship";
    EXPECT_STREQ(Ship(0)->GetName(), "Albatross");
    EXPECT_EQ(Ship(0)->GetFigureheadItem(), figurehead);
    EXPECT_EQ(OwnerKind(figurehead), SItemOwner::kShip);
    EXPECT_EQ(Ship(0)->CountCabins(10), 5);
    EXPECT_EQ(Ship(0)->GetCabin(22), 9);
}

// The pairs 1999 and 2000, 6999 and 7000 pin the thresholds from both sides. Any armament at all
// gives two types at once, none gives no types.
TEST(GunTypes, ATownOffersTypesByItsArmament)
{
    struct Case {
        int armament, offered;
    } const cases[] = {{0, 0}, {1, 2}, {1999, 2}, {2000, 3}, {3500, 4}, {5000, 5}, {6999, 5}, {7000, 6}};
    for (const Case& c : cases)
        EXPECT_EQ(CountOfferedGunTypes(c.armament), c.offered) << c.armament;
}

namespace {

CDeckRemodelView* RemodelScreen(CView* top) { return dynamic_cast<CDeckRemodelView*>(top); }
// A step waits until the remodel screen is on top and takes input again, for instance after a
// message has closed.
bool Ready(CView* top) { return RemodelScreen(top) && !g_viewManager.IsInputSuspended(); }
Step Press(int key)
{
    return Step{Ready, [key](CView* top) { return ClickChild(&RemodelScreen(top)->GetDeck(), key); }};
}

} // namespace

TEST_F(Remodel, TheRunningScreenPaysAndPassesTheDaysOrChangesNothing)
{
    const std::string untouched = Bytes(*Ship(0));
    const uint32_t start = GetWorld()->GetStepCount();
    // The count of played steps shows that the screen stayed open long enough: in the refused run
    // the cancel step can only be played if the confirm did not close it.
    auto run = [](std::vector<Step> steps) {
        CAutoReader reader;
        Driver driver(std::move(steps));
        viewtest::QuitAfter guard(3000);
        RunDeckRemodel(0);
        EXPECT_EQ(driver.played, driver.Count());
    };
    // A top sail, then cancelled.
    SetGold(100000);
    run({Press(kFirstTopSailKey), Press(CDeckRemodelView::kCancelKey)});
    EXPECT_EQ(Bytes(*Ship(0)), untouched);
    EXPECT_EQ(Force()->GetGold(), 100000u);
    // Too little gold: refused, the screen stays; then cancelled.
    SetGold(10);
    run({Press(kFirstTopSailKey), Press(CDeckRemodelView::kConfirmKey), Press(CDeckRemodelView::kCancelKey)});
    EXPECT_EQ(Bytes(*Ship(0)), untouched);
    EXPECT_EQ(Force()->GetGold(), 10u);
    EXPECT_EQ(GetWorld()->GetStepCount(), start);
    // Decided: paid, two days gone, the sail on the ship.
    SetGold(100000);
    run({Press(kFirstTopSailKey), Press(CDeckRemodelView::kConfirmKey)});
    EXPECT_TRUE(Ship(0)->HasTopSail(0));
    EXPECT_EQ(Force()->GetGold(), uint32_t(100000 - Adjusted(1000)));
    // A day is 48 world steps, so the two days of a top sail make 96.
    EXPECT_EQ(GetWorld()->GetStepCount(), start + 2u * 48u);
}

TEST_F(Remodel, AShipwrightOfLevelTwentyFiveOrMoreGivesADiscount)
{
    const int person = FreePersons(1).at(0);
    Join(person, 60);
    const int cabin = 20;
    Ship(0)->SetCabinKind(cabin, GetCabinKindOfPost(kPostShipwright));
    Data()->SetCabinPerson(cabin, person);
    CPerson* wright = GetPersonElement()->GetPerson(person);
    // The experience adds up over the cases, as the same person is used throughout, so the level
    // only rises.
    struct Case {
        uint32_t experience; // added to pool A
        bool discount;
    } const cases[] = {{0, false}, {30 * 2000, true}, {30 * 1000000, true}};
    for (const Case& c : cases) {
        wright->AddExperienceALevels(c.experience);
        const int level = wright->GetLevel();
        ASSERT_EQ(level >= 25, c.discount) << level;
        SetGold(100000);
        CDeckRemodelView& v = Open();
        // Confirming turns mast 1 on the ship itself, so the cases turn it lateen, square and
        // lateen again; both ways are allowed while mast 0 is square and mast 2 lateen.
        v.ToggleRig(1);
        v.Recompute();
        // The view shows the full cost and the discount is taken only on confirming: one percent
        // for every five whole levels, from level 25. At level 100 that is 20 percent, so a cost
        // of 2000 takes 1600 gold.
        const int cost = v.GetCost(), percent = c.discount ? level / 5 : 0;
        CAutoReader reader;
        viewtest::QuitAfter guard(3000);
        ASSERT_EQ(v.Confirm(), 1) << level;
        EXPECT_EQ(Force()->GetGold(), uint32_t(100000 - (cost - cost * percent / 100))) << level;
    }
    EXPECT_GE(wright->GetLevel(), 100) << "the last case has a fifth or more off";
}
