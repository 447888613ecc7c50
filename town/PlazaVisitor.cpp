/*
 * Settles who the plaza's visitor is, what a talk with him leads to, and how gossip, recruiting
 * and brawls come out. The person picked feeds the choice of talk, and the talk decides which of
 * the later rules is wanted. Results go back as numbers or small records of a message and its
 * names; the caller shows them and applies any gain or loss. Random draws are made along the way,
 * so moving a test past a draw changes the odds or the sequence.
 */
#include "town/PlazaVisitor.h"

#include "engine/Random.h"
#include "town/TownPlaces.h"
#include "town/TownQueries.h"
#include "ui/TownItemHolders.h"
#include "world/CFleet.h"
#include "world/CFleetElement.h"
#include "world/CForce.h"
#include "world/CForceElement.h"
#include "world/CPersonElement.h"
#include "world/CPlayerFleetData.h"
#include "world/CTownElement.h"
#include "world/Hero.h"
#include "world/WorldTables.h"

#include <algorithm>

namespace {

constexpr int kPlazaKeeperPlace = 13, kBarPlace = 8;
constexpr int kHandsPlayer = 178, kPromoter = 89;
constexpr int kFirstSailor = 167, kLastSailor = 175;
constexpr int kNoPlanTarget = 26;

int IsSailor(int person) { return person >= kFirstSailor && person <= kLastSailor; }
int PersonOf(const CPerson* p) { return p ? p->GetIndex() : kNoPerson; }

} // namespace

int PickVisitorPerson(int figureKind, const CTown* town)
{
    if (!town)
        return kPromoter;
    switch (figureKind) {
    case kVisitorFleetSailor: {
        const CFleet* fleet = GetPlayerFleet();
        return fleet ? fleet->GetDefaultSpeaker() : GetStockSailorOfCulture(town->GetCultureIndex());
    }
    case kVisitorCultureSailor: return GetStockSailorOfCulture(town->GetCultureIndex());
    case kVisitorMan: return GetRandom(5) < 4 ? PersonOf(town->GetPlacePerson(kPlazaKeeperPlace)) : kHandsPlayer;
    default: {
        const SItemHolder* resident = FindTownItemHolder(town->GetIndex());
        // The draw is made only when the town has an item holder, who then comes one time in
        // three. Otherwise the bar's person comes, or kNoPerson if that place is empty.
        if (resident && GetRandom(3) == 0)
            return resident->person;
        return PersonOf(town->GetPlacePerson(kBarPlace));
    }
    }
}

int ChoosePlazaTalk(int person, int isWoman, int fleetSailor)
{
    if (GetPersonCategory(person) == 5)
        return kTalkResident;
    if (person == kHandsPlayer)
        return kTalkHands;
    // A non-sailor enters here without the draw of 4; a sailor enters one time in four. The
    // fleet's own sailor therefore reaches the offer of recruits three times in four.
    if (!IsSailor(person) || GetRandom(4) == 0) {
        if (GetRandom(5) < 4)
            return GetRandom(2) ? kTalkForces : kTalkPromoter;
        return isWoman ? kTalkBusy : kTalkBrawl;
    }
    return fleetSailor ? kTalkRecruits : kTalkBrawl;
}

int PlayHands(int player, int opponent)
{
    if (player == opponent)
        return 0;
    // Each hand beats the next one round: rock scissors, scissors paper,
    // paper rock.
    return (player + 1) % 3 == opponent ? 1 : -1;
}

// The woman test comes first, so a woman counts as 1 even if her number lies in the sailors'
// range.
int GossipSpeakerKind(int person, int isWoman) { return isWoman ? 1 : IsSailor(person) ? 2 : 0; }

// The message blocks lie three apart (835, 838, 881), which fits the kinds 0 to 2 of
// GossipSpeakerKind. A fourth kind would run from 835 into the block at 838.
int PromoterGossipMessage(int kind, int promoterTown, int here)
{
    if (promoterTown < 0 || promoterTown >= kTownCount)
        return 838 + kind;
    return (promoterTown == here ? 881 : 835) + kind;
}

SPlazaLine ForceGossip(int kind)
{
    SPlazaLine line;
    // This line stands unless a plan below replaces it, so a missing force, target or ally needs
    // no message of its own.
    line.message = 841 + kind;
    int forces[kForceCount];
    const int count = ListRegionForces(forces);
    if (count == 0)
        return line;
    const int f = forces[GetRandom(count)];
    const CForce* force = GetForceElement()->GetForce(f);
    if (!force)
        return line;
    const int plan = force->GetAiPlan(), target = force->GetAiTarget();
    if (plan == 0 || plan == 1) {
        line = SPlazaLine{plan == 0 ? 877 : 880, {f, -1, -1}, 1};
    } else if (target != kNoPlanTarget && GetForceElement()->GetForce(target)) {
        // Plan 2 names the force and its target. The remaining plans also need an ally, and the
        // first one by force number is taken; without one the default line stays.
        if (plan == 2) {
            line = SPlazaLine{878, {f, target, -1}, 2};
        } else {
            for (int a = 0; a < kForceCount; ++a)
                if (a != f && GetForceElement()->GetForce(a) && force->GetRelation(a) == kRelationAllied) {
                    line = SPlazaLine{879, {f, a, target}, 3};
                    break;
                }
        }
    }
    return line;
}

SRecruitOffer OfferPlazaRecruits()
{
    SRecruitOffer offer;
    // 876 is the general refusal, kept by the exits below that set no other message.
    offer.line.message = 876;
    const CTown* town = GetCurrentTown();
    const CForce* player = GetPlayerForce();
    const CFleet* fleet = GetPlayerFleet();
    if (!town || !player || !fleet)
        return offer;
    int forces[kForceCount];
    const int count = ListRegionForces(forces);
    if (count == 0) {
        offer.line.message = 871;
        return offer;
    }
    const int me = CForceElement::GetPlayerForceIndex();
    int coldest = -1;
    for (int i = 0; i < count; ++i) {
        const CForce* f = GetForceElement()->GetForce(forces[i]);
        // War with one force ends the search at once, so it outranks coldness wherever the force
        // stands in the list. Coldness is judged after the loop, once the lowest friendship is
        // known.
        if (f && f->GetRelation(me) == kRelationAtWar) {
            offer.line = SPlazaLine{872, {forces[i], -1, -1}, 1};
            return offer;
        }
        if (coldest < 0 || player->GetFriendship(forces[i]) < player->GetFriendship(coldest))
            coldest = forces[i];
    }
    if (coldest >= 0 && player->GetFriendship(coldest) <= 30) {
        offer.line.message = 873;
        return offer;
    }
    const int share = town->GetShare(me);
    if (share <= 0)
        return offer;
    const int home = player->GetHomePort() == town->GetIndex();
    // The chance of an offer is one in h. A share of 60 in the home port gives 30 - 12 - 5 = 13,
    // while a share of 4 elsewhere gives 30.
    int h = 30 - share / 5 - (home ? 5 : 0);
    h = h < 1 ? 0 : std::min(h, 30);
    // At h = 0 the offer is certain and no draw is made.
    if (h > 0 && GetRandom(h) != 0)
        return offer;
    const int base = home ? 50 : 30;
    const int crew = fleet->GetCrew(), required = fleet->GetRequiredCrew(), maximum = fleet->GetMaxCrew();
    int sailors = 0;
    // A fleet short of hands is offered about what it lacks, capped by the town's base. Lacking 20
    // in the home port, it gets 20 to 29, as the cap is at least 50.
    if (crew < required)
        sailors = std::min(required - crew + GetRandom(10), base + GetRandom(10));
    else if (GetRandom(4) == 0 && crew < maximum)
        sailors = base + GetRandom(10);
    if (sailors <= 0)
        return offer;
    offer.line.message = 874;
    offer.sailors = sailors;
    return offer;
}

int BrawlFighterIsHit(int swordsmanship, int armament)
{
    const int theirs = GetRandom(100);
    const int mine = GetRandom(200);
    // With swordsmanship 80 and armament 2500 the fighter is hit when 80 + mine is below 50 +
    // theirs + 100, that is when mine is below theirs + 70. A tie is no hit.
    return swordsmanship + mine < armament / 50 + theirs + 100;
}

int BrawlStake(int development, int draw) { return development / 50 + draw; }

CPerson* PickBrawlFighter()
{
    CPlayerFleetData* side = GetFleetElement()->GetPlayerFleetData();
    if (CPerson* leader = side->GetPostHolder(kPostAssaultLeader))
        return leader;
    CPerson* hero = GetPersonElement()->GetPerson(GetHero());
    CPerson* mate = side->GetPostHolder(kPostFirstMate);
    // The mate must be strictly better, so equal skill leaves the fight to the protagonist. An
    // assault leader was already returned above without these tests.
    if (mate && mate->CanFight() && hero && mate->GetSkill(kSkillSwordsmanship) > hero->GetSkill(kSkillSwordsmanship))
        return mate;
    return hero;
}
