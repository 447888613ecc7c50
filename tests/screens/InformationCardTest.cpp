// The information cards and the object pickers over the sample world: the
// fleet card's buttons by whose fleet it is, the force card by how well the
// player knows the leader, the request card's title, buttons and answer,
// and the pickers' rows, their cap and the row index they answer; each card
// once against a reference picture.
#include "screens/CFleetInformationView.h"
#include "screens/CForceInformationView.h"
#include "screens/CRequestInformationView.h"
#include "screens/CSelectObjectFuncView.h"
#include "screens/CSelectShipView.h"
#include "tests/screens/ScreensFixture.h"
#include "ui/GameState.h"
#include "tests/support/ReferenceImage.h"
#include "world/CFleetElement.h"
#include "world/CForceElement.h"
#include "world/CPlayerPerson.h"
#include "world/CRequestElement.h"

#include <numeric>
#include <vector>

using namespace screenstest;

namespace {

// Fixture for tests that open a card or picker through its Show or Select function, which returns
// only after the view has closed. A Driver built beforehand looks at the view, notes which buttons
// it has and ends it with a click or a key; the notes are compared afterwards. The static helpers
// find suitable fleets and forces in the sample world, so the tests need no fixed indexes for
// them.
class InformationCards : public PlayingScreensTest {
protected:
    // The first fleet in use outside the player's force.
    static int ForeignFleet()
    {
        for (int f = 0; f < kFleetCount; ++f) {
            const CFleet* fleet = GetFleetElement()->GetFleet(f);
            // Fleets of the player's vassals are passed over as well as his own.
            if (fleet->IsInUse() && !fleet->IsPlayerForceFleet() && !fleet->IsPlayerVassalFleet())
                return f;
        }
        // No such fleet; a caller has to check for this before using the index.
        return -1;
    }
    // The first force other than the player's that has a leader.
    static int OtherForce()
    {
        // The leader is required because the force card test changes and reads his acquaintance.
        for (int f = 0; f < kForceCount; ++f)
            if (f != CForceElement::GetPlayerForceIndex() && GetForceElement()->GetForce(f)->GetLeader())
                return f;
        return -1;
    }
};

template <class View>
bool IsView(CView* top)
{
    return Is<View>(top);
}

// Asks only whether the child exists, not whether it is shown. A null view counts as having no
// button.
bool Has(CView* view, int key) { return view && view->FindChild(key) != nullptr; }

} // namespace

TEST_F(InformationCards, TheFleetCardsButtonsFollowWhoseFleetItIs)
{
    // The hero's person index also serves as the number of his own fleet. The ship list button
    // needs both an own fleet and orders of 1: taking away either one removes it, while the
    // commander's button stays in all three cases.
    struct Case {
        const char* what;
        int fleet;
        int orders;
        bool commander, orderButton, ships;
    } cases[] = {
        {"own fleet", GetHero(), 1, true, false, true},
        {"own fleet, no orders", GetHero(), 0, true, false, false},
        {"a foreign fleet", ForeignFleet(), 1, true, false, false},
    };
    // ForeignFleet gives -1 when it finds none, which must not reach the card as a fleet number.
    ASSERT_GE(cases[2].fleet, 0) << "the sample world has fleets of other forces";
    for (const Case& c : cases) {
        // All start false, so a card that never came up fails on the commander's button, which
        // every case expects.
        bool commander = false, orderButton = false, ships = false;
        std::shared_ptr<plat::PixelSurface> picture;
        Driver driver({{IsView<CFleetInformationView>, [&](CView* top) {
                            commander = Has(top, CFleetInformationView::kCommanderKey);
                            orderButton = Has(top, CFleetInformationView::kOrdersKey);
                            ships = Has(top, CFleetInformationView::kShipsKey);
                            // The picture is taken in each case before the click closes the card,
                            // but only the own fleet with orders is compared with a reference.
                            picture = viewtest::LastFrameArea(RECT{0, 0, 640, 480});
                            return ClickChild(top, CFleetInformationView::kCloseKey);
                        }}});
        viewtest::QuitAfter guard(300);
        ShowFleetInformation(c.fleet, c.orders, nullptr, 401);
        EXPECT_EQ(commander, c.commander) << c.what;
        EXPECT_EQ(orderButton, c.orderButton) << c.what;
        EXPECT_EQ(ships, c.ships) << c.what;
        // No view may be left behind, or the next case would start on top of it.
        EXPECT_EQ(g_viewManager.GetFirstChild(), nullptr) << c.what;
        if (c.fleet == GetHero() && c.orders) {
            ASSERT_TRUE(picture);
            EXPECT_TRUE(testsupport::MatchesReference(*picture, "screens/data/fleet_card.png"));
        }
    }
}

TEST_F(InformationCards, TheFleetCardOpensTheShipListOfItsShips)
{
    // Starts at 0, so that the last check fails if the ship list never opened. Comparing with the
    // fleet's count alone would let two zeros pass.
    int listed = 0;
    Driver driver({
        {IsView<CFleetInformationView>,
         [](CView* top) { return ClickChild(top, CFleetInformationView::kShipsKey); }},
        {IsView<CSelectShipView>,
         [&](CView* top) {
             // Read while the list is open. Escape then returns to the card, which the third step
             // closes by its own button.
             listed = dynamic_cast<CSelectShipView*>(top)->GetList()->GetRowCount();
             return KeyPress("escape");
         }},
        {IsView<CFleetInformationView>,
         [](CView* top) { return ClickChild(top, CFleetInformationView::kCloseKey); }},
    });
    viewtest::QuitAfter guard(600);
    ShowFleetInformation(GetHero(), 1, nullptr, 401);
    // Only the returned count is used; the array is there to take the indexes and has room for
    // every ship place of a fleet.
    int ships[kFleetShipPlaces];
    EXPECT_EQ(listed, GetFleetElement()->GetFleet(GetHero())->ListShipIndexes(ships, 0, 1));
    EXPECT_GT(listed, 0);
}

TEST_F(InformationCards, TheForceCardTellsAsMuchAsThePlayerKnows)
{
    // The card of the own force must not depend on acquaintance, so its case runs with the value
    // 0.
    const int own = CForceElement::GetPlayerForceIndex(), other = OtherForce();
    ASSERT_GE(other, 0);
    CPerson* leader = GetForceElement()->GetForce(other)->GetLeader();
    // Kept because the cases change a record of the shared world.
    const int acquaintance = leader->GetAcquaintance();
    struct Case {
        const char* what;
        int force;
        int acquaintance;
        // One column for two buttons: the face and the information button are expected to appear
        // together. A value of 1 is not enough for them, 2 is.
        bool face;
    } cases[] = {
        {"own force", own, 0, true},
        {"a leader never met", other, 0, false},
        {"a leader met", other, 1, false},
        {"a leader well known", other, 2, true},
    };
    for (const Case& c : cases) {
        // This is the other force's leader even in the own-force case, where his value plays no
        // part in what the card shows.
        leader->RaiseAcquaintance(c.acquaintance, 0);
        bool face = false, information = false;
        std::shared_ptr<plat::PixelSurface> picture;
        Driver driver({{IsView<CForceInformationView>, [&](CView* top) {
                            face = Has(top, CForceInformationView::kFaceKey);
                            information = Has(top, CForceInformationView::kInformationKey);
                            picture = viewtest::LastFrameArea(RECT{0, 0, 640, 480});
                            return ClickChild(top, CForceInformationView::kCloseKey);
                        }}});
        viewtest::QuitAfter guard(300);
        ShowForceInformation(c.force, POINT{152, 144}, 401, 0);
        EXPECT_EQ(face, c.face) << c.what;
        EXPECT_EQ(information, c.face) << c.what;
        // The own force is the one with a reference picture; the other cases are checked by their
        // buttons alone.
        if (c.force == own) {
            ASSERT_TRUE(picture);
            EXPECT_TRUE(testsupport::MatchesReference(*picture, "screens/data/force_card.png"));
        }
    }
    // Hands back the value read before the cases.
    leader->RaiseAcquaintance(acquaintance, 0);
    // 2 is the same level that showed the face of another force's leader above.
    EXPECT_EQ(CForceInformationView::GetKnowledge(own), 2) << "the hero knows himself";
}

TEST_F(InformationCards, TheRequestCardsTitleIsTheRequestsOwn)
{
    CRequest* own = GetRequestElement()->GetRequest(CRequestElement::kPlayerRequest);
    // Fills the player's request before its title is asked for.
    own->SetDocumentDelivery(1);
    CPlayerPerson* player = GetPersonElement()->GetPlayerPerson();
    // Neither 0 nor 1, so the first check also proves that GetTitle wrote to it.
    int achieved = -1;
    EXPECT_STREQ(CRequestInformationView::GetTitle(CRequestElement::kPlayerRequest, &achieved), Cp949("의뢰중"));
    EXPECT_EQ(achieved, 0);
    // The request itself is untouched; this flag alone turns the title and sets achieved to 1.
    player->SetFlag(CPlayerPerson::kRequestAccomplished, 1);
    EXPECT_STREQ(CRequestInformationView::GetTitle(CRequestElement::kPlayerRequest, &achieved), Cp949("달성"));
    EXPECT_EQ(achieved, 1);
    // A guild's offer shown while the player's own request is carried out.
    EXPECT_STREQ(CRequestInformationView::GetTitle(0, &achieved), Cp949("의뢰 내용"));
    // The player's flag is still set, yet achieved falls back to 0: it counts for the player's own
    // request and not for request 0.
    EXPECT_EQ(achieved, 0);
}

TEST_F(InformationCards, TheRequestCardAnswersOnlyItsAcceptButton)
{
    CRequest* own = GetRequestElement()->GetRequest(CRequestElement::kPlayerRequest);
    own->SetDocumentDelivery(1);
    // Only the accept button gives 1. Refusing, quitting and the plain close button all give 0, so
    // a caller cannot tell them apart by the result.
    struct Case {
        int offer;
        int key; // -1: the game quits
        int result;
        bool close;
    } cases[] = {
        {1, CRequestInformationView::kAcceptKey, 1, false},
        {1, CRequestInformationView::kRefuseKey, 0, false},
        {1, -1, 0, false},
        {0, CRequestInformationView::kCloseKey, 0, true},
    };
    for (const Case& c : cases) {
        // Left at zero if the card never appears, and then the sums checked below cannot come to
        // 640 and 480.
        RECT where{};
        bool accept = false;
        std::shared_ptr<plat::PixelSurface> picture;
        Driver driver({{IsView<CRequestInformationView>, [&](CView* top) {
                            where = dynamic_cast<CRectView*>(top)->GetScreenRect();
                            accept = Has(top, CRequestInformationView::kAcceptKey);
                            picture = viewtest::LastFrameArea(RECT{0, 0, 640, 480});
                            // No input is played here: the empty script leaves it to the card to
                            // end by itself once the game state says quit, and the result must
                            // then be 0.
                            if (c.key < 0) {
                                g_gameState = kGameQuit;
                                return std::string();
                            }
                            return ClickChild(top, c.key);
                        }}});
        viewtest::QuitAfter guard(300);
        EXPECT_EQ(ShowRequestInformation(c.offer, CRequestElement::kPlayerRequest, nullptr, 401), c.result)
            << c.offer << " " << c.key;
        // Put back after the quitting case, so that the next card opens in a running game.
        g_gameState = kGamePlaying;
        // The close case is the one without an offer, so the accept button is expected exactly
        // where close is false.
        EXPECT_EQ(accept, !c.close);
        // A view is centred when its two edges add up to the screen's width: one from 184 to 456
        // gives 640. The same holds for the height and 480.
        EXPECT_EQ(where.left + where.right, 640) << "centred";
        EXPECT_EQ(where.top + where.bottom, 480) << "centred";
        // The card without an offer is the one compared with the reference picture.
        if (c.close) {
            ASSERT_TRUE(picture);
            EXPECT_TRUE(testsupport::MatchesReference(*picture, "screens/data/request_card.png"));
        }
    }
}

TEST_F(InformationCards, PickersListAtMost207RowsAndAnswerTheRow)
{
    // 300 entries are well over the limit of 207. The remainder keeps every number a valid town,
    // so towns may repeat in the list.
    std::vector<int> towns(300);
    std::iota(towns.begin(), towns.end(), 0);
    for (int& t : towns)
        t %= kTownCount;
    // The picker is never opened here; SetRows and GetRowCount work on the list alone.
    CSelectTownView picker;
    picker.SetRows(kClassTown, towns.data(), 300);
    EXPECT_EQ(picker.GetRowCount(), 207);
    // A negative count is taken as no rows, and the 207 from the call before are gone.
    picker.SetRows(kClassTown, towns.data(), -4);
    EXPECT_EQ(picker.GetRowCount(), 0);

    int rows = -1;
    Driver driver({{IsView<CSelectTownView>, [&](CView* top) {
                        CObjectListBox* list = dynamic_cast<CSelectObjectView*>(top)->GetList();
                        rows = list->GetRowCount();
                        RECT r = list->GetScreenRect();
                        // Two full rows down and 8 pixels into the next, so the click lands on the
                        // third row, index 2.
                        return ClickAt(POINT{r.left + 40, r.top + CSelectObjectView::kRowHeight * 2 + 8});
                    }}});
    viewtest::QuitAfter guard(300);
    const int chosen[] = {40, 12, 7, 3};
    // Row 2 holds town 7, so an answer of 7 would mean that the town was returned in place of its
    // row.
    EXPECT_EQ(SelectTown(chosen, 4, 401), 2) << "the row, not the town";
    EXPECT_EQ(rows, 4);

    // A second script for the empty picker, which has no row to click and is left by its button. A
    // null list is accepted along with the count of 0.
    Driver closing({{IsView<CSelectForceView>, [](CView* top) {
                         return ClickChild(top, CSelectObjectView::kButtonKey);
                     }}});
    viewtest::QuitAfter guard2(300);
    EXPECT_EQ(SelectForce(nullptr, 0, 401), -1) << "an empty picker ends by its close button";
}

TEST_F(InformationCards, FleetRowsSayWhatAFleetOfTheForceIsDoing)
{
    // Where the target is named, the opening text leaves its bracket open for the name to follow,
    // as with trade. Without a target it is complete in itself, like the retreat text, or empty,
    // like the chase.
    struct Case {
        int mission;
        const char* opening;
        int namesTarget;
    } cases[] = {
        {kMissionTrade, "(해역 위임", 1}, {kMissionBuyShares, "(계약)", 0},  {kMissionPortCall, "(기항`", 1},
        {kMissionPatrol, "(망보기", 1},   {kMissionAttackPort, "(도시 공격", 1}, {kMissionRetreat, "(패주)", 0},
        {kMissionFlee, "(도망)", 0},      {kMissionChase, "", 0},           {kMissionNewlyFormed, "", 0},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(CSelectFleetDrawLine::GetMissionOpening(c.mission), Cp949(c.opening)) << c.mission;
        EXPECT_EQ(CSelectFleetDrawLine::NamesTarget(c.mission), c.namesTarget) << c.mission;
    }
    // The player's own fleet and another force's: the name line alone.
    const int fleets[] = {GetHero(), ForeignFleet()};
    std::shared_ptr<plat::PixelSurface> picture;
    Driver driver({{IsView<CSelectFleetView>, [&](CView* top) {
                        // The picture has to be taken before the click, as choosing a row closes
                        // the picker.
                        picture = viewtest::LastFrameArea(RECT{0, 0, 640, 480});
                        RECT r = dynamic_cast<CSelectObjectView*>(top)->GetList()->GetScreenRect();
                        return ClickAt(POINT{r.left + 40, r.top + 8});
                    }}});
    viewtest::QuitAfter guard(300);
    EXPECT_EQ(SelectFleet(fleets, 2, 401), 0);
    ASSERT_TRUE(picture);
    EXPECT_TRUE(testsupport::MatchesReference(*picture, "screens/data/fleet_picker.png"));
}
