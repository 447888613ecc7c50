// The guild over the sample world: its prices with and without an
// accountant, the offers a town makes, a request taken in one town,
// delivered in another and paid back home through the running guild, the
// penalty of giving one up, the debt that must be handed over, a
// negotiation document filed as a scheme, and the agreement and the
// intimidation with the first mate's persuasion and the region's token they
// ask for, and the pirate hunt's commanders.
#include "screens/CItemInformationView.h"
#include "screens/CRequestInformationView.h"
#include "screens/CSelectItemView.h"
#include "screens/CSelectObjectFuncView.h"
#include "tests/town/TownFixture.h"
#include "town/CGuild.h"
#include "town/TownPlaces.h"
#include "world/CItemElement.h"
#include "world/CPersonElement.h"
#include "world/CPlayerFleetData.h"
#include "world/CPlayerPerson.h"
#include "world/CRequestElement.h"
#include "world/CSchemeElement.h"
#include "world/RequestReward.h"
#include "world/SCabinKind.h"
#include "world/tables/PersonTables.h"

#include <algorithm>

using namespace towntest;
using screenstest::ClickOn;
using screenstest::Is;

namespace {

constexpr int kLeave = 5;

class Guild : public TownTest {
protected:
    static CRequest* Current() { return GetRequestElement()->GetRequest(CRequestElement::kPlayerRequest); }
    static CPlayerPerson* Player() { return GetPersonElement()->GetPlayerPerson(); }
    static bool Achieved() { return Player()->GetFlags() & CPlayerPerson::kRequestAccomplished; }
    // Every offer withdrawn, then one of the current town's.
    static CRequest* OnlyOffer()
    {
        for (int i = 0; i < CRequestElement::kPlayerRequest; ++i)
            GetRequestElement()->GetRequest(i)->Clear();
        return GetRequestElement()->FindFreeRequest();
    }
    // A city of the home town's region other than it.
    static int NeighbourCity()
    {
        const int home = GetCurrentTownIndex();
        for (int t = 0; t < kTownCount; ++t)
            if (t != home && Town(t)->IsInUse() && Town(t)->IsCity() &&
                Town(t)->GetRegion() == Town(home)->GetRegion())
                return t;
        return kNoTown;
    }
    // The guild visited, the driver's steps played.
    static void VisitGuild(std::vector<viewtest::ScriptStep> steps)
    {
        screenstest::CAutoReader reader;
        steps.push_back(ChooseRow(kLeave));
        Driver driver(std::move(steps));
        viewtest::QuitAfter guard(4000);
        CGuild().Visit(nullptr);
        EXPECT_EQ(driver.played, driver.Count());
    }
};

// The first entry of the force picker on top.
viewtest::ScriptStep PickFirstForce()
{
    return {Is<CSelectForceView>, [](CView* top) {
                RECT r = dynamic_cast<CSelectObjectView*>(top)->GetList()->GetScreenRect();
                return viewtest::ClickAt(POINT{r.left + 40, r.top + 8});
            }};
}

// The first mate's cabin held by a person of the player's force whose
// persuasion there lies in [low, high]; his index, or -1.
int SeatFirstMate(int cabin, int low, int high)
{
    CPlayerFleetData* data = GetFleetElement()->GetPlayerFleetData();
    for (int p = 0; p < kPersonCount; ++p) {
        CPerson* person = GetPersonElement()->GetPerson(p);
        const int was = person->GetForce();
        person->SetForce(CForceElement::GetPlayerForceIndex());
        data->SetCabinPerson(cabin, p);
        const int skill = person->GetSkill(kSkillPersuasion);
        if (skill >= low && skill <= high)
            return p;
        person->SetForce(was);
    }
    return -1;
}

// The player's schemes in use.
std::vector<const CScheme*> PlayerSchemes()
{
    std::vector<const CScheme*> out;
    for (int s = 4; s < 14; ++s)
        if (GetSchemeElement()->GetScheme(s)->IsInUse())
            out.push_back(GetSchemeElement()->GetScheme(s));
    return out;
}

} // namespace

TEST_F(Guild, PricesWithAndWithoutAnAccountant)
{
    struct Case {
        unsigned value;
        int skill; // -1 no accountant
        unsigned buy, sell;
    } const cases[] = {
        {1005, -1, 1005, 800}, // the plain sale: a tenth, times eight
        {1005, 250, 954, 854}, // 250 / 50 = 5
        {1000, 500, 900, 900},
        {1000, 49, 1000, 800}, // below 50: no discount, the sale at 80 %
        {9, -1, 9, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetGuildBuyPrice(c.value, c.skill), c.buy) << c.value << " " << c.skill;
        EXPECT_EQ(GetGuildSellPrice(c.value, c.skill), c.sell) << c.value << " " << c.skill;
    }
}

TEST_F(Guild, ATownMakesOffersOnlyWhenItHasNone)
{
    const int home = GetCurrentTownIndex();
    OnlyOffer();
    PrepareTownOffers();
    int offers[kMaxTownOffers];
    const int n = ListTownOffers(home, offers);
    ASSERT_GE(n, 1) << "a goods purchase is always offered";
    for (int i = 0; i < n; ++i) {
        const CRequest* r = GetRequestElement()->GetRequest(offers[i]);
        EXPECT_EQ(r->GetClientTown(), home);
        EXPECT_GE(r->GetAmount(), 0);
        EXPECT_LE(r->GetAmount(), CRequest::kMaxAmount);
    }

    // One offer left: nothing new.
    for (int i = 1; i < n; ++i)
        GetRequestElement()->GetRequest(offers[i])->Clear();
    PrepareTownOffers();
    EXPECT_EQ(ListTownOffers(home, offers), 1);

    // An item purchase whose item the player holds is withdrawn.
    CRequest* purchase = OnlyOffer();
    const int item = ItemsOfKind(kItemEquipment, 1)[0];
    purchase->SetItemPurchase(item);
    Give(item);
    PrepareTownOffers();
    const int after = ListTownOffers(home, offers);
    for (int i = 0; i < after; ++i) {
        const CRequest* r = GetRequestElement()->GetRequest(offers[i]);
        EXPECT_FALSE(r->GetKind() == kRequestItemPurchase && r->GetItem() == item);
    }
}

TEST_F(Guild, TheMenuShowsGivingUpOnlyWithARequest)
{
    std::string rows[2];
    OnlyOffer()->SetGoodsPurchase(0, 3);
    SetGold(0);
    for (int withRequest = 0; withRequest < 2; ++withRequest) {
        if (withRequest)
            Current()->SetGoodsPurchase(0, 3);
        screenstest::CAutoReader reader;
        Driver driver({{IsPlaceMenu, [&](CView* top) {
                            rows[withRequest] = MenuRows(top);
                            return viewtest::ClickChild(top, kLeave);
                        }}});
        viewtest::QuitAfter guard(3000);
        CGuild().Visit(nullptr);
    }
    EXPECT_EQ(rows[0], "11.1.1") << "no gold for documents; an offer to take";
    EXPECT_EQ(rows[1], "11..11") << "the current request can be given up, none taken";
}

TEST_F(Guild, ARequestTakenHereIsDeliveredThereAndPaidBackHome)
{
    const int home = GetCurrentTownIndex(), there = NeighbourCity();
    ASSERT_NE(there, kNoTown);
    SetGold(10000);
    OnlyOffer()->SetDocumentDelivery(there);
    const unsigned reward = GetRequestReward(*GetRequestElement()->GetRequest(0));
    const int regionShare = PlayerForce()->GetShare(Town(home)->GetRegion());

    // Taken: the offer row, the card accepted, the keeper's question.
    VisitGuild({ChooseRow(3), ChooseRow(0),
                ClickOn(Is<CRequestInformationView>, [](CView*) { return CRequestInformationView::kAcceptKey; })});
    ASSERT_EQ(Current()->GetKind(), kRequestDocumentDelivery);
    EXPECT_EQ(Current()->GetClientTown(), home);
    EXPECT_EQ(Current()->GetTarget(), there);
    EXPECT_FALSE(GetRequestElement()->GetRequest(0)->IsInUse()) << "the offer is taken off the board";

    // Reported in the target town: the goal is reached, nothing is paid.
    LieIn(there);
    VisitGuild({});
    EXPECT_TRUE(Achieved());
    EXPECT_TRUE(Current()->IsInUse());
    EXPECT_EQ(Gold(), 10000);

    // Back home the reward and the region's regard.
    LieIn(home);
    VisitGuild({});
    EXPECT_FALSE(Current()->IsInUse());
    EXPECT_FALSE(Achieved());
    const bool mapTaken = GetItemElement()->GetItem(191)->IsHeldByPlayer();
    EXPECT_EQ(Gold(), 10000 + int64_t(mapTaken ? reward / 3 : reward));
    EXPECT_EQ(PlayerForce()->GetShare(Town(home)->GetRegion()), regionShare + std::max<int>(reward / 2500, 1));
}

TEST_F(Guild, GivingUpCostsTheLevelAndADebtMustBeHandedOver)
{
    const int penalty = Player()->GetLevel() * 200 + 200;
    EXPECT_EQ(int(GetAbandonPenalty()), penalty);

    // Not enough gold: the request stays.
    Current()->SetGoodsPurchase(0, 3);
    SetGold(penalty - 1);
    VisitGuild({ChooseRow(4)});
    EXPECT_TRUE(Current()->IsInUse());
    SetGold(penalty);
    VisitGuild({ChooseRow(4)});
    EXPECT_FALSE(Current()->IsInUse());
    EXPECT_EQ(Gold(), 0);

    // An achieved debt collection is paid only with the debt in hand.
    Current()->SetDebtCollection(NeighbourCity());
    ASSERT_NE(Current()->GetTargetEntry(), nullptr);
    const int debt = Current()->GetTargetEntry()->GetReward();
    Player()->SetFlag(CPlayerPerson::kRequestAccomplished, 1);
    SetGold(debt - 1);
    VisitGuild({});
    EXPECT_TRUE(Current()->IsInUse()) << "short of the debt";
    EXPECT_EQ(Gold(), debt - 1);
    const unsigned reward = GetRequestReward(*Current());
    SetGold(debt);
    VisitGuild({});
    EXPECT_FALSE(Current()->IsInUse());
    const bool mapTaken = GetItemElement()->GetItem(191)->IsHeldByPlayer();
    EXPECT_EQ(Gold(), int64_t(mapTaken ? reward / 3 : reward)) << "the debt handed over, the reward paid";
}

TEST_F(Guild, ADocumentIsFiledAsAScheme)
{
    // A first mate in his cabin, the region's forces known.
    CPlayerFleetData* data = GetFleetElement()->GetPlayerFleetData();
    const int cabin = data->FindFreeCabinOfKind(GetCabinKindOfPost(kPostFirstMate));
    ASSERT_NE(cabin, kNoFlagshipCabin);
    data->SetCabinPerson(cabin, 20);
    ASSERT_EQ(data->FindPostHolder(kPostFirstMate), 20);
    int forces[kForceCount];
    for (int f = 0; f < kForceCount; ++f)
        if (CPerson* leader = GetForceElement()->GetForce(f)->GetLeader())
            leader->RaiseAcquaintance(1, 1);
    const int n = ListDocumentTargets(kSchemeGoodwill, forces);
    ASSERT_GT(n, 0) << "some force of the region";
    int war[kForceCount];
    EXPECT_EQ(ListDocumentTargets(kSchemeCeasefire, war), 0) << "nobody is at war with a new player";
    SetGold(5000);

    // Goodwill to the first candidate; the menu offered again, then left.
    VisitGuild({ChooseRow(2), ChooseRow(0),
                {Is<CSelectForceView>,
                 [](CView* top) {
                     RECT r = dynamic_cast<CSelectObjectView*>(top)->GetList()->GetScreenRect();
                     return viewtest::ClickAt(POINT{r.left + 40, r.top + 8});
                 }},
                ChooseRow(6)});
    const CScheme* filed = nullptr;
    for (int s = 4; s < 14; ++s)
        if (GetSchemeElement()->GetScheme(s)->IsInUse())
            filed = GetSchemeElement()->GetScheme(s);
    ASSERT_NE(filed, nullptr);
    EXPECT_EQ(filed->GetKind(), kSchemeGoodwill);
    EXPECT_EQ(filed->GetForce(), CForceElement::GetPlayerForceIndex());
    EXPECT_EQ(filed->GetAgent(), data->FindPostHolder(kPostFirstMate));
    EXPECT_EQ(filed->GetTarget(), forces[0]);
    EXPECT_EQ(Gold(), 4000);
}

TEST_F(Guild, AnItemSoldToTheTownIsBoughtBackAtItsValue)
{
    const int item = ItemsOfKind(kItemEquipment, 1)[0];
    const int64_t value = GetItemElement()->GetItem(item)->GetValue();
    // The town's own items sent elsewhere: the item sold is the only one.
    const int elsewhere = GetCurrentTownIndex() == 0 ? 1 : 0;
    for (int i = 0; i < kItemCount; ++i)
        if (CItem* other = GetItemElement()->GetItem(i); other->GetOwner() == SItemOwner::ForTown(GetCurrentTownIndex()))
            other->SetOwner(SItemOwner::ForTown(elsewhere), 0, 0);
    Give(item);
    SetGold(value);
    const auto firstIcon = ClickOn(Is<CSelectItemView>, [](CView*) { return CSelectItemView::kFirstButtonKey; });
    // Sold without an accountant for eight tenths; then nothing is left.
    VisitGuild({ChooseRow(1), firstIcon});
    EXPECT_EQ(OwnerKind(item), SItemOwner::kTown);
    EXPECT_EQ(GetItemElement()->GetItem(item)->GetHoldingTown(), GetCurrentTownIndex());
    EXPECT_EQ(Gold(), value + value / 10 * 8);
    // Bought back at the full value, the card looked at first; then the
    // town has nothing left to sell.
    VisitGuild({ChooseRow(0), firstIcon,
                ClickOn(Is<CItemInformationView>, [](CView*) { return CItemInformationView::kCloseKey; })});
    EXPECT_EQ(OwnerKind(item), SItemOwner::kPlayer);
    EXPECT_EQ(Gold(), value / 10 * 8);
}

TEST_F(Guild, AnAgreementAndAnIntimidationAskPersuasionAndTheToken)
{
    for (int f = 0; f < kForceCount; ++f)
        if (CPerson* leader = GetForceElement()->GetForce(f)->GetLeader())
            leader->RaiseAcquaintance(1, 1);
    int forces[kForceCount];
    ASSERT_GE(ListDocumentTargets(kSchemeAgreement, forces), 2) << "two forces of the region to join";
    ASSERT_GT(ListDocumentTargets(kSchemeIntimidation, forces), 0);
    SetGold(5000);
    const int cabin =
        GetFleetElement()->GetPlayerFleetData()->FindFreeCabinOfKind(GetCabinKindOfPost(kPostFirstMate));
    ASSERT_NE(cabin, kNoFlagshipCabin);
    CItem* token = GetItemElement()->GetItem(GetFirstHeroTokenItem() + Town(GetCurrentTownIndex())->GetRegion());

    // The document menu's rows: goodwill, and war on the region's enemy,
    // always; the agreement from a persuasion of 80, the intimidation from
    // 200 with the region's token.
    struct Case {
        const char* what;
        int low, high;
        bool token;
        const char* rows; // goodwill, agreement, annulment, ceasefire, war, intimidation, cancel
    } const cases[] = {
        {"persuasion 79 or less", 0, 79, true, "1...1.1"},
        {"persuasion 80 to 99", 80, 99, true, "11..1.1"},
        {"persuasion 200, no token", 200, 9999, false, "11..1.1"},
        {"persuasion 200 and the token", 200, 9999, true, "11..111"},
    };
    for (const Case& c : cases) {
        ASSERT_NE(SeatFirstMate(cabin, c.low, c.high), -1) << "a first mate for " << c.what;
        token->SetOwner(SItemOwner(c.token ? SItemOwner::kPlayer : SItemOwner::kNobody), 0, 0);
        std::string rows;
        VisitGuild({ChooseRow(2), {IsPlaceMenu, [&rows](CView* top) {
                                       rows = MenuRows(top);
                                       return viewtest::ClickChild(top, 6);
                                   }}});
        EXPECT_EQ(rows, c.rows) << c.what;
    }

    // An agreement with a first target and a force to join it: filed with
    // the third force, a thousand gold paid.
    VisitGuild({ChooseRow(2), ChooseRow(1), PickFirstForce(), PickFirstForce(), ChooseRow(6)});
    std::vector<const CScheme*> filed = PlayerSchemes();
    ASSERT_EQ(filed.size(), 1u);
    EXPECT_EQ(filed[0]->GetKind(), kSchemeAgreement);
    EXPECT_NE(filed[0]->GetThird(), kNoForce);
    EXPECT_NE(filed[0]->GetThird(), filed[0]->GetTarget());
    EXPECT_EQ(Gold(), 4000);

    // An intimidation warned against and given up files nothing; insisted
    // on, it is filed.
    {
        screenstest::CAutoReader no(false);
        Driver driver({ChooseRow(2), ChooseRow(5), PickFirstForce(), ChooseRow(6), ChooseRow(kLeave)});
        viewtest::QuitAfter guard(4000);
        CGuild().Visit(nullptr);
        EXPECT_EQ(driver.played, driver.Count());
        EXPECT_GE(no.answered, 1) << "the first mate warned";
    }
    EXPECT_EQ(PlayerSchemes().size(), 1u);
    EXPECT_EQ(Gold(), 4000);
    VisitGuild({ChooseRow(2), ChooseRow(5), PickFirstForce(), ChooseRow(6)});
    filed = PlayerSchemes();
    ASSERT_EQ(filed.size(), 2u);
    EXPECT_EQ(filed[1]->GetKind(), kSchemeIntimidation);
    EXPECT_EQ(Gold(), 3000);
}

TEST_F(Guild, APirateHuntNeverNamesACommanderTheFixedDataMarks)
{
    int pirates[kFleetCount];
    const int n = ListPirateHuntTargets(pirates);
    ASSERT_GT(n, 0) << "some pirate to hunt from the home port";
    const auto named = [](int person) {
        int out[kFleetCount];
        const int count = ListPirateHuntTargets(out);
        return std::find(out, out + count, person) != out + count;
    };
    CPerson* marked = GetPersonElement()->GetPerson(pirates[0]);
    marked->SetExtra(1);
    EXPECT_FALSE(named(pirates[0]));
    if (n > 1)
        EXPECT_TRUE(named(pirates[1])) << "the others stay";
    marked->SetExtra(0);
    EXPECT_TRUE(named(pirates[0]));
}
