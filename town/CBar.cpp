/*
 * Runs a visit to the town bar, from the keeper's greeting to the moment the player leaves or the
 * game stops playing. Run resets the visit's state, settles or hints at the player's request,
 * fixes the player's standing and then loops over a menu of drinking, treating, recruiting and
 * plotting. Drinking leads through the keeper's rumour to the resident, treating leads to the
 * barmaid's news, and both choose their news by trying sources in turn. The visit's standing picks
 * between paired messages throughout, and a treat makes later recruiting in the same visit more
 * fruitful. Items and fleets that are told of get marked, which is what moves later talk on to
 * something new.
 */
#include "town/CBar.h"

#include "engine/Cp949.h"
#include "engine/Random.h"
#include "game/CSoundManager.h"
#include "screens/CSelectObjectFuncView.h"
#include "town/CTownScene.h"
#include "town/TownPlaces.h"
#include "town/TownQueries.h"
#include "ui/CMenuBaseView.h"
#include "ui/CRingStringBuffer.h"
#include "ui/GameState.h"
#include "ui/MessageFunctions.h"
#include "ui/TownItemHolders.h"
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
#include "world/CTownElement.h"
#include "world/CTradingItemElement.h"
#include "world/CVillageElement.h"
#include "world/CWorld.h"
#include "world/CWorldData.h"
#include "world/CWorldScreens.h"
#include "world/Hero.h"
#include "world/SItemOwner.h"
#include "world/SeaArea.h"
#include "world/math/SWorldPos.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// The request slot that CheckRequest and TalkToResident read.
constexpr int kPlayerRequest = 69;
constexpr int kBarSong = 64;
constexpr int kCheers = 7;
constexpr int kCoins = 10;
constexpr int kBarmaidPlace = 13;
// The bar both the regional share and the town's level 0 must reach in IsDistinguished.
constexpr int kStanding = 3000;
// OffersStratagem requires this much gold and Stratagem takes it once a scheme is set.
constexpr int kStratagemGold = 1000;
constexpr int kYearSteps = 17520;

constexpr SpeakerKindTable kAskTreat = {1015, -1, 1016, 1017, 1018, 1019, 1020, 1021, 1022};
constexpr ProtagonistTable kTreatFine = {1023, 1024, 1025, 1026, 1027, 1028, 1029};
constexpr ProtagonistTable kTreatPlain = {1031, 1032, 1033, 1034, 1035, 1036, 1037};
constexpr SpeakerKindTable kCrewFull = {1260, -1, 1261, 1262, 1263, 1264, 1265, 1266, 1267};
constexpr SpeakerKindTable kNoRecruitGold = {1053, -1, 1054, 1055, 1056, 1057, 1058, 1059, 1060};
constexpr SpeakerKindTable kAskRecruit = {1061, -1, 1062, 1063, 1064, 1065, 1066, 1067, -1};
constexpr SpeakerKindTable kRecruitBegins = {1068, 1069, 1070, 1071, 1072, 1073, 1074, 1075, 1076};
constexpr SpeakerKindTable kGoOnToRequired = {1214, -1, 1215, 1216, 1217, 1218, 1219, 1220, 1221};
constexpr SpeakerKindTable kGoOnToMaximum = {1222, -1, 1223, 1224, 1225, 1226, 1227, 1228, 1229};
constexpr ProtagonistTable kResidentItemA = {987, 988, 989, 990, 991, 992, 993};
constexpr ProtagonistTable kResidentItemB = {995, 996, 997, 998, 999, 1000, 1001};
constexpr SpeakerKindTable kNoSchemeSlot = {1161, -1, 1162, -1, 1163, 1164, 1165, -1, 1166};
constexpr SpeakerKindTable kStratagemIntro = {1081, 1082, 1083, -1, 1084, 1085, 1086, 1087, 1088};
constexpr SpeakerKindTable kStratagemKind = {1089, -1, 1090, -1, 1091, 1092, 1093, 1094, 1095};
constexpr SpeakerKindTable kOverlord = {1251, 1252, 1253, 1254, 1255, 1256, 1257, 1258, 1259};
constexpr SpeakerKindTable kPickLure = {1096, -1, 1097, -1, 1098, 1099, 1100, 1101, 1102};
constexpr SpeakerKindTable kPickRumour = {1103, -1, 1104, -1, 1105, 1106, 1107, 1108, -1};
constexpr SpeakerKindTable kPickBribe = {1150, -1, 1151, -1, 1152, 1153, 1154, -1, -1};
constexpr SpeakerKindTable kRisky = {1199, 1200, 1201, -1, 1202, 1203, 1204, 1205, 1206};
constexpr SpeakerKindTable kAskLure = {1116, 1117, 1118, 1119, 1120, 1121, 1122, 1123, -1};
constexpr SpeakerKindTable kAskForgery = {1124, 1125, 1126, 1127, 1128, 1129, 1130, 1131, -1};
constexpr SpeakerKindTable kAskRumour = {1132, 1133, 1134, 1135, 1136, 1137, 1138, 1139, -1};
constexpr SpeakerKindTable kAskBribe = {1155, 1156, 1157, -1, 1158, 1159, 1160, -1, -1};
constexpr SpeakerKindTable kSchemeSet = {1140, 1141, 1142, 1143, 1144, 1145, 1146, 1147, 1148};

// Gives 0 without a town or a player force, so every minimum share above 0 then fails.
int RegionShare(const CTown* town)
{
    const CForce* force = GetPlayerForce();
    return force && town ? force->GetShare(town->GetRegion()) : 0;
}
CFleet* PlayerFleet() { return GetFleetElement()->GetFleet(GetHero()); }
CPlayerFleetData* Side() { return GetFleetElement()->GetPlayerFleetData(); }
const char* PlayerName() { return GetPersonElement()->GetPlayerPerson()->GetName(); }
// The barmaid's word for the player.
const char* GuestWord()
{
    const CPerson* hero = GetPersonElement()->GetPerson(GetHero());
    return hero && hero->GetSex() ? Cp949("아가씨") : Cp949("손님");
}
// Null for an empty list, so callers can test the pick in an if and go on to their next source.
// GetRandom is not asked for a range of 0.
template <class T>
T* Pick(const std::vector<T*>& from)
{
    return from.empty() ? nullptr : from[size_t(GetRandom(int(from.size())))];
}
int IsKnown(const CFleet* fleet) { return (fleet->GetFlags() & CFleet::kKnown) != 0; }
// A fleet of 0-62 in use, not the player force's, not yet known, that
// `fits`.
template <class F>
CFleet* PickUnknownFleet(F fits)
{
    std::vector<CFleet*> found;
    const int player = CForceElement::GetPlayerForceIndex();
    for (int f = 0; f < 63; ++f) {
        CFleet* fleet = GetFleetElement()->GetFleet(f);
        // The caller's test comes last, so it only ever sees a fleet that exists, is in use and is
        // still unknown.
        if (fleet && fleet->IsInUse() && !IsKnown(fleet) && fleet->GetForceIndex() != player && fits(fleet))
            found.push_back(fleet);
    }
    return Pick(found);
}

} // namespace

// 499 gives the first word, 500 to 1999 the second and 2000 or more the third. The distance is
// along one axis, not a straight line.
const char* GetDistanceWord(int distance)
{
    if (distance < 500)
        return Cp949("조금");
    return distance < 2000 ? Cp949("쭉") : Cp949("계속");
}

// Both figures must reach 3000: a share of 3500 in a town whose level 0 is 2900 is not enough.
int CBar::IsDistinguished(const CTown* town)
{
    return town && RegionShare(town) >= kStanding && town->GetLevel(0) >= kStanding;
}

// Whole-number division: level 0 of 3000 costs 3000 / 25 + 100 = 220, and no town costs the base
// 100.
int CBar::GetTreatCost(const CTown* town) { return (town ? town->GetLevel(0) : 0) / 25 + 100; }
// Price of one day's recruiting: level 0 of 3000 gives 3000 / 5 + 500 = 1100.
int CBar::GetRecruitCost(const CTown* town) { return (town ? town->GetLevel(0) : 0) / 5 + 500; }
// A treat lowers the divisor and so raises the number hired. With cost 1100 and m 2 it is 1100 /
// 18 = 61 after a treat and 1100 / 48 = 22 without, plus extra. Here m must stay below 20, or the
// treated divisor reaches zero; Recruit draws it from 0 to 4.
int CBar::GetHired(int cost, int treated, int m, int extra) { return extra + cost / ((treated ? 20 : 50) - m); }

// Decides whether the menu offers a stratagem, from the date, the town and the staff officer's
// skill. No random number is drawn, so opening the menu again on the same day with the same levels
// gives the same answer.
int CBar::OffersStratagem(const CTown* town)
{
    const CPerson* officer = Side()->GetPostHolder(kPostStaffOfficer);
    // Stratagem takes the gold without looking at the purse again, so the amount has to be tested
    // here.
    if (!town || !officer || GetPlayerGold() < kStratagemGold)
        return 0;
    int forces[kForceCount];
    // Only the count matters here; Stratagem lists the forces again when it needs them.
    if (ListRegionForces(forces) == 0)
        return 0;
    int month = 0, day = 0, step = 0;
    GetWorld()->GetDate(&month, &day, &step);
    const int years = int(GetWorld()->GetStepCount() / kYearSteps);
    // Each further day in a month adds 47, so the offer comes and goes. With levels 1000 and 500,
    // town 3, month 4, year count 2 and day 13 the value is 1500 + 21 + 47 * 19 = 2414, and 2414 %
    // 600 = 14. A skill of 80 gets the offer then, but not on day 10, where the remainder is 473.
    const int value = town->GetLevel(1) + town->GetLevel(0) + 7 * town->GetIndex() + 47 * (month + years + day);
    return value % 600 < officer->GetSkill(kSkillIntrigue);
}


// Settles a chase or debt request when this is its target town, and otherwise lets the keeper hint
// at the place when it is near enough. Without a town, a request in use or anything left to
// accomplish it says nothing.
void CBar::CheckRequest()
{
    CRequest* request = GetRequestElement()->GetRequest(kPlayerRequest);
    CPlayerPerson* player = GetPersonElement()->GetPlayerPerson();
    const CTown* town = GetCurrentTown();
    if (!town || !request || !request->IsInUse() || (player->GetFlags() & CPlayerPerson::kRequestAccomplished))
        return;
    const SRequestTarget* target = request->GetTargetEntry();
    // Zeroed first, so a request without a target entry still shows a client with an empty name.
    SClientRecord client{};
    if (target) {
        // Copying one byte less than the field leaves the last zero in place, so a long name is
        // cut but still ends.
        std::strncpy(client.name, target->name, sizeof client.name - 1);
        client.bustUp = target->bustUp;
    }
    const int kind = request->GetKind();
    if (request->GetTarget() == town->GetIndex() && (kind == kRequestCriminalChase || kind == kRequestDebtCollection)) {
        // This flag makes the test at the top return on later visits, so the reward is paid once.
        player->SetFlag(CPlayerPerson::kRequestAccomplished, 1);
        ShowClientMessageById(client, kind == kRequestCriminalChase ? 2896 : 2897);
        // Only a collected debt pays on the spot; a finished chase just sets the flag and shows
        // its message.
        if (kind == kRequestDebtCollection && target) {
            const int reward = target->GetReward();
            ShowMessageById(330, FormatFullWidthNumber(reward), AmountParticle(reward));
            g_soundManager.PlaySound(kCoins, 2, 1);
            if (CForce* force = GetPlayerForce())
                force->AddGold(reward);
        }
        return;
    }
    CPerson* keeper = GetPlaceKeeper(kPlaceBar);
    const CTown* aim = GetTownElement()->GetTown(request->GetTarget());
    const char* name = target ? target->name : "";
    // A person search gets its hint anywhere in the target town's culture, while debts and chases
    // need the same region. The target is a town index for all three kinds.
    if (kind == kRequestPersonSearch && aim && aim->GetCultureIndex() == town->GetCultureIndex())
        ShowSpeakerMessageById(keeper, 2898, name, aim->GetName());
    else if ((kind == kRequestDebtCollection || kind == kRequestCriminalChase) && aim &&
             aim->GetRegion() == town->GetRegion())
        ShowSpeakerMessageById(keeper, 2899, name, aim->GetName());
    else if (kind == 8) {
        // For this kind the place comes from the request's item and not from its target: the hint
        // needs a town that holds the item and lies in this region.
        const CItem* item = GetItemElement()->GetItem(request->GetItem());
        const CTown* holder = item ? GetTownElement()->GetTown(item->GetHoldingTown()) : nullptr;
        if (holder && holder->GetRegion() == town->GetRegion())
            ShowSpeakerMessageById(keeper, 2900, item->GetName(), holder->GetName());
    }
}

// Sells one drink, passes on at most one rumour from the keeper and then turns to the resident.
// The keeper tries leaders first, unvisited towns next and, for a distinguished player, a hidden
// item last.
void CBar::Drink()
{
    const CTown* town = GetCurrentTown();
    CPerson* keeper = GetPlaceKeeper(kPlaceBar);
    // Messages come in pairs with the distinguished wording first, so adding d picks the right
    // one: 57 or 58 here, 975 or 976 when gold is short.
    const int d = m_distinguished ? 0 : 1;
    // 5 is none of the rumour kinds 0 to 3, so each drink lets TellRumour start a new round.
    m_marker = 5;
    const int price = GetDrinkPrice(m_distinguished);
    // Too little gold ends the whole call, so neither keeper nor resident tells anything.
    if (!town || GetPlayerGold() < price) {
        ShowSpeakerMessageById(keeper, 975 + d);
        return;
    }
    ShowSpeakerMessageById(keeper, 57 + d);
    ChangePlayerGold(-price);
    if (m_scene)
        m_scene->DrawGold();
    // A further drink leaves a song that is still playing alone. The town music stopped here is
    // started again by Run when the player leaves.
    if (!g_soundManager.IsSoundPlaying(kBarSong)) {
        g_soundManager.StopMusic(0);
        g_soundManager.PlaySound(kBarSong, 1, 0);
    }
    const int region = town->GetRegion();
    const int player = CForceElement::GetPlayerForceIndex();
    // The keeper's rumour: a leader, an unvisited town, a hidden item.
    std::vector<CForce*> leaders;
    // Candidates are leaders of other forces with some share in this region whom the player has
    // not met. The hero is left out, should he lead one of them.
    for (int f = 0; f < kForceCount; ++f) {
        CForce* force = GetForceElement()->GetForce(f);
        if (force && force->IsInUse() && f != player && force->GetShare(region) > 0 && force->GetLeader() &&
            force->GetLeaderIndex() != GetHero() && force->GetLeaderAcquaintance() == 0)
            leaders.push_back(force);
    }
    // Unvisited towns count across the whole culture, not just the region as leaders do.
    std::vector<CTown*> unvisited;
    for (int t = 0; t < kTownCount; ++t) {
        CTown* other = GetTownElement()->GetTown(t);
        if (other && t != town->GetIndex() && other->GetCultureIndex() == town->GetCultureIndex() &&
            !other->IsVisited())
            unvisited.push_back(other);
    }
    if (CForce* force = Pick(leaders)) {
        // Only leaders at acquaintance 0 are listed above, so raising it lets later drinks turn to
        // someone else.
        force->GetLeader()->RaiseAcquaintance(1, 1);
        ShowSpeakerMessageById(keeper, 977 + d, force->GetLeader()->GetName(), GetTownNameOf(force->GetHomePort()),
                               force->GetKindName());
        // The panel is drawn again only if this force holds a share of the town the player is in.
        if (town->GetShare(GetForceElement()->IndexOf(force)) > 0 && m_scene)
            m_scene->RefreshPanel();
    } else if (CTown* other = Pick(unvisited)) {
        ShowSpeakerMessageById(keeper, 979 + d, other->GetName());
    } else if (m_distinguished) {
        int hidden[kItemCount];
        // A new item is placed only when the region has none waiting, so hints do not pile up.
        if (ListPlacedRegionItems(hidden, region) == 0) {
            CItem* best = nullptr;
            for (int i = 0; i < kItemCount; ++i) {
                CItem* item = GetItemElement()->GetItem(i);
                // Looks for the cheapest item of the region that has no effect value and is still
                // free to be placed. Of equally cheap ones the lowest index stays.
                if (item && item->GetRegion() == region && item->GetEffectValue() == 0 && !item->IsReserved() &&
                    !item->IsDiscovered() && !item->IsPlaced() && (!best || item->GetValue() < best->GetValue()))
                    best = item;
            }
            // The share must exceed a twentieth of the item's value: an item worth 70000 needs a
            // share of at least 3501. If the cheapest is too dear, no other is tried and the
            // keeper tells nothing.
            if (best && best->GetValue() / 20 < RegionShare(town)) {
                ShowSpeakerMessageById(keeper, 1030, best->GetName(), GetSeaAreaName(region));
                if (GetPlayerForce()->GetTotalShare() > 19999)
                    ShowSpeakerMessageById(keeper, 1038);
                // Placing takes the item out of this search and opens it to the resident's
                // location rumour, which looks for placed items only.
                best->SetPlaced(1);
            }
        }
    }
    // Reached whether or not the keeper had a rumour.
    TalkToResident();
}

// Lets the player buy the town's resident a drink, with the talk depending on their acquaintance.
// At 0 the resident only introduces himself, at 1 the talk turns on his item, and beyond that it
// is mostly rumours.
void CBar::TalkToResident()
{
    const CTown* town = GetCurrentTown();
    const SItemHolder* holder = town ? FindTownItemHolder(town->GetIndex()) : nullptr;
    CPerson* resident = holder ? GetPersonElement()->GetPerson(holder->person) : nullptr;
    // Asks for 20 gold whatever the standing, as that is the dearer of the two prices charged
    // below.
    if (!resident || GetPlayerGold() <= 19)
        return;
    CPerson* keeper = GetPlaceKeeper(kPlaceBar);
    const int d = m_distinguished ? 0 : 1;
    ShowSpeakerMessageById(keeper, 59 + d, resident->GetName());
    const int acquaintance = resident->GetAcquaintance();
    // Three greetings, 61 to 63, for acquaintance 0, 1 and 2 or more; the min keeps higher values
    // on the last.
    ShowSpeakerMessageById(resident, 61 + std::min(acquaintance, 2), PlayerName());
    // A refusal ends the talk before any gold is taken.
    if (!AskSpeakerYesNoById(resident, 64)) {
        ShowSpeakerMessageById(resident, 983);
        return;
    }
    ShowSpeakerMessageById(keeper, 65 + d);
    ChangePlayerGold(m_distinguished ? -20 : -10);
    if (m_scene)
        m_scene->DrawGold();
    const int t = town->GetIndex();
    CItem* item = GetItemElement()->GetItem(holder->item);
    if (acquaintance <= 0) {
        // Some towns have their own first words; the rest share 984.
        const int line = t == 5 || t == 13 || t == 25 ? 1167 : t == 34 || t == 38 || t == 47 ? 1168 : 984;
        ShowSpeakerMessageById(resident, line);
        resident->RaiseAcquaintance(1, 1);
        return;
    }
    if (acquaintance == 1) {
        const CRequest* request = GetRequestElement()->GetRequest(kPlayerRequest);
        const int kind = request ? request->GetKind() : -1;
        // While an unfinished request of kinds 7 to 9 is after this very item, the resident does
        // not bring it up. The drink has been paid for by then.
        if (request && request->IsInUse() &&
            !(GetPersonElement()->GetPlayerPerson()->GetFlags() & CPlayerPerson::kRequestAccomplished) &&
            kind >= 7 && kind <= 9 && request->GetItem() == holder->item)
            return;
        if (item && item->IsHeldByPlayer()) {
            ShowSpeakerMessageById(resident, 986, item->GetName());
            ShowHeroMessageByProtagonist(kResidentItemA);
            ShowSpeakerMessageById(resident, 994);
            ShowHeroMessageByProtagonist(kResidentItemB);
            // Refusing to hand the item over keeps it with the player and leaves the acquaintance
            // as it was, so the same offer can come up again.
            if (!AskSpeakerYesNoById(resident, 1002)) {
                ShowSpeakerMessageById(resident, 1004);
                return;
            }
            const int thanks = t == 11 || t == 13 || t == 57 || t == 61 ? 1177
                               : t == 15 || t == 50                     ? 1179
                               : t == 22                                ? 1180
                               : t == 34 || t == 58                     ? 1178
                                                                        : 1003;
            ShowSpeakerMessageById(resident, thanks);
            // The item goes to nobody, not to the resident.
            item->SetOwner(SItemOwner(SItemOwner::kNobody), CItem::kAnySlot, 0);
            resident->RaiseAcquaintance(2, 1);
            return;
        }
        // One chance in three each for a line of the town, the resident's item and a rumour. Once
        // the item is placed, or if there is none, its third goes to the rumour as well.
        const int r = GetRandom(3);
        if (r == 0) {
            static const struct {
                int town, line;
            } kLines[] = {{0, 1173},  {54, 1173}, {5, 1169},  {22, 1169}, {57, 1169}, {7, 1175},  {29, 1175},
                          {11, 1170}, {15, 1171}, {47, 1171}, {38, 1172}, {58, 1174}};
            // Stays at 1176 for a town the table does not list.
            int line = 1176;
            for (const auto& l : kLines)
                if (l.town == t)
                    line = l.line;
            ShowSpeakerMessageById(resident, line);
        } else if (r == 1 && item && !item->IsPlaced()) {
            ShowSpeakerMessageById(resident, 985, item->GetName());
            item->SetPlaced(1);
        } else {
            TellRumour(acquaintance);
        }
        return;
    }
    // The second draw is made only when the first misses: a town line comes 1 time in 6, a rumour
    // 5/6 * 4/5 = 2 in 3, and the resident's own line the remaining 1 in 6.
    if (GetRandom(6) == 0) {
        static const struct {
            int town, line;
        } kLines[] = {{0, 1181},  {2, 1183},  {5, 1184},  {7, 1182},  {11, 1185}, {13, 1186}, {58, 1186},
                      {15, 1187}, {38, 1187}, {19, 1188}, {22, 1189}, {57, 1189}, {25, 1190}, {47, 1190},
                      {29, 1191}, {34, 1192}, {42, 1193}, {50, 1194}, {54, 1195}, {61, 1197}, {65, 1196}};
        int line = 1176;
        for (const auto& l : kLines)
            if (l.town == t)
                line = l.line;
        ShowSpeakerMessageById(resident, line);
    } else if (GetRandom(5) < 4) {
        TellRumour(acquaintance);
    } else {
        // The message id follows the resident's index among the persons, so changing the order of
        // persons or messages would break the match.
        ShowSpeakerMessageById(resident, 1016 + GetPersonElement()->IndexOf(resident));
    }
}

// Tells one rumour of the given kind and returns 1, or returns 0 without a word when there is
// none, so that TellRumour can try the next kind. It uses the current town unchecked, and
// TellRumour makes sure there is one.
int CBar::TellRumourOfKind(int kind)
{
    const CTown* town = GetCurrentTown();
    const SItemHolder* holder = FindTownItemHolder(town->GetIndex());
    CPerson* resident = holder ? GetPersonElement()->GetPerson(holder->person) : nullptr;
    const int region = town->GetRegion();
    switch (kind) {
    case 0: {
        CItem* chosen = nullptr;
        // The starting distances are meant to lie above any real one, so the first fitting item is
        // taken.
        int bestX = 40000, bestY = 20000, dx = 0, dy = 0;
        const SWorldPos at = town->GetPosition();
        for (int i = 0; i < kItemCount; ++i) {
            CItem* item = GetItemElement()->GetItem(i);
            if (!item || item->GetRegion() != region || !item->IsPlaced() || item->IsDiscovered() ||
                item->GetKind() == 8)
                continue;
            const int x = std::abs(item->GetPosition().x - at.x), y = std::abs(item->GetPosition().y - at.y);
            // An item replaces the choice only if it is nearer on both axes. After one at 300 by
            // 900, another at 100 by 1000 does not take its place, so the order of items counts.
            if (x < bestX && y < bestY) {
                bestX = x;
                bestY = y;
                chosen = item;
            }
        }
        if (!chosen)
            return 0;
        dx = bestX;
        dy = bestY;
        const SWorldPos p = chosen->GetPosition();
        // A smaller y lies to the north and a smaller x to the west.
        const char* ns = p.y < at.y ? Cp949("북") : Cp949("남");
        const char* ew = p.x < at.x ? Cp949("서") : Cp949("동");
        // An offset under 150 is left out of the directions. With dx 100 and dy 700 only north or
        // south is named, with the middle distance word; with both under 150 the item is simply
        // said to be near.
        if (dx < 150 && dy < 150)
            ShowSpeakerMessageById(resident, 1009, chosen->GetName());
        else if (dx < 150)
            ShowSpeakerMessageById(resident, 1008, chosen->GetName(), GetDistanceWord(dy), ns);
        else if (dy < 150)
            ShowSpeakerMessageById(resident, 1007, chosen->GetName(), GetDistanceWord(dx), ew);
        else
            ShowSpeakerMessageById(resident, 1006, chosen->GetName(), GetDistanceWord(dy), ns, GetDistanceWord(dx),
                                   ew);
        // Only at acquaintance 2 exactly does the resident add the coordinates and mark the
        // location as revealed.
        if (resident && resident->GetAcquaintance() == 2) {
            ShowSpeakerMessageById(resident, 1005, FormatLatLong(p));
            chosen->SetLocationRevealed(1);
        }
        return 1;
    }
    case 1: {
        const STownDemand* entry = GetLesserDemandEntry(town);
        // Only a demand of 1 to 149 is worth telling; from 50 up it gets the second wording.
        if (!entry || entry->goods == kNoGoods || entry->value < 1 || entry->value > 149)
            return 0;
        ShowSpeakerMessageById(resident, entry->value > 49 ? 1011 : 1010, GetGoodsNameOf(entry->goods));
        return 1;
    }
    case 2: {
        std::vector<CTown*> towns;
        for (int t = 0; t < kTownCount; ++t) {
            CTown* other = GetTownElement()->GetTown(t);
            if (!other || t == town->GetIndex() || other->GetRegion() != region)
                continue;
            // Either of the two entries is enough to list the town, and the break keeps it from
            // being listed twice and so picked more often.
            for (int i = 0; i < 2; ++i)
                if (other->GetDemandEntry(i)->goods != kNoGoods && other->GetDemandEntry(i)->value < 150) {
                    towns.push_back(other);
                    break;
                }
        }
        CTown* other = Pick(towns);
        // The picked town is judged by its lesser entry alone. If that has no goods or a value of
        // 0 or less, the kind fails without trying another town.
        const STownDemand* entry = other ? GetLesserDemandEntry(other) : nullptr;
        if (!entry || entry->goods == kNoGoods || entry->value <= 0)
            return 0;
        ShowSpeakerMessageById(resident, entry->value > 49 ? 1013 : 1012, other->GetName(), GetGoodsNameOf(entry->goods));
        return 1;
    }
    default: {
        const int culture = town->GetCultureIndex();
        // The fleet may be in any town of the same culture, not just of this region.
        CFleet* fleet = PickUnknownFleet([culture](const CFleet* f) {
            const CTown* at = GetTownElement()->GetTown(f->GetTown());
            return at && at->GetCultureIndex() == culture;
        });
        if (!fleet)
            return 0;
        // Known fleets are skipped by PickUnknownFleet, so neither the resident nor the barmaid
        // names this one again while the flag stands.
        fleet->SetKnown(1);
        // A fleet without a force gets a message that names only the town.
        if (const CForce* force = fleet->GetForce())
            ShowSpeakerMessageById(resident, 1014, force->GetName(), GetTownNameOf(fleet->GetTown()));
        else
            ShowSpeakerMessageById(resident, 1209, GetTownNameOf(fleet->GetTown()));
        return 1;
    }
    }
}

// Starts at a random kind and goes round all four until one has something to tell, returning 1 if
// one did. A start at 2 tries 2, 3, 0 and 1.
int CBar::TellRumour(int)
{
    const CTown* town = GetCurrentTown();
    const SItemHolder* holder = town ? FindTownItemHolder(town->GetIndex()) : nullptr;
    CPerson* resident = holder ? GetPersonElement()->GetPerson(holder->person) : nullptr;
    if (!town)
        return 0;
    int kind = GetRandom(4);
    for (int tried = 0; tried < 4; ++tried, kind = (kind + 1) % 4) {
        // The first kind tried is kept as the round's starting point, and meeting it again in the
        // same round ends the telling.
        if (m_marker == 5)
            m_marker = kind;
        else if (m_marker == kind)
            return 0; // the cycle came round: one rumour a drink
        if (TellRumourOfKind(kind))
            return 1;
    }
    // Reached when all four kinds came up empty, so the resident still has an answer for the
    // drink.
    ShowSpeakerMessageById(resident, 981);
    return 0;
}

// Tells the first piece of news found, trying in order a hidden item, fleets, troubled towns and
// an undiscovered village. The order is the priority, and with nothing to tell she stays silent.
void CBar::TellBarmaidNews()
{
    const CTown* town = GetCurrentTown();
    CPerson* barmaid = GetPlaceKeeper(kBarmaidPlace);
    const int region = town->GetRegion();
    const int d = m_distinguished ? 0 : 1;
    // A weapon, armour or equipment of the region.
    int hidden[kItemCount];
    // As with the keeper's item, nothing new is placed while the region still has a placed item
    // waiting.
    if (ListPlacedRegionItems(hidden, region) == 0) {
        CItem* best = nullptr;
        for (int i = 0; i < kItemCount; ++i) {
            CItem* item = GetItemElement()->GetItem(i);
            // Kinds 2 to 4 only, and the weakest effect wins, where the keeper goes by the lowest
            // price.
            if (item && item->GetRegion() == region && item->GetKind() >= 2 && item->GetKind() <= 4 &&
                !item->IsReserved() && !item->IsDiscovered() && !item->IsPlaced() &&
                (!best || item->GetEffectValue() < best->GetEffectValue()))
                best = item;
        }
        const CPerson* hero = GetPersonElement()->GetPerson(GetHero());
        // Experience must be 250 times the effect: an effect of 40 needs 10000. A hero short of
        // that hears the fleet news instead.
        if (best && hero && hero->GetTotalExperience() >= 250u * uint32_t(best->GetEffectValue())) {
            ShowSpeakerMessageById(barmaid, 1040, GuestWord(), best->GetName(), GetSeaAreaName(region));
            if (hero->GetLevel() > 49)
                ShowSpeakerMessageById(barmaid, 1043);
            // Placing it also lets the resident describe where it lies.
            best->SetPlaced(1);
            return;
        }
    }
    // A fleet chasing the player.
    if (CFleet* fleet = PickUnknownFleet([](const CFleet* f) { return f->GetMission() == kMissionChase; })) {
        fleet->SetKnown(1);
        if (const CForce* force = fleet->GetForce()) {
            ShowSpeakerMessageById(barmaid, m_distinguished ? 1045 : 1047,
                                   m_distinguished ? PlayerName() : GuestWord());
            ShowHeroMessageById(982);
            ShowSpeakerMessageById(barmaid, m_distinguished ? 1046 : 1048, force->GetName());
            return;
        }
    }
    // Next comes a fleet whose mission aims at this region, wherever the fleet is now. Retreating
    // fleets are left out.
    if (CFleet* fleet = PickUnknownFleet([region](const CFleet* f) {
            return f->GetMission() != kMissionRetreat && GetTownRegionOf(f->GetMissionTarget()) == region;
        })) {
        fleet->SetKnown(1);
        if (const CForce* force = fleet->GetForce())
            ShowSpeakerMessageById(barmaid, 1049 + d, force->GetName(), GetTownNameOf(fleet->GetMissionTarget()));
        else
            ShowSpeakerMessageById(barmaid, 1210 + d, GetTownNameOf(fleet->GetMissionTarget()));
        return;
    }
    // After that any unknown fleet will do whose own town is in this region, whatever its mission.
    if (CFleet* fleet = PickUnknownFleet([region](const CFleet* f) { return GetTownRegionOf(f->GetTown()) == region; })) {
        fleet->SetKnown(1);
        if (const CForce* force = fleet->GetForce())
            ShowSpeakerMessageById(barmaid, 1051 + d, force->GetName(), GetTownNameOf(fleet->GetTown()));
        else
            ShowSpeakerMessageById(barmaid, 1212 + d, GetTownNameOf(fleet->GetTown()));
        return;
    }
    std::vector<CTown*> troubled;
    for (int t = 0; t < kTownCount; ++t) {
        CTown* other = GetTownElement()->GetTown(t);
        // Other towns of the region count as troubled when their status is below kStatusNormal.
        if (other && t != town->GetIndex() && other->GetRegion() == region && other->GetStatus() < kStatusNormal)
            troubled.push_back(other);
    }
    if (CTown* other = Pick(troubled)) {
        ShowSpeakerMessageById(barmaid, 1078 + d, other->GetName(), other->GetStatusName());
        // A status of 5 or more adds a second line to the first.
        if (other->GetStatus() >= 5)
            ShowSpeakerMessageById(barmaid, 1149);
        return;
    }
    // The village is told only to a player with a share of at least 31 in this very town.
    if (town->GetPlayerShare() >= 31) {
        const SWorldPos at = town->GetPosition();
        int bestX = 40000, bestY = 20000;
        const CVillage* nearest = nullptr;
        for (int v = 0; v < kVillageCount; ++v) {
            const CVillage* village = GetVillageElement()->GetVillage(v);
            if (!village || village->IsDiscovered())
                continue;
            const int dx = std::abs(village->GetPosition().x - at.x), dy = std::abs(village->GetPosition().y - at.y);
            // Nearer on both axes wins, and so does a gain on one axis that outweighs the loss on
            // the other. Against a best of 300 by 200, a village at 100 by 250 gains 200 and loses
            // 50, so it replaces it. An equal distance on either axis keeps the earlier village.
            const bool better = (dx < bestX && (dy < bestY || (dy > bestY && dy - bestY < bestX - dx))) ||
                                (dx > bestX && dy < bestY && dx - bestX < bestY - dy);
            if (better) {
                bestX = dx;
                bestY = dy;
                nearest = village;
            }
        }
        // Only the position is told; the village stays undiscovered, so it can be named again.
        if (nearest)
            ShowSpeakerMessageById(barmaid, 1207 + d, FormatLatLong(nearest->GetPosition()));
    }
}

// Treats the whole bar for a price the accountant asks about first. It pays off twice: in the
// barmaid's news at once and in better recruiting for the rest of the visit.
void CBar::Treat()
{
    const CTown* town = GetCurrentTown();
    CPerson* keeper = GetPlaceKeeper(kPlaceBar);
    CPerson* barmaid = GetPlaceKeeper(kBarmaidPlace);
    if (!town)
        return;
    const int cost = GetTreatCost(town);
    if (!AskOfficerYesNoByKind(kPostAccountant, kAskTreat, FormatFullWidthNumber(cost)))
        return;
    if (m_distinguished) {
        ShowHeroMessageByProtagonist(kTreatFine);
        // The hero has already made his offer when the purse is checked. Too little gold then
        // costs nothing and does not count as a treat.
        if (GetPlayerGold() < cost) {
            ShowSpeakerMessageById(keeper, 975);
            return;
        }
        ShowSpeakerMessageById(keeper, 1039, PlayerName());
        g_soundManager.PlaySound(kCheers, 2, 1);
        ShowSpeakerMessageById(barmaid, 1041);
    } else {
        ShowHeroMessageByProtagonist(kTreatPlain);
        if (GetPlayerGold() < cost) {
            ShowSpeakerMessageById(keeper, 976);
            return;
        }
        ShowSpeakerMessageById(keeper, 1042);
        g_soundManager.PlaySound(kCheers, 2, 1);
        ShowSpeakerMessageById(barmaid, 1044);
    }
    // Recruit hands this to GetHired, where it makes the divisor 20 instead of 50. It lasts until
    // Run starts the next visit, and a second treat adds nothing to it.
    m_treated = 1;
    ChangePlayerGold(-cost);
    if (m_scene)
        m_scene->DrawGold();
    // One treat in 30 also raises the player's share of the region by 1.
    if (GetRandom(30) == 0)
        GetPlayerForce()->AddShare(town->GetRegion(), 1);
    TellBarmaidNews();
}

// Hires crew day by day at a fixed daily price until the player stops, the gold runs short or the
// ship is full. The new men are only counted here and are handed to the crew view at the end.
void CBar::Recruit()
{
    const CTown* town = GetCurrentTown();
    CFleet* fleet = PlayerFleet();
    if (!town || !fleet)
        return;
    // Read once before the loop. The fleet's own crew is not changed while recruiting, so the sums
    // below use crew + total.
    const int crew = fleet->GetCrew(), maximum = fleet->GetMaxCrew(), required = fleet->GetRequiredCrew();
    if (crew >= maximum) {
        ShowOfficerMessageByKind(kPostFirstMate, kCrewFull);
        return;
    }
    // The price is worked out once and stays the same for each day of this recruiting.
    const int cost = GetRecruitCost(town);
    if (GetPlayerGold() < cost) {
        ShowOfficerMessageByKind(kPostFirstMate, kNoRecruitGold);
        return;
    }
    if (!AskOfficerYesNoByKind(kPostFirstMate, kAskRecruit, FormatFullWidthNumber(cost)))
        return;
    int total = 0;
    // The first day needs no further check, as its gold was tested above. Passing a day can change
    // the game state, which also ends the loop.
    for (int day = 0; g_gameState == kGamePlaying; ++day) {
        ChangePlayerGold(-cost);
        if (m_scene)
            m_scene->DrawGold();
        // Drawn in a statement of its own because C++ does not fix the order in which arguments
        // are evaluated; two draws inside the call could change places.
        const int m = GetRandom(5);
        // With cost 1100, m 2 and an extra of 3 this hires 25, or 64 after a treat.
        const int hired = GetHired(cost, m_treated, m, GetRandom(5));
        if (day == 0) {
            ShowOfficerMessageByKind(kPostFirstMate, kRecruitBegins);
            ShowSpeakerMessageById(GetPlaceKeeper(kBarmaidPlace), 1080);
        }
        ShowOfficerMessageById(kPostFirstMate, 1077, hired);
        PassTownDays(m_scene, 1);
        total += hired;
        // Stops without a question when another day cannot be paid or there is no room left. The
        // last day's men may take the total past the maximum, and it is passed on uncut.
        if (GetPlayerGold() < cost || crew + total >= maximum)
            break;
        // The question names the men still missing, first up to the required crew and then up to
        // the maximum. With crew 40, 25 hired, 80 required and 120 at most it names 15; once 80
        // are reached it names 40.
        const int more = crew + total < required
                             ? AskOfficerYesNoByKind(kPostFirstMate, kGoOnToRequired,
                                                     FormatFullWidthNumber(required - crew - total))
                             : AskOfficerYesNoByKind(kPostFirstMate, kGoOnToMaximum,
                                                     FormatFullWidthNumber(maximum - crew - total));
        if (!more)
            break;
    }
    // Each way out of the loop leads here, so men already paid for are not lost when the player
    // stops early.
    GetWorldScreens().RunCrewView(total, CTownScene::kPickerLayer);
}

// Sets up a scheme against another force: the player picks the kind, the force and then a town or,
// for a forgery, a third force. Gold and a day are spent only once the scheme is set.
void CBar::Stratagem()
{
    const CTown* town = GetCurrentTown();
    if (!town)
        return;
    CPerson* officer = Side()->GetPostHolder(kPostStaffOfficer);
    // A free slot is looked for before any question, so the player does not make choices that
    // could not be stored.
    CScheme* slot = GetSchemeElement()->FindFreeScheme(4, 14);
    if (!slot) {
        ShowOfficerMessageByKind(kPostStaffOfficer, kNoSchemeSlot);
        return;
    }
    ShowOfficerMessageByKind(kPostStaffOfficer, kStratagemIntro);
    static const SMenuItem rows[] = {
        {Cp949("함대 유도"), 1, 1, 0},      {Cp949("가짜 문서 제작"), 1, 1, 0}, {Cp949("나쁜 소문"), 1, 1, 0},
        {Cp949("매수"), 1, 1, 0},           {Cp949("취소"), 1, 1, kMenuItemCancel},
    };
    const int player = CForceElement::GetPlayerForceIndex();
    // Backing out of the force list returns to this menu. Backing out of the town list goes back
    // to the forces, and saying no to the final question leaves altogether.
    while (g_gameState == kGamePlaying) {
        const int row = RunElementMenu(rows, 5);
        if (row < 0 || row > 3)
            return;
        // The scheme kinds must follow one another in the order of the menu rows, starting with
        // the fleet lure.
        const int kind = kSchemeFleetLure + row;
        ShowOfficerMessageByKind(kPostStaffOfficer, kStratagemKind, GetSchemeKindName(kind));
        for (;;) {
            int forces[kForceCount];
            const int count = ListRegionForces(forces);
            const int target = SelectForce(forces, count, CTownScene::kPickerLayer);
            CForce* aim = GetForceElement()->GetForce(target);
            if (!aim)
                break;
            // Choosing the player's own overlord ends the planning, not just this choice.
            if (aim->IsOverlordOfPlayer()) {
                ShowOfficerMessageByKind(kPostStaffOfficer, kOverlord);
                return;
            }
            const int s = officer ? officer->GetSkill(kSkillIntrigue) : 0;
            // Half the target leader's skill is set against the officer's. Skills of 80 and 60
            // give 80 - 30 = 50, enough for a lure, a forgery or a rumour but one short for a
            // bribe.
            const int t = aim->GetLeaderSkill(kSkillIntrigue);
            int townIndex = kNoTown, third = kNoForce, yes = 0;
            if (kind == kSchemeForgery) {
                // A forgery needs a second force to go with the target, and no town.
                third = ChooseTownForce(target, kPickForDocument, 0);
                if (third == kNoForce)
                    return;
                yes = s - t / 2 > 30 ? AskOfficerYesNoByKind(kPostStaffOfficer, kAskForgery, aim->GetName(),
                                                             GetForceElement()->GetForce(third)->GetName())
                                     : AskOfficerYesNoByKind(kPostStaffOfficer, kRisky);
                townIndex = kNoTown;
            } else {
                int towns[kTownCount], n = 0;
                for (int i = 0; i < kTownCount; ++i) {
                    const CTown* other = GetTownElement()->GetTown(i);
                    // Only visited towns of this region where the target holds a share can be
                    // chosen.
                    if (other && other->GetRegion() == town->GetRegion() && other->IsVisited() &&
                        other->GetShare(target) > 0)
                        towns[n++] = i;
                }
                if (n == 0) {
                    ShowOfficerMessageById(kPostStaffOfficer, 1198);
                    return;
                }
                ShowOfficerMessageByKind(kPostStaffOfficer, kind == kSchemeFleetLure ? kPickLure
                                                            : kind == kSchemeRumour  ? kPickRumour
                                                                                     : kPickBribe);
                townIndex = SelectTown(towns, n, CTownScene::kPickerLayer);
                // Without a valid town the inner loop starts over with the choice of force.
                if (!GetTownElement()->GetTown(townIndex))
                    continue;
                // The lowest margin at which the officer does not warn; a forgery needs 31.
                const int threshold = kind == kSchemeFleetLure ? 21 : kind == kSchemeRumour ? 41 : 51;
                const SpeakerKindTable& ask = kind == kSchemeFleetLure ? kAskLure
                                              : kind == kSchemeRumour  ? kAskRumour
                                                                       : kAskBribe;
                // Below the threshold only the question changes. The player can still say yes, and
                // the scheme is then stored in the same way.
                yes = s - t / 2 < threshold
                          ? AskOfficerYesNoByKind(kPostStaffOfficer, kRisky)
                          : AskOfficerYesNoByKind(kPostStaffOfficer, ask, aim->GetName(), GetTownNameOf(townIndex));
            }
            if (!yes)
                return;
            // The random argument runs from 8 to 12. Without an officer the hero is entered as the
            // one who carries out the scheme.
            slot->Set(kind, player, officer ? GetPersonElement()->IndexOf(officer) : GetHero(), target,
                      GetRandom(5) + 8, townIndex, third);
            ShowOfficerMessageByKind(kPostStaffOfficer, kSchemeSet);
            if (officer)
                officer->AddExperienceB(30, 1);
            // Every earlier way out has left the purse untouched.
            ChangePlayerGold(-kStratagemGold);
            PassTownDays(m_scene, 1);
            return;
        }
    }
}

// Plays the whole visit and must come before the other actions, as it sets the scene, standing and
// treat they read. The scene may be null, and then the gold is not drawn.
void CBar::Run(CTownScene* scene)
{
    m_scene = scene;
    m_treated = 0;
    m_marker = 5;
    // A closed town ends the visit before the request is looked at or anyone speaks.
    if (IsTownClosedToPlayer())
        return;
    const CTown* town = GetCurrentTown();
    CheckRequest();
    // Drawn after CheckRequest, which may just have paid out a reward.
    if (m_scene)
        m_scene->DrawGold();
    g_soundManager.StopSound(kBarSong, 0);
    // Fixed for the whole visit: a share gained by treating changes prices and wording only the
    // next time the player comes in.
    m_distinguished = IsDistinguished(town);
    ShowSpeakerMessageById(GetPlaceKeeper(kPlaceBar), m_distinguished ? 55 : 56);
    while (g_gameState == kGamePlaying) {
        // Built again each round because the stratagem row depends on the gold and the date, and
        // both change with what the player does here.
        const SMenuItem rows[] = {
            {Cp949("한 잔 한다"), 1, 1, 0},
            {Cp949("술을 대접한다"), 1, 1, 0},
            {Cp949("선원을 모은다"), 1, 1, 0},
            {Cp949("책략을 입안"), OffersStratagem(town), 1, 0},
            {Cp949("술집에서 나간다"), 1, 1, kMenuItemCancel},
        };
        const int row = RunElementMenu(rows, 5);
        if (row == 0)
            Drink();
        else if (row == 1)
            Treat();
        else if (row == 2)
            Recruit();
        else if (row == 3)
            Stratagem();
        else
            break;
    }
    // The song plays only if the player had a drink, and only then was the town music stopped. It
    // is faded out and the town's own music put back.
    if (g_soundManager.IsSoundPlaying(kBarSong)) {
        g_soundManager.StopSound(kBarSong, CSoundManager::kLoopFade);
        g_soundManager.PlayMusic(GetTownMusic(town ? town->GetIndex() : 0), 0, 1);
    }
}
