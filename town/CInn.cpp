/*
 * Runs a stay at the inn, where nights heal the crew, rest the fleet and bring news. Run greets
 * the player, may tell an item rumour and then loops over its menu; RunOneNight and RunLongStay
 * check the gold and both spend their nights through StayNight. A night rests the people, takes
 * one gold, passes a day and ends in TellNews, which tells at most one item and uses up the
 * failure or battle report it told. Run must come first, because it stores the scene that passing
 * days needs.
 */
#include "town/CInn.h"

#include "engine/CInputManager.h"
#include "engine/Cp949.h"
#include "engine/Random.h"
#include "game/CEvent.h"
#include "town/CTownScene.h"
#include "town/TownPlaces.h"
#include "ui/CMenuBaseView.h"
#include "ui/CRingStringBuffer.h"
#include "ui/CViewManager.h"
#include "ui/GameState.h"
#include "ui/MessageFunctions.h"
#include "world/CFleet.h"
#include "world/CFleetElement.h"
#include "world/CForce.h"
#include "world/CForceElement.h"
#include "world/CItemElement.h"
#include "world/CPersonElement.h"
#include "world/CPlayerFleetData.h"
#include "world/CTownElement.h"
#include "world/CTradingItemElement.h"
#include "world/CWorld.h"
#include "world/CWorldData.h"
#include "world/Hero.h"
#include "world/math/SWorldPos.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kGreeting = 68;
constexpr int kAskOneNight = 1398;
constexpr int kGoodNight = 1399;
constexpr int kHowManyDays = 1400;
constexpr int kAskDays = 1401;
constexpr int kLongStayBegins = 1402;
constexpr int kFailureUnnamed = 1403;
constexpr int kFailureUnnamedEnd = 1404;
constexpr int kFailureNamed = 1405;
constexpr int kFailureNamedEnd = 1406;
constexpr SpeakerKindTable kLeaderNews = {1407, 1408, 1409, 1410, 1411, 1412, 1413, 1414, 1415};
constexpr int kNoGold = 1416;
// This and kAttackWon each start a pair: the next id tells that the first force lost. A lost port
// attack is therefore 1419 + 1 = 1420.
constexpr int kBattleWon = 1417;
constexpr int kAttackWon = 1419;
constexpr int kAskLeave = 1421;
constexpr int kItemRumour = 1422;
constexpr int kItemRumourPerson = 88;
constexpr int kItemRumourPersonOfFirst = 87;
constexpr int kItemRumourFlag = 4;
constexpr int kCancelButton = 1;
constexpr int kSkipEntry = 244;
constexpr int kFailureNews = 30, kLeaderNewsExperience = 100, kBattleNews = 20;

const char* ForceName(int force)
{
    const CForce* f = GetForceElement()->GetForce(force);
    return f ? f->GetName() : "";
}

// The item rumour: a placed item whose place was told, at random.
void TellItemRumour(int* flag)
{
    // The checks run from left to right, so the one-in-three draw is made only while the caller's
    // flag is still 0. The flag is set at the end, once a rumour was really told, so a visit
    // without one leaves the chance open.
    if (!flag || *flag != 0 || GetRandom(3) != 0 || !g_eventFlags.Test(kItemRumourFlag))
        return;
    std::vector<CItem*> items;
    for (int i = 0; i < kItemCount; ++i) {
        CItem* item = GetItemElement()->GetItem(i);
        if (item && item->IsLocationRevealed() && item->IsPlaced())
            items.push_back(item);
    }
    // Also keeps the draw below from being made over an empty list.
    if (items.empty())
        return;
    const CItem* item = items[size_t(GetRandom(int(items.size())))];
    const int speaker = GetHero() == 0 ? kItemRumourPersonOfFirst : kItemRumourPerson;
    ShowSpeakerMessageById(GetPersonElement()->GetPerson(speaker), kItemRumour, item->GetName(),
                           FormatLatLong(item->GetPosition()));
    *flag = 1;
}

} // namespace

const char* GetRumourMonthText(int month, int current)
{
    if (month == current)
        return Cp949("이 달");
    // Adding 12 before the remainder carries the count across the new year: an event of month 11
    // heard in month 2 gives (2 - 11 + 12) % 12 = 3, and month 12 heard in month 1 gives 1.
    const int back = (current - month + 12) % 12;
    if (back == 1)
        return Cp949("지난 달");
    // The buffer is shared between calls, so a returned text of this form holds only until the
    // next one is made; use it before asking for another month.
    static char text[32];
    std::snprintf(text, sizeof text, Cp949("%s개월 전"), FormatFullWidthNumber(back));
    return text;
}

void RestPerson(CPerson* person, int stay)
{
    if (!person)
        return;
    const int vitality = person->GetSkillBase(kSkillVitality, 0);
    // A night gives back a twentieth of the base vitality, up to that base: with vitality 90 and
    // 88 points, 88 + 4 is cut to 90. The test also keeps points that already exceed the base from
    // being pulled down.
    if (person->GetLifePoints() < vitality)
        person->SetLifePoints(std::min(vitality, person->GetLifePoints() + vitality / 20));
    const int longStay = stay == kInnLongStay;
    // A night moves health by one step at most. A dying person goes through seriously and lightly
    // wounded, with a one-in-three chance for each of the first two steps, so recovery takes three
    // nights or more.
    switch (person->GetHealth()) {
    case kTired:
    case kLightlyWounded:
        person->SetHealth(kHealthy);
        break;
    case kSeriouslyWounded:
        if (GetRandom(3) == 0)
            person->SetHealth(kLightlyWounded);
        break;
    case kDying:
        if (GetRandom(3) == 0)
            person->SetHealth(kSeriouslyWounded);
        break;
    case kIll:
        // A longer stay cures illness on its first night, while a single night does so one time in
        // three.
        if (longStay || GetRandom(3) == 0)
            person->SetHealth(kHealthy);
        break;
    default:
        break;
    }
    // Two nights in three on a longer stay, one in two for a single night.
    const auto calms = [longStay] { return longStay ? GetRandom(3) < 2 : GetRandom(2) == 0; };
    // Mood also moves one step a night. Confusion eases without a draw, whatever the length of the
    // stay; the later steps depend on `calms`.
    switch (person->GetMood()) {
    case kMoodNormal:
        if (calms())
            person->SetMood(kMoodAtEase);
        break;
    case kMoodIrritated:
        if (calms())
            person->SetMood(kMoodNormal);
        break;
    case kMoodConfused:
        person->SetMood(kMoodIrritated);
        break;
    default:
        break;
    }
}


void CInn::StayNight(int stay)
{
    CPlayerFleetData* side = GetFleetElement()->GetPlayerFleetData();
    int persons[kPlayerSideListMax];
    const int count = side->ListPersonIndexes(31, persons);
    // The list can hold the value kSkipEntry, which is passed over before it is used as a person
    // index.
    for (int i = 0; i < count; ++i)
        if (persons[i] != kSkipEntry)
            RestPerson(GetPersonElement()->GetPerson(persons[i]), stay);
    // The player's fleet is found by the hero's number. A night of a longer stay takes off 5 to 9
    // points of fatigue, a single night 4 to 6.
    if (CFleet* fleet = GetFleetElement()->GetFleet(GetHero()))
        fleet->AddFatigue(stay == kInnLongStay ? -(5 + GetRandom(5)) : -(4 + GetRandom(3)));
    // Nights are paid one by one, so a long stay broken off early costs only the nights slept.
    ChangePlayerGold(-1);
    PassTownDays(m_scene, 1);
    TellNews();
}

int CInn::TellNews()
{
    CPlayerFleetData* side = GetFleetElement()->GetPlayerFleetData();
    CPerson* officer = side->GetPostHolder(kPostStaffOfficer);
    const CTown* town = GetCurrentTown();
    // News comes through the staff officer, who also gains the experience. Without one nothing is
    // told, and the reports stay in place for a later night.
    if (!officer || !town)
        return 0;
    const int region = town->GetRegion();
    CPerson* keeper = GetPlaceKeeper(kPlaceInn);
    CForceElement* forces = GetForceElement();
    // Doubles as the mark that something was told: each later source is tried only while it is 0,
    // which gives failures first, then leaders, then battles.
    int experience = 0;
    CForceFailure* failure = forces->GetForceFailure(region);
    if (failure && failure->IsInUse()) {
        const char* goods = GetGoodsNameOf(failure->GetGoods());
        if (failure->GetFlag()) {
            ShowSpeakerMessageById(keeper, kFailureNamed, GetTownNameOf(failure->GetPort()), goods);
            ShowSpeakerMessageById(keeper, kFailureNamedEnd, ForceName(failure->GetForce()));
        } else {
            ShowSpeakerMessageById(keeper, kFailureUnnamed, GetTownNameOf(failure->GetPort()), goods);
            ShowSpeakerMessageById(keeper, kFailureUnnamedEnd, ForceName(failure->GetForce()));
        }
        // Cleared once told, or the same failure would come up again every night and shut out the
        // other news.
        failure->Clear();
        experience = kFailureNews;
    }
    if (!experience) {
        std::vector<CForce*> unknown;
        // Gathers forces with a share in this region whose leader is not the hero and stands at
        // acquaintance 1, then draws one. The leader is tested for null here, so the call on him
        // below needs no test.
        for (int f = 0; f < kForceCount; ++f) {
            CForce* force = forces->GetForce(f);
            if (force && force->IsInUse() && f != CForceElement::GetPlayerForceIndex() &&
                force->GetShare(region) > 0 && force->GetLeaderIndex() != GetHero() && force->GetLeader() &&
                force->GetLeaderAcquaintance() == 1)
                unknown.push_back(force);
        }
        if (!unknown.empty()) {
            CForce* force = unknown[size_t(GetRandom(int(unknown.size())))];
            force->GetLeader()->RaiseAcquaintance(2, 1);
            ShowSpeakerMessageByKind(officer, kLeaderNews, force->GetName());
            experience = kLeaderNewsExperience;
        }
    }
    if (!experience) {
        // The order of the kinds is their priority: port battles are looked at only if this region
        // has no sea battle to tell of. Within a kind the report is drawn at random.
        for (int kind : {kBattleAtSea, kBattlePortAttack, kBattleAtPort}) {
            std::vector<CBattleResult*> found;
            for (int r = 0; r < kBattleResultCount; ++r) {
                CBattleResult* result = forces->GetBattleResult(r);
                if (!result || result->GetKind() != kind)
                    continue;
                const CForce* second = forces->GetForce(result->GetSecondForce());
                // A sea battle is placed by the home region of the second force, the other two
                // kinds by the region of their port. If the second force is missing, a sea battle
                // belongs to no region and is left out.
                const int inRegion = kind == kBattleAtSea ? second && second->GetHomeRegion() == region
                                                          : GetTownRegionOf(result->GetPort()) == region;
                if (inRegion)
                    found.push_back(result);
            }
            if (found.empty())
                continue;
            CBattleResult* result = found[size_t(GetRandom(int(found.size())))];
            const char* month = GetRumourMonthText(result->GetMonth(), GetWorld()->GetMonth());
            const int message = (kind == kBattlePortAttack ? kAttackWon : kBattleWon) + (result->FirstForceWon() ? 0 : 1);
            if (kind == kBattlePortAttack)
                ShowSpeakerMessageById(keeper, message, month, ForceName(result->GetFirstForce()),
                                       GetTownNameOf(result->GetPort()));
            else
                ShowSpeakerMessageById(keeper, message, month, ForceName(result->GetFirstForce()),
                                       ForceName(result->GetSecondForce()), GetTownNameOf(result->GetPort()));
            // Must follow the messages, which still read the forces and the port from this record.
            result->Clear();
            experience = kBattleNews;
            break;
        }
    }
    if (experience)
        officer->AddExperienceB(uint32_t(experience), 1);
    return experience != 0;
}

void CInn::RunOneNight()
{
    CPerson* keeper = GetPlaceKeeper(kPlaceInn);
    // A night costs one gold, so any positive amount is enough.
    if (GetPlayerGold() <= 0) {
        ShowSpeakerMessageById(keeper, kNoGold);
        return;
    }
    if (!AskSpeakerYesNoById(keeper, kAskOneNight))
        return;
    ShowSpeakerMessageById(keeper, kGoodNight);
    StayNight(kInnOneNight);
}

int CInn::RunLongStay()
{
    static const SMenuItem rows[] = {
        {Cp949("３일"), 1, 1, 0},
        {Cp949("１０일"), 1, 1, 0},
        {Cp949("３０일"), 1, 1, 0},
        {Cp949("그만둔다"), 1, 1, kMenuItemCancel},
    };
    static const int kDays[] = {3, 10, 30};
    CPerson* keeper = GetPlaceKeeper(kPlaceInn);
    while (g_gameState == kGamePlaying) {
        ShowSpeakerMessageById(keeper, kHowManyDays);
        const int row = RunElementMenu(rows, 4);
        if (row < 0 || row > 2)
            return 0;
        const int days = kDays[row];
        // One gold a day has to be at hand for the whole stay: 30 days need 30 gold, though it is
        // paid night by night. A player who falls short returns to the choice of days.
        if (GetPlayerGold() < days) {
            ShowSpeakerMessageById(keeper, kNoGold);
            continue;
        }
        if (!AskSpeakerYesNoById(keeper, kAskDays, FormatFullWidthNumber(days)))
            continue;
        ShowSpeakerMessageById(keeper, kLongStayBegins);
        // The game state is tested each day as well, since a day's events may end play in the
        // middle of a stay.
        for (int day = 0; day < days && g_gameState == kGamePlaying; ++day) {
            // Runs a frame between nights, which keeps the screen moving and comes before the
            // cancel button is read.
            g_viewManager.RunFrame();
            // Asked before the night is spent, so leaving at this point costs nothing for the day
            // ahead. If the player declines to leave, the stay goes on.
            if (g_inputManager.IsButtonDown(kCancelButton, 0) && AskSpeakerYesNoById(keeper, kAskLeave))
                break;
            StayNight(kInnLongStay);
        }
        return 0;
    }
    return 1;
}

void CInn::Run(CTownScene* scene, int* rumourFlag)
{
    m_scene = scene;
    if (IsTownClosedToPlayer())
        return;
    // One visit in two looks into a person search, before the greeting is shown.
    if (GetRandom(2) == 0)
        CheckPersonSearch();
    ShowSpeakerMessageById(GetPlaceKeeper(kPlaceInn), kGreeting);
    TellItemRumour(rumourFlag);
    if (m_scene)
        m_scene->RefreshPanel();
    static const SMenuItem rows[] = {
        {Cp949("하루 숙박"), 1, 1, 0},
        {Cp949("계속 숙박"), 1, 1, 0},
        {Cp949("여관에서 나간다"), 1, 1, kMenuItemCancel},
    };
    while (g_gameState == kGamePlaying) {
        // Any result but the first two rows leaves the inn, a cancelled menu included. The return
        // value of RunLongStay isn't used, so both kinds of stay lead back to this menu.
        const int row = RunElementMenu(rows, 3);
        if (row == 0)
            RunOneNight();
        else if (row == 1)
            RunLongStay();
        else
            break;
    }
    if (m_scene)
        m_scene->RefreshPanel();
}
