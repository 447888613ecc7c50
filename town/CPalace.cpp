/*
 * Runs the player's dealings at the palace or the governor's office of the current town. Visit
 * keeps the scene and the place, then opens the menu again and again and hands the chosen row to
 * one command method. The commands look up the town, the player's force and its gold afresh
 * through the small helpers below, and return early with a message when something stands in the
 * way. A concluded contract, investment, letter or gift ends in PassDay, while lending and taking
 * back items cost no day. The scene may be null, and then the redrawing and the passing of days
 * are skipped.
 */
#include "town/CPalace.h"

#include "engine/Cp949.h"
#include "engine/Random.h"
#include "game/CSoundManager.h"
#include "screens/CSelectItemView.h"
#include "town/CTownScene.h"
#include "town/GuildRequests.h"
#include "town/TownPlaces.h"
#include "town/TownQueries.h"
#include "ui/CInvestmentPadView.h"
#include "ui/CMenuBaseView.h"
#include "ui/CRingStringBuffer.h"
#include "ui/GameState.h"
#include "ui/MessageFunctions.h"
#include "world/CFleet.h"
#include "world/CFleetElement.h"
#include "world/CForce.h"
#include "world/CForceElement.h"
#include "world/CItemElement.h"
#include "world/CPersonElement.h"
#include "world/CPlayerFleetData.h"
#include "world/CPlayerPerson.h"
#include "world/CRequestElement.h"
#include "world/CTown.h"
#include "world/CTradingItemElement.h"
#include "world/Hero.h"
#include "world/WorldTables.h"
#include "world/tables/PersonTables.h"

#include <algorithm>

namespace {

constexpr uint32_t kLayer = 401;
constexpr int kGatePlace = 11;
// Items worth more than this get the extra lines when they are lent or returned; one worth exactly
// 99999 is still ordinary.
constexpr int kValuable = 99999;
// The rent quoted for a loan is the item's value divided by this and rounded down, so 100000 gives
// 2000.
constexpr int kRentDivisor = 50;
// Both 0 and 1 stand for a real letter, so holding none has to be stored as 2; clearing the field
// to 0 would hand the player an introduction.
constexpr int kLetterNone = 2;
constexpr int kLetterIntroduction = 0;
constexpr int kLetterRecommendation = 1;
// The accountant's skill must be above this, so 150 is the lowest value with which a gift can be
// offered.
constexpr int kGiftSkill = 149;
// A gift lowers the price rate only while the rate is above this, so further gifts leave a rate of
// 25 or less alone.
constexpr int kLowestGiftRate = 25;

constexpr int kShareGrew = 143;
constexpr int kFriendshipGrew = 146;
constexpr int kNothingToLend = 348;
constexpr int kThreeHolders = 1352;
constexpr int kOneOwner = 1353;
constexpr int kTwoOwners = 1354;
constexpr int kContractGoldShort = 1355;
constexpr int kGuarded = 1356;
constexpr int kInvestAsk = 1357;
constexpr int kAlreadyYours = 1358;
constexpr int kRecommendation = 1359;
constexpr int kInvestFriend = 1360;
constexpr int kIntroduction = 1361;
constexpr int kContractUnit = 1362;
constexpr int kHowMuch = 1363;
constexpr int kNextTime = 1364;
constexpr int kContracted = 1365;
constexpr int kInvestThanks = 1366;
constexpr int kInvestGoldShort = 1367;
constexpr int kComeBack = 1368;
constexpr int kForgivenContract = 1369;
constexpr int kLendWhich = 1370;
constexpr int kPrecious = 1371;
constexpr int kLendRent = 1372;
constexpr int kLent = 1373;
constexpr int kLentPrecious = 1374;
constexpr int kTakeBackWhich = 1375;
constexpr int kReturnPrecious = 1376;
constexpr int kReturned = 1377;
constexpr int kPromise = 1378;
constexpr int kForgiven = 1379;
constexpr int kCityRefusesIntroduction = 1380;
constexpr int kShareRaised = 1381;
constexpr int kFirstShare = 1382;
constexpr SpeakerKindTable kGiftAsk = {1383, -1, 1384, 1385, 1386, 1387, 1388, 1389, -1};
constexpr SpeakerKindTable kGiftOffer = {1390, 1391, -1, -1, -1, 1392, -1, 1393, 1394};
constexpr int kGiftWelcomed = 1395;
constexpr int kGiftReceived = 1396;
constexpr int kGiftPleased = 1397;
constexpr int kShareSound = 1;
constexpr int kHomePortSound = 47;

CTown* Town() { return GetCurrentTown(); }
CPerson* Keeper(int place) { return GetPlaceKeeper(place); }
CPerson* Gatekeeper() { return Town() ? Town()->GetPlacePerson(kGatePlace) : nullptr; }
int PlayerForceIndex() { return CForceElement::GetPlayerForceIndex(); }
CForce* PlayerForce() { return GetForceElement()->GetForce(PlayerForceIndex()); }
CPlayerPerson* Player() { return GetPersonElement()->GetPlayerPerson(); }
CItem* Item(int i) { return GetItemElement()->GetItem(i); }
// Widened to 64 bits so that callers can compare and cap it before narrowing. Without a player's
// force it reads as 0, which fails the contract's gold check, as the unit there is at least 1.
int64_t Gold()
{
    const CForce* force = PlayerForce();
    return force ? int64_t(force->GetGold()) : 0;
}
void AddGold(int64_t delta)
{
    if (CForce* force = PlayerForce())
        force->AddGold(delta);
}
int PlayerShare() { return Town() ? Town()->GetShare(PlayerForceIndex()) : 0; }
int IsHomePort()
{
    const CForce* force = PlayerForce();
    return force && Town() && force->GetHomePort() == Town()->GetIndex();
}
void Play(int effect) { g_soundManager.PlaySound(effect, 2, 1); }
CPerson* Accountant() { return GetFleetElement()->GetPlayerFleetData()->GetPostHolder(kPostAccountant); }

// The other forces holding a share in the town; their count and shares.
int ListOtherHolders(int out[kTownShareSlots], int* shares)
{
    int n = 0;
    *shares = 0;
    for (int i = 0; Town() && i < kTownShareSlots; ++i)
        if (const STownShare* entry = Town()->GetShareEntry(i); entry && entry->force != PlayerForceIndex()) {
            out[n++] = entry->force;
            *shares += entry->share;
        }
    return n;
}

// Folds every result outside the item range into -1, so callers can take a negative number as a
// cancel and use the rest as an item index.
int ChooseItem(const int* items, int count)
{
    int tab = 0;
    const int chosen = SelectItem(items, count, &tab, 0, kLayer);
    return chosen >= 0 && chosen < kItemCount ? chosen : -1;
}

int GiftGoodsKind()
{
    const CTradingItem* goods = GetTradingItemElement()->GetTradingItem(GetTradingItemElement()->GetGoodsInFashion());
    return goods ? goods->GetKind() : kNoGoodsKind;
}

} // namespace

// Armament 300 and development 500 give 200. A town with 1 and 1 would come to 0 and is raised to
// 1, which also keeps Contract from dividing the amount by zero.
int GetContractUnit(int armament, int development) { return std::max(1, (armament + development) / 4); }

// For protagonist 0 a unit of 100 becomes 80, and a unit of 1 would round down to 0 and is raised
// to 1. The other protagonists get the town's unit unchanged.
int GetMilitaryUnit(int townUnit, int hero) { return hero == 0 ? std::max(1, townUnit * 8 / 10) : townUnit; }

// The holder count is tested first, so three holders refuse even when part of the town is unheld.
// One or two holders refuse only when they fill the town: 60 and 30 leave 10 points open and
// return 0, 60 and 40 return the two owners' message.
int GetContractRefusal(int holders, int shares)
{
    if (holders >= 3)
        return kThreeHolders;
    if (holders == 1 && shares >= 100)
        return kOneOwner;
    if (holders == 2 && shares >= 100)
        return kTwoOwners;
    return 0;
}

int CanGiveGift()
{
    const int fashion = GetTradingItemElement()->GetGoodsInFashion();
    const CPerson* accountant = Accountant();
    // The test for goods in fashion comes first because the later tests look up those goods and
    // their kind. The town must not sell them itself, must pay a rate of at least 100 for them,
    // and must still have a share the player does not hold.
    return fashion != kNoGoods && accountant && accountant->GetSkill(kSkillAccounting) > kGiftSkill &&
           FleetCarriesFashionGoods() && Town() && !Town()->SellsGoods(fashion) &&
           Town()->GetPriceRate(GiftGoodsKind()) >= 100 && PlayerShare() < 100;
}

void CPalace::PassDay()
{
    if (m_scene)
        m_scene->PassDays(1);
}

void CPalace::Visit(CTownScene* scene)
{
    m_scene = scene;
    m_place = scene ? scene->GetCurrentPlace() : kPlacePalace;
    // A cancelled menu returns -1, which lands in the default case and opens the menu again. Row 7
    // is therefore the way out as long as the game goes on.
    while (g_gameState == kGamePlaying) {
        switch (RunMenu()) {
        case 0: Contract(); break;
        case 1: MilitaryInvestment(); break;
        case 2: PresentLetter(kLetterRecommendation); break;
        case 3: PresentLetter(kLetterIntroduction); break;
        case 4: LendItems(); break;
        case 5: TakeBackItems(); break;
        case 6: GiveGift(); break;
        case 7: return;
        default: break;
        }
    }
}

int CPalace::RunMenu()
{
    int items[kItemCount];
    // One array serves both lists in turn, as just the counts are used here; the commands list the
    // items again themselves.
    const bool lendable = ListTradableItems(items) > 0;
    const bool lent = ListItemsByOwnerKind(items, SItemOwner::kLent, kNoTown) > 0;
    const int letter = Player()->GetLetter();
    const bool office = m_place == kPlaceGovernor;
    // The position of a row is the number Visit switches on. A row is turned off by its flag
    // rather than left out, and a new row needs a matching case and a new count in the call below.
    const SMenuItem rows[] = {
        {Cp949("계약"), PlayerShare() == 0, 1, 0},
        {Cp949("군사 투자"), 1, 1, 0},
        {Cp949("추천장을 쓴다"), letter == kLetterRecommendation, 1, 0},
        {Cp949("소개장을 쓴다"), letter == kLetterIntroduction, 1, 0},
        {Cp949("아이템을 빌려준다"), IsHomePort() && lendable, 1, 0},
        {Cp949("아이템을 인수한다"), IsHomePort() && lent, 1, 0},
        {Cp949("선물한다"), CanGiveGift(), 1, 0},
        {office ? Cp949("총독부에서 나간다") : Cp949("왕궁에서 나간다"), 1, 1, 1},
    };
    return RunElementMenu(rows, 8);
}

void CPalace::Contract()
{
    CTown* town = Town();
    if (!town)
        return;
    int holders[kTownShareSlots], shares = 0;
    const int n = ListOtherHolders(holders, &shares);
    if (const int refusal = GetContractRefusal(n, shares)) {
        if (refusal == kOneOwner) {
            // The one-owner refusal is returned for exactly one holder, so the first entry of the
            // list is filled here.
            const CForce* owner = GetForceElement()->GetForce(holders[0]);
            const CPerson* leader = owner ? owner->GetLeader() : nullptr;
            ShowSpeakerMessageById(Keeper(m_place), refusal, leader ? leader->GetFamilyName() : "");
        } else {
            ShowSpeakerMessageById(Gatekeeper(), refusal);
        }
        return;
    }
    const int unit = GetContractUnit(town->GetLevel(1), town->GetLevel(0));
    if (Gold() < unit) {
        ShowSpeakerMessageById(Keeper(m_place), kContractGoldShort, FormatFullWidthNumber(unit));
        ShowSpeakerMessageById(Gatekeeper(), kComeBack);
        return;
    }
    ShowSpeakerMessageById(Keeper(m_place), kContractUnit, FormatFullWidthNumber(unit));
    ShowSpeakerMessageById(Keeper(m_place), kHowMuch);
    // The gold is capped at the largest 32-bit value before the cast, as a greater sum would wrap
    // round to a small limit. An amount of 0 is taken as a refusal and costs neither gold nor a
    // day.
    const int64_t amount = AskInvestmentAmount(uint32_t(unit), uint32_t(std::min<int64_t>(Gold(), UINT32_MAX)), kLayer);
    if (amount == 0) {
        ShowSpeakerMessageById(Keeper(m_place), kNextTime);
        return;
    }
    ShowSpeakerMessageById(Keeper(m_place), town->WasAttackedByPlayer() ? kForgivenContract : kContracted);
    CForce* force = PlayerForce();
    // A force's first share makes the town its home port as the share is
    // raised; the palace tells it.
    const bool homeless = force && force->GetHomePort() == kNoTown;
    AddGold(-amount);
    // The amount is split between development (0) and armament (1), the same two levels the unit
    // was worked out from.
    town->AddInvestment(0, PlayerForceIndex(), amount / 2);
    town->AddInvestment(1, PlayerForceIndex(), amount / 2);
    // Each full unit paid buys one share point: 1000 gold at a unit of 200 gives 5.
    town->ChangeShare(PlayerForceIndex(), int(amount / unit), 0, 1);
    if (homeless) {
        // Asked again after ChangeShare, which may already have set the home port; `homeless` was
        // taken before it and still tells that this was the first one.
        if (force->GetHomePort() == kNoTown)
            force->SetHomePort(town->GetIndex());
        Play(kHomePortSound);
        if (m_scene)
            m_scene->DrawHomePortMarks();
    }
    if (m_scene)
        m_scene->DrawGold();
    PassDay();
}

void CPalace::MilitaryInvestment()
{
    CTown* town = Town();
    if (!town)
        return;
    if (PlayerShare() == 0)
        ShowSpeakerMessageById(Keeper(m_place), kInvestAsk);
    else
        ShowSpeakerMessageById(Keeper(m_place), kInvestFriend, Player()->GetFamilyName());
    const int unit = GetMilitaryUnit(town->GetInvestmentUnit(1), GetHero());
    if (Gold() < unit) {
        ShowSpeakerMessageById(Keeper(m_place), kInvestGoldShort);
        return;
    }
    const int64_t amount = AskInvestmentAmount(uint32_t(unit), uint32_t(std::min<int64_t>(Gold(), UINT32_MAX)), kLayer);
    if (amount == 0) {
        ShowSpeakerMessageById(Keeper(m_place), kNextTime);
        return;
    }
    ShowSpeakerMessageById(Keeper(m_place), kInvestThanks);
    // The draw runs from 0 to 99, so paying 9 units succeeds on 0 to 9, ten times in a hundred,
    // and 99 units or more always succeed. The units are counted before the gold is taken.
    if (town->WasAttackedByPlayer() && GetRandom(100) <= amount / unit) {
        town->SetAttackedByPlayer(0);
        ShowSpeakerMessageById(Keeper(m_place), kForgiven);
    }
    AddGold(-amount);
    town->AddInvestment(1, PlayerForceIndex(), amount);
    // An investment enlarges a share but does not found one: a player without any still pays for
    // the town's armament and gets no points, as the first share comes from a contract or a
    // letter.
    if (PlayerShare() > 0)
        town->ChangeShare(PlayerForceIndex(), int(amount / unit), 0, 1);
    if (m_scene)
        m_scene->DrawGold();
    PassDay();
}

void CPalace::PresentLetter(int letter)
{
    CTown* town = Town();
    if (!town)
        return;
    int others[kTownShareSlots], otherShares = 0;
    const int n = ListOtherHolders(others, &otherShares);
    // All the points the player does not hold, those of other forces as well as the unheld ones.
    const int open = 100 - PlayerShare();
    // Whether a holder whose home port this is keeps its share with its fleets.
    const auto guardedBy = [town](int force) {
        const CForce* f = GetForceElement()->GetForce(force);
        // A fleet at home guards one point, up to the holder's share: 25 fleets guard 25 points of
        // a share of 60, and 80 fleets guard all 60. Holders with their home port elsewhere guard
        // nothing.
        return f && f->GetHomePort() == town->GetIndex() ? std::min(town->CountHomeFleets(force), town->GetShare(force))
                                                          : 0;
    };
    if (open == otherShares && n > 0) {
        bool guarded = false;
        for (int i = 0; i < n; ++i) {
            const CForce* f = GetForceElement()->GetForce(others[i]);
            guarded = f && f->GetHomePort() == town->GetIndex() &&
                      town->CountHomeFleets(others[i]) >= town->GetShare(others[i]);
        }
        if (guarded) {
            ShowSpeakerMessageById(Keeper(m_place), kGuarded);
            return;
        }
    }
    if (n >= 3) {
        ShowSpeakerMessageById(Gatekeeper(), kThreeHolders);
        return;
    }
    if (PlayerShare() >= 100) {
        ShowSpeakerMessageById(Gatekeeper(), kAlreadyYours);
        return;
    }
    if (letter == kLetterIntroduction) {
        ShowSpeakerMessageById(Keeper(m_place), kIntroduction);
        // A city turns the introduction down before the letter is used up, so the player keeps it
        // and no day passes.
        if (town->IsCity()) {
            ShowSpeakerMessageById(Keeper(m_place), kCityRefusesIntroduction);
            return;
        }
    } else {
        ShowSpeakerMessageById(Keeper(m_place), kRecommendation);
    }
    int gain = 1;
    if (PlayerShare() == 0) {
        ShowSpeakerMessageById(Keeper(m_place), kFirstShare);
    } else {
        ShowSpeakerMessageById(Keeper(m_place), kShareRaised);
        int kept = 0;
        for (int i = 0; i < n; ++i)
            kept += guardedBy(others[i]);
        // With the player at 40 and a rival at 60 who guards 55, 60 points are open and 55 are
        // kept, so a recommendation gains 5 instead of 10. An introduction is limited to 5 in the
        // same way.
        gain = std::min(letter == kLetterRecommendation ? 10 : 5, open - kept);
    }
    if (gain > 0)
        town->ChangeShare(PlayerForceIndex(), gain, 1, 1);
    // The refusals above return before this line, so the letter is spent only when the town has
    // heard the player out.
    Player()->SetLetter(kLetterNone);
    PassDay();
}

void CPalace::LendItems()
{
    ShowSpeakerMessageById(Keeper(m_place), kLendWhich);
    // The list is made anew on each round, since an item just lent must not be offered again.
    // Turning down the rent returns to the choice, while cancelling the choice ends the visit to
    // this command.
    while (g_gameState == kGamePlaying) {
        int items[kItemCount];
        const int n = ListTradableItems(items);
        if (n == 0) {
            ShowMessageById(kNothingToLend);
            return;
        }
        const int chosen = ChooseItem(items, n);
        if (chosen < 0)
            return;
        const bool precious = Item(chosen)->GetValue() > kValuable;
        if (precious)
            ShowSpeakerMessageById(Keeper(m_place), kPrecious);
        if (!AskSpeakerYesNoById(Keeper(m_place), kLendRent, FormatFullWidthNumber(Item(chosen)->GetValue() / kRentDivisor)))
            continue;
        ShowSpeakerMessageById(Keeper(m_place), kLent);
        if (precious)
            ShowSpeakerMessageById(Keeper(m_place), kLentPrecious);
        // The new owner kind is what TakeBackItems and the menu's row for lent items search for.
        Item(chosen)->SetOwner(SItemOwner(SItemOwner::kLent), 0, 0);
    }
}

void CPalace::TakeBackItems()
{
    ShowSpeakerMessageById(Keeper(m_place), kTakeBackWhich);
    while (g_gameState == kGamePlaying) {
        int items[kItemCount];
        const int n = ListItemsByOwnerKind(items, SItemOwner::kLent, kNoTown);
        // Also reached after the last lent item has come back, when the command simply ends.
        if (n == 0)
            return;
        const int chosen = ChooseItem(items, n);
        if (chosen < 0)
            return;
        const bool precious = Item(chosen)->GetValue() > kValuable;
        if (precious)
            ShowSpeakerMessageById(Keeper(m_place), kReturnPrecious);
        ShowSpeakerMessageById(Keeper(m_place), kReturned);
        // The extra promise follows a precious item one time in three.
        if (precious && GetRandom(3) == 0)
            ShowSpeakerMessageById(Keeper(m_place), kPromise);
        Item(chosen)->SetOwner(SItemOwner(SItemOwner::kPlayer), 0, 0);
    }
}

void CPalace::GiveGift()
{
    CTown* town = Town();
    CPerson* accountant = Accountant();
    CFleet* fleet = GetFleetElement()->GetFleet(GetHero());
    const int fashion = GetTradingItemElement()->GetGoodsInFashion();
    const CTradingItem* goods = GetTradingItemElement()->GetTradingItem(fashion);
    if (!town || !accountant || !fleet || !goods)
        return;
    if (!AskSpeakerYesNoByKind(accountant, kGiftAsk, goods->GetName()))
        return;
    const char* forceName = Player()->GetForceName();
    ShowSpeakerMessageByKind(accountant, kGiftOffer, forceName, goods->GetName());
    // The goods leave the cargo before the outcome is drawn, so a gift costs the same whether or
    // not it wins a share.
    fleet->ChangeCargo(fashion, 1, -1);
    const int kind = goods->GetKind();
    if (town->GetPriceRate(kind) > kLowestGiftRate)
        town->LowerPriceRate(kind, 1);
    const int skill = accountant->GetSkill(kSkillAccounting);
    // Read after the lowering above, so the gift's own effect on the price already counts against
    // its chance.
    const int rate = town->GetPriceRate(kind);
    // Development 400 adds 20 to a draw of 0 to 999. With skill 150 and a rate of 99 the right
    // side is 348, so draws up to 327 succeed, about one in three. A more developed town is harder
    // to win over.
    if (town->GetLevel(0) / 20 + GetRandom(1000) < skill + 2 * rate) {
        town->ChangeShare(PlayerForceIndex(), 2, 1, 0);
        ShowSpeakerMessageById(Keeper(m_place), kGiftWelcomed, goods->GetName());
        Play(kShareSound);
        ShowMessageById(kShareGrew, forceName);
    } else {
        ShowSpeakerMessageById(Keeper(m_place), kGiftReceived);
        int others[kTownShareSlots], shares = 0;
        const int n = ListOtherHolders(others, &shares);
        if (n > 0) {
            // When the gift wins no share, one of the other holders is picked with equal chance
            // and its friendship for the player grows instead. With no other holder nothing more
            // happens.
            const int chosen = others[GetRandom(n)];
            const CForce* holder = GetForceElement()->GetForce(chosen);
            ShowMessageById(kGiftPleased, holder ? holder->GetDisplayName() : "");
            Play(kShareSound);
            ShowMessageById(kFriendshipGrew);
            if (CForce* f = GetForceElement()->GetForce(chosen))
                f->AddFriendship(PlayerForceIndex(), 5);
        }
    }
    if (m_scene)
        m_scene->RefreshPanel();
    PassDay();
}
