/*
 * Plays the month start for the computer forces and keeps the rumour records of failed purchases
 * and battles. OnCalendarStep drives it: the forces act one after another, old battle records are
 * emptied, tribute is paid, and twice a year fleets buy ships. The kind of a battle is not stored
 * but read back from which fields hold a force or port, so the recording methods must write the
 * none value into a field their kind does not use.
 */
#include "world/CForceElement.h"

#include "world/CFleet.h"
#include "world/CFleetElement.h"
#include "world/CPerson.h"
#include "world/CShipElement.h"
#include "world/CShipTypeElement.h"
#include "world/CTown.h"
#include "world/CTownElement.h"
#include "world/CWorldData.h"
#include "world/CWorldHost.h"
#include "world/Hero.h"
#include "world/math/Random.h"
#include "world/save/CSaveDataFile.h"
#include "world/tables/PersonTables.h"

namespace {

// Accepts 0-24 and the none value 26; 25 fails both tests, so a saved byte of 25 is refused.
int IsForceOrNone(int force)
{
    return (force >= 0 && force < kForceCount) || force == kNoForce;
}

int IsTownOrNone(int town)
{
    return (town >= 0 && town < kTownCount) || town == kNoTown;
}

} // namespace

// ---- failures

const char* CForceFailure::GetName() const
{
    const CForce* force = GetForceElement()->GetForce(m_force);
    return force ? force->GetName() : "";
}

int CForceFailure::InitNewGame(const SGameSeed&)
{
    Clear();
    return 1;
}

// An index out of range becomes the none value before the cast, so port 256 cannot wrap round to
// town 0. The flag gets no such check and keeps its low eight bits.
void CForceFailure::Set(int force, int flag, int port, int goods)
{
    m_force = uint8_t(IsForceOrNone(force) ? force : kNoForce);
    m_flag = uint8_t(flag);
    m_port = uint8_t(IsTownOrNone(port) ? port : kNoTown);
    m_goods = uint8_t((goods >= 0 && goods < kTradingItemCount) ? goods : kNoGoods);
}

int CForceFailure::Save(CSaveDataFile& file)
{
    // The single & passes the remaining fields to the file even after one has failed. Load runs
    // this same list to read, so the order here is the record's layout in both directions.
    return file.Field(&m_force, 0) & file.Field(&m_flag, 0) & file.Field(&m_port, 0) & file.Field(&m_goods, 0);
}

int CForceFailure::Load(CSaveDataFile& file)
{
    return Save(file) &&
           file.Check(IsForceOrNone(m_force) && IsTownOrNone(m_port) && (m_goods < kTradingItemCount || m_goods == kNoGoods));
}

// ---- battle results

const char* CBattleResult::GetName() const
{
    const CForce* force = GetForceElement()->GetForce(m_first);
    return force ? force->GetName() : "";
}

int CBattleResult::InitNewGame(const SGameSeed&)
{
    Clear();
    return 1;
}

void CBattleResult::Clear()
{
    m_first = kNoForce;
    m_second = kNoForce;
    m_port = kNoTown;
    m_flags = 0;
    m_month = 0;
}

// Forces 3 and 7 without a port fought at sea; 3 with port 12 and no second force attacked the
// port; 3, 7 and port 12 together fought at the port. A first force alone counts as no battle.
int CBattleResult::GetKind() const
{
    if (m_first == kNoForce)
        return kBattleNone;
    if (m_port != kNoTown)
        return m_second == kNoForce ? kBattlePortAttack : kBattleAtPort;
    return m_second != kNoForce ? kBattleAtSea : kBattleNone;
}

void CBattleResult::RecordSeaBattle(int first, int second, int won)
{
    if (first < 0 || first >= kForceCount || second < 0 || second >= kForceCount)
        return;
    m_first = uint8_t(first);
    m_second = uint8_t(second);
    m_port = kNoTown;
    m_flags = won ? kFirstWon : 0;
    StampMonth();
}

void CBattleResult::RecordPortAttack(int force, int port, int won)
{
    if (force < 0 || force >= kForceCount || port < 0 || port >= kTownCount)
        return;
    m_first = uint8_t(force);
    m_second = kNoForce;
    m_port = uint8_t(port);
    m_flags = won ? kFirstWon : 0;
    StampMonth();
}

void CBattleResult::RecordPortBattle(int first, int port, int second, int won)
{
    if (first < 0 || first >= kForceCount || second < 0 || second >= kForceCount || port < 0 || port >= kTownCount)
        return;
    m_first = uint8_t(first);
    m_second = uint8_t(second);
    m_port = uint8_t(port);
    m_flags = won ? kFirstWon : 0;
    StampMonth();
}

int CBattleResult::Save(CSaveDataFile& file)
{
    return file.Field(&m_first, 0) & file.Field(&m_second, 0) & file.Field(&m_port, 0) & file.Field(&m_flags, 0) &
           file.Field(&m_month, 0);
}

int CBattleResult::Load(CSaveDataFile& file)
{
    return Save(file) &&
           file.Check(IsForceOrNone(m_first) && IsForceOrNone(m_second) && IsTownOrNone(m_port) && m_month < 12);
}

// ---- the element

int CForceElement::GetPlayerForceIndex()
{
    static const uint8_t forces[kHeroCount] = {0, 2, 1, 3, 20, 13, 21};
    int hero = GetHero();
    return hero >= 0 && hero < kHeroCount ? forces[hero] : kNoForce;
}

int CForceElement::FindLeadingForce(int region)
{
    // Starting at 0 with a strict comparison leaves out forces without a share and lets the first
    // of equals stand: 300, 500, 500 gives index 1. For a region outside 0-6 each share is 0, so
    // the answer is kNoForce.
    int best = kNoForce, most = 0;
    for (int f = 0; f < kForceCount; ++f) {
        const CForce* force = GetForce(f);
        if (force->IsInUse() && force->GetShare(region) > most) {
            best = f;
            most = force->GetShare(region);
        }
    }
    return best;
}

int CForceElement::ListForcesWithHomeRegion(int out[kForceCount], int region, int except1, int except2)
{
    int count = 0;
    for (int f = 0; f < kForceCount; ++f) {
        const CForce* force = GetForce(f);
        if (f != except1 && f != except2 && force->IsInUse() && force->GetHomeRegion() == region)
            out[count++] = f;
    }
    return count;
}

void CForceElement::GainShareFromVictory(int winner, int loser)
{
    CForce* w = GetForce(winner);
    const CForce* l = GetForce(loser);
    if (!w || !l || l->GetHomePort() == kNoTown)
        return;
    int region = l->GetHomeRegion();
    // Dividing before doubling drops the remainder first: a loser's share of 149 gives 2, or 4 to
    // protagonists 1 and 4, and a share under 50 gives nothing. The loser's own share is not
    // reduced here.
    int gain = l->GetShare(region) / 50 * (GetHero() == 1 || GetHero() == 4 ? 2 : 1);
    int before = w->GetShare(region);
    w->AddShare(region, gain);
    int rose = w->GetShare(region) - before;
    if (w->IsPlayerForce() && rose > 0)
        ShowWorldMessage(298, {SMessageArg::FullWidth(rose)});
}

CBattleResult* CForceElement::FindFreeBattleResult()
{
    for (int i = 0; i < kBattleResultCount; ++i)
        if (!GetBattleResult(i)->IsInUse())
            return GetBattleResult(i);
    return nullptr;
}

// Records keep no year, so only the month number is compared. OnCalendarStep passes the month
// three back: in month 1 that is (1 + 9) % 12 = 10.
void CForceElement::ClearBattleResultsOf(int month)
{
    for (int i = 0; i < kBattleResultCount; ++i) {
        CBattleResult* r = GetBattleResult(i);
        if (r->IsInUse() && r->GetMonth() == month)
            r->Clear();
    }
}

void CForceElement::PayTribute()
{
    CForce* player = GetForce(GetPlayerForceIndex());
    CForce* overlord = player ? GetForce(player->GetOverlord()) : nullptr;
    if (GetHero() != 6 || !overlord)
        return;
    // Rounded down: 12345 gold pays 123, and below 100 gold nothing is paid or shown. The amount
    // is fixed before either balance changes, so both sides are given the same sum.
    int64_t d = player->GetGold() / 100;
    if (d <= 0)
        return;
    ShowWorldMessage(359, {overlord->GetName(), SMessageArg::FullWidth(d)});
    overlord->AddGold(d);
    player->AddGold(-d);
}

int CollectForcesInRegion(int out[kForceCount], int region)
{
    bool holds[kForceCount] = {};
    for (int t = 0; t < kTownCount; ++t) {
        const CTown* town = GetTownElement()->GetTown(t);
        if (!town->IsInUse() || town->GetRegion() != region)
            continue;
        for (int i = 0; i < kTownShareSlots; ++i)
            if (const STownShare* s = town->GetShareEntry(i); s && s->force < kForceCount)
                holds[s->force] = true;
    }
    int count = 0;
    for (int f = 0; f < kForceCount; ++f)
        if (holds[f])
            out[count++] = f;
    return count;
}

void CBattleResult::StampMonth()
{
    m_month = uint8_t(GetWorld()->GetMonth());
}

void CForceElement::OnCalendarStep(const SCalendar& calendar)
{
    if (calendar.phase != kMonthStart)
        return;
    // Force 24 never acts.
    int player = GetPlayerForceIndex();
    // Forces act in index order, each finishing its war review before the next begins, so a later
    // one meets the world as the earlier ones left it.
    for (int f = 0; f < kForceCount; ++f) {
        CForce* force = GetForce(f);
        if (f == player || f == kForceCount - 1 || !force->IsInUse())
            continue;
        force->RunAiTurn();
        force->ReviewWars();
    }
    // Rumours of a battle last three months.
    ClearBattleResultsOf((calendar.month + 9) % 12);
    if (GetWorld()->GetStepCount() != 0)
        PayTribute();
    if (calendar.month == 0 || calendar.month == 6)
        BuyFleetShips();
}

namespace {

// The named ships computer fleets buy: they sail these records themselves.
constexpr int kFirstNamedShip = 100;
constexpr int kLastNamedShip = 193;

// The type a force buys in the region: the dearest when its leader thinks
// it over, else any; -1 when there is none.
int ChooseShipType(const CForce& force, int region)
{
    int types[kShipTypeCount];
    int n = GetShipTypeElement()->ListTypesOfRegion(region, types);
    if (n == 0)
        return -1;
    const CPerson* leader = force.GetLeader();
    // GetRandom(20) gives 0-19, so an intellect of 70 or more always passes, 60 passes on half the
    // rolls and 50 never does, since 50 + 19 is only 69.
    if (leader && leader->GetAttribute(kIntellect) + GetRandom(20) > 69) {
        int best = -1, price = 0;
        for (int i = 0; i < n; ++i)
            if (int p = GetShipTypeElement()->GetShipType(types[i])->GetPrice(); p > price) {
                best = types[i];
                price = p;
            }
        return best;
    }
    return types[GetRandom(n)];
}

} // namespace

void CForceElement::BuyFleetShips()
{
    int player = GetPlayerForceIndex();
    for (int f = 0; f < kFleetCount; ++f) {
        CFleet* fleet = GetFleetElement()->GetFleet(f);
        int owner = fleet->GetForceIndex();
        CForce* force = GetForce(owner);
        // A fleet without a force has a null one here and is passed over. A first free place of
        // kFleetShipPlaces or more means the fleet is full.
        if (!fleet->IsInUse() || fleet->IsInEncounter() || !force || owner == player ||
            fleet->FindFreePlace() >= kFleetShipPlaces)
            continue;
        int town = force->GetHomePort() != kNoTown ? force->GetHomePort() : fleet->GetTown();
        const CTown* t = GetTownElement()->GetTown(town);
        if (!t)
            continue;
        int type = ChooseShipType(*force, t->GetRegion());
        if (type < 0)
            continue;
        int ships[kLastNamedShip - kFirstNamedShip + 1];
        int n = 0;
        for (int s = kFirstNamedShip; s <= kLastNamedShip; ++s)
            if (GetShipElement()->GetShip(s)->GetType() == type)
                ships[n++] = s;
        if (n == 0)
            continue;
        const CShip* ship = GetShipElement()->GetShip(ships[GetRandom(n)]);
        int64_t price = ship->GetPrice();
        // The price must stay under a twentieth of the gold: a ship of 4000 needs more than 80000.
        // AddShip runs only once that holds, and gold is taken only if it succeeds. The force pays
        // at once, so its later fleets are judged by what is left.
        if (price * 20 < force->GetGold() && fleet->AddShip(ship->GetIndex(), fleet->FindFreePlace()))
            force->AddGold(-price);
    }
}
