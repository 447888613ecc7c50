/*
 * Holds the state of one force, meaning its gold, regional shares, home port, overlord, relations
 * and plan, and plays its turn when the computer runs it. What two forces think of each other is
 * stored once, in the force with the lower index, so both sides read and write the same entry.
 * SetRelation, AddFriendship and SetOverlord re-run ChoosePlan for the forces they touch, and
 * RunAiTurn later reads that plan to hand out fleet missions and start schemes. Changes in town
 * shares arrive through OnTownShareChanged, which can move the home port or end in Ruin.
 */
#include "world/CForce.h"

#include "engine/Cp949.h"
#include "ui/GameState.h"
#include "world/CFixedDataSource.h"
#include "world/CFleet.h"
#include "world/CFleetElement.h"
#include "world/CForceElement.h"
#include "world/CPerson.h"
#include "world/CPersonElement.h"
#include "world/CSchemeElement.h"
#include "world/CTown.h"
#include "world/CTownElement.h"
#include "world/CWorldHost.h"
#include "world/Hero.h"
#include "world/SForceFleetPool.h"
#include "world/SGameSeed.h"
#include "world/math/Random.h"
#include "world/save/CSaveDataFile.h"
#include "world/tables/BuiltInTables.h"
#include "world/tables/PersonTables.h"

#include <algorithm>

namespace {

int IsForceIndex(int force)
{
    return force >= 0 && force < kForceCount;
}

// Maps every value outside the force range to kNoForce, so a stored force is either a usable index
// or the one agreed marker.
int ValidForceOrNone(int force)
{
    return IsForceIndex(force) ? force : kNoForce;
}

int ValidTownOrNone(int town)
{
    return town >= 0 && town < kTownCount ? town : kNoTown;
}

CForce* Force(int force)
{
    return GetForceElement()->GetForce(force);
}

} // namespace

const char* GetForceName(int force)
{
    return IsForceIndex(force) ? g_forceNameTable[force] : "";
}

// The player's force takes its name from the player person; the fixed name table serves the
// others.
const char* CForce::GetName() const
{
    if (IsPlayerForce())
        return GetPersonElement()->GetPlayerPerson()->GetForceName();
    return GetForceName(GetIndex());
}

// Without world data, or without a record for this index, the force starts blank: no leader, no
// home port, no gold. The alliance target and the plan are not part of the fixed record, so they
// are reset here in both cases.
int CForce::InitNewGame(const SGameSeed& seed)
{
    const SFixedForce* fixed = seed.worldData ? seed.worldData->GetFixForce(GetIndex()) : nullptr;
    if (fixed)
        InitFromFixed(*fixed);
    else
        InitFromFixed(SFixedForce{{}, kNoPerson, 0, kNoTown, 0, 0, {}, kNoForce, {}, {}, {}});
    m_allianceTarget = kNoForce;
    m_plan = kPlanNone;
    m_planTarget = kNoForce;
    return 1;
}

void CForce::InitFromFixed(const SFixedForce& fixed)
{
    // Kept within their ranges: every later rule indexes tables by them.
    m_leader = fixed.leader < kPersonCount + 1 ? fixed.leader : kNoPerson;
    // A kind beyond the last known one becomes a merchant, which keeps later lookups by kind
    // inside their tables.
    m_kind = fixed.kind <= kForceConqueror ? fixed.kind : uint8_t(kForceMerchant);
    m_homePort = uint8_t(ValidTownOrNone(fixed.homePort));
    m_gold = std::min(fixed.gold, kGoldMax);
    for (int r = 0; r < kRegionCount; ++r)
        m_shares[r] = uint16_t(std::min<int>(fixed.shares[r], kShareMax));
    // A force cannot be its own overlord; a record that says so is stored as having none.
    // SetOverlord and Load keep to the same rule.
    m_overlord = uint8_t(fixed.overlord == GetIndex() ? kNoForce : ValidForceOrNone(fixed.overlord));
    // All entries are copied, but pair lookups only read those above this force's own index,
    // because the lower force of a pair holds the value.
    for (int i = 0; i < kForceCount; ++i) {
        m_relations[i] = fixed.relations[i] <= kRelationRuined ? fixed.relations[i] : uint8_t(kRelationNormal);
        m_friendships[i] = std::min<uint8_t>(fixed.friendships[i], 100);
    }
}

// Also does the reading, since Load calls it. Fields are joined with & rather than &&, so each one
// is still visited after an earlier one fails. Leader and kind are not among them.
int CForce::Save(CSaveDataFile& file)
{
    int ok = file.Field(&m_homePort, 0) & file.Field(&m_gold, 0);
    for (uint16_t& s : m_shares)
        ok &= file.Field(&s, 0);
    ok &= file.Field(&m_overlord, 0);
    // Only pairs owned by this force are stored. Force 3 handles entries 4 and up, while its
    // relation to force 1 is handled by force 1.
    for (int i = GetIndex() + 1; i < kForceCount; ++i)
        ok &= file.Field(&m_relations[i], 0) & file.Field(&m_friendships[i], 0);
    ok &= file.Field(&m_allianceTarget, 0) & file.Field(&m_plan, 0) & file.Field(&m_planTarget, 0);
    return ok;
}

// Values go into the members first and are judged afterwards, so a failed load can leave the force
// partly changed.
int CForce::Load(CSaveDataFile& file)
{
    if (!Save(file)) // the same fields in the same order
        return 0;
    auto forceOrNone = [](int f) { return IsForceIndex(f) || f == kNoForce; };
    // These are the ranges the setters keep: an index or the "none" marker for towns and forces,
    // gold within its cap, and never itself as overlord. Later code indexes tables by these values
    // without testing them again.
    bool sound = (m_homePort < kTownCount || m_homePort == kNoTown) && m_gold <= kGoldMax &&
                 forceOrNone(m_overlord) && m_overlord != GetIndex() && forceOrNone(m_allianceTarget) &&
                 forceOrNone(m_planTarget) && (m_plan <= kPlanAttack || m_plan == kPlanNone);
    for (uint16_t s : m_shares)
        sound = sound && s <= kShareMax;
    for (int i = GetIndex() + 1; i < kForceCount; ++i)
        sound = sound && m_relations[i] <= kRelationRuined && m_friendships[i] <= 100;
    return file.Check(sound);
}

// A foreign force shows as a question mark while its leader's acquaintance is 0, which is also the
// result for a force that has no leader.
const char* CForce::GetDisplayName() const
{
    return IsPlayerForce() || GetLeaderAcquaintance() > 0 ? GetName() : Cp949("？");
}

const char* CForce::GetKindName() const
{
    static const char* const names[] = {"상인", "해적", "군인", "정복자"};
    return m_kind <= kForceConqueror ? Cp949(names[m_kind]) : "";
}

// The player's overlord gets a label of its own in place of the ordinary relation text. A relation
// above kRelationAtWar falls back to the first text, which keeps the index inside the table of
// three.
const char* CForce::GetRelationText(int force) const
{
    int relation = GetRelation(force);
    if (IsOverlordOfPlayer() && relation <= kRelationAtWar)
        return Cp949("소속군");
    static const char* const texts[] = {"통상", "동맹중", "교전중"};
    return Cp949(relation <= kRelationAtWar ? texts[relation] : texts[0]);
}

CPerson* CForce::GetLeader() const
{
    return GetPersonElement()->GetPerson(m_leader);
}

int CForce::GetLeaderAcquaintance() const
{
    const CPerson* leader = GetLeader();
    return leader ? leader->GetAcquaintance() : 0;
}

int CForce::GetLeaderSkill(int skill) const
{
    const CPerson* leader = GetLeader();
    return leader ? leader->GetSkill(skill) : 0;
}

CTown* CForce::GetHomePortTown() const
{
    return GetTownElement()->GetTown(m_homePort);
}

// Gives kNoSeaArea when there is no home town, so callers must check the range before indexing by
// region.
int CForce::GetHomeRegion() const
{
    const CTown* town = GetHomePortTown();
    return town ? town->GetRegion() : kNoSeaArea;
}

void CForce::SetHomePort(int town)
{
    m_homePort = uint8_t(ValidTownOrNone(town));
}

// The sum is made in signed 64 bits so that a debit larger than the balance stops at 0 instead of
// wrapping: 300 gold with a delta of -500 leaves 0. The shortfall is not reported, so callers
// check what the force can afford beforehand.
void CForce::AddGold(int64_t delta)
{
    m_gold = uint32_t(std::clamp<int64_t>(int64_t(m_gold) + delta, 0, kGoldMax));
}

int CForce::GetShare(int region) const
{
    return region >= 0 && region < kRegionCount ? m_shares[region] : 0;
}

int CForce::GetTotalShare() const
{
    int total = 0;
    for (uint16_t s : m_shares)
        total += s;
    return total;
}

// Clamping keeps each share between 0 and kShareMax, the range that Load accepts.
void CForce::AddShare(int region, int delta)
{
    if (delta == 0 || region < 0 || region >= kRegionCount)
        return;
    m_shares[region] = uint16_t(std::clamp(m_shares[region] + delta, 0, kShareMax));
}

// An index out of range clears the overlord, while naming the force itself changes nothing.
void CForce::SetOverlord(int force)
{
    force = ValidForceOrNone(force);
    if (force == GetIndex())
        return;
    m_overlord = uint8_t(force);
    // The new overlord must be stored first, because ChoosePlan holds any force that has one.
    UpdatePlan();
    if (CForce* overlord = Force(force))
        overlord->UpdatePlan();
}

// A plan out of range is ignored and the old one stays, whereas SetAiTarget turns a bad target
// into kNoForce.
void CForce::SetAiPlan(int plan)
{
    if (plan >= kPlanGrow && plan <= kPlanAttack)
        m_plan = uint8_t(plan);
}

void CForce::SetAiTarget(int force)
{
    m_planTarget = uint8_t(ValidForceOrNone(force));
}

// Does not choose a new plan. SetRelation, which calls this when war breaks out, updates both
// sides once the relation is written.
void CForce::LeaveOverlord()
{
    m_overlord = kNoForce;
}

int CForce::IsPlayerForce() const
{
    return GetIndex() == CForceElement::GetPlayerForceIndex();
}

int CForce::IsVassalOfPlayer() const
{
    return m_overlord == CForceElement::GetPlayerForceIndex();
}

int CForce::IsOverlordOfPlayer() const
{
    const CForce* player = Force(CForceElement::GetPlayerForceIndex());
    return player && player->m_overlord == GetIndex();
}

// Finds where the value shared by two forces lives. For forces 3 and 7 it is entry 7 of force 3,
// whichever of them asks. The result is null, with entry untouched, for the force itself or an
// index out of range.
const CForce* CForce::PairHolder(int force, int* entry) const
{
    int me = GetIndex();
    if (!IsForceIndex(force) || force == me)
        return nullptr;
    *entry = std::max(me, force);
    return Force(std::min(me, force));
}

const uint8_t* CForce::RelationEntry(int force) const
{
    int entry = 0;
    const CForce* low = PairHolder(force, &entry);
    return low ? &low->m_relations[entry] : nullptr;
}

const uint8_t* CForce::FriendshipEntry(int force) const
{
    int entry = 0;
    const CForce* low = PairHolder(force, &entry);
    return low ? &low->m_friendships[entry] : nullptr;
}

// The cast only removes the const that comes from reusing the const lookup; Force hands out
// modifiable forces.
uint8_t* CForce::RelationEntry(int force)
{
    return const_cast<uint8_t*>(static_cast<const CForce*>(this)->RelationEntry(force));
}

uint8_t* CForce::FriendshipEntry(int force)
{
    return const_cast<uint8_t*>(static_cast<const CForce*>(this)->FriendshipEntry(force));
}

// The force itself and invalid indices count as normal relations, so code that passes kNoForce
// sees neither war nor alliance.
int CForce::GetRelation(int force) const
{
    const uint8_t* r = RelationEntry(force);
    return r ? *r : int(kRelationNormal);
}

int CForce::GetFriendship(int force) const
{
    if (force == GetIndex())
        return 100;
    const uint8_t* f = FriendshipEntry(force);
    return f ? *f : 0;
}

// Changes the relation for both sides at once, together with what depends on it: alliance targets,
// overlords and plans. Does nothing for the force itself or an invalid index.
void CForce::SetRelation(int force, int relation, int allianceTarget)
{
    uint8_t* entry = RelationEntry(force);
    if (!entry)
        return;
    // A non-null entry proves that force is a valid index other than this one, so other can be
    // used below without a test.
    CForce* other = Force(force);
    int me = GetIndex();
    int player = CForceElement::GetPlayerForceIndex();
    // Taken before the entry is overwritten, since the branches below depend on whether an
    // alliance starts or ends.
    int old = *entry;
    if (relation == kRelationAllied && old != kRelationAllied) {
        // The computer side remembers whom the alliance with the player is against.
        if (me == player)
            other->m_allianceTarget = uint8_t(ValidForceOrNone(allianceTarget));
        else if (force == player)
            m_allianceTarget = uint8_t(ValidForceOrNone(allianceTarget));
    } else if (old == kRelationAllied && relation != kRelationAllied) {
        // The target is cleared on computer sides only, matching the branch above, which never
        // stores one for the player.
        if (me != player)
            m_allianceTarget = kNoForce;
        if (force != player)
            other->m_allianceTarget = kNoForce;
    }
    // War and overlordship exclude each other, so war ends the bond whichever of the two is the
    // overlord.
    if (relation == kRelationAtWar) {
        if (m_overlord == force)
            LeaveOverlord();
        if (other->m_overlord == me)
            other->LeaveOverlord();
    }
    *entry = uint8_t(relation);
    // Comes after the write, because ChoosePlan looks at the new relation. Each side plans for
    // itself.
    UpdatePlan();
    other->UpdatePlan();
}

// Moves the shared value within 0 to 100, so 95 plus 10 gives 100 for both sides. Both then choose
// a plan again, and as ChoosePlan may draw a random number, even a small change can switch a plan.
void CForce::AddFriendship(int force, int delta)
{
    uint8_t* entry = FriendshipEntry(force);
    if (!entry)
        return;
    *entry = uint8_t(std::clamp(*entry + delta, 0, 100));
    UpdatePlan();
    Force(force)->UpdatePlan();
}

int CForce::IsAlliedWithPlayer() const
{
    return GetRelation(CForceElement::GetPlayerForceIndex()) == kRelationAllied;
}

// Being the player's vassal outranks the relation: a vassal gets 4 even when allied. Otherwise 0
// is the player's own force, 2 an ally, 3 an enemy, and 1 covers the rest, ruined included.
int CForce::GetStandingToPlayer() const
{
    int player = CForceElement::GetPlayerForceIndex();
    if (GetIndex() == player)
        return 0;
    if (IsVassalOfPlayer())
        return 4;
    switch (GetRelation(player)) {
    case kRelationAllied: return 2;
    case kRelationAtWar: return 3;
    }
    return 1;
}

// Peace is barred while either side is allied with the player against the other, so the test runs
// in both directions. The player's own force is not bound by it.
int CForce::CanMakePeace(int force) const
{
    if (IsPlayerForce())
        return 1;
    if (IsAlliedWithPlayer() && m_allianceTarget == force)
        return 0;
    const CForce* other = Force(force);
    if (other && other->IsAlliedWithPlayer() && other->m_allianceTarget == GetIndex())
        return 0;
    return 1;
}

// The strict comparison gives ties to the lower index and skips forces with friendship 0. With no
// candidate the result is kNoForce, which callers must handle.
int CForce::FindBestFriend() const
{
    int best = kNoForce, most = 0;
    for (int f = 0; f < kForceCount; ++f) {
        if (f == GetIndex() || !Force(f)->IsInUse())
            continue;
        int friendship = GetFriendship(f);
        if (friendship > most) {
            best = f;
            most = friendship;
        }
    }
    return best;
}

// Fills out in index order and returns the count. Passing kNoForce as except leaves nobody out.
int CForce::ListEnemiesExcept(int out[kForceCount], int except) const
{
    int count = 0;
    for (int f = 0; f < kForceCount; ++f)
        if (f != except && IsAtWarWith(f))
            out[count++] = f;
    return count;
}

void CForce::UpdatePlan()
{
    if (IsInUse())
        ChoosePlan();
}

// Returns the enemy with the lowest index that shares at least one town with this force, not the
// one it shares most towns with.
int CForce::FindWarTargetInSharedTowns() const
{
    int me = GetIndex();
    for (int enemy = 0; enemy < kForceCount; ++enemy) {
        if (!IsAtWarWith(enemy))
            continue;
        for (int t = 0; t < kTownCount; ++t) {
            const CTown* town = GetTownElement()->GetTown(t);
            if (town->IsInUse() && town->GetShare(me) > 0 && town->GetShare(enemy) > 0)
                return enemy;
        }
    }
    return kNoForce;
}

// The rules are tried in order and the first that fits decides. The player's force keeps whatever
// plan it has.
void CForce::ChoosePlan()
{
    if (IsPlayerForce())
        return;
    auto plan = [this](int p, int target) {
        m_plan = uint8_t(p);
        m_planTarget = uint8_t(target);
    };
    int64_t total = GetTotalShare();
    // Too little gold for the shares held, or having an overlord, means holding. With a total
    // share of 100 the force needs at least 3000 gold to get past this line, and more than 20000
    // to reach the growth plan below.
    if (m_overlord != kNoForce || m_gold < 30 * total)
        return plan(kPlanHold, kNoForce);
    // An attack whose target is gone first drops to holding; a new target can only be picked on a
    // later call.
    if (m_plan == kPlanAttack && (m_planTarget == kNoForce || !Force(m_planTarget) || !Force(m_planTarget)->IsInUse()))
        return plan(kPlanHold, kNoForce);
    // The enemy agreed on with the player comes before any enemy met in shared towns.
    if (IsAlliedWithPlayer() && IsAtWarWith(m_allianceTarget))
        return plan(kPlanAttack, m_allianceTarget);
    int target = FindWarTargetInSharedTowns();
    if (target != kNoForce)
        return plan(kPlanAttack, target);
    int me = GetIndex();
    // Forces 0 and 6 never choose growth here. The random draw happens only when the tests before
    // it pass, so reordering them would change the random sequence.
    if (me != 0 && me != 6 && GetLeaderSkill(kSkillLeadership) > 200 && GetRandom(2) == 0 && m_gold > 200 * total)
        return plan(kPlanGrow, kNoForce);
    plan(kPlanHold, kNoForce);
}

// Called with the change in this force's share of a town and what remains of it. The town itself
// must already hold the new share, because CheckAfterTownLoss counts holdings from the towns.
void CForce::OnTownShareChanged(int town, int change, int remaining, int other)
{
    const CTown* t = GetTownElement()->GetTown(town);
    if (!t)
        return;
    // Weights the change by the town's two levels. A change of 10 counts as 10 when the levels add
    // up to 1000, but as 5 when both are 0. The division drops fractions, so a change of 1 in a
    // town with both levels 0 adds nothing.
    AddShare(t->GetRegion(), change * (t->GetLevel(0) + t->GetLevel(1) + 1000) / 2000);
    // Losing share to another force costs 1 friendship with it, or 10 when the last of the share
    // is gone.
    if (change < 0 && IsForceIndex(other) && other != GetIndex())
        AddFriendship(other, remaining == 0 ? -10 : -1);
    if (remaining == 0)
        CheckAfterTownLoss(town);
}

// Decides whether the force survives losing a town, and where its home port goes if that town was
// the home port.
void CForce::CheckAfterTownLoss(int town)
{
    int me = GetIndex();
    int held = 0;
    for (int t = 0; t < kTownCount; ++t) {
        const CTown* x = GetTownElement()->GetTown(t);
        held += x->IsInUse() && x->GetShare(me) > 0;
    }
    if (held == 0)
        return Ruin();
    // Down to its last town with under 1000 gold, the force sells one ship. From 600 gold, a sale
    // of 500 saves it and a sale of 300 does not. With enough gold nothing is sold, since the test
    // stops before the sale.
    if (held == 1 && m_gold < 1000 && (!SellShipForGold() || m_gold < 1000))
        return Ruin();
    if (town != m_homePort)
        return;
    // The city with the largest share, else the town with it (the first on ties).
    int bestCity = kNoTown, bestTown = kNoTown, cityShare = 0, townShare = 0;
    for (int t = 0; t < kTownCount; ++t) {
        const CTown* x = GetTownElement()->GetTown(t);
        int share = x->IsInUse() ? x->GetShare(me) : 0;
        if (share > cityShare && x->IsCity()) {
            bestCity = t;
            cityShare = share;
        }
        if (share > townShare) {
            bestTown = t;
            townShare = share;
        }
    }
    // At least one town is still held at this point, so bestTown is set whenever no city
    // qualifies.
    SetHomePort(bestCity != kNoTown ? bestCity : bestTown);
}

int CForce::SellShipForGold()
{
    // The fleets in use that its leader does not command: the first with a
    // second ship sells its last one; with none such, one of them at random
    // sells its flagship and is wiped out.
    const int me = GetIndex();
    CFleet* single[kFleetCount];
    int singles = 0;
    for (int f = 0; f < kFleetCount; ++f) {
        CFleet* fleet = GetFleetElement()->GetFleet(f);
        if (!fleet->IsInUse() || fleet->GetForceIndex() != me || fleet->GetCommanderIndex() == m_leader)
            continue;
        // Place 0 is the flagship, so a last place of 1 or more means there is a ship to spare.
        // Fleets without one are collected and used only after the whole loop finds no better
        // seller.
        const int last = fleet->FindLastShipPlace();
        if (last >= 1 && last < kFleetShipPlaces) {
            AddGold(fleet->SellShip(last));
            return 1;
        }
        single[singles++] = fleet;
    }
    if (singles == 0)
        return 0;
    CFleet* fleet = single[GetRandom(singles)];
    AddGold(fleet->SellShip(0));
    fleet->Annihilate(1);
    return 1;
}

// Removes the force from the world: towns, fleets, relations, schemes and people. For the player
// it ends the game instead.
void CForce::Ruin()
{
    const CWorldHost& host = GetWorldHost();
    int me = GetIndex();
    // A force without a home port goes without sound or message.
    if (m_homePort != kNoTown) {
        host.PlaySound(56, 2, 1);
        ShowWorldMessage(363, {GetName(), SMessageArg::Particle(1)});
    }
    // Returns before any clean-up, so the player's towns, fleets and relations stay as they were
    // when the game ended.
    if (IsPlayerForce()) {
        g_gameState = kGameOver;
        host.SetGameOverKind(0);
        return;
    }
    for (int t = 0; t < kTownCount; ++t)
        GetTownElement()->GetTown(t)->RemoveForce(me);
    GetFleetElement()->DisposeForceFleets(me);
    int player = CForceElement::GetPlayerForceIndex();
    for (int f = 0; f < kForceCount; ++f) {
        CForce* other = Force(f);
        // Skipping itself keeps RelationEntry from returning null below. The relation is written
        // directly rather than through SetRelation, which would choose plans again for the force
        // being removed.
        if (f == me)
            continue;
        *RelationEntry(f) = kRelationRuined;
        if (other->m_planTarget == me) {
            other->m_plan = kPlanHold;
            other->m_planTarget = kNoForce;
        }
        // An alliance with the player against this force has lost its purpose, so it returns to
        // normal; SetRelation also clears the target when it ends the alliance.
        if (other->m_allianceTarget == me && f != player)
            other->SetRelation(player, kRelationNormal, kNoForce);
        if (other->m_overlord == me)
            other->m_overlord = kNoForce;
    }
    GetSchemeElement()->CancelForceSchemes(me);
    for (int i = 0; i < kForceFailureCount; ++i) {
        CForceFailure* failure = GetForceElement()->GetForceFailure(i);
        if (failure->GetForce() == me)
            failure->Clear();
    }
    // The bound is inclusive because kPersonCount is itself a valid person index, as the leader
    // check in InitFromFixed also allows.
    for (int p = 0; p <= kPersonCount; ++p) {
        CPerson* person = GetPersonElement()->GetPerson(p);
        if (person && person->GetForce() == me)
            person->SetForce(kNoForce);
    }
    // Cleared last, since the announcement above depends on it.
    m_homePort = kNoTown;
}

// ---- the monthly turn of a computer force

namespace {

// The towns in use (in town order) that pass the test; their count.
template <class Test>
int ListTowns(uint8_t out[kTownCount], Test test)
{
    int n = 0;
    for (int t = 0; t < kTownCount; ++t) {
        const CTown* town = GetTownElement()->GetTown(t);
        if (town->IsInUse() && test(*town))
            out[n++] = uint8_t(t);
    }
    return n;
}

int HasNeighbourWithShare(int town, int force, int region)
{
    uint8_t n[8];
    return GetTownElement()->ListNeighboursWithShare(n, town, force, region) > 0;
}

// The rivals of each protagonist, 26 where there is none.
constexpr uint8_t kProtagonistRivals[kHeroCount][2] = {
    {7, kNoForce}, {9, 19}, {4, kNoForce}, {kNoForce, kNoForce},
    {kNoForce, kNoForce}, {kNoForce, kNoForce}, {kNoForce, kNoForce},
};

constexpr int kAnyRegion = 8;

} // namespace

// Returns 0 and charges nothing when no slot is free. Negative days mean a random length from 5 to
// 9. AddGold stops at 0, so callers that pay check IsRich first.
int CForce::StartScheme(int kind, int target, int paid, int days, int town, int third)
{
    CScheme* slot = GetSchemeElement()->FindFreeScheme(kFirstForceScheme, kSchemeCount);
    if (!slot)
        return 0;
    if (days < 0)
        days = 5 + GetRandom(5);
    slot->Set(kind, GetIndex(), m_leader, target, days, town, third);
    if (paid)
        AddGold(-kSchemeCost);
    return 1;
}

// Compares only the first two rivals listed and takes the less liked one; on equal friendship the
// first stays. Gives kNoForce when the town has no rivals.
int CForce::PickDislikedHolder(const CTown* town) const
{
    int rivals[kTownShareSlots];
    int n = town->ListRivals(GetIndex(), rivals, 0);
    if (n <= 0)
        return kNoForce;
    if (n >= 2 && GetFriendship(rivals[1]) < GetFriendship(rivals[0]))
        return rivals[1];
    return rivals[0];
}

// Gives idle fleets work near the home port, trying trade, then buying shares, then rarer actions.
// A result of 0 ends the whole turn in RunAiTurn; this happens as soon as a scheme or patrol is
// chosen here, even if other fleets are still waiting.
int CForce::SendFleetsOnHold(SForceFleetPool& pool)
{
    int me = GetIndex();
    CTownElement* towns = GetTownElement();
    CFleetElement* fleets = GetFleetElement();
    for (int i = 0; i < pool.count; ++i) {
        const CFleet* fleet = fleets->GetFleet(pool.fleets[i]);
        int mission = fleet->GetMission();
        // A port call counts as idle only once the fleet is in its target town.
        bool idle = mission == kMissionPatrol ||
                    (mission == kMissionPortCall && fleet->GetMissionTarget() == fleet->GetTown());
        if (pool.IsAssigned(i) || !idle)
            continue;
        uint8_t list[8];
        if (int n = towns->ListNeighboursWithShare(list, m_homePort, me, kAnyRegion)) {
            pool.Assign(i, kMissionTrade, list[GetRandom(n)]);
            continue;
        }
        if (int n = towns->ListNeighboursOpenToForce(list, m_homePort, me, kAnyRegion)) {
            pool.Assign(i, kMissionBuyShares, list[GetRandom(n)]);
            continue;
        }
        // The schemes below are started unpaid, yet still require a rich force and a free slot.
        bool slot = IsRich() && GetSchemeElement()->FindFreeScheme(kFirstForceScheme, kSchemeCount) != nullptr;
        int enemies[kForceCount];
        int enemyCount = ListEnemiesExcept(enemies, kNoForce);
        if (slot && enemyCount > 0 && GetRandom(10) == 0) {
            StartScheme(kSchemeCeasefire, enemies[GetRandom(enemyCount)], 0);
            return 0;
        }
        int near = towns->ListNeighbours(list, m_homePort, GetHomeRegion());
        if (near > 0 && GetRandom(3) == 0) {
            pool.Assign(i, kMissionPatrol, list[GetRandom(near)]);
            return 0;
        }
        if (slot && near > 0 && GetRandom(10) == 0) {
            int town = list[GetRandom(near)];
            const STownShare* first = towns->GetTown(town)->GetShareEntry(0);
            if (first) {
                StartScheme(kSchemeRumour, first->force, 0, -1, town);
                return 0;
            }
        }
    }
    return 1;
}

void CForce::SendFleetsToGrow(SForceFleetPool& pool)
{
    int me = GetIndex();
    uint8_t held[kTownCount];
    // New towns are sought only when no town already held has room for a larger share.
    if (ListTowns(held, [me](const CTown& t) { return t.GetShare(me) > 0 && t.CanRaiseShare(me, 1); }) > 0)
        return;
    uint8_t open[kTownCount];
    int n = ListTowns(open, [me](const CTown& t) {
        return t.CanTakeShareSlot(me) && HasNeighbourWithShare(GetTownElement()->IndexOf(&t), me, t.GetRegion());
    });
    if (n > 0) {
        for (int i = 0; i < pool.count; ++i) {
            const CFleet* fleet = GetFleetElement()->GetFleet(pool.fleets[i]);
            // Only trading fleets are diverted, each to its own random choice, so several may head
            // for the same town.
            if (!pool.IsAssigned(i) && fleet->GetMission() == kMissionTrade)
                pool.Assign(i, kMissionBuyShares, open[GetRandom(n)]);
        }
        return;
    }
    // The draw gives 0, 1 or 2. On 0 nothing happens; otherwise it is the friendship lost with the
    // least liked rival found in any town.
    int e = GetRandom(3);
    if (e < 1)
        return;
    bool marked[kForceCount] = {};
    for (int t = 0; t < kTownCount; ++t) {
        int rivals[kTownShareSlots];
        const CTown* town = GetTownElement()->GetTown(t);
        int count = town->IsInUse() ? town->ListRivals(me, rivals, 0) : 0;
        for (int r = 0; r < count; ++r)
            if (rivals[r] < kForceCount)
                marked[rivals[r]] = true;
    }
    int least = kNoForce;
    for (int f = 0; f < kForceCount; ++f)
        if (marked[f] && (least == kNoForce || GetFriendship(f) < GetFriendship(least)))
            least = f;
    if (least != kNoForce)
        AddFriendship(least, -e);
}

// Turns poor friendship with rival shareholders into hostile schemes. IsRich is tested again
// before each scheme because the previous one may have used up the gold.
void CForce::OrderRivalSchemes()
{
    int me = GetIndex();
    if (IsProtagonistForce() || !IsRich())
        return;
    for (int t = 0; t < kTownCount; ++t) {
        const CTown* town = GetTownElement()->GetTown(t);
        int rivals[kTownShareSlots];
        int count = town->IsInUse() ? town->ListRivals(me, rivals, 0) : 0;
        for (int r = 0; r < count; ++r) {
            int h = rivals[r];
            const CForce* other = Force(h);
            if (!other || IsAtWarWith(h))
                continue;
            // The alliance target is treated as hostile sooner: friendship 30 is low enough for
            // it, but not for other rivals.
            int limit = h == m_allianceTarget ? 40 : 20;
            if (GetFriendship(h) >= limit)
                continue;
            int relation = GetRelation(h);
            if (relation == kRelationNormal) {
                const CPerson* mine = GetLeader();
                const CPerson* theirs = other->GetLeader();
                bool groupsDiffer = mine && theirs && mine->GetGroup() != theirs->GetGroup();
                // A missing leader on either side leaves groupsDiffer false, so no war is
                // declared. The force's own vassals are also spared.
                if (other->GetOverlord() != me && groupsDiffer && IsRich())
                    StartScheme(kSchemeDeclarationOfWar, h, 1, 5);
            } else if (relation == kRelationAllied && IsRich()) {
                StartScheme(kSchemeAnnulment, h, 1, 5);
            }
        }
    }
}

// Acts only under the growth or attack plan. An attack plan first sends one random free fleet on
// patrol; the rest then go, one per town in town order, to held towns where an enemy also has a
// share.
void CForce::SendFleetsAgainstEnemies(SForceFleetPool& pool)
{
    int me = GetIndex();
    int enemies[kForceCount];
    if (ListEnemiesExcept(enemies, kNoForce) == 0 || (m_plan != kPlanGrow && m_plan != kPlanAttack) || !pool.HasFree())
        return;
    if (m_plan == kPlanAttack) {
        uint8_t open[kTownCount];
        int n = ListTowns(open, [me](const CTown& t) {
            return t.CanRaiseShare(me, 0) && HasNeighbourWithShare(GetTownElement()->IndexOf(&t), me, kAnyRegion);
        });
        int i = n > 0 ? pool.RandomFree() : -1;
        if (i >= 0)
            pool.Assign(i, kMissionPatrol, open[GetRandom(n)]);
    }
    for (int t = 0; t < kTownCount && pool.HasFree(); ++t) {
        const CTown* town = GetTownElement()->GetTown(t);
        if (town->IsInUse() && town->GetShare(me) > 0 && town->HasHolderAtWarWith(me))
            pool.Assign(pool.FirstFree(), kMissionTrade, t);
    }
}

// Limited to forces 3 and 4, on one draw in twenty, with gold above 200 times the total share.
// Towns and rivals are filled side by side, so one index picks a matching pair.
void CForce::OrderBribery()
{
    int me = GetIndex();
    if ((me != 3 && me != 4) || GetRandom(20) != 0 || m_gold <= 200 * int64_t(GetTotalShare()) || !IsRich())
        return;
    uint8_t towns[kTownCount];
    int rivals[kTownCount];
    int n = 0;
    for (int t = 0; t < kTownCount; ++t) {
        const CTown* town = GetTownElement()->GetTown(t);
        if (!town->IsInUse() || town->IsHeroTown())
            continue;
        int rival = PickDislikedHolder(town);
        if (rival != kNoForce) {
            towns[n] = uint8_t(t);
            rivals[n++] = rival;
        }
    }
    if (n == 0)
        return;
    int pick = GetRandom(n);
    StartScheme(kSchemeBribery, rivals[pick], 1, -1, towns[pick]);
}

// Forces 15 and 16, when at war with the player, send one free fleet per town in region 4 where
// the player has a share and they have none.
void CForce::SendRaidersAgainstPlayer(SForceFleetPool& pool)
{
    int me = GetIndex();
    int player = CForceElement::GetPlayerForceIndex();
    if ((me != 15 && me != 16) || !pool.HasFree() || !IsAtWarWith(player) || GetRandom(3) != 0)
        return;
    for (int t = 0; t < kTownCount && pool.HasFree(); ++t) {
        const CTown* town = GetTownElement()->GetTown(t);
        if (town->IsInUse() && !town->IsHeroTown() && town->GetRegion() == 4 && town->GetShare(player) > 0 &&
            town->GetShare(me) == 0)
            pool.Assign(pool.FirstFree(), kMissionAttackPort, t);
    }
}

void CForce::OrderGoodwillInRegion1()
{
    int me = GetIndex();
    int player = CForceElement::GetPlayerForceIndex();
    const CForce* p = Force(player);
    if ((me != 0 && me != 6) || GetHomeRegion() != 1 || !IsRich() || !p)
        return;
    // Goodwill goes to another force based in region 1 when the player is already an ally, has no
    // share there or has friendship below 45. Otherwise the player receives it. Either way one
    // draw in twenty decides.
    if (IsAlliedWithPlayer() || p->GetShare(1) == 0 || GetFriendship(player) < 45) {
        if (GetRandom(20) != 0)
            return;
        int others[kForceCount];
        int n = GetForceElement()->ListForcesWithHomeRegion(others, 1, me, player);
        if (n > 0)
            StartScheme(kSchemeGoodwill, others[GetRandom(n)], 1);
    } else if (GetRandom(20) == 0) {
        StartScheme(kSchemeGoodwill, player, 1);
    }
}

void CForce::OrderRumours()
{
    int me = GetIndex();
    if (me == 20 || me == 21 || me == 23 || GetLeaderSkill(kSkillIntrigue) < 200)
        return;
    // IsRich is part of the loop condition because each rumour is paid for and may end the force's
    // means to start another.
    for (int t = 0; t < kTownCount && IsRich(); ++t) {
        const CTown* town = GetTownElement()->GetTown(t);
        if (!town->IsInUse() || town->IsHeroTown())
            continue;
        int rival = PickDislikedHolder(town);
        if (rival != kNoForce && GetRandom(40) == 0)
            StartScheme(kSchemeRumour, rival, 1, -1, t);
    }
}

void CForce::OrderAgreement()
{
    if (!IsRich() || !GetSchemeElement()->FindFreeScheme(kFirstForceScheme, kSchemeCount))
        return;
    int f = FindBestFriend();
    const CForce* friendForce = Force(f);
    // The friend may be kNoForce, hence the null test. Friendship must be at least 90, and an
    // existing ally needs no agreement.
    if (!friendForce || GetFriendship(f) <= 89 || GetRelation(f) == kRelationAllied)
        return;
    int enemies[kForceCount];
    int n = ListEnemiesExcept(enemies, f);
    // Settles on the first enemy of this force that the friend is not allied with and passes it as
    // the scheme's third party.
    for (int i = 0; i < n; ++i)
        if (friendForce->GetRelation(enemies[i]) != kRelationAllied) {
            StartScheme(kSchemeAgreement, f, 1, -1, kNoTown, enemies[i]);
            return;
        }
}

// Runs only for forces listed as rivals of the chosen hero. Filler entries of kNoForce match no
// force. At war the rival may seek a ceasefire; otherwise it may offer goodwill while friendship
// is 35 or less.
void CForce::OrderRivalOfProtagonist()
{
    int hero = GetHero();
    int me = GetIndex();
    if (hero < 0 || hero >= kHeroCount || (kProtagonistRivals[hero][0] != me && kProtagonistRivals[hero][1] != me))
        return;
    if (!IsRich() || !GetSchemeElement()->FindFreeScheme(kFirstForceScheme, kSchemeCount))
        return;
    int player = CForceElement::GetPlayerForceIndex();
    if (IsAtWarWith(player)) {
        if (GetRandom(5) == 0)
            StartScheme(kSchemeCeasefire, player, 1);
    } else if (GetRandom(5) == 0 && GetFriendship(player) <= 35) {
        StartScheme(kSchemeGoodwill, player, 1);
    }
}

// The steps share one fleet pool, so fleets assigned earlier are no longer free for later steps,
// and gold spent on one scheme can rule out the next.
void CForce::RunAiTurn()
{
    if (IsPlayerForce() || !IsInUse())
        return;
    int me = GetIndex();
    int player = CForceElement::GetPlayerForceIndex();
    SForceFleetPool pool;
    pool.Init(me);
    if (m_plan == kPlanHold && !SendFleetsOnHold(pool))
        return;
    // Forces with an overlord go no further; they take part only through the holding orders above.
    if (m_overlord != kNoForce)
        return;
    if (m_plan == kPlanGrow)
        SendFleetsToGrow(pool);
    OrderRivalSchemes();
    // Reads the plan afresh. SendFleetsToGrow may have lowered a friendship, which can have
    // changed the plan within this same turn.
    SendFleetsAgainstEnemies(pool);
    OrderBribery();
    if (IsProtagonistForce() && IsAtWarWith(player) && IsRich())
        StartScheme(kSchemeCeasefire, player, 1);
    SendRaidersAgainstPlayer(pool);
    OrderGoodwillInRegion1();
    OrderRumours();
    int region = GetHomeRegion();
    if (region >= 0 && region < kRegionCount && IsHeroTokenHeld(region))
        AddFriendship(player, GetRandom(4));
    OrderAgreement();
    OrderRivalOfProtagonist();
}

// Lets wars between computer forces die out. The player is left out of the list and is handled by
// the ceasefire offer at the end.
void CForce::ReviewWars()
{
    if (IsPlayerForce() || !IsInUse())
        return;
    int player = CForceElement::GetPlayerForceIndex();
    int enemies[kForceCount];
    int n = ListEnemiesExcept(enemies, player);
    for (int i = 0; i < n; ++i) {
        CForce* other = Force(enemies[i]);
        if (GetRandom(10) != 0 || !CanMakePeace(enemies[i]))
            continue;
        // Peace comes with a gain of 26 to 35 friendship. The enemy list was taken before the
        // loop, so changing relations here does not disturb it.
        SetRelation(enemies[i], kRelationNormal, kNoForce);
        AddFriendship(enemies[i], 26 + GetRandom(10));
        // The peace is announced only when the leaders of both sides have an acquaintance above 0.
        if (GetLeaderAcquaintance() > 0 && other->GetLeaderAcquaintance() > 0) {
            GetWorldHost().PlaySound(1, 2, 1);
            ShowWorldMessage(383, {GetName(), SMessageArg::Particle(3), other->GetName(), SMessageArg::Particle(1)});
        }
    }
    const CForce* p = Force(player);
    int region = GetHomeRegion();
    // Asks for a ceasefire when its share in the home region is under half the player's: 40
    // against 81 qualifies, 40 against 80 does not. For a region out of range both shares read 0
    // and the test fails.
    if (p && IsAtWarWith(player) && 2 * GetShare(region) < p->GetShare(region) && GetRandom(20) == 0)
        StartScheme(kSchemeCeasefire, player, 0);
}

void CForce::RecallFleets()
{
    // The missions that keep a fleet out at sea.
    static const int kOutMissions[] = {0, 4, 5, 8, 9};
    int fleets[kFleetCount];
    int n = GetFleetElement()->ListFleetsOfForce(GetIndex(), fleets);
    for (int i = 0; i < n; ++i) {
        CFleet* fleet = GetFleetElement()->GetFleet(fleets[i]);
        if (std::find(std::begin(kOutMissions), std::end(kOutMissions), fleet->GetMission()) ==
            std::end(kOutMissions))
            continue;
        // Fleets go to the home port if there is one. Otherwise each goes to a random neighbour of
        // its own town, and keeps its mission if that town has none.
        if (m_homePort != kNoTown) {
            fleet->SetMission(3, m_homePort);
            continue;
        }
        uint8_t neighbours[8];
        int count = GetTownElement()->ListNeighbours(neighbours, fleet->GetTownIndex(), kNoSeaArea);
        if (count > 0)
            fleet->SetMission(3, neighbours[GetRandom(count)]);
    }
}
