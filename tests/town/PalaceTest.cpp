// The palace and the governor's office over the sample world: the contract's
// refusals and unit, the military unit, a contract made through the running
// palace with the gold, the share, the investments and the home port
// checked, a letter of introduction refused by a city and taken by a port,
// the palace open to a player who attacked the town, the rent a lent item
// earns each month, and the goods in fashion given as a gift.
#include "tests/town/TownFixture.h"
#include "screens/CSelectItemView.h"
#include "town/CPalace.h"
#include "town/TownPlaces.h"
#include "ui/CInvestmentPadView.h"
#include "world/CItemElement.h"
#include "world/CPersonElement.h"
#include "world/CPlayerFleetData.h"
#include "world/CPlayerPerson.h"
#include "world/CTradingItemElement.h"
#include "world/CWorld.h"
#include "world/SCabinKind.h"
#include "world/tables/PersonTables.h"

using namespace towntest;
using screenstest::ClickOn;
using screenstest::Is;

namespace {

// Coin `coin` of the amount pad, then its accept button.
std::vector<viewtest::ScriptStep> Pay(int coin)
{
    return {ClickOn(Is<CInvestmentPadView>, [coin](CView*) { return CInvestmentPadView::kFirstStepKey + coin; }),
            ClickOn(Is<CInvestmentPadView>, [](CView*) { return CInvestmentPadView::kAcceptKey; })};
}
constexpr int kLeave = 7;

class Palace : public TownTest {
protected:
    static int Player() { return CForceElement::GetPlayerForceIndex(); }
    static CPlayerPerson* Hero() { return GetPersonElement()->GetPlayerPerson(); }
    // A town in use of the wanted kind where the player holds no share, its
    // shares emptied and the fleet lying there.
    static int EmptyTown(bool city)
    {
        for (int t = 0; t < kTownCount; ++t) {
            CTown* town = Town(t);
            if (!town->IsInUse() || bool(town->IsCity()) != city || town->GetPlayerShare() > 0)
                continue;
            int holders[kTownShareSlots];
            const int n = town->ListShareHolders(holders);
            for (int i = 0; i < n; ++i)
                town->RemoveForce(holders[i]);
            LieIn(t);
            return t;
        }
        return kNoTown;
    }
    // Forces other than the player's, in use.
    static int Other(int nth)
    {
        for (int f = 0; f < kForceCount; ++f)
            if (f != Player() && GetForceElement()->GetForce(f)->IsInUse() && nth-- == 0)
                return f;
        return kNoForce;
    }
    // Someone seated in the post's cabin whose skill there is above `above`;
    // his index, or -1. A flagship without the cabin is refitted to have one.
    static int SeatOfficer(int post, int skill, int above)
    {
        CPlayerFleetData* data = GetFleetElement()->GetPlayerFleetData();
        int cabin = kNoFlagshipCabin;
        for (int c = 0; c <= 30 && cabin == kNoFlagshipCabin; ++c) {
            int person = 0, kind = 0;
            if (c != 14 && data->GetCabinAndKind(c, &person, &kind) && kind == GetCabinKindOfPost(post))
                cabin = data->ClearCabin(c);
        }
        if (cabin == kNoFlagshipCabin) {
            cabin = data->ClearCabin(15);
            Flagship()->SetCabinKind(cabin, GetCabinKindOfPost(post));
        }
        for (int p = 0; p < kPersonCount; ++p) {
            CPerson* person = GetPersonElement()->GetPerson(p);
            const int was = person->GetForce();
            person->SetForce(CForceElement::GetPlayerForceIndex());
            data->SetCabinPerson(cabin, p);
            const int value = person->GetSkill(skill);
            if (value > above)
                return p;
            person->SetForce(was);
        }
        return -1;
    }
    // The world run on to the first step of the next month.
    static void RunToNextMonth()
    {
        const int month = GetWorld()->GetCalendar().month;
        for (int n = 0; n < 32 * kStepsPerDay && GetWorld()->GetCalendar().month == month; ++n)
            StepWorld();
        ASSERT_NE(GetWorld()->GetCalendar().month, month);
    }
    static void VisitPalace(std::vector<viewtest::ScriptStep> steps)
    {
        screenstest::CAutoReader reader;
        steps.push_back(ChooseRow(kLeave));
        Driver driver(std::move(steps));
        viewtest::QuitAfter guard(4000);
        CPalace().Visit(nullptr);
        EXPECT_EQ(driver.played, driver.Count());
    }
};

} // namespace

TEST_F(Palace, TheContractsRefusalsAndTheUnits)
{
    struct Refusal {
        int holders, shares, message;
    } const refusals[] = {
        {2, 100, 1354}, // 60 and 40
        {2, 90, 0},     // 60 and 30
        {1, 100, 1353}, {1, 99, 0}, {3, 30, 1352}, {0, 0, 0},
    };
    for (const Refusal& r : refusals)
        EXPECT_EQ(GetContractRefusal(r.holders, r.shares), r.message) << r.holders << " " << r.shares;

    struct Unit {
        int armament, development, unit;
    } const units[] = {
        {1000, 2000, 750},
        {1, 2, 1}, // too small a town still asks one gold a point
        {0, 0, 1},
        {3, 1, 1},
    };
    for (const Unit& u : units)
        EXPECT_EQ(GetContractUnit(u.armament, u.development), u.unit) << u.armament << " " << u.development;

    EXPECT_EQ(GetMilitaryUnit(500, 0), 400) << "the first protagonist pays four fifths";
    EXPECT_EQ(GetMilitaryUnit(500, 1), 500);
    EXPECT_EQ(GetMilitaryUnit(1, 0), 1);
}

TEST_F(Palace, AContractBuysAFirstShareAndMayGiveAHomePort)
{
    const int town = EmptyTown(true);
    ASSERT_NE(town, kNoTown);
    CTown* t = Town(town);
    t->ChangeShare(Other(0), 60, 1, 0);
    t->ChangeShare(Other(1), 40, 1, 0);
    SetGold(1000000);
    // Two holders with all of it: refused, nothing paid.
    VisitPalace({ChooseRow(0)});
    EXPECT_EQ(Gold(), 1000000);
    EXPECT_EQ(t->GetPlayerShare(), 0);

    // 60 and 30: three units buy three points, half of the gold to each
    // level's investment.
    t->LowerShare(Other(1), 10);
    ASSERT_EQ(t->GetShare(Other(1)), 30);
    const int unit = GetContractUnit(t->GetLevel(1), t->GetLevel(0));
    const int pending[2] = {t->GetPendingInvestment(0), t->GetPendingInvestment(1)};
    std::string rows;
    std::vector<viewtest::ScriptStep> steps = {{IsPlaceMenu, [&](CView* top) {
                                                    rows = MenuRows(top);
                                                    return viewtest::ClickChild(top, 0);
                                                }}};
    for (auto& s : Pay(2))
        steps.push_back(s);
    VisitPalace(steps);
    EXPECT_EQ(rows, "11.....1") << "the contract offered while the player holds no share";
    EXPECT_EQ(Gold(), 1000000 - 3 * unit);
    EXPECT_EQ(t->GetPlayerShare(), 3);
    EXPECT_EQ(t->GetPendingInvestment(0), pending[0] + 3 * unit / 2);
    EXPECT_EQ(t->GetPendingInvestment(1), pending[1] + 3 * unit / 2);
    EXPECT_NE(PlayerForce()->GetHomePort(), town) << "the force's home port stays";
}

TEST_F(Palace, ALetterOfIntroductionIsRefusedByACityAndTakenByAPort)
{
    const int city = EmptyTown(true);
    ASSERT_NE(city, kNoTown);
    Hero()->SetLetter(0);
    VisitPalace({ChooseRow(3)});
    EXPECT_EQ(Town(city)->GetPlayerShare(), 0);
    EXPECT_EQ(Hero()->GetLetter(), 0) << "the letter is kept";

    const int port = EmptyTown(false);
    ASSERT_NE(port, kNoTown);
    VisitPalace({ChooseRow(3)});
    EXPECT_EQ(Town(port)->GetPlayerShare(), 1) << "a first share of one point";
    EXPECT_EQ(Hero()->GetLetter(), 2) << "the letter is used up";

    // A letter of recommendation adds ten where the player holds a share.
    Hero()->SetLetter(1);
    VisitPalace({ChooseRow(2)});
    EXPECT_EQ(Town(port)->GetPlayerShare(), 11);
}

TEST_F(Palace, ItStaysOpenToAnAttackerAndAnInvestmentRaisesTheShare)
{
    const int town = EmptyTown(false);
    ASSERT_NE(town, kNoTown);
    CTown* t = Town(town);
    t->ChangeShare(Player(), 5, 1, 0);
    t->SetAttackedByPlayer(1);
    SetGold(1000000);
    const int unit = GetMilitaryUnit(t->GetInvestmentUnit(1), GetHero());
    const int pending = t->GetPendingInvestment(1);
    std::vector<viewtest::ScriptStep> steps = {ChooseRow(1)};
    for (auto& s : Pay(19))
        steps.push_back(s);
    VisitPalace(steps);
    EXPECT_EQ(Gold(), 1000000 - 20 * unit);
    EXPECT_EQ(t->GetPendingInvestment(1), pending + 20 * unit);
    EXPECT_EQ(t->GetPlayerShare(), 25);
}

TEST_F(Palace, ItemsAreLentAndTakenBackInTheHomePort)
{
    LieIn(PlayerForce()->GetHomePort());
    const int item = ItemsOfKind(kItemEquipment, 1)[0];
    Give(item);
    const auto firstIcon = ClickOn(Is<CSelectItemView>, [](CView*) { return CSelectItemView::kFirstButtonKey; });
    std::string rows[2];
    const auto noteRows = [&rows](int i, int row) {
        return viewtest::ScriptStep{IsPlaceMenu, [&rows, i, row](CView* top) {
                                        rows[i] = MenuRows(top);
                                        return viewtest::ClickChild(top, row);
                                    }};
    };
    VisitPalace({noteRows(0, 4), firstIcon});
    EXPECT_EQ(OwnerKind(item), SItemOwner::kLent);
    VisitPalace({noteRows(1, 5), firstIcon});
    EXPECT_EQ(OwnerKind(item), SItemOwner::kPlayer);
    EXPECT_EQ(rows[0].substr(4, 2), "1.") << "lending offered, nothing to take back";
    EXPECT_EQ(rows[1].substr(4, 2), ".1") << "nothing else to lend, the item to take back";
}

TEST_F(Palace, ALentItemEarnsItsRentEachMonthUntilTakenBack)
{
    LieIn(PlayerForce()->GetHomePort());
    const int item = ItemsOfKind(kItemEquipment, 1)[0];
    Give(item);
    const int64_t rent = GetItemElement()->GetItem(item)->GetValue() / 50;
    ASSERT_GT(rent, 0);
    const auto firstIcon = ClickOn(Is<CSelectItemView>, [](CView*) { return CSelectItemView::kFirstButtonKey; });
    VisitPalace({ChooseRow(4), firstIcon});
    ASSERT_EQ(OwnerKind(item), SItemOwner::kLent);

    // The month's end pays the rent once; taken back, the next pays none.
    screenstest::CAutoReader reader;
    SetGold(1000);
    RunToNextMonth();
    EXPECT_EQ(Gold(), 1000 + rent);
    EXPECT_EQ(reader.read, 1) << "the rent is told";
    RunToNextMonth();
    EXPECT_EQ(Gold(), 1000 + 2 * rent);
    VisitPalace({ChooseRow(5), firstIcon});
    ASSERT_EQ(OwnerKind(item), SItemOwner::kPlayer);
    RunToNextMonth();
    EXPECT_EQ(Gold(), 1000 + 2 * rent);
}

TEST_F(Palace, TheGoodsInFashionAreGivenForTwoPointsOfShare)
{
    // A town of little development, where a dear price makes the gift
    // welcome whatever the draw: the roll is development / 20 plus a draw
    // under 1000, against the accountant's skill and twice the rate.
    int town = kNoTown;
    for (int t = 0; t < kTownCount && town == kNoTown; ++t)
        if (Town(t)->IsInUse() && Town(t)->GetLevel(0) < 2900 && Town(t)->GetPlayerShare() == 0)
            town = t;
    ASSERT_NE(town, kNoTown);
    LieIn(town);
    CTown* t = Town(town);
    int fashion = 0;
    while (t->SellsGoods(fashion))
        ++fashion;
    GetTradingItemElement()->goodsInFashion = uint8_t(fashion);
    const int kind = GetTradingItemElement()->GetTradingItem(fashion)->GetKind();
    Fleet()->ChangeCargo(fashion, 1, 2);
    ASSERT_NE(SeatOfficer(kPostAccountant, kSkillAccounting, 149), -1) << "an accountant good enough";

    // The row is offered only with every condition met.
    struct Case {
        const char* what;
        int rate;
        bool carried;
        bool inFashion;
        bool offered;
    } const cases[] = {
        {"all met", 100, true, true, true},
        {"a cheap rate", 99, true, true, false},
        {"no load aboard", 100, false, true, false},
        {"nothing in fashion", 100, true, false, false},
    };
    for (const Case& c : cases) {
        t->SetPriceRate(kind, c.rate);
        if (!c.carried)
            Fleet()->ChangeCargo(fashion, 1, -2);
        GetTradingItemElement()->goodsInFashion = uint8_t(c.inFashion ? fashion : kNoGoods);
        EXPECT_EQ(bool(CanGiveGift()), c.offered) << c.what;
        if (!c.carried)
            Fleet()->ChangeCargo(fashion, 1, 2);
    }
    GetTradingItemElement()->goodsInFashion = uint8_t(fashion);

    t->SetPriceRate(kind, kPriceRateMax);
    const int share = t->GetPlayerShare();
    std::string rows;
    VisitPalace({{IsPlaceMenu, [&](CView* top) {
                      rows = MenuRows(top);
                      return viewtest::ClickChild(top, 6);
                  }}});
    EXPECT_EQ(rows.substr(6, 1), "1");
    EXPECT_EQ(Fleet()->CountCargo(fashion), 1) << "one load given";
    EXPECT_EQ(t->GetPriceRate(kind), kPriceRateMax - 1) << "the goods a little less wanted";
    EXPECT_EQ(t->GetPlayerShare(), share + 2);
}
