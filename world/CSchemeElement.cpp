/*
 * Carries out diplomacy and plots between forces after a delay. Set fills a slot with the parties
 * and a due step; OnCalendarStep runs the slots that have come due, and Execute picks the rule by
 * kind and then frees the slot. A rule collects its figures through Parties, settles the outcome
 * by a roll or by asking the player, shows messages according to the player's part in it, and
 * changes friendship, relations, shares or fleet orders. Friendship and relation are read from the
 * target force's side.
 */
#include "world/CSchemeElement.h"

#include "engine/Cp949.h"
#include "ui/MessageFunctions.h"
#include "world/CFleetElement.h"
#include "world/CForceElement.h"
#include "world/CMobileShipElement.h"
#include "world/CPersonElement.h"
#include "world/CTownElement.h"
#include "world/CWorldData.h"
#include "world/CWorldHost.h"
#include "world/math/Random.h"
#include "world/math/SDate.h"
#include "world/save/CSaveDataFile.h"
#include "world/tables/PersonTables.h"

#include <algorithm>
#include <string>

namespace {

constexpr int kStaffOfficerPost = 2;
constexpr int kStaffRoomCabin = 19;
constexpr int kMissionCallAtPort = 3;
constexpr int kTownDefaultStaff = 12;
constexpr int kTownMarketPlace = 1;

using P = SMessageArg;

CForce* Force(int f) { return GetForceElement()->GetForce(f); }

// Gives an empty string for a force that does not exist, so message arguments are never null. The
// third force of a scheme may be none.
const char* ForceName(int f)
{
    const CForce* force = Force(f);
    return force ? force->GetName() : "";
}

// The rules use this to decide whether the player hears of dealings between two other forces.
int IsKnown(int f)
{
    const CForce* force = Force(f);
    return force && force->GetLeaderAcquaintance() > 0;
}

void Sound(int effect) { GetWorldHost().PlaySound(effect, 2, 1); }

void Say(const CPerson* speaker, const SpeakerKindTable& table, std::initializer_list<SMessageArg> args = {})
{
    ShowWorldSpeakerMessage(speaker, PickMessageBySpeakerKind(speaker, table), args);
}

// Drops amounts of zero or less before the cast, which would turn -10 into 4294967286. A null
// person is allowed, so rules can pass a missing agent, leader or staff officer straight in.
void Gain(CPerson* person, int amount)
{
    if (person && amount > 0)
        person->AddExperienceB(uint32_t(amount), 1);
}

// The player hears of an envoy from A.
void EnvoyArrives(const char* aName)
{
    Sound(0);
    ShowWorldMessage(375, {aName, P::Particle(13)});
}

CPerson* StaffOfficer() { return GetFleetElement()->GetPlayerFleetData()->GetPostHolder(kStaffOfficerPost); }

CPerson* PlayerPerson() { return GetPersonElement()->GetPerson(kPlayerPersonIndex); }

// What every rule reads: A acts through agent P on T, perhaps against X.
struct SSchemeParties {
    // Force indices; x may be kNoForce, while a and t must name existing forces.
    int a, t, x;
    CForce* actor;
    CForce* target;
    CPerson* agent;
    CPerson* targetLeader;
    int player;
    bool aPlayer, tPlayer;
    int persuasion, intrigue, targetIntrigue;

    // The friendship T holds for A. AddF changes that same value, so a rule that calls F() after
    // AddF sees the new figure.
    int F() const { return target->GetFriendship(a); }
    void AddF(int n) const { target->AddFriendship(a, n); }
    int Relation() const { return target->GetRelation(a); }
};

} // namespace

const char* GetSchemeKindName(int kind)
{
    // The order is that of the kind numbers and must match the rule table in Execute.
    static const char* const names[kSchemeKindCount] = {
        "친선", "협정 체결", "협정 파기", "정전", "선전 포고", "위압", "함대 유도", "가짜 문서 작성", "나쁜 소문", "매수",
    };
    return kind >= 0 && kind < kSchemeKindCount ? Cp949(names[kind]) : nullptr;
}

const char* CScheme::GetName() const
{
    const char* name = GetSchemeKindName(m_kind);
    return name ? name : "";
}

// Serves both directions, since Field writes or reads by the stream's state; Load relies on this.
// The fields all date from version 0, so no stream skips them.
int CScheme::Save(CSaveDataFile& file)
{
    return file.Field(&m_kind, 0) & file.Field(&m_force, 0) & file.Field(&m_agent, 0) & file.Field(&m_target, 0) &
           file.Field(&m_town, 0) & file.Field(&m_third, 0) & file.Field(&m_due, 0);
}

int CScheme::Load(CSaveDataFile& file)
{
    if (!Save(file)) // the same fields in the same order
        return 0;
    // The kind is checked first; the other fields are checked only for a slot in use, so a free
    // slot may hold anything in them.
    bool sound = m_kind < kSchemeKindCount || m_kind == kFreeSchemeKind;
    if (sound && IsInUse())
        sound = m_force < kForceCount && m_target < kForceCount && m_agent <= kNoPerson &&
                (m_town < kTownCount || m_town == kNoTown) && (m_third < kForceCount || m_third == kNoForce);
    return file.Check(sound);
}

// Stores the values whatever the kind is; the result tells whether the kind lies within the table
// of rules.
int CScheme::Set(int kind, int force, int agent, int target, int days, int town, int third)
{
    m_kind = uint8_t(kind);
    m_force = uint8_t(force);
    m_agent = uint8_t(agent);
    m_target = uint8_t(target);
    m_town = uint8_t(town);
    m_third = uint8_t(third);
    // An absolute step, not a countdown: OnCalendarStep compares it with the calendar's count.
    // With 0 days the scheme is due at once and runs at the next calendar step that visits it.
    m_due = GetWorld()->GetStepCount() + uint32_t(kStepsPerDay * days);
    return kind >= 0 && kind < kSchemeKindCount;
}

// The third force does not count: a pact aimed against the player by two other forces does not
// involve the player here.
int CScheme::InvolvesPlayer() const
{
    int player = CForceElement::GetPlayerForceIndex();
    return m_force == player || m_target == player;
}

// Runs the scheme once and frees the slot whatever came of it, including when a rule returns early
// because its conditions no longer hold.
void CScheme::Execute()
{
    // A slot whose forces are gone has nothing left to do.
    if (Force(m_force) && Force(m_target)) {
        using Rule = void (CScheme::*)();
        static const Rule rules[kSchemeKindCount] = {
            &CScheme::RunGoodwill,  &CScheme::RunAgreement,        &CScheme::RunAnnulment, &CScheme::RunCeasefire,
            &CScheme::RunDeclarationOfWar, &CScheme::RunIntimidation, &CScheme::RunFleetLure, &CScheme::RunForgery,
            &CScheme::RunRumour,    &CScheme::RunBribery,
        };
        if (m_kind < kSchemeKindCount)
            (this->*rules[m_kind])();
        // An approach to the player makes its leader better known even when the player refuses or
        // the rule found nothing to do.
        if (m_kind <= kLastDiplomaticScheme && m_target == CForceElement::GetPlayerForceIndex())
            if (CPerson* leader = Force(m_force)->GetLeader())
                leader->RaiseAcquaintance(1, 1);
    }
    // Must come last, because the rules still read the parties and the town from this slot.
    Clear();
}

namespace {

// Requires both forces to exist, since the target is used without a test; Execute has checked
// this. The third force and the agent may be missing.
SSchemeParties Parties(const CScheme& s)
{
    SSchemeParties p;
    p.a = s.GetForce();
    p.t = s.GetTarget();
    p.x = s.GetThird();
    p.actor = Force(p.a);
    p.target = Force(p.t);
    // The agent is a person or the player's own record; none counts as no
    // skill and gains nothing.
    p.agent = s.GetAgent() <= kPlayerPersonIndex ? GetPersonElement()->GetPerson(s.GetAgent()) : nullptr;
    p.targetLeader = p.target->GetLeader();
    p.player = CForceElement::GetPlayerForceIndex();
    p.aPlayer = p.a == p.player;
    p.tPlayer = p.t == p.player;
    p.persuasion = p.agent ? p.agent->GetSkill(kSkillPersuasion) : 0;
    p.intrigue = p.agent ? p.agent->GetSkill(kSkillIntrigue) : 0;
    p.targetIntrigue = p.target->GetLeaderSkill(kSkillIntrigue);
    return p;
}

} // namespace

// A friendly mission: A's standing with T rises unless T, at war and cold, turns the envoy away.
void CScheme::RunGoodwill()
{
    const SSchemeParties p = Parties(*this);
    const char* aName = ForceName(p.a);
    const char* tName = ForceName(p.t);
    if (p.aPlayer) {
        Sound(0);
        ShowWorldMessage(373, {tName});
        Say(p.targetLeader, {2759, 2760, 2761, 2762, -1, -1, -1, -1, -1}, {aName, P::Particle(0)});
    }
    // At war with friendship below 20, half of the missions are refused. That costs one point, and
    // the return leaves the agent without experience.
    if (p.Relation() == kRelationAtWar && p.F() < 20 && GetRandom(2) == 0) {
        if (p.aPlayer) {
            Say(p.targetLeader, {2763, 2764, 2765, 2766, -1, -1, -1, -1, -1});
            Sound(2);
            ShowWorldMessage(372, {tName, P::Particle(1)});
        }
        p.AddF(-1);
        return;
    }
    // Persuasion 80 and a roll of 150 give 230 / 100 + 1 = 3 points. The second limit keeps
    // friendship from passing 100: at 99 the gain is 1, at 100 it is 0 and no gain is announced.
    int e = std::min((p.persuasion + GetRandom(200)) / 100 + 1, 100 - p.F());
    if (p.aPlayer) {
        Say(p.targetLeader, {2767, 2768, 2769, 2770, -1, -1, -1, -1, -1});
        if (e > 0) {
            Sound(1);
            ShowWorldMessage(374, {P::FullWidth(e)});
        }
    } else if (p.tPlayer) {
        EnvoyArrives(aName);
        ShowWorldMessage(394);
    }
    p.AddF(e);
    Gain(p.agent, 10 * e + 10);
}

// A proposes an alliance to T against X. The player as T is asked; a computer force decides by
// roll.
void CScheme::RunAgreement()
{
    const SSchemeParties p = Parties(*this);
    const char* aName = ForceName(p.a);
    const char* tName = ForceName(p.t);
    const char* xName = ForceName(p.x);
    // Allies need no second pact, except that the player's side may agree on a new X. The computer
    // side's record tells which X the present alliance is aimed at; the same one means nothing to
    // do.
    if (p.Relation() == kRelationAllied) {
        if (!p.aPlayer && !p.tPlayer)
            return;
        const CForce* computer = p.aPlayer ? p.target : p.actor;
        if (computer->GetAllianceTarget() == p.x)
            return;
    }
    bool accepted;
    bool shown = true;
    if (p.tPlayer) {
        // X's leader becomes better known to the player through the proposal itself, before the
        // answer is given.
        if (CForce* x = Force(p.x))
            if (CPerson* leader = x->GetLeader())
                leader->RaiseAcquaintance(1, 1);
        EnvoyArrives(aName);
        accepted = AskWorldYesNo(376, {aName, P::Particle(0), xName}) == 1;
    } else {
        int roll = GetRandom(200);
        // The roll runs from 0 to 199. Friendship 40, persuasion 70 and T's friendship of 20 for X
        // give 40 + 70 - 40 = 70, so 70 rolls of 200 succeed. T's liking for X counts double
        // against the pact: at 60 the sum is -10 and it cannot succeed, unless the protagonist
        // bonus of 50 lifts it.
        accepted = roll < (p.target->IsProtagonistForce() ? 50 : 0) + p.F() + p.persuasion -
                              2 * p.target->GetFriendship(p.x);
        shown = p.aPlayer;
        if (p.aPlayer) {
            ShowWorldMessage(373, {tName});
            Say(p.targetLeader, {2771, 2772, 2773, 2774, -1, -1, -1, -1, -1});
            if (accepted)
                Say(p.targetLeader, {2775, 2776, 2777, 2778, 2779, -1, -1, -1, -1}, {xName, P::Particle(2)});
            else
                Say(p.targetLeader, {2780, 2781, 2782, 2783, -1, -1, -1, -1, -1}, {xName, P::Particle(3)});
        }
    }
    if (accepted) {
        // A pact between two other forces is reported only when the player knows both. X is named
        // only if it is known too; otherwise the shorter message leaves it out.
        if (shown || (IsKnown(p.a) && IsKnown(p.t))) {
            Sound(1);
            if (shown || IsKnown(p.x))
                ShowWorldMessage(377, {aName, P::Particle(3), tName, P::Particle(0), xName});
            else
                ShowWorldMessage(408, {aName, P::Particle(3), tName, P::Particle(0)});
        }
        p.AddF(16 + GetRandom(10));
        p.target->SetRelation(p.a, kRelationAllied, p.x);
    } else {
        if (shown) {
            Sound(2);
            if (p.aPlayer)
                ShowWorldMessage(379, {tName, P::Particle(5)});
            else
                ShowWorldMessage(378);
        }
        p.AddF(-(1 + GetRandom(3)));
    }
    // The agent earns the same for a refusal as for a success.
    Gain(p.agent, 100);
    if (p.tPlayer)
        Gain(PlayerPerson(), 150);
}

// Ends an alliance without asking T; if the two are no longer allied when the envoy arrives,
// nothing happens.
void CScheme::RunAnnulment()
{
    const SSchemeParties p = Parties(*this);
    if (p.Relation() != kRelationAllied)
        return;
    const char* aName = ForceName(p.a);
    const char* tName = ForceName(p.t);
    if (p.aPlayer) {
        ShowWorldMessage(373, {tName});
        Say(p.targetLeader, {2784, 2785, 2786, 2787, -1, 2788, -1, -1, -1},
            {GetPersonElement()->GetPlayerPerson()->GetFamilyName()});
    } else if (p.tPlayer) {
        EnvoyArrives(aName);
        Sound(2);
        ShowWorldMessage(381, {aName, P::Particle(0)});
    } else if (IsKnown(p.a) && IsKnown(p.t)) {
        Sound(2);
        ShowWorldMessage(380, {aName, P::Particle(3), tName, P::Particle(5)});
    }
    // The change runs from -6 to +3, so the break usually costs friendship but may raise it.
    p.AddF(GetRandom(10) - 6);
    p.target->SetRelation(p.a, kRelationNormal, kNoForce);
    Gain(p.agent, 50);
}

// Ends a war if T agrees; without a war there is nothing to settle, and no one gains experience.
void CScheme::RunCeasefire()
{
    const SSchemeParties p = Parties(*this);
    if (p.Relation() != kRelationAtWar)
        return;
    const char* aName = ForceName(p.a);
    const char* tName = ForceName(p.t);
    bool accepted;
    if (p.tPlayer) {
        EnvoyArrives(aName);
        accepted = AskWorldYesNo(382, {aName, P::Particle(0)}) == 1;
        if (accepted) {
            Sound(1);
            ShowWorldMessage(383, {aName, P::Particle(3), tName, P::Particle(1)});
        } else {
            Sound(2);
            ShowWorldMessage(378);
        }
    } else {
        // Two forces with different AI targets add 100 to the roll, which makes peace much harder
        // to get.
        int roll = GetRandom(200) + (p.actor->GetAiTarget() != p.target->GetAiTarget() ? 100 : 0);
        // A's strength relative to T's speaks for peace. Total shares 30 against 60 give 30 * 20 /
        // 60 = 10; with friendship 10 and persuasion 80 / 5 = 16 the limit is 36, or 36 rolls of
        // 200. With the added 100 this would never succeed. The max keeps a T without shares from
        // dividing by zero.
        accepted = roll < int(p.actor->GetTotalShare()) * 20 / std::max(1, p.target->GetTotalShare()) +
                              (p.target->IsProtagonistForce() ? 50 : 0) + p.F() + p.persuasion / 5;
        if (p.aPlayer) {
            ShowWorldMessage(373, {tName});
            Say(p.targetLeader, {2789, 2790, 2791, 2792, -1, -1, -1, -1, -1});
            if (accepted) {
                Say(p.targetLeader, {2793, -1, 2794, 2795, 2796, -1, -1, -1, -1});
                Sound(1);
                ShowWorldMessage(384, {tName, P::Particle(1)});
            } else {
                Say(p.targetLeader, {2797, -1, 2798, 2799, 2800, -1, -1, -1, -1});
                Sound(2);
                ShowWorldMessage(385, {tName, P::Particle(1)});
            }
        } else if (accepted && IsKnown(p.a) && IsKnown(p.t)) {
            Sound(1);
            ShowWorldMessage(383, {aName, P::Particle(3), tName, P::Particle(1)});
        }
    }
    if (accepted) {
        p.AddF(16 + GetRandom(10));
        p.target->SetRelation(p.a, kRelationNormal, kNoForce);
        // When the player has agreed to peace, A's fleets are called back as well.
        if (p.tPlayer)
            p.actor->RecallFleets();
    } else {
        p.AddF(-(1 + GetRandom(3)));
    }
    if (p.tPlayer)
        Gain(PlayerPerson(), 150);
    Gain(p.agent, 100);
}

// Needs no consent. It also works on an ally: the relation is overwritten and the alliance target
// goes with it.
void CScheme::RunDeclarationOfWar()
{
    const SSchemeParties p = Parties(*this);
    if (p.Relation() == kRelationAtWar)
        return;
    const char* aName = ForceName(p.a);
    const char* tName = ForceName(p.t);
    if (p.aPlayer) {
        ShowWorldMessage(373, {tName});
        Say(p.targetLeader, {2801, -1, 2802, 2803, 2804, -1, -1, -1, -1}, {aName});
    } else if (p.tPlayer) {
        EnvoyArrives(aName);
        Sound(2);
        ShowWorldMessage(387, {aName, P::Particle(0)});
    } else if (IsKnown(p.a) && IsKnown(p.t)) {
        Sound(0);
        ShowWorldMessage(386, {aName, P::Particle(0), tName});
    }
    p.AddF(-(16 + GetRandom(10)));
    p.target->SetRelation(p.a, kRelationAtWar, kNoForce);
    Gain(p.agent, 50);
}

// A demands that T submit and take A as overlord. The player cannot be made to submit, and a T
// already under A is left alone.
void CScheme::RunIntimidation()
{
    const SSchemeParties p = Parties(*this);
    if (p.tPlayer || p.target->GetOverlord() == p.a)
        return;
    const char* tName = ForceName(p.t);
    // A's share in T's home region weighs four times its total share. Shares of 60 there and 160
    // in all against T's total of 10 give (1200 + 800) / 10 = 200, which is also the cap.
    int d = std::min(200, (p.actor->GetShare(p.target->GetHomeRegion()) * 20 + p.actor->GetTotalShare() * 5) /
                              std::max(1, p.target->GetTotalShare()));
    // Submission needs a sum above 250, and the first term gives at most 200, so friendship or
    // persuasion must supply the rest. With 200, friendship 60 and persuasion 90 / 5 = 18 the sum
    // is 278: T gives in on rolls 0 to 27 of 200.
    bool resists = GetRandom(200) + 250 >= d + p.F() + p.persuasion / 5;
    if (p.aPlayer) {
        ShowWorldMessage(373, {tName});
        Say(p.targetLeader, {2805, 2806, 2807, 2808, -1, -1, -1, -1, -1}, {ForceName(p.a)});
        if (resists && GetRandom(2) != 0) {
            // Sent away in anger: no friendship lost, nothing else happens.
            Say(p.targetLeader, {2839, 2840, 2841, 2842, 2843, -1, -1, -1, -1});
            Sound(2);
            ShowWorldMessage(407, {tName, P::Particle(1)});
            Gain(p.agent, 70);
            return;
        }
        if (resists) {
            Say(p.targetLeader, {2814, 2815, 2816, 2817, -1, -1, -1, -1, -1});
            Sound(2);
            ShowWorldMessage(389, {tName, P::Particle(1)});
        } else {
            Say(p.targetLeader, {2809, 2810, 2811, 2812, 2813, -1, -1, -1, -1});
            Sound(1);
            ShowWorldMessage(388, {tName, P::Particle(0)});
        }
    }
    if (resists) {
        p.AddF(-(16 + GetRandom(10)));
    } else {
        p.AddF(16 + GetRandom(10));
        p.target->SetOverlord(p.a);
        // Submission ends a war between the two; with any other relation this step is passed over.
        if (p.Relation() == kRelationAtWar)
            p.target->SetRelation(p.a, kRelationNormal, kNoForce);
        p.target->RecallFleets();
    }
    Gain(p.agent, 70);
}

// Sends one of T's fleets to a town of the player's choosing. Schemes of computer forces end here
// without effect.
void CScheme::RunFleetLure()
{
    const SSchemeParties p = Parties(*this);
    const CTown* town = GetTownElement()->GetTown(m_town);
    if (!p.aPlayer || !town)
        return;
    const char* townName = town->GetName();
    ShowWorldMessage(390, {ForceName(p.t)});
    static const SpeakerKindTable kTraders = {2818, 2819, 2820, 2821, -1, -1, -1, -1, -1};
    static const SpeakerKindTable kFighters = {2822, 2823, -1, 2824, -1, -1, -1, -1, -1};
    int kind = p.target->GetKind();
    Say(p.targetLeader, kind == kForceMerchant || kind == kForceConqueror ? kTraders : kFighters, {townName});
    int fleets[kFleetCount];
    int n = GetFleetElement()->ListFleetsOfForce(p.t, fleets);
    // Intrigue 90 against 60 gives 90 - 30 = 60, and the roll runs from 20 to 69, so 40 of 50
    // rolls succeed; at 20 or less none does. Testing n first also keeps GetRandom(n) below from
    // being called with 0.
    if (n > 0 && GetRandom(50) + 20 < p.intrigue - p.targetIntrigue / 2) {
        Say(p.targetLeader, {2825, 2826, 2827, 2828, -1, -1, -1, -1, -1});
        Sound(1);
        ShowWorldMessage(391, {townName, P::Particle(10)});
        GetFleetElement()->GetFleet(fleets[GetRandom(n)])->SetMission(kMissionCallAtPort, m_town);
    } else {
        Sound(2);
        Say(p.targetLeader, {2829, -1, 2830, 2831, -1, -1, -1, -1, -1});
    }
    Gain(p.agent, 50);
}

// A forged paper turns T against X and may bring them to war. T's own leader is deceived, so a
// player T is excluded.
void CScheme::RunForgery()
{
    const SSchemeParties p = Parties(*this);
    if (p.tPlayer)
        return;
    const char* tName = ForceName(p.t);
    const char* xName = ForceName(p.x);
    // The roll runs from 30 to 99. Intrigue 100 against 40 gives 100 - 20 = 80, so 50 of 70 rolls
    // succeed.
    bool failed = GetRandom(70) + 30 >= p.intrigue - p.targetIntrigue / 2;
    if (p.aPlayer) {
        ShowWorldMessage(392, {tName});
        Say(p.targetLeader, {2832, -1, 2833, 2834, -1, -1, -1, -1, -1}, {xName});
        if (failed) {
            Say(p.targetLeader, {2839, 2840, 2841, 2842, 2843, -1, -1, -1, -1});
            Sound(2);
            ShowWorldMessage(397);
        } else {
            Say(p.targetLeader, {2835, -1, 2836, 2837, 2838, -1, -1, -1, -1});
            Sound(1);
            ShowWorldMessage(393, {tName, P::Particle(3), xName, P::Particle(0)});
        }
    } else if (p.x == p.player && failed) {
        // The player as X learns of a forgery only when it fails; a success stays hidden unless
        // war follows below.
        ShowWorldMessage(395, {tName, P::Particle(5)});
    }
    int amount = 50;
    if (!failed) {
        // Persuasion 80 and a roll of 150 give 230 / 50 + 10 = 14. T's present friendship for X is
        // the upper limit, so a friendship of 9 loses only 9 and ends at 0.
        int l = std::min((p.persuasion + GetRandom(200)) / 50 + 10, p.target->GetFriendship(p.x));
        p.target->AddFriendship(p.x, -l);
        // Friendship is read again after the loss. At 0 war is certain, at 20 it breaks out on 10
        // rolls of 30, and from 30 up it cannot.
        if (Force(p.x) && p.target->GetRelation(p.x) != kRelationAtWar &&
            GetRandom(30) < 30 - p.target->GetFriendship(p.x)) {
            p.target->SetRelation(p.x, kRelationAtWar, kNoForce);
            if (p.aPlayer) {
                Sound(1);
                ShowWorldMessage(396, {tName, P::Particle(3), xName, P::Particle(0)});
            } else if (p.x == p.player) {
                Sound(2);
                ShowWorldMessage(387, {tName, P::Particle(0)});
            }
        }
        // A loss of 14 points earns 210. If T had no friendship left to lose, the amount is 0 and
        // Gain drops it; a failed forgery still pays 50.
        amount = 15 * l;
    }
    Gain(p.agent, amount);
    Gain(p.targetLeader, amount);
}

// Slander in one town lowers T's share there. T must still hold a share when the scheme comes due.
void CScheme::RunRumour()
{
    const SSchemeParties p = Parties(*this);
    CTown* town = GetTownElement()->GetTown(m_town);
    if (!town || town->GetShare(p.t) <= 0)
        return;
    const char* townName = town->GetName();
    const char* tName = ForceName(p.t);
    // The roll runs from 40 to 139: intrigue 100 against 20 gives 90, so 50 of 100 rolls succeed.
    bool success = GetRandom(100) + 40 < p.intrigue - p.targetIntrigue / 2;
    CPerson* staff = p.tPlayer ? StaffOfficer() : nullptr;
    // Without a staff officer nobody is there to foil it.
    if (p.tPlayer && success && staff) {
        // A second contest, held only after the rumour has succeeded against the player. Skill
        // decides a random strength: if it comes out at 50 against intrigue 100, the officer foils
        // half the attempts. Success above needs intrigue over 40, so the second range is never
        // empty.
        int s = GetRandom(staff->GetSkillIn(kSkillIntrigue, kStaffRoomCabin));
        if (GetRandom(p.intrigue) < s) {
            Say(staff, {2854, 2855, 2856, 2857, 2858, 2859, 2860, 2861, 2862},
                {ForceName(p.a), P::Particle(0), townName});
            // None of the branches below then shows anything, so the officer's words are the
            // player's only report. A rumour that fails on its own first roll passes unnoticed by
            // a player T.
            success = false;
        }
    }
    bool merchant = p.target->GetKind() == kForceMerchant;
    if (!p.aPlayer && !p.tPlayer) {
        // The loss is 2 to 6 points, as in the announced case, but the player is told nothing.
        if (success)
            town->ChangeShare(p.t, -(2 + GetRandom(5)), 0, 1);
    } else if (success) {
        ShowWorldMessage(398, {townName, tName});
        ShowWorldSpeakerMessage(town->GetStaffPerson(kTownDefaultStaff), merchant ? 2844 : 2845,
                                {tName, P::Particle(1)});
        ShowWorldSpeakerMessage(town->GetRulerPerson(), 2846, {tName, P::Particle(1)});
        Sound(p.aPlayer ? 1 : 2);
        ShowWorldMessage(399);
        town->ChangeShare(p.t, -(2 + GetRandom(5)), 0, 1);
    } else if (p.aPlayer) {
        ShowWorldMessage(398, {townName, tName});
        ShowWorldSpeakerMessage(town->GetStaffPerson(kTownDefaultStaff), merchant ? 2847 : 2848,
                                {tName, P::Particle(0)});
        Sound(2);
        ShowWorldMessage(400);
    }
    // All three gain whether or not the rumour worked; staff is null unless T is the player.
    Gain(p.agent, 70);
    Gain(p.targetLeader, 70);
    Gain(staff, 70);
}

// A buys part of T's share in a town through a broker. It takes a successful intrigue roll, then
// enough gold, then the player's consent if A is the player.
void CScheme::RunBribery()
{
    const SSchemeParties p = Parties(*this);
    CTown* town = GetTownElement()->GetTown(m_town);
    if (!town)
        return;
    int s = town->GetShare(p.t);
    // Only the player may bribe in a hero town, and there must be a share to buy.
    if ((town->IsHeroTown() && !p.aPlayer) || s <= 0)
        return;
    const char* townName = town->GetName();
    // The name as it was: the deal may ruin T.
    const std::string tName = ForceName(p.t);
    if (p.aPlayer)
        ShowWorldMessage(401, {townName, tName.c_str()});
    const CPerson* broker = town->GetPlacePerson(kTownMarketPlace);
    // The roll runs from 50 to 169: intrigue 100 against 30 gives 85, so 35 of 120 rolls succeed.
    if (GetRandom(120) + 50 < p.intrigue - p.targetIntrigue / 2) {
        int price = std::max(1, town->GetLevel(0) + town->GetLevel(1));
        int k = 1 + GetRandom(5);
        // A counts as taking over the share if k covers all that T holds or if the town can give A
        // a place. Otherwise the deal mainly harms T and costs half: levels 30 and 25 give 55,
        // halved to 27.
        bool takes = s <= k || town->CanHoldShare(p.a);
        if (!takes)
            price = std::max(1, price / 2);
        if (p.aPlayer) {
            if (takes) {
                ShowWorldSpeakerMessage(broker, 2850, {P::FullWidth(price)});
            } else {
                // The object particle after the price read aloud in Korean.
                int last = price % 10;
                // The digits 2, 4, 5 and 9 end in a vowel when read in Korean, so 12 takes the
                // first particle and 27 the second. A price ending in 0 is read with a final
                // consonant and takes the second.
                bool vowel = last == 2 || last == 4 || last == 5 || last == 9;
                ShowWorldSpeakerMessage(broker, 2849, {P::FullWidth(price), Cp949(vowel ? "를" : "을"), tName.c_str()});
            }
        }
        // Gold is tested first, so a player who cannot pay is not asked. Either way out leaves
        // gold, shares and friendship untouched.
        if (p.actor->GetGold() < uint32_t(price) || (p.aPlayer && AskWorldYesNo(402) != 1)) {
            if (p.aPlayer)
                ShowWorldSpeakerMessage(broker, 2851);
        } else {
            if (p.aPlayer)
                ShowWorldSpeakerMessage(broker, 2852);
            // Read before the shares move, so that the closing message can tell whether A's share
            // really grew.
            int before = town->GetShare(p.a);
            p.actor->AddGold(-price);
            town->ChangeShare(p.t, -k, 0, 1);
            p.AddF(-k);
            town->ChangeShare(p.a, k, 0, 0);
            if (p.aPlayer) {
                Sound(1);
                ShowWorldMessage(town->GetShare(p.a) > before ? 403 : 404, {tName.c_str()});
            } else if (p.tPlayer) {
                Sound(2);
                ShowWorldMessage(405, {townName, ForceName(p.a), P::Particle(0)});
            }
        }
    } else if (p.aPlayer) {
        ShowWorldSpeakerMessage(broker, 2853);
        Sound(2);
        ShowWorldMessage(406);
    }
    // Both sides gain even if the bribe failed or was called off; only the early returns above
    // give nothing.
    Gain(p.agent, 70);
    Gain(p.targetLeader, 70);
    if (p.tPlayer)
        Gain(StaffOfficer(), 70);
}

// ---- the slots

CScheme* CSchemeElement::FindFreeScheme(int first, int end)
{
    // The range is cut to the existing slots, so a negative first or an end that is too large is
    // harmless; an empty range gives null.
    for (int i = std::max(0, first); i < std::min(end, kSchemeCount); ++i)
        if (!GetScheme(i)->IsInUse())
            return GetScheme(i);
    return nullptr;
}

// kNoForce as third and kNoTown as town match any value, so a caller can ask about a kind between
// two forces without knowing the details.
int CSchemeElement::HasScheme(int kind, int force, int target, int third, int town)
{
    for (int i = 0; i < kSchemeCount; ++i) {
        const CScheme* s = GetScheme(i);
        if (s->IsInUse() && s->GetKind() == kind && s->GetForce() == force && s->GetTarget() == target &&
            (third == kNoForce || s->GetThird() == third) && (town == kNoTown || s->GetTown() == town))
            return 1;
    }
    return 0;
}

// Covers the third force too, so no waiting scheme still names this force in any role.
void CSchemeElement::CancelForceSchemes(int force)
{
    for (int i = 0; i < kSchemeCount; ++i) {
        CScheme* s = GetScheme(i);
        if (s->IsInUse() && (s->GetForce() == force || s->GetTarget() == force || s->GetThird() == force))
            s->Clear();
    }
}

// Slots run in index order, so an earlier scheme can change the relations that a later one finds
// on the same step.
void CSchemeElement::OnCalendarStep(const SCalendar& calendar)
{
    const bool battle = GetMobileShipElement()->IsBattleActive();
    for (int i = 0; i < kSchemeCount; ++i) {
        CScheme* s = GetScheme(i);
        // Slots due earlier than this step are taken as well, which lets a postponed scheme run
        // later.
        if (!s->IsInUse() || s->GetDueStep() > calendar.count)
            continue;
        // Diplomacy with the player waits while a battle is on. The slot is kept with its due step
        // already past, so it runs on the first calendar step after the battle; plots are not held
        // back.
        if (battle && s->GetKind() <= kLastDiplomaticScheme && s->InvolvesPlayer())
            continue;
        s->Execute();
    }
}
