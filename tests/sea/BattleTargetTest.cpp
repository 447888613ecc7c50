// The battle-target picker's choices: whose fleet may be attacked and at
// what diplomatic price, which towns, and the defenders and fort of a town
// attacked; and the ships handed to a fleet after a defeat.
#include "sea/C3DMapData.h"
#include "sea/CIntoBattleView.h"
#include "sea/CMapView.h"
#include "tests/engine/DisplayFixture.h"
#include "engine/Cp949.h"
#include "tests/sea/SailingTestScene.h"
#include "world/CForce.h"
#include "world/CForceElement.h"
#include "world/CPersonElement.h"
#include "world/CShipElement.h"
#include "world/CTownElement.h"

#include <string>

namespace {

using sailtest::FromTable;
using sailtest::SailingTest;

// The members are public because the lambdas in the case table reach them through a
// BattleTargetTest reference, which protected access would refuse from a test's derived class.
class BattleTargetTest : public SailingTest {
public:
    void SetUp() override
    {
        SailingTest::SetUp();
        p = CForceElement::GetPlayerForceIndex();
        // A fleet of another force met beside the player's, its ships
        // mobile ships 5-9.
        for (int f = 0; f < kFleetCount && other == nullptr; ++f) {
            // The loop's f hides the member of the same name, which is set further down from the
            // fleet found. A fleet without a force is passed over, since the tests need a force
            // whose relation to the player can be changed.
            CFleet* fleet = GetFleetElement()->GetFleet(f);
            if (fleet && fleet->IsInUse() && !fleet->IsPlayerFleet() && fleet->GetCommander() &&
                fleet->GetForceIndex() != p && fleet->GetForceIndex() != kNoForce && fleet->HasShips())
                other = fleet;
        }
        ASSERT_NE(other, nullptr);
        f = other->GetForceIndex();
        other->PutToSea();
        ASSERT_TRUE(GetFleetElement()->SetEncounterSlot(1, other->GetIndex(), SEncounterSlot::kAbsent));
        // The encounter slot is filled first, and SetupMobileShips is then given that slot's
        // number. The next check makes sure that the fleet's first ship has come up as mobile ship
        // 5, the number the tests pass to the picker.
        other->SetupMobileShips(1);
        ASSERT_NE(GetMobileShipElement()->GetShip(5)->ship, kNoShip);
        // Neither friends nor foes.
        GetForceElement()->GetForce(f)->SetRelation(p, kRelationNormal, kNoForce);
        // The overlords are cleared on both sides, so that the relation set by a test is what
        // decides the answer.
        GetForceElement()->GetForce(f)->SetOverlord(kNoForce);
        GetForceElement()->GetForce(p)->SetOverlord(kNoForce);
    }
    void TearDown() override
    {
        // TearDown also runs after a failed assertion in SetUp, when no fleet may have been found.
        // The ships and the slot are given back before the base takes its scene down.
        if (other)
            other->ReleaseMobileShips();
        GetFleetElement()->ClearEncounterSlot(1);
        SailingTest::TearDown();
    }
    CForce* Other() { return GetForceElement()->GetForce(f); }
    // The first town in use, its shares emptied.
    int FirstTown()
    {
        // The search has no upper bound and relies on the world having at least one town in use.
        int t = 0;
        while (!GetTownElement()->GetTown(t)->IsInUse())
            ++t;
        // With the shares emptied, the one a test puts in m_shares[0] is the town's only share.
        for (STownShare& s : GetTownElement()->GetTown(t)->m_shares)
            s = STownShare{};
        return t;
    }

    CIntoBattleView picker;
    CFleet* other = nullptr;
    // p is the player's force and f the force of the fleet met. f stays the same when a test moves
    // the commander elsewhere, so Other() still gives the original force.
    int p = 0, f = 0;
};

TEST_F(BattleTargetTest, WhoseShipsMayBeAttacked)
{
    // One row for each kind of fleet. setUp may be null for a fleet left as it is; answer is the
    // reply waiting for a question; chosen is the expected result, or -1 to point at the player's
    // own ship; said lists the messages one of which must be spoken last, and an empty list leaves
    // speech unchecked; relation is the one expected afterwards.
    struct Case {
        const char* what;
        void (*setUp)(BattleTargetTest&);
        int answer, chosen;
        std::initializer_list<int> said;
        int relation;
    };
    const Case cases[] = {
        {"own fleet", nullptr, 0, -1, {}, kRelationNormal},
        {"own force", [](BattleTargetTest& t) { t.other->GetCommander()->SetForce(t.p); }, 0, 0,
         {2115, 2116, 2117, 2118, 2119, 2120, 2121, 2122, 2123}, kRelationNormal},
        {"pirates", [](BattleTargetTest& t) { t.other->GetCommander()->SetForce(kNoForce); }, 0, 1,
         {1733, 1734, 1735, 1736, 1737, 1738, 1739, 1740}, kRelationNormal},
        {"ally", [](BattleTargetTest& t) { t.Other()->SetRelation(t.p, kRelationAllied, kNoForce); }, 0, 0, {},
         kRelationAllied},
        {"at war", [](BattleTargetTest& t) { t.Other()->SetRelation(t.p, kRelationAtWar, kNoForce); }, 0, 1,
         {1733, 1734, 1735, 1736, 1737, 1738, 1739, 1740}, kRelationAtWar},
        {"neutral, declined", nullptr, 0, 0, {}, kRelationNormal},
        {"neutral, confirmed", nullptr, 1, 1, {2139, 2140, 2141, 2142, 2143, 2144, 2145, 2146}, kRelationAtWar},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CPerson* commander = other->GetCommander();
        // The force is noted before setUp runs, because two of the cases move the commander to
        // another force or to none.
        const int force = commander->GetForce();
        if (c.setUp)
            c.setUp(*this);
        // This is read after setUp, so the difference checked below is what the choice itself
        // cost.
        const int friendship = Other()->GetFriendship(p);
        host.said.clear();
        host.shown.clear();
        host.asked.clear();
        host.yes = {c.answer};
        // A fleet chosen in an earlier pass was left as the opponent, so the side is reset;
        // otherwise the check for a refused target would see the old value.
        GetFleetElement()->GetEncounterSlot(1)->side = SEncounterSlot::kAbsent;
        // Mobile ship 0 is the player's own and 5 the first of the fleet met. For the row with -1
        // the expected result is 0, the same as for any refused target.
        const int chosen = picker.ChooseShip(c.chosen < 0 ? 0 : 5);
        EXPECT_EQ(chosen, c.chosen < 0 ? 0 : c.chosen);
        if (c.said.size()) {
            EXPECT_TRUE(!host.said.empty() && FromTable(host.said.back(), c.said));
        }
        if (c.relation == kRelationAllied) {
            EXPECT_EQ(host.shown, std::vector<std::string>{"320:"});
        }
        EXPECT_EQ(Other()->GetRelation(p), c.relation);
        // Confirming an attack on a neutral force costs 25 points of friendship and, by the row's
        // relation, puts the two forces at war.
        if (std::string(c.what) == "neutral, confirmed") {
            EXPECT_EQ(Other()->GetFriendship(p), friendship - 25);
        }
        // The rfind from position 0 tests for a prefix, so it takes in both neutral rows: the
        // question is put once whether the answer is no or yes.
        if (std::string(c.what).rfind("neutral", 0) == 0) {
            EXPECT_EQ(host.asked.size(), 1u);
        }
        if (chosen) {
            EXPECT_EQ(picker.GetResultKind(), CIntoBattleView::kFleet);
            EXPECT_EQ(picker.GetResultIndex(), other->GetIndex());
            EXPECT_EQ(GetFleetElement()->GetEncounterSlot(1)->side, SEncounterSlot::kOpponent);
            EXPECT_TRUE(other->GetFlags() & CFleet::kMet);
        } else {
            EXPECT_EQ(GetFleetElement()->GetEncounterSlot(1)->side, SEncounterSlot::kAbsent);
        }
        // The commander goes back to his force and the relation to normal, so that each row starts
        // from the same neutral state.
        commander->SetForce(force);
        Other()->SetRelation(p, kRelationNormal, kNoForce);
    }
}

TEST_F(BattleTargetTest, WhichTownsMayBeAttacked)
{
    const int t = FirstTown();
    CTown* town = GetTownElement()->GetTown(t);
    // The player's own share: nothing at all.
    town->m_shares[0] = STownShare{uint8_t(p), 10};
    EXPECT_EQ(picker.ChooseTown(t), 0);
    EXPECT_TRUE(host.asked.empty());
    // An ally's share: message 319.
    town->m_shares[0] = STownShare{uint8_t(f), 40};
    Other()->SetRelation(p, kRelationAllied, kNoForce);
    EXPECT_EQ(picker.ChooseTown(t), 0);
    EXPECT_EQ(host.shown, std::vector<std::string>{"319:"});
    EXPECT_TRUE(host.asked.empty());
    // A rival's: the first mate asks; yes attacks the town and its fort.
    Other()->SetRelation(p, kRelationNormal, kNoForce);
    // The two answers serve the two calls below in turn: the first is no and must leave the town
    // unmarked, the second is yes.
    host.yes = {0, 1};
    EXPECT_EQ(picker.ChooseTown(t), 0);
    EXPECT_FALSE(town->WasAttackedByPlayer());
    EXPECT_EQ(picker.ChooseTown(t), 1);
    ASSERT_EQ(host.asked.size(), 2u);
    EXPECT_TRUE(FromTable(host.asked[1], {2039, 2040, 2041, 2042, 2043, 2044, 2045, 2046}));
    // The question has to carry the name of the town being attacked, not just be one of the right
    // messages.
    EXPECT_NE(host.asked[1].find(std::string(town->GetName()) + "|P2"), std::string::npos);
    EXPECT_TRUE(town->WasAttackedByPlayer());
    EXPECT_EQ(GetMobileShipElement()->fortTown, t);
    EXPECT_EQ(picker.GetResultKind(), CIntoBattleView::kTown);
    EXPECT_EQ(picker.GetResultIndex(), t);
    // The fort is kept in the mobile ship element, which outlives the picker, so the test clears
    // it.
    GetMobileShipElement()->ClearFort();
}

TEST_F(BattleTargetTest, ATownsDefendersComeOutOneTimeInThree)
{
    // The rival's fleet lies in the port of a town its force holds a share in.
    const int t = FirstTown();
    CTown* town = GetTownElement()->GetTown(t);
    town->m_shares[0] = STownShare{uint8_t(f), 60};
    other->m_town = uint8_t(t);
    // SetUp put this fleet to sea. The flag is taken off so that the fleet counts as lying in the
    // town, which the assertion confirms before the attacks begin.
    other->m_flags &= uint8_t(~CFleet::kAtSea);
    ASSERT_EQ(other->GetTown(), t);
    // One yes for each of the sixty attacks, since every ChooseTown below asks first.
    host.yes = std::deque<int>(60, 1);
    int sallied = 0, attacks = 0;
    for (; attacks < 60; ++attacks) {
        // The side is what tells a sally from none, so it is reset before each attack; a fleet
        // that came out earlier would otherwise be counted again.
        GetFleetElement()->GetEncounterSlot(1)->side = SEncounterSlot::kAbsent;
        other->m_flags &= uint8_t(~CFleet::kAtSea); // back in port
        host.said.clear();
        ASSERT_EQ(picker.ChooseTown(t), 1);
        if (GetFleetElement()->GetEncounterSlot(1)->side == SEncounterSlot::kOpponent) {
            ++sallied;
            EXPECT_EQ(GetFleetElement()->GetEncounterSlot(1)->fleet, other->GetIndex());
            EXPECT_TRUE(!host.said.empty() && FromTable(host.said.back(), {1951, 1952, 1953, 1954, 1955, 1956, 1957, 1958}));
        } else {
            EXPECT_TRUE(host.said.empty());
        }
    }
    // At one time in three, 60 attacks give about 20 sallies. The limits accept 6 to 39, wide
    // enough for the luck of the draws but not for defenders that come out never or always.
    EXPECT_GT(sallied, 5);
    EXPECT_LT(sallied, 40);
    GetMobileShipElement()->ClearFort();
}

TEST_F(BattleTargetTest, ShipsHandedToAFleetFillItsPlacesFromTheFirstGiven)
{
    CFleet* fleet = other;
    // The first free place follows the last one taken. The fleet must have at least one free, or
    // there would be nothing to fill.
    const int first = fleet->FindLastShipPlace() + 1;
    ASSERT_LT(first, kFleetShipPlaces);
    const int ships[] = {150, 151, 152, 153, 154};
    // The count is kept to...
    AddShipsToFleet(ships, 1, *fleet, first);
    EXPECT_EQ(fleet->GetPlaceShipIndex(first), 150);
    // If the free place was the fleet's last, there is no next one to look at.
    if (first + 1 < kFleetShipPlaces) {
        EXPECT_EQ(fleet->GetPlaceShipIndex(first + 1), kNoShip);
    }
    // ...and so are the five places.
    AddShipsToFleet(ships + 1, 4, *fleet, first + 1);
    // With first at 2, say, places 2, 3 and 4 hold 150, 151 and 152, while 153 and 154 find no
    // room. With first at 4 the second call starts past the last place and must add nothing.
    for (int i = 0; first + i < kFleetShipPlaces; ++i)
        EXPECT_EQ(fleet->GetPlaceShipIndex(first + i), ships[i]) << i;
}

TEST_F(BattleTargetTest, TheTipsNameTheShipsForceAndTheTownsShare)
{
    const std::string ship = GetMobileShipElement()->GetShip(5)->GetName();
    // The last argument of 1 gives question marks in place of the names, here for a ship and at
    // the end of the test for a town; 0 gives the names.
    EXPECT_EQ(CIntoBattleViewButton(5, kNoTown, 1).GetTipText(), Cp949("？？？"));
    Other()->GetLeader()->RaiseAcquaintance(1, 1);
    EXPECT_EQ(CIntoBattleViewButton(5, kNoTown, 0).GetTipText(), std::string(Other()->GetName()) + "\n" + ship);
    other->GetCommander()->SetForce(kNoForce);
    // Once the commander has no force, the word for pirates stands where the force's name was.
    EXPECT_EQ(CIntoBattleViewButton(5, kNoTown, 0).GetTipText(), std::string(Cp949("해적")) + "\n" + ship);
    const int t = FirstTown();
    CTown* town = GetTownElement()->GetTown(t);
    town->m_shares[0] = STownShare{uint8_t(p), 35};
    // kMobileShipCount is no mobile ship's number, so this button stands for the town. Its tip
    // gives the share in full-width digits, 35 as set above.
    EXPECT_EQ(CIntoBattleViewButton(kMobileShipCount, t, 0).GetTipText(),
              std::string(town->GetName()) + "\n" + Cp949("  ３５％"));
    EXPECT_EQ(CIntoBattleViewButton(kMobileShipCount, t, 1).GetTipText(), Cp949("？？？"));
}

// The picker over the running display: the display tests' own start.
class CRunningDisplay : public displaytest::DisplayTest {
public:
    // A test class is abstract until it has a TestBody; the empty one lets this class be held as a
    // plain member. The using lines make its SetUp and TearDown callable from the fixture that
    // holds it.
    void TestBody() override {}
    using displaytest::DisplayTest::SetUp;
    using displaytest::DisplayTest::TearDown;
};

class PickerViewTest : public BattleTargetTest {
public:
    void SetUp() override
    {
        BattleTargetTest::SetUp();
        m_display.SetUp();
    }
    void TearDown() override
    {
        // The display is taken down first, in the reverse order of SetUp, while the world it was
        // started over is still there.
        m_display.TearDown();
        BattleTargetTest::TearDown();
    }
    CRunningDisplay m_display;
};

TEST_F(PickerViewTest, AButtonOverEveryShipInFrontOfTheHorizon)
{
    C3DMapData projection(CMapView::kRect);
    ASSERT_TRUE(projection.Build(0));
    // Ship 5 just ahead of the fleet, ship 6 far beyond the horizon.
    CMobileShip* near = GetMobileShipElement()->GetShip(5);
    near->x = flagship->x;
    // Ahead of the fleet means a smaller y, with the x kept equal to the flagship's.
    near->y = flagship->y - 20 * kFineScale;
    CMobileShip* far = GetMobileShipElement()->GetShip(6);
    // Ship 6 must really be in use, or the lack of a button for it would prove nothing about the
    // horizon.
    ASSERT_TRUE(far->IsInUse());
    far->x = flagship->x;
    far->y = flagship->y - 2000 * kFineScale;
    // The ships are moved before the view is created, because Create makes the buttons from where
    // they lie at that moment.
    CIntoBattleView view;
    ASSERT_TRUE(view.Create(&projection));
    bool nearShown = false, ownShown = false;
    for (const auto& button : view.GetButtons()) {
        EXPECT_NE(button->GetShip(), 6);
        // The buttons come in no order the test relies on, so the two flags gather over the whole
        // loop and are checked after it.
        nearShown |= button->GetShip() == 5;
        ownShown |= button->GetShip() == 0;
        const RECT r = button->GetRect();
        // A button may touch the edges of the map's rectangle but not cross them, and it must have
        // some width and height to be clicked.
        EXPECT_TRUE(r.left >= CMapView::kRect.left && r.right <= CMapView::kRect.right && r.left < r.right);
        EXPECT_TRUE(r.top >= CMapView::kRect.top && r.bottom <= CMapView::kRect.bottom && r.top < r.bottom);
    }
    EXPECT_TRUE(nearShown);
    EXPECT_TRUE(ownShown);
    EXPECT_EQ(view.GetDefaultFocus()->GetKey(), 0);
    // Cancel ends it with no target.
    view.OnChildTrigger(view.GetDefaultFocus(), 0, STriggerState{});
    EXPECT_EQ(view.GetResultKind(), CIntoBattleView::kNone);
    view.Detach();
    EXPECT_TRUE(view.GetButtons().empty());
}

} // namespace
