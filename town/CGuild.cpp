/*
 * Runs a visit to the guild: trading items, sending documents to forces, and taking, closing or
 * giving up a request. Visit stores the scene, settles the player's request through ReportRequest
 * and then loops over RunMenu, whose row picks the handler. The request in hand sits in a single
 * slot of the request element, while m_offers keeps only the indexes of the town's offers and has
 * to be listed again after one is taken. Gold belongs to the player's force, so payments here go
 * through AddGold and are followed by RedrawGold.
 */
#include "town/CGuild.h"

#include "engine/Cp949.h"
#include "engine/Random.h"
#include "screens/CItemInformationView.h"
#include "screens/CRequestInformationView.h"
#include "screens/CSelectItemView.h"
#include "screens/CSelectObjectFuncView.h"
#include "town/CTownScene.h"
#include "town/TownPlaces.h"
#include "town/TownQueries.h"
#include "ui/CMenuBaseView.h"
#include "ui/CRingStringBuffer.h"
#include "ui/GameState.h"
#include "ui/MessageFunctions.h"
#include "ui/Particle.h"
#include "world/CCultureElement.h"
#include "world/CFleet.h"
#include "world/CFleetElement.h"
#include "world/CForce.h"
#include "world/CForceElement.h"
#include "world/CItemElement.h"
#include "world/CPersonElement.h"
#include "world/CPlayerFleetData.h"
#include "world/CPlayerPerson.h"
#include "world/CRequestElement.h"
#include "world/CSchemeElement.h"
#include "world/CTown.h"
#include "world/CTownElement.h"
#include "world/CTradingItemElement.h"
#include "world/CVillageElement.h"
#include "world/Hero.h"
#include "world/RequestReward.h"
#include "world/SeaArea.h"
#include "world/WorldTables.h"
#include "world/tables/PersonTables.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr uint32_t kLayer = 401;
constexpr int kItemTab = 7;
constexpr int kBuyPriceMode = 1;
constexpr int kSellPriceMode = 2;
// The same sum opens the menu row, keeps the document loop going and is charged for a document
// sent, so a change here moves all three together.
constexpr int kDocumentCost = 1000;
// These two bound the search for a free scheme record, both when the player asks to send a
// document and when one is about to be stored.
constexpr int kFirstPlayerScheme = 4;
constexpr int kPlayerSchemeEnd = 14;
constexpr int kPirateMission = 8;

constexpr int kWelcome = 67;
constexpr int kNothingForSale = 1268;
constexpr int kBuyWhich = 1269;
constexpr int kBuyGoldShort = 1270;
constexpr int kBuyThis = 1271;
constexpr int kBuyFullPrice = 1272;
constexpr SpeakerKindTable kBuyHaggle = {1273, 1274, 1275, 1276, 1277, 1278, 1279, 1280, 1281};
constexpr int kBuyHaggled = 1282;
constexpr int kNothingToSell = 1283;
constexpr int kSellWhich = 1284;
constexpr int kSellThis = 1285;
constexpr SpeakerKindTable kSellHaggle = {1286, 1287, 1288, 1289, 1290, 1291, 1292, 1293, 1294};
constexpr int kSellHaggled = 1295;
constexpr int kSellPlainPrice = 1296;
constexpr int kBuyExperience = 10;
constexpr int kSellExperience = 15;

constexpr int kSendDocuments = 1297;
constexpr SpeakerKindTable kPickTarget = {1298, -1, 1299, -1, -1, 1300, 1301, 1302, 1303};
constexpr SpeakerKindTable kPickThird = {1304, -1, 1305, -1, -1, 1306, 1307, 1308, 1309};
constexpr SpeakerKindTable kAskAgreement = {1310, -1, 1311, -1, -1, 1312, 1313, 1314, -1};
constexpr SpeakerKindTable kAskDocument = {1315, -1, 1316, -1, -1, 1317, 1318, -1, -1};
constexpr SpeakerKindTable kNegotiate = {1319, -1, 1320, -1, 1321, 1322, 1323, 1324, 1325};
constexpr int kDocumentSent = 1326;
constexpr SpeakerKindTable kNobodyKnown = {1327, -1, 1328, -1, 1329, 1330, 1331, 1332, 1333};
constexpr int kNoSchemeSlot = 1334;
constexpr SpeakerKindTable kNoThird = {1335, 1336, 1337, -1, 1338, 1339, 1340, 1341, 1342};
constexpr SpeakerKindTable kIntimidationWarning = {1343, 1344, 1345, 1346, 1347, 1348, 1349, 1350, 1351};
constexpr int kDocumentExperience = 30;

constexpr int kAbandonAsk = 2865;
constexpr int kAbandonGoldShort = 2866;
// Base of a run of messages laid out in the order of the request kinds: the id used is this plus
// the kind, so kind 3 asks with 2870. A kind that is added or moved needs its message at the
// matching offset.
constexpr int kConfirmFirst = 2867;
constexpr int kMapHanded = 2881;

CPerson* Keeper() { return GetPlaceKeeper(kPlaceGuild); }
CForce* PlayerForce() { return GetForceElement()->GetForce(CForceElement::GetPlayerForceIndex()); }
int PlayerForceIndex() { return CForceElement::GetPlayerForceIndex(); }
// Signed 64 bits can hold any unsigned price, so callers compare the two without wrap-around.
// Without a player force the result is 0, which closes the row for documents and refuses any item
// with a price.
int64_t Gold()
{
    const CForce* force = PlayerForce();
    return force ? int64_t(force->GetGold()) : 0;
}
// Takes a signed change, negative for a payment. No balance is checked here, so whether the sum
// can be paid has to be settled before the call. Without a player force nothing happens.
void AddGold(int64_t delta)
{
    if (CForce* force = PlayerForce())
        force->AddGold(delta);
}
CPlayerFleetData* FleetData() { return GetFleetElement()->GetPlayerFleetData(); }
CPerson* PostHolder(int post) { return FleetData()->GetPostHolder(post); }
CRequest* PlayerRequest() { return GetRequestElement()->GetRequest(CRequestElement::kPlayerRequest); }
CItem* Item(int i) { return GetItemElement()->GetItem(i); }
CTown* Town(int t) { return GetTownElement()->GetTown(t); }
const char* TownName(int t) { return Town(t) ? Town(t)->GetName() : ""; }
const char* ForceName(int f)
{
    const CForce* force = GetForceElement()->GetForce(f);
    return force ? force->GetDisplayName() : "";
}
int CurrentRegion()
{
    const CTown* town = GetCurrentTown();
    return town ? town->GetRegion() : kNoSeaArea;
}

// The player holds the conqueror's token of the current region.
int HoldsRegionToken()
{
    // The tokens are consecutive items, one for a sea area: region 2 is looked up at the first
    // token's index plus 2. The range test keeps a region outside the table, as when there is no
    // current town, from picking an unrelated item.
    const int region = CurrentRegion();
    const CItem* token = region >= 0 && region < kSeaAreaCount ? Item(GetFirstHeroTokenItem() + region) : nullptr;
    return token && token->IsHeldByPlayer();
}

// The accounting skill of the flagship's accountant, -1 without one.
int AccountantSkill()
{
    // The -1 keeps a missing accountant apart from one with skill 0. Callers test for a negative
    // value to decide whether any haggling takes place.
    const CPerson* accountant = PostHolder(kPostAccountant);
    return accountant ? accountant->GetSkill(kSkillAccounting) : -1;
}

} // namespace

// ---- documents

int ListDocumentTargets(int kind, int out[])
{
    // Filters the region's forces in place of the caller: `out` needs room for kForceCount
    // entries, and the order of ListRegionForces is kept. RunDocumentMenu uses the count to open
    // its rows and SendDocument lists again for the choice, so both follow the same rules.
    int region[kForceCount];
    const int count = ListRegionForces(region);
    const int player = PlayerForceIndex();
    const CForce* own = PlayerForce();
    int n = 0;
    for (int i = 0; i < count; ++i) {
        const CForce* force = GetForceElement()->GetForce(region[i]);
        if (!force || region[i] == player)
            continue;
        // Without a player force every relation counts as normal, which leaves the lists for
        // annulment and ceasefire empty.
        const int relation = own ? own->GetRelation(region[i]) : kRelationNormal;
        bool keep = true;
        // An agreement or a declaration of war shuts out enemies and the player's own overlord;
        // annulment needs an ally, a ceasefire an enemy, and intimidation a force that has no
        // overlord yet. A kind not named here, such as the friendly exchange of row 0, keeps every
        // force but the player's.
        switch (kind) {
        case kSchemeAgreement:
        case kSchemeDeclarationOfWar:
            keep = relation != kRelationAtWar && !(own && own->GetOverlord() == region[i]);
            break;
        case kSchemeAnnulment: keep = relation == kRelationAllied; break;
        case kSchemeCeasefire: keep = relation == kRelationAtWar; break;
        case kSchemeIntimidation: keep = force->GetOverlord() == kNoForce; break;
        default: break;
        }
        if (keep)
            out[n++] = region[i];
    }
    return n;
}

int HasWarCandidate()
{
    // Stops at the first force that fits. It reads the region through CollectForcesInRegion rather
    // than ListRegionForces, so the menu row for war asks for a hit here as well as for a document
    // target.
    int forces[kForceCount];
    const int count = CollectForcesInRegion(forces, CurrentRegion());
    const CForce* own = PlayerForce();
    for (int i = 0; i < count; ++i)
        if (forces[i] != PlayerForceIndex() && !(own && own->IsAtWarWith(forces[i])))
            return 1;
    return 0;
}

// ---- the visit

void CGuild::RedrawGold()
{
    // m_scene is null until Visit has run, and the other methods are public, so the drawing is
    // skipped rather than assumed possible.
    if (m_scene) {
        m_scene->DrawGold();
        m_scene->RefreshPanel();
    }
}

void CGuild::PassDay()
{
    if (m_scene)
        m_scene->PassDays(1);
}

void CGuild::Visit(CTownScene* scene)
{
    // The scene is stored before anything else because ReportRequest may already redraw the gold.
    m_scene = scene;
    if (IsTownClosedToPlayer())
        return;
    // Comes before the menu so that a finished request is closed first; that frees the player's
    // slot and lets the menu offer new requests in the same visit.
    ReportRequest();
    ShowSpeakerMessageById(Keeper(), kWelcome);
    while (g_gameState == kGamePlaying) {
        // The case numbers are the row positions in RunMenu. A cancelled menu gives -1, which
        // falls to the default and shows the menu again, so the guild is left through row 5.
        switch (RunMenu()) {
        case 0: BuyItem(); break;
        case 1: SellItem(); break;
        case 2: SendDocuments(); break;
        case 3: TakeRequest(); break;
        case 4: AbandonRequest(); break;
        case 5: return;
        default: break;
        }
    }
}

int CGuild::RunMenu()
{
    // Taking and giving up a request exclude each other: the player has one request slot, so the
    // first row needs it empty and the second needs it filled.
    const bool hasRequest = PlayerRequest()->IsInUse();
    // Refreshes m_offerCount for the request row below, and m_offers for BuyItem, which reads them
    // without listing them itself.
    ListTownRequests();
    const SMenuItem rows[] = {
        {Cp949("아이템 구입"), 1, 1, 0},
        {Cp949("아이템 매각"), 1, 1, 0},
        {Cp949("교섭 문서 발송"), Gold() >= kDocumentCost && PostHolder(kPostFirstMate) != nullptr, 1, 0},
        {Cp949("의뢰 청부"), !hasRequest && m_offerCount > 0, 1, 0},
        {Cp949("의뢰 중단"), hasRequest, 1, 0},
        {Cp949("조합에서 나간다"), 1, 1, 1},
    };
    return RunElementMenu(rows, 6);
}

void CGuild::BuyItem()
{
    // The list is built anew on every pass, so an item just bought, now owned by the player, is no
    // longer on sale.
    while (g_gameState == kGamePlaying) {
        int items[kItemCount];
        int n = ListItemsByOwnerKind(items, SItemOwner::kTown, GetCurrentTownIndex());
        // The item an offered transport will hand over is kept for it.
        for (int i = 0; i < m_offerCount; ++i) {
            const CRequest* r = GetRequestElement()->GetRequest(m_offers[i]);
            if (r && r->GetKind() == kRequestItemTransport) {
                // std::remove closes the gap and returns the new end, so the difference is the new
                // count: five items with one match leave n at 4. Were the item sold here, the
                // client's offer would have nothing left to hand over.
                n = int(std::remove(items, items + n, r->GetItem()) - items);
                break;
            }
        }
        if (n == 0) {
            ShowSpeakerMessageById(Keeper(), kNothingForSale);
            return;
        }
        ShowSpeakerMessageById(Keeper(), kBuyWhich);
        int tab = kItemTab;
        const int chosen = SelectItem(items, n, &tab, kBuyPriceMode, kLayer);
        if (chosen < 0 || chosen >= kItemCount)
            return;
        ShowItem(chosen, nullptr, kLayer);
        unsigned price = Item(chosen)->GetValueU();
        // The check and the question use the full value, before the accountant speaks. The haggled
        // price is worked out only after the player has agreed.
        if (Gold() < int64_t(price)) {
            ShowSpeakerMessageById(Keeper(), kBuyGoldShort, FormatFullWidthNumber(price));
            continue;
        }
        if (!AskSpeakerYesNoById(Keeper(), kBuyThis, FormatFullWidthNumber(price)))
            continue;
        // Skill 0 or more means the accountant exists, which is why the branch below can use the
        // post holder without testing it for null.
        const int skill = AccountantSkill();
        if (skill < 0) {
            ShowSpeakerMessageById(Keeper(), kBuyFullPrice);
        } else {
            ShowOfficerMessageByKind(kPostAccountant, kBuyHaggle);
            price = GetGuildBuyPrice(price, skill);
            ShowSpeakerMessageById(Keeper(), kBuyHaggled, FormatFullWidthNumber(price));
            PostHolder(kPostAccountant)->AddExperienceB(kBuyExperience, 1);
        }
        // Ownership and payment change together, after the last point where the player can back
        // out; every `continue` above leaves both untouched.
        Item(chosen)->SetOwner(SItemOwner(SItemOwner::kPlayer), 0, 0);
        AddGold(-int64_t(price));
        RedrawGold();
    }
}

void CGuild::SellItem()
{
    while (g_gameState == kGamePlaying) {
        int items[kItemCount];
        const int n = ListTradableItems(items);
        if (n == 0) {
            ShowSpeakerMessageById(Keeper(), kNothingToSell);
            return;
        }
        ShowSpeakerMessageById(Keeper(), kSellWhich);
        int tab = kItemTab;
        const int chosen = SelectItem(items, n, &tab, kSellPriceMode, kLayer);
        if (chosen < 0 || chosen >= kItemCount)
            return;
        // The value is kept apart from the price because the price is computed from it twice,
        // first without an accountant and then with his skill. Haggling over the first price would
        // apply the guild's terms on top of themselves.
        const unsigned value = Item(chosen)->GetValueU();
        // The -1 asks for the price without an accountant. This is the sum the player agrees to,
        // and it stands if nobody holds the post.
        unsigned price = GetGuildSellPrice(value, -1);
        if (!AskSpeakerYesNoById(Keeper(), kSellThis, FormatFullWidthNumber(price)))
            continue;
        const int skill = AccountantSkill();
        if (skill < 0) {
            ShowSpeakerMessageById(Keeper(), kSellPlainPrice);
        } else {
            ShowOfficerMessageByKind(kPostAccountant, kSellHaggle);
            price = GetGuildSellPrice(value, skill);
            ShowSpeakerMessageById(Keeper(), kSellHaggled, FormatFullWidthNumber(price));
            PostHolder(kPostAccountant)->AddExperienceB(kSellExperience, 1);
        }
        // The item passes to this town's stock, so it can turn up in BuyItem on the same visit.
        Item(chosen)->SetOwner(SItemOwner::ForTown(GetCurrentTownIndex()), 0, 0);
        AddGold(price);
        RedrawGold();
    }
}

// ---- documents

void CGuild::SendDocuments()
{
    // Tested before any talk, so that the player doesn't pick a kind and a target for a document
    // that could not be stored.
    if (!GetSchemeElement()->FindFreeScheme(kFirstPlayerScheme, kPlayerSchemeEnd)) {
        ShowSpeakerMessageById(Keeper(), kNoSchemeSlot);
        return;
    }
    ShowSpeakerMessageById(Keeper(), kSendDocuments);
    int known[kForceCount];
    if (ListRegionForces(known) == 0) {
        ShowOfficerMessageByKind(kPostFirstMate, kNobodyKnown);
        return;
    }
    ShowOfficerMessageByKind(kPostFirstMate, kNegotiate);
    // Several documents can go out in one visit. Row 6 is the cancel row and ends it; a menu
    // closed with -1 sends nothing and reaches the test below, which normally brings the menu
    // back.
    while (g_gameState == kGamePlaying) {
        const int row = RunDocumentMenu();
        if (row == 6)
            return;
        // The row number is passed on as the scheme kind, so the rows of RunDocumentMenu must stay
        // in the order of the kind values.
        if (row >= 0) {
            CScheme* slot = GetSchemeElement()->FindFreeScheme(kFirstPlayerScheme, kPlayerSchemeEnd);
            if (slot)
                SendDocument(slot->GetIndex(), row);
        }
        // Sending uses up a slot and gold and lets a day pass, so all the conditions are asked
        // again. With 1500 gold one document leaves 500, which is below the cost, and the loop
        // ends.
        if (!GetSchemeElement()->FindFreeScheme(kFirstPlayerScheme, kPlayerSchemeEnd) || ListRegionForces(known) == 0 ||
            Gold() < kDocumentCost)
            return;
    }
}

int CGuild::RunDocumentMenu()
{
    // Without a first mate the skill is 0, and the `mate` test in the rows closes everything but
    // the first row and the cancel row.
    const CPerson* mate = PostHolder(kPostFirstMate);
    const int skill = mate ? mate->GetSkill(kSkillPersuasion) : 0;
    int targets[kForceCount];
    // The buffer is shared by the rows and overwritten by each call; only the returned count
    // matters here.
    const auto candidates = [&](int kind) { return ListDocumentTargets(kind, targets); };
    // The second field decides whether a row is open. The persuasion needed rises from 80 for an
    // agreement to 100, 120 and finally 200 for intimidation, while a declaration of war asks for
    // none. An agreement needs two candidates, since it names a target and a third force.
    const SMenuItem rows[] = {
        {Cp949("친선 교환"), 1, 1, 0},
        {Cp949("협정 체결"), mate && skill > 79 && candidates(kSchemeAgreement) >= 2, 1, 0},
        {Cp949("협정 파기"), mate && skill > 99 && candidates(kSchemeAnnulment) > 0, 1, 0},
        {Cp949("정전"), mate && skill > 119 && candidates(kSchemeCeasefire) > 0, 1, 0},
        {Cp949("선전 포고"), mate && HasWarCandidate() && candidates(kSchemeDeclarationOfWar) > 0, 1, 0},
        {Cp949("위압"), mate && skill > 199 && HoldsRegionToken() && candidates(kSchemeIntimidation) > 0, 1, 0},
        {Cp949("취소"), 1, 1, 1},
    };
    return RunElementMenu(rows, 7);
}

void CGuild::SendDocument(int slot, int kind)
{
    // The list is built again because the menu kept only counts. Until scheme->Set nothing is
    // changed, so a cancelled choice or a refused question returns without cost or lost day.
    int targets[kForceCount];
    const int n = ListDocumentTargets(kind, targets);
    CPerson* mate = PostHolder(kPostFirstMate);
    CScheme* scheme = GetSchemeElement()->GetScheme(slot);
    if (n == 0 || !mate || !scheme)
        return;
    ShowOfficerMessageByKind(kPostFirstMate, kPickTarget);
    const int row = SelectForce(targets, n, kLayer);
    if (row < 0 || row >= n)
        return;
    const int target = targets[row];
    const char* targetName = ForceName(target);
    int third = kNoForce;
    switch (kind) {
    case kSchemeAgreement: {
        // The third force is chosen with the target passed along, and no choice cancels the
        // document. For the other kinds `third` stays kNoForce.
        third = ChooseTownForce(target, kPickForStratagem, 0);
        if (third == kNoForce)
            return;
        if (!AskOfficerYesNoByKind(kPostFirstMate, kAskAgreement, targetName, GetParticle(targetName, kParticleAnd),
                                   ForceName(third)))
            return;
        break;
    }
    case kSchemeIntimidation: {
        const CForce* force = GetForceElement()->GetForce(target);
        // The target's home port gives the region in which the player's share is weighed below. A
        // force without one can't be intimidated, and the document is dropped unpaid.
        const CTown* home = force ? force->GetHomePortTown() : nullptr;
        if (!home)
            return;
        const CForce* own = PlayerForce();
        const int persuasion = mate->GetSkill(kSkillPersuasion);
        // The target's total share is the divisor below. Holding it at 1 or more rules out a
        // division by zero for a force without any share.
        const int64_t total = force->GetTotalShare() < 2 ? 1 : force->GetTotalShare();
        // Adds friendship, a fifth of the persuasion and the player's weight against the target's.
        // Friendship 40, persuasion 200, a share of 5000 in the home region, 10000 in total and a
        // target total of 1000 give 40 + 40 + (100000 + 50000) / 1000 = 230.
        const int64_t v = (own ? own->GetFriendship(target) : 0) + persuasion / 5 +
                          (int64_t(own ? own->GetShare(home->GetRegion()) : 0) * 20 +
                           int64_t(own ? own->GetTotalShare() : 0) * 5) /
                              total;
        // Below 250 the first mate warns the player, so the 230 above would bring the question.
        // This is advice, not a bar: a yes sends the document, and from 250 on it goes without
        // asking.
        if (v < 250 && !AskOfficerYesNoByKind(kPostFirstMate, kIntimidationWarning, targetName))
            return;
        break;
    }
    default:
        if (!AskOfficerYesNoByKind(kPostFirstMate, kAskDocument, targetName, GetSchemeKindName(kind)))
            return;
        break;
    }
    // The fifth value is drawn from 8 to 12, as GetRandom(5) gives 0 to 4. The town field is left
    // at kNoTown because these documents are aimed at a force.
    scheme->Set(kind, PlayerForceIndex(), mate->GetIndex(), target, 8 + GetRandom(5), kNoTown, third);
    ShowSpeakerMessageById(Keeper(), kDocumentSent);
    mate->AddExperienceB(kDocumentExperience, 1);
    // Capped at what the force has, so the payment can't take the gold below zero even if
    // SendDocument is called without the menu's check.
    AddGold(-std::min<int64_t>(kDocumentCost, Gold()));
    RedrawGold();
    // The day passes last, when the document is stored and paid for, so whatever the new day
    // brings finds the scheme complete.
    PassDay();
}

// ---- requests

void CGuild::ListTownRequests() { m_offerCount = ListTownOffers(GetCurrentTownIndex(), m_offers); }

void CGuild::PrepareOffers()
{
    PrepareTownOffers();
    ListTownRequests();
}

void CGuild::ReportRequest()
{
    CRequest* r = PlayerRequest();
    if (r->IsInUse()) {
        // An achieved request is closed only in its client's town; elsewhere it stays in hand. One
        // not yet achieved goes to CheckRequestAtGuild, which may be the step that moves it on in
        // this town.
        if (IsRequestAchieved()) {
            if (r->GetClientTown() == GetCurrentTownIndex()) {
                const unsigned debt = GetCollectedDebt(*r);
                // The debt collected is handed over before the reward is settled. A player who has
                // spent part of it keeps the request open: with a debt of 3000 and 2000 gold
                // nothing is paid until a later visit.
                if (r->GetKind() != kRequestDebtCollection || Gold() >= int64_t(debt)) {
                    AddGold(-int64_t(debt));
                    CompleteRequest(*r);
                }
            }
        } else {
            CheckRequestAtGuild(*r);
        }
        RedrawGold();
    }
    // Asked again because the block above may have emptied the slot. New offers are prepared only
    // for a player with no request; otherwise the existing ones are just listed.
    if (!r->IsInUse())
        PrepareOffers();
    else
        ListTownRequests();
}

namespace {

// The guild keeper's question before the player takes the request.
int ConfirmRequest(const CRequest& r)
{
    // The words for all the kinds are looked up before the switch, with empty text for a missing
    // record, so the messages below don't receive a null name. Which words are passed, and in what
    // order, has to match the message of that kind.
    const CTradingItem* goodsRecord = GetTradingItemElement()->GetTradingItem(r.GetGoods());
    const char* goods = goodsRecord ? goodsRecord->GetName() : "";
    const char* amount = FormatFullWidthNumber(r.GetAmount());
    const char* target = r.GetTargetEntry() ? r.GetTargetEntry()->name : "";
    const char* town = TownName(r.GetTarget());
    const char* item = Item(r.GetItem()) ? Item(r.GetItem())->GetName() : "";
    const CTown* targetTown = Town(r.GetTarget());
    const char* area = targetTown ? GetSeaAreaName(targetTown->GetRegion()) : nullptr;
    area = area ? area : "";
    const int message = kConfirmFirst + r.GetKind();
    CPerson* k = Keeper();
    switch (r.GetKind()) {
    case kRequestDocumentDelivery: return AskSpeakerYesNoById(k, message, town);
    case kRequestGoodsPurchase: return AskSpeakerYesNoById(k, message, goods, amount);
    case kRequestGoodsTransport: return AskSpeakerYesNoById(k, message, amount, goods, town);
    case kRequestPersonSearch: {
        const CCulture* culture = targetTown ? targetTown->GetCulture() : nullptr;
        return AskSpeakerYesNoById(k, message, target, culture ? culture->GetName() : "");
    }
    case kRequestEscort: return AskSpeakerYesNoById(k, message, target, town);
    case kRequestDebtCollection:
    case kRequestCriminalChase: return AskSpeakerYesNoById(k, message, area, target);
    case kRequestItemTransport: return AskSpeakerYesNoById(k, message, item, town);
    case kRequestItemPurchase: {
        // The region named is that of the town holding the item, not the request's own target, so
        // the hint follows the item if it has moved.
        const CTown* keeper = Item(r.GetItem()) ? Town(Item(r.GetItem())->GetHoldingTown()) : nullptr;
        const char* where = keeper ? GetSeaAreaName(keeper->GetRegion()) : nullptr;
        return AskSpeakerYesNoById(k, message, item, where ? where : "");
    }
    case kRequestTreasureHunt: return AskSpeakerYesNoById(k, message, item);
    case kRequestPirateHunt: {
        const CPerson* pirate = GetPersonElement()->GetPerson(r.GetTargetRow());
        return AskSpeakerYesNoById(k, message, pirate ? pirate->GetFamilyName() : "");
    }
    case kRequestVillageSearch: {
        const CVillage* village = GetVillageElement()->GetVillage(r.GetVillage());
        return AskSpeakerYesNoById(k, message, village ? village->GetName() : "");
    }
    default: return AskSpeakerYesNoById(k, message);
    }
}

// The pirate's fleet sets out for a town of the region.
void SendOutPirate(int person)
{
    // The current town is left out, so the pirate has to be sought elsewhere in the region.
    const int here = GetCurrentTownIndex();
    int towns[kTownCount], n = 0;
    for (int t = 0; t < kTownCount; ++t)
        if (const CTown* town = Town(t); town && t != here && town->GetRegion() == CurrentRegion())
            towns[n++] = t;
    // The `n` in the condition skips the search when the region has no other town; GetRandom would
    // otherwise be called with 0 and index an empty list.
    for (int f = 0; f < kFleetCount && n; ++f) {
        CFleet* fleet = GetFleetElement()->GetFleet(f);
        if (fleet && fleet->GetCommanderIndex() == person) {
            // A pirate's fleet may be out of use, so it is brought back before it gets its
            // mission. The search ends at the first fleet this person commands.
            if (!fleet->IsInUse())
                fleet->Revive();
            fleet->SetMission(kPirateMission, towns[GetRandom(n)]);
            return;
        }
    }
}

} // namespace

void CGuild::TakeRequest()
{
    while (g_gameState == kGamePlaying) {
        ListTownRequests();
        // The rows point into `texts`, so both arrays must last until the menu returns. The extra
        // row is for the cancel entry, and snprintf cuts a long name to fit its buffer.
        SMenuItem rows[kMaxTownOffers + 1];
        char texts[kMaxTownOffers][96];
        for (int i = 0; i < m_offerCount; ++i) {
            const CRequest* r = GetRequestElement()->GetRequest(m_offers[i]);
            std::snprintf(texts[i], sizeof texts[i], "%s  %s", r->GetName() ? r->GetName() : "",
                          FormatFullWidthNumber(GetRequestReward(*r)));
            rows[i] = {texts[i], 1, 1, 0};
        }
        rows[m_offerCount] = {Cp949("취소"), 1, 1, 1};
        const int row = RunElementMenu(rows, m_offerCount + 1);
        if (row < 0 || row >= m_offerCount)
            return;
        const int offer = m_offers[row];
        // Closing the information page or refusing the keeper's question returns to the list, with
        // the offer unchanged.
        if (!ShowRequestInformation(1, offer, nullptr, kLayer))
            continue;
        CRequest* r = GetRequestElement()->GetRequest(offer);
        if (!ConfirmRequest(*r))
            continue;
        // The item is handed over while `r` still describes the offer. From here on the request is
        // taken, and no step below can turn back.
        if (r->GetKind() == kRequestItemTransport)
            Item(r->GetItem())->SetOwner(SItemOwner(SItemOwner::kPlayer), 0, 0);
        *PlayerRequest() = *r;
        // The copy into the player's slot must come first, since this empties the offer. The
        // achieved mark is reset as well, or one left from an earlier request would count for the
        // new one.
        r->Clear();
        SetRequestAchieved(0);
        // The offer behind `r` is now empty, so the follow-up steps read the kind, item and target
        // from the player's copy.
        const CRequest* taken = PlayerRequest();
        if (taken->GetKind() == kRequestTreasureHunt) {
            const int item = taken->GetItem();
            PlaceTreasure(&item, 1);
            ShowSpeakerMessageById(Keeper(), kMapHanded);
        } else if (taken->GetKind() == kRequestPirateHunt) {
            SendOutPirate(taken->GetTargetRow());
        }
        // Drops the offer just taken from m_offers. The method then returns, since the slot is
        // full and no second request can be taken.
        ListTownRequests();
        return;
    }
}

void CGuild::AbandonRequest()
{
    CRequest* r = PlayerRequest();
    if (!r->IsInUse())
        return;
    // Any debt already collected is added to the penalty, so giving up doesn't let the player keep
    // that money: a penalty of 500 with 3000 collected costs 3500.
    const unsigned penalty = GetAbandonPenalty() + GetCollectedDebt(*r);
    if (!AskSpeakerYesNoById(Keeper(), kAbandonAsk, FormatFullWidthNumber(penalty)))
        return;
    if (Gold() < int64_t(penalty)) {
        ShowSpeakerMessageById(Keeper(), kAbandonGoldShort);
        return;
    }
    AddGold(-int64_t(penalty));
    // An undelivered transport item goes to the town where the player gives up, whichever town
    // that is. This needs the kind, the item and the achieved mark, so it must come before the two
    // resets below.
    if (r->GetKind() == kRequestItemTransport && !IsRequestAchieved() && Item(r->GetItem()))
        Item(r->GetItem())->SetOwner(SItemOwner::ForTown(GetCurrentTownIndex()), 0, 0);
    SetRequestAchieved(0);
    r->Clear();
    RedrawGold();
}
