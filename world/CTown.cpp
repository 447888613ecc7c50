/*
 * Runs a town's state: who holds shares in it, its development and armament, its status, and its
 * market with prices and special demands. InitNewGame fills everything from the fixed data, and
 * Save and Load carry the part that changes in play. Share changes go through ChangeShare when the
 * forces have to be told, while RaiseShare and LowerShare only move points; SortShares afterwards
 * keeps the largest holder in slot 0. Invested gold waits in m_pending until ConvertInvestments
 * turns it into levels, which in turn open products, improve grades and enlarge supply. Prices
 * combine a base price with demand, grade and the rate of the goods kind.
 */
#include "world/CTown.h"

#include "engine/Cp949.h"
#include "world/CCultureElement.h"
#include "world/CFleetElement.h"
#include "world/CForce.h"
#include "world/CForceElement.h"
#include "world/CPersonElement.h"
#include "world/CShipTypeElement.h"
#include "world/CTownElement.h"
#include "world/CTradingItemElement.h"
#include "world/CWorldData.h"
#include "world/CWorldHost.h"
#include "world/Hero.h"
#include "world/math/Random.h"
#include "world/save/CSaveDataFile.h"
#include "world/tables/PersonTables.h"
#include "world/tables/PlaceNames.h"

#include <algorithm>
#include <iterator>

namespace {

bool IsForce(int force)
{
    return force >= 0 && force < kForceCount;
}

CForce* Force(int force)
{
    return GetForceElement()->GetForce(force);
}

// Reads the relation from a's side; a force without a record is at war with nobody.
bool AtWar(int a, int b)
{
    const CForce* f = Force(a);
    return f && f->GetRelation(b) == kRelationAtWar;
}

// The towns of each protagonist (protagonists 4 and 5 have none).
struct SHeroTowns {
    // How many entries of towns are filled. The rest are zero, and without the count they would
    // match town 0.
    int count;
    uint8_t towns[6];
};
constexpr SHeroTowns kHeroTowns[kHeroCount] = {
    {1, {86}}, {1, {87}}, {1, {88}}, {1, {89}}, {0, {}}, {0, {}}, {6, {89, 90, 92, 94, 95, 96}},
};

// The places a hero town gains as its levels grow, walked in order.
struct SPlaceStep {
    // Both levels must be reached before the place is gained.
    uint16_t development, armament;
    uint8_t place;
};
constexpr SPlaceStep kHeroPlaceSteps[4][6] = {
    {{1500, 0, 7}, {2500, 500, 0}, {4000, 1000, 8}, {4500, 2000, 4}, {5000, 5000, 2}, {9999, 9999, 5}},
    {{0, 500, 1}, {1000, 1000, 0}, {2000, 2000, 8}, {2500, 3000, 4}, {4000, 6000, 2}, {9999, 9999, 5}},
    {{0, 500, 1}, {1000, 1000, 0}, {2000, 1500, 4}, {3500, 2000, 8}, {6000, 4000, 2}, {9999, 9999, 5}},
    {{1000, 0, 7}, {2000, 2000, 0}, {3000, 3000, 8}, {4000, 4000, 4}, {6000, 6000, 2}, {9999, 9999, 5}},
};

constexpr const char* kStatusNames[] = {
    "전쟁",      "전염병",    "기근",      "호경기",    "불경기", "조미료 부족", "향신료 부족",
    "기호품 부족", "주류 부족", "섬유 부족", "염료 부족", "광석 부족", "통상",
};
// Matched by position to the shortage statuses, starting at kStatusShortageFirst, so the order
// must follow that of the statuses.
constexpr uint8_t kShortageKinds[] = {1, 3, 4, 5, 8, 15, 17};

// Price factors of grades 1-4, by grade (grade 1 of the goods in fashion:
// 200; other grades 100).
constexpr int kGradeFactors[] = {100, 150, 130, 120, 110};

CTradingItem* Goods(int goods)
{
    return GetTradingItemElement()->GetTradingItem(goods);
}

} // namespace

// `which` is the index used for m_levels and m_pending: 0 development, 1 armament.
const char* GetTownLevelLabel(int which)
{
    return which == 0 ? Cp949("발전도") : which == 1 ? Cp949("무장도") : "";
}

int GetStatusGoodsKind(int status)
{
    return status >= kStatusShortageFirst && status <= kStatusShortageLast ? kShortageKinds[status - kStatusShortageFirst]
                                                                           : kNoGoodsKind;
}

// ---- fixed data

const char* CTown::GetName() const
{
    return GetTownName(GetIndex());
}

void CTown::SetPlace(int place, int on)
{
    // A shift by 32 or more would be undefined, so places outside the mask are ignored.
    if (place < 0 || place >= 32)
        return;
    m_places = on ? m_places | 1u << place : m_places & ~(1u << place);
}

int CTown::IsNearAnchorage(const SWorldPos& pos) const
{
    return GetProximityClass(pos, m_anchorage) == 0;
}

const char* CTown::GetKindName() const
{
    return m_isCity ? Cp949("도시") : Cp949("항구");
}

int CTown::GetSiteIndex() const
{
    const SFixedTown* fixed = GetTownFixedData(GetIndex());
    return fixed ? fixed->site : kNoRemains;
}

CCulture* CTown::GetCulture() const
{
    return GetCultureElement()->GetCulture(m_culture);
}

int CTown::GetRegion() const
{
    const CCulture* c = GetCulture();
    return c ? c->GetRegion() : kNoSeaArea;
}

// Depends on the protagonist being played: town 90 is a hero town for protagonist 6 but not for
// protagonist 0, who has just town 86. For protagonists 4 and 5 the count is 0, so the search
// finds nothing.
int CTown::IsHeroTown() const
{
    int hero = GetHero();
    if (hero < 0 || hero >= kHeroCount)
        return 0;
    const SHeroTowns& h = kHeroTowns[hero];
    return std::find(h.towns, h.towns + h.count, GetIndex()) != h.towns + h.count;
}

// ---- new game, save and load

int CTown::InitNewGame(const SGameSeed&)
{
    // A town without a fixed row is filled from an empty one, so nothing of an earlier game stays
    // behind.
    const SFixedTown* fixed = GetTownFixedData(GetIndex());
    InitFromFixed(fixed ? *fixed : MakeEmptyFixedTown());
    return 1;
}

void CTown::InitFromFixed(const SFixedTown& fixed)
{
    m_position = {fixed.x, fixed.y};
    m_anchorage = {fixed.anchorX, fixed.anchorY};
    m_isCity = fixed.isCity ? 1 : 0;
    m_culture = fixed.culture;
    m_flags = fixed.flags;
    m_places = fixed.places;
    // A pair without share or without force starts empty.
    for (int i = 0; i < kTownShareSlots; ++i) {
        const SFixedTownShare& s = fixed.shares[i];
        m_shares[i] = s.share && IsForce(s.force) ? STownShare{s.force, s.share} : STownShare{};
    }
    // Slot 0 must hold the largest share from the start, because GetSoleOwner looks at no other
    // slot.
    SortShares();
    m_levels[0] = uint16_t(std::min<int>(fixed.development, kTownLevelMax));
    m_levels[1] = uint16_t(std::min<int>(fixed.armament, kTownLevelMax));
    m_pending[0] = std::min(fixed.pendingDevelopment, kInvestmentMax);
    m_pending[1] = std::min(fixed.pendingArmament, kInvestmentMax);
    std::copy(std::begin(fixed.productStates), std::end(fixed.productStates), m_productState);
    // Values the world data cannot mean read as none and normal.
    for (int i = 0; i < kTownDemandPairs; ++i) {
        const STownDemand& d = fixed.demands[i];
        m_demands[i] = d.goods < kTradingItemCount ? STownDemand{d.goods, uint8_t(std::min<int>(d.value, 200))}
                                                   : STownDemand{kNoGoods, 0};
    }
    m_status = fixed.status <= kStatusNormal ? fixed.status : uint8_t(kStatusNormal);
    m_statusAge = fixed.statusAge;
    // 100 is par: ComputePrice uses the rate as a percentage.
    std::fill(std::begin(m_priceRates), std::end(m_priceRates), uint16_t(100));
}

int CTown::Save(CSaveDataFile& file)
{
    // The single & is deliberate in effect: unlike &&, it passes the later fields through the file
    // even after one has failed. The order of the calls is the layout of the save, so a field
    // moved or added here changes the format.
    int ok = file.Field(&m_flags, 0) & file.Field(&m_places, 0);
    for (int i = 0; i < 2; ++i)
        ok &= file.Field(&m_levels[i], 0) & file.Field(&m_pending[i], 0);
    for (STownShare& s : m_shares)
        ok &= file.Field(&s.force, 0) & file.Field(&s.share, 0);
    for (STownProduct& p : m_productState)
        ok &= file.Field(&p.flags, 0) & file.Field(&p.basePrice, 0) & file.Field(&p.stock, 0) &
              file.Field(&p.bought, 0);
    for (uint16_t& r : m_priceRates)
        ok &= file.Field(&r, 0);
    for (STownDemand& d : m_demands)
        ok &= file.Field(&d.goods, 0) & file.Field(&d.value, 0);
    ok &= file.Field(&m_status, 0) & file.Field(&m_statusAge, 0);
    return ok;
}

// Reads through Save, then checks the values. Position, anchorage, city mark and culture are not
// among the fields, so they stay as InitFromFixed set them.
int CTown::Load(CSaveDataFile& file)
{
    if (!Save(file)) // the same fields in the same order
        return 0;
    bool sound = m_status <= kStatusNormal;
    for (int i = 0; i < 2; ++i)
        sound = sound && m_levels[i] <= kTownLevelMax && m_pending[i] <= kInvestmentMax;
    int total = 0;
    for (const STownShare& s : m_shares) {
        // A slot either names a real force with at most 100 points or is entirely empty.
        sound = sound && (IsForce(s.force) ? s.share <= 100 : s.force == kNoForce && s.share == 0);
        total += s.share;
    }
    // The slots can pass one by one and still be wrong together: 60 and 50 make 110, which is
    // refused.
    sound = sound && total <= 100;
    for (uint16_t r : m_priceRates)
        sound = sound && r >= kPriceRateMin && r <= kPriceRateMax;
    for (const STownDemand& d : m_demands)
        sound = sound && (d.goods < kTradingItemCount || d.goods == kNoGoods) && d.value <= 200;
    return file.Check(sound);
}

// ---- shares

int CTown::GetShare(int force) const
{
    // Without this test a query for kNoForce would match an empty slot.
    if (!IsForce(force))
        return 0;
    for (const STownShare& s : m_shares)
        if (s.force == force)
            return s.share;
    return 0;
}

int CTown::GetPlayerShare() const
{
    return GetShare(CForceElement::GetPlayerForceIndex());
}

// Points into the town's own slots. SortShares may put another holder there, so fetch the entry
// again after a share change.
const STownShare* CTown::GetShareEntry(int i) const
{
    if (i < 0 || i >= kTownShareSlots || m_shares[i].force == kNoForce)
        return nullptr;
    return &m_shares[i];
}

int CTown::ListShareHolders(int out[kTownShareSlots]) const
{
    int n = 0;
    for (const STownShare& s : m_shares)
        if (s.force != kNoForce)
            out[n++] = s.force;
    return n;
}

int CTown::CountHolders() const
{
    int holders[kTownShareSlots];
    return ListShareHolders(holders);
}

int CTown::TotalShares() const
{
    int total = 0;
    for (const STownShare& s : m_shares)
        total += s.force != kNoForce ? s.share : 0;
    return total;
}

// One slot is enough to look at, since the shares are kept sorted and a holder of 100 comes first.
int CTown::GetSoleOwner() const
{
    return m_shares[0].force != kNoForce && m_shares[0].share == 100 ? m_shares[0].force : kNoForce;
}

// The player's own points count as open: with others holding 30 and 20 the answer is 50, whether
// the player has 0 or 40.
int CTown::GetShareOpenToPlayer() const
{
    int player = CForceElement::GetPlayerForceIndex();
    int open = 100;
    for (const STownShare& s : m_shares)
        if (s.force != kNoForce && s.force != player)
            open -= s.share;
    return open;
}

// A force without a share here has no rivals here, so the list is empty.
int CTown::ListRivals(int force, int out[kTownShareSlots], int atWarOnly) const
{
    if (GetShare(force) == 0)
        return 0;
    int n = 0;
    for (const STownShare& s : m_shares)
        if (s.force != kNoForce && s.force != force && (!atWarOnly || AtWar(force, s.force)))
            out[n++] = s.force;
    return n;
}

int CTown::HoldsShareWithout(int force, int other) const
{
    return GetShare(other) == 0 && GetShare(force) > 0;
}

int CTown::HasHolderAtWarWith(int force) const
{
    for (const STownShare& s : m_shares)
        if (s.force != kNoForce && s.force != force && AtWar(force, s.force))
            return 1;
    return 0;
}

// The force itself counts as friendly, as do an ally, its overlord and a holder whose overlord it
// is. The last needs the holder's own record, as the bond is stored with the vassal.
int CTown::HasFriendlyHolder(int force) const
{
    const CForce* f = Force(force);
    if (!f)
        return 0;
    for (const STownShare& s : m_shares) {
        if (s.force == kNoForce)
            continue;
        const CForce* holder = Force(s.force);
        if (s.force == force || f->GetRelation(s.force) == kRelationAllied || f->GetOverlord() == s.force ||
            (holder && holder->GetOverlord() == force))
            return 1;
    }
    return 0;
}

int CTown::IsClosedTo(int force) const
{
    return IsHeroTown() && force != CForceElement::GetPlayerForceIndex();
}

// Asks for both an empty slot and unsold points. CanHoldShare below does not look at the points
// and also accepts a force that already holds a share.
int CTown::CanTakeShareSlot(int force) const
{
    return !IsClosedTo(force) && GetShare(force) == 0 && CountHolders() < kTownShareSlots && TotalShares() < 100;
}

int CTown::CanHoldShare(int force) const
{
    return !IsClosedTo(force) && (GetShare(force) > 0 || CountHolders() < kTownShareSlots);
}

// Adds up the points the force cannot win: its own, those of holders it is not at war with, and as
// many points of an enemy as that enemy has home fleets here. Something can be gained while the
// sum is below 100. With 40 of its own and an enemy holding 60 behind 5 home fleets the sum is 45,
// so yes; if the two are not at war it is 100, so no.
int CTown::CanRaiseShare(int force, int mustHold) const
{
    if (IsClosedTo(force))
        return 0;
    int sum = 0;
    bool holds = false;
    for (const STownShare& s : m_shares) {
        if (s.force == kNoForce)
            continue;
        if (s.force == force) {
            holds = true;
            sum += s.share;
        } else if (AtWar(force, s.force)) {
            sum += std::min<int>(s.share, CountHomeFleets(s.force));
        } else {
            sum += s.share;
        }
    }
    if (mustHold && !holds)
        return 0;
    // A newcomer needs an empty slot and unsold points, even where an enemy's points could be
    // taken.
    if (!holds && !(CountHolders() < kTownShareSlots && TotalShares() < 100))
        return 0;
    return sum < 100;
}

// Fleets count just in the town that is the force's home port. RaiseShare and CanRaiseShare let
// each of them shield one share point.
int CTown::CountHomeFleets(int force) const
{
    const CForce* f = Force(force);
    if (!f || f->GetHomePort() != GetIndex())
        return 0;
    int n = 0;
    for (int i = 0; i < kFleetCount; ++i) {
        const CFleet* fleet = GetFleetElement()->GetFleet(i);
        n += fleet->IsInUse() && fleet->GetForceIndex() == force;
    }
    return n;
}

// Clears half-filled slots before sorting, so empty ones sink to the end. The sort is stable, so
// holders with equal shares keep their order.
void CTown::SortShares()
{
    for (STownShare& s : m_shares)
        if (s.force == kNoForce || s.share == 0)
            s = STownShare{};
    std::stable_sort(std::begin(m_shares), std::end(m_shares),
                     [](const STownShare& a, const STownShare& b) { return a.share > b.share; });
}

// Pays for the rise from unsold points first and then from rivals, shared out evenly. Returns 1
// when the force's share changed. It tells no force about the change; ChangeShare does that by
// comparing the slots before and after.
int CTown::RaiseShare(int force, int delta, int fromAnyRival, int keepHomeFleets)
{
    if (!IsForce(force) || delta <= 0)
        return 0;
    // A hero town takes no other force than the player's, except while an event script runs.
    if (IsClosedTo(force) && !GetWorldHost().IsEventScriptRunning())
        return 0;
    int ownSlot = -1, emptySlot = -1, total = 0, others = 0;
    bool takeable[kTownShareSlots] = {};
    int protectedPoints[kTownShareSlots] = {};
    int takeablePoints = 0, takeableCount = 0;
    for (int i = 0; i < kTownShareSlots; ++i) {
        const STownShare& s = m_shares[i];
        if (s.force == kNoForce) {
            if (emptySlot < 0)
                emptySlot = i;
            continue;
        }
        total += s.share;
        if (s.force == force) {
            ownSlot = i;
            continue;
        }
        ++others;
        // Without fromAnyRival just the holders at war with the force can lose points.
        if (fromAnyRival || AtWar(force, s.force)) {
            takeable[i] = true;
            protectedPoints[i] = keepHomeFleets ? CountHomeFleets(s.force) : 0;
            takeablePoints += std::max(0, s.share - protectedPoints[i]);
            ++takeableCount;
        }
    }
    int own = ownSlot >= 0 ? m_shares[ownSlot].share : 0;
    // Stops the force at 100: with 95 held, a delta of 10 becomes 5.
    int amount = std::min(delta, 100 - own);
    if (amount <= 0)
        return 0;
    // With no other holder there is nobody to take from, so the slots are simply rewritten with
    // this force first.
    if (others == 0) {
        for (STownShare& s : m_shares)
            s = STownShare{};
        m_shares[0] = {uint8_t(force), uint8_t(own + amount)};
        return 1;
    }
    // A newcomer needs an empty slot here even if the rise would push a rival out.
    int slot = ownSlot >= 0 ? ownSlot : emptySlot;
    if (slot < 0)
        return 0;
    int free = 100 - total;
    int newShare;
    if (amount <= free) {
        newShare = own + amount;
    } else if (takeableCount == 0) {
        newShare = own + free;
    } else {
        // The need is limited to what lies above the rivals' protection, then split evenly.
        // Needing 10 from rivals with 30 and 3 makes 5 each.
        int need = std::min(amount - free, takeablePoints);
        int per = need / takeableCount, rest = need % takeableCount;
        int carried = 0, taken = 0, remembered = -1;
        // Runs from the last slot, the smallest share, to the first, so what a small holder cannot
        // pay is carried to a larger one. In the example the rival with 3 is emptied and carries
        // 2; the one with 30 then pays 5 + 2 and keeps 23.
        for (int i = kTownShareSlots - 1; i >= 0; --i) {
            if (!takeable[i])
                continue;
            int s = m_shares[i].share, u = protectedPoints[i];
            if (s < per + u) {
                if (u < s) {
                    carried += per + u - s;
                    taken += s - u;
                    s = u;
                } else {
                    carried += per;
                }
            } else {
                s -= per;
                taken += per;
                if (u < s) {
                    int k = std::min(s - u, carried);
                    s -= k;
                    carried -= k;
                    taken += k;
                }
            }
            // Ends up naming the foremost rival that still has points above its protection, who
            // pays the remainder of the division. Needing 7 from rivals with 30 and 20 takes 3
            // from each and the odd point from the first.
            if (rest > 0 && u < s)
                remembered = i;
            m_shares[i].share = uint8_t(s);
            if (s == 0)
                m_shares[i] = STownShare{};
        }
        if (rest > 0 && remembered >= 0) {
            int k = std::min<int>(rest, m_shares[remembered].share);
            m_shares[remembered].share = uint8_t(m_shares[remembered].share - k);
            taken += k;
            if (m_shares[remembered].share == 0)
                m_shares[remembered] = STownShare{};
        }
        // Only the points actually taken from the rivals are credited, so
        // the shares never add up to more than 100.
        newShare = own + free + taken;
    }
    // When nothing was free or takeable a newcomer is written here with 0 points; SortShares
    // clears the slot again and the return value is 0.
    m_shares[slot] = {uint8_t(force), uint8_t(newShare)};
    SortShares();
    return newShare != own;
}

int CTown::LowerShare(int force, int delta)
{
    for (STownShare& s : m_shares) {
        if (s.force != force || force == kNoForce)
            continue;
        int share = s.share - delta;
        // A share that would fall to 0 or below empties the slot.
        s = share > 0 ? STownShare{uint8_t(force), uint8_t(share)} : STownShare{};
        // Sorting moves the slots under the loop's reference, so the loop must end right after it.
        SortShares();
        return 1;
    }
    return 0;
}

// Changes a share and tells the forces affected. A positive delta goes to RaiseShare, a negative
// one to LowerShare; the two flags matter for a rise alone. Returns 1 if any slot changed.
int CTown::ChangeShare(int force, int delta, int fromAnyRival, int keepHomeFleets)
{
    if (delta == 0)
        return 0;
    STownShare before[kTownShareSlots + 1];
    std::copy(std::begin(m_shares), std::end(m_shares), before);
    // The extra entry stands for a newcomer at 0 points, so that it too is found in the comparison
    // below. For a force that already holds a share it stays empty and is skipped.
    before[kTownShareSlots] = GetShare(force) == 0 ? STownShare{uint8_t(force), 0} : STownShare{};
    int changed = delta > 0 ? RaiseShare(force, delta, fromAnyRival, keepHomeFleets) : LowerShare(force, -delta);
    if (!changed || std::equal(std::begin(m_shares), std::end(m_shares), before, [](const STownShare& a, const STownShare& b) {
            return a.force == b.force && a.share == b.share;
        }))
        return 0;
    CForce* changer = Force(force);
    // A force without a home port settles in the first town where it gains a share. This comes
    // before the notices, so they already find the port set.
    if (delta > 0 && changer && changer->GetHomePort() == kNoTown)
        changer->SetHomePort(GetIndex());
    // Tells the old holders and the newcomer their own difference: if A gains 5 points from B, A
    // hears +5 and B hears -5, both with the force that caused it.
    for (const STownShare& old : before) {
        if (!IsForce(old.force))
            continue;
        int now = GetShare(old.force);
        if (now != old.share)
            Force(old.force)->OnTownShareChanged(GetIndex(), now - old.share, now, force);
    }
    return 1;
}

int CTown::LoseBattleShare(int loser, int winner)
{
    if (!IsForce(loser) || GetShare(loser) == 0)
        return 0;
    // A loser with 2 points or fewer is pushed out of the town.
    for (STownShare& s : m_shares)
        if (s.force == loser)
            s = s.share > 2 ? STownShare{s.force, uint8_t(s.share - 2)} : STownShare{};
    SortShares();
    // The winner gains just where it already holds a share. The loser's points were freed first,
    // so the one point comes from unsold points and no third holder pays for it.
    if (IsForce(winner) && GetShare(winner) > 0)
        RaiseShare(winner, 1, 0, 1);
    Force(loser)->OnTownShareChanged(GetIndex(), -2, GetShare(loser), winner);
    return 1;
}

// Drops the force's share without telling any force.
void CTown::RemoveForce(int force)
{
    for (STownShare& s : m_shares)
        if (s.force == force)
            s = STownShare{};
    SortShares();
}

int CTown::SufferCapture(int force)
{
    int holders[kTownShareSlots];
    // Listed before the cut, so a holder that loses its whole share is still among those told
    // afterwards.
    int n = ListShareHolders(holders);
    if (n == 0)
        return 0;
    // The loss is split by the number of holders: a single one loses 12 points, five lose 2 each.
    // A holder with no more than that is removed.
    for (STownShare& s : m_shares)
        if (s.force != kNoForce)
            s = s.share > 12 / n ? STownShare{s.force, uint8_t(s.share - 12 / n)} : STownShare{};
    SortShares();
    for (int i = 0; i < n; ++i) {
        CForce* holder = Force(holders[i]);
        if (IsForce(force))
            holder->AddFriendship(force, -50);
        holder->OnTownShareChanged(GetIndex(), -50, GetShare(holders[i]), kNoForce);
    }
    // Counted after the cut, so a slot emptied by the capture can go to the captor.
    if (IsForce(force) && CountHolders() < kTownShareSlots)
        ChangeShare(force, 10, 0, 1);
    return 1;
}

// ---- levels

int CTown::GetInvestmentUnit(int which) const
{
    // Half the level, but at least 1, so a town at level 0 still has a usable unit.
    return std::max(1, GetLevel(which) / 2);
}

void CTown::AddInvestment(int which, int force, int64_t gold)
{
    if ((which != 0 && which != 1) || gold <= 0 || IsClosedTo(force))
        return;
    // Added in 64 bits, so a large sum stops at the maximum instead of wrapping around.
    m_pending[which] = uint32_t(std::min<int64_t>(int64_t(m_pending[which]) + gold, kInvestmentMax));
}

void CTown::AddArmament(int delta)
{
    m_levels[1] = uint16_t(std::clamp(m_levels[1] + delta, 0, kTownLevelMax));
}

// Spends the waiting gold on levels, then settles what follows: status, products, the holders'
// gains and hero places. The levels at the start are kept, since these steps depend on the growth.
// Returns 1 if the levels rose.
int CTown::ConvertInvestments()
{
    int d0 = m_levels[0];
    int a0 = m_levels[1];
    bool sole = GetSoleOwner() != kNoForce;
    for (int which = 0; which < 2; ++which) {
        int level = m_levels[which];
        uint32_t pending = m_pending[which];
        // Past the top level nothing more is bought: the rest is spent.
        while (pending > 0 && level < kTownLevelMax) {
            // A point costs 20 for each started thousand of the level, or 10 when one force owns
            // the whole town, so the price is worked out anew at each thousand.
            uint32_t cost = uint32_t(level / 1000 + 1) * (sole ? 10 : 20);
            uint32_t points = std::max<uint32_t>(1, pending / cost);
            // Buying stops at the next thousand, where the cost changes. From level 950 with 3000
            // gold at cost 20, 50 points use 1000; at cost 40 the other 2000 buy 50 more, ending
            // at 1050.
            uint32_t toNext = uint32_t(1000 * (level / 1000 + 1) - level);
            uint32_t k = std::min(points, toNext);
            level += int(k);
            // The last point may cost more than is left; the rest pays it.
            pending = k * cost >= pending ? 0 : pending - k * cost;
        }
        m_levels[which] = uint16_t(std::min(level, kTownLevelMax));
        m_pending[which] = 0;
    }
    int d1 = m_levels[0];
    // Only a real rise of development changes the status.
    if (d1 > d0 && d1 * 2 >= d0 * 3) {
        // Growth by half ends a recession and doubling starts a boom: from 1000, that is 1500 and
        // 2000. From level 0 any rise is enough for both.
        if (m_status == kStatusRecession) {
            SetNormal();
            ShowWorldMessage(128, {GetName()});
        } else if (m_status == kStatusNormal && d1 >= 2 * d0) {
            SetStatus(kStatusBoom, 1);
            ShowWorldMessage(129, {GetName(), SMessageArg::Particle(0)});
        }
    }
    // The market mark belongs to the goods and not to this town, so the first town to develop far
    // enough opens the goods for the others as well.
    for (int slot = 0; slot < kProductSlots; ++slot) {
        SFixedProduct p = GetFixedProduct(slot);
        CTradingItem* goods = Goods(p.goods);
        if (goods && !goods->IsOnMarket() && d1 >= p.development && !IsProductBlocked(slot))
            goods->SetOnMarket();
    }
    int gain = (d1 - d0) + (m_levels[1] - a0);
    if (gain <= 0)
        return 0;
    // Holders profit by their share of the growth: 50 points of share and a gain of 100 levels
    // give 50 * 100 / 2000 = 2. Small products round down to 0.
    for (const STownShare& s : m_shares)
        if (CForce* f = s.force != kNoForce ? Force(s.force) : nullptr)
            f->AddShare(GetRegion(), s.share * gain / 2000);
    if (IsHeroTown())
        GrowHeroPlaces();
    return 1;
}

void CTown::GrowHeroPlaces()
{
    int hero = GetHero();
    // Protagonists outside 0-3 use the third row.
    const SPlaceStep* row = kHeroPlaceSteps[hero >= 0 && hero <= 3 ? hero : 2];
    for (int i = 0; i < 6; ++i) {
        // The walk stops at the first step not reached, so places come in table order. For
        // protagonist 0, development 4200 and armament 600 give places 7 and 0; place 8 needs
        // armament 1000.
        if (m_levels[0] < row[i].development || m_levels[1] < row[i].armament)
            break;
        SetPlace(row[i].place, 1);
    }
}

// ---- status

void CTown::SetStatus(int status, int age)
{
    m_status = uint8_t(status >= 0 && status <= kStatusNormal ? status : kStatusNormal);
    m_statusAge = uint8_t(std::clamp(age, 0, 255));
    // Special demands do not outlast the start of an unusual status.
    if (m_status != kStatusNormal)
        ClearDemands();
}

void CTown::AgeStatus()
{
    // A status set with age 1 reaches 7 after six calls, and the seventh returns the town to
    // normal.
    if (m_statusAge > 6)
        SetNormal();
    else
        ++m_statusAge;
}

const char* CTown::GetStatusName() const
{
    return Cp949(kStatusNames[m_status <= kStatusNormal ? m_status : kStatusNormal]);
}

int CTown::AdjustPriceByStatus(int price) const
{
    switch (m_status) {
    case kStatusWar: return price * 2;
    // Multiplied before dividing to keep the fraction in whole numbers: 55 becomes 660 / 10 = 66.
    case kStatusBoom: return price * 12 / 10;
    case kStatusRecession: return price * 8 / 10;
    default: return price;
    }
}

// ---- persons and ships

CPerson* CTown::GetPlacePerson(int place) const
{
    // Staff are looked up by culture and not by town, so towns of one culture share the same
    // persons.
    return GetPersonElement()->GetPerson(GetTownStaffPerson(m_culture, place));
}

CPerson* CTown::GetStaffPerson(int n) const
{
    return GetPersonElement()->GetPerson(GetTownStaffEntry(m_culture, n));
}

CPerson* CTown::GetRulerPerson() const
{
    // The palace outranks the governor's place when a town has both; a town with neither falls
    // back to entry 12.
    return GetStaffPerson(HasPlace(kPlacePalace) ? 6 : HasPlace(kPlaceGovernor) ? 7 : 12);
}

int CTown::ListBuildableShipTypes(int out[kShipTypeCount], int sizeClass) const
{
    int region = GetRegion();
    if (region < 0 || region >= kRegionCount)
        return 0;
    int years = int(GetWorld()->GetStepCount() / 17520);
    // Development counts twice as much as armament, and time adds 30 for each full 17520 steps.
    // Development 5000 and armament 4000 after 35040 steps reach 7000 / 5 + 60 = 1460.
    int reach = (m_levels[1] / 2 + m_levels[0]) / 5 + 30 * years;
    int n = 0;
    for (int t = 0; t < kShipTypeCount; ++t) {
        const CShipType* type = GetShipTypeElement()->GetShipType(t);
        // A type must be built in the region, be within reach and have the wanted size class. It
        // is listed as its number plus 100, so type 3 appears as 103.
        if ((type->GetRegionMask() >> region & 1) && type->GetTechnology() <= reach &&
            (sizeClass == kAnySizeClass || type->GetSizeClass() == sizeClass))
            out[n++] = 100 + t;
    }
    return n;
}

// ---- market: product slots

SFixedProduct CTown::GetFixedProduct(int slot) const
{
    const SFixedTown* fixed = GetTownFixedData(GetIndex());
    // A missing town row or a bad slot yields a product without goods, so callers need no range
    // test of their own.
    if (!fixed || slot < 0 || slot >= kProductSlots)
        return SFixedProduct{kNoGoods, 0, 0, 0, 0};
    return fixed->products[slot];
}

// A product is sold once its goods are on the market, the town is developed enough for it and the
// slot is not blocked.
int CTown::IsProductAvailable(int slot) const
{
    SFixedProduct p = GetFixedProduct(slot);
    const CTradingItem* goods = Goods(p.goods);
    return goods && goods->IsOnMarket() && m_levels[0] >= p.development && !IsProductBlocked(slot);
}

int CTown::IsProductBlocked(int slot) const
{
    return slot >= 0 && slot < kProductSlots && (m_productState[slot].flags & kProductBlocked) != 0;
}

void CTown::ClearProductBlocked(int slot)
{
    if (slot >= 0 && slot < kProductSlots)
        m_productState[slot].flags = uint8_t(m_productState[slot].flags & ~kProductBlocked);
}

int CTown::GetProductGoods(int slot, int onlyAvailable) const
{
    // With onlyAvailable 0 a product the town cannot sell yet is named too.
    if (slot < 0 || slot >= kProductSlots || (onlyAvailable && !IsProductAvailable(slot)))
        return kNoGoods;
    return GetFixedProduct(slot).goods;
}

int CTown::FindProduct(int goods) const
{
    if (goods < 0 || goods >= kTradingItemCount)
        return kNoProductSlot;
    for (int slot = 0; slot < kProductSlots; ++slot)
        if (GetFixedProduct(slot).goods == goods && IsProductAvailable(slot))
            return slot;
    return kNoProductSlot;
}

int CTown::GetProductBasePrice(int slot) const
{
    return slot >= 0 && slot < kProductSlots ? m_productState[slot].basePrice : 0;
}

int CTown::GetProductStock(int slot) const
{
    return slot >= 0 && slot < kProductSlots ? m_productState[slot].stock : 0;
}

void CTown::SetProductStock(int slot, int n)
{
    // The count is kept in a byte, so it is held within 0-255; taking more than is there through
    // TakeProductStock leaves 0.
    if (slot >= 0 && slot < kProductSlots)
        m_productState[slot].stock = uint8_t(std::clamp(n, 0, 255));
}

void CTown::TakeProductStock(int slot, int n)
{
    SetProductStock(slot, GetProductStock(slot) - n);
}

int CTown::GetProductBought(int slot) const
{
    return slot >= 0 && slot < kProductSlots ? m_productState[slot].bought : 0;
}

void CTown::SetProductBought(int slot, int n)
{
    if (slot >= 0 && slot < kProductSlots)
        m_productState[slot].bought = uint8_t(std::clamp(n, 0, 255));
}

void CTown::AddProductBought(int slot, int n)
{
    SetProductBought(slot, GetProductBought(slot) + n);
}

int CTown::GetProductSupply(int slot) const
{
    // Development adds one percent per 50 levels: a base amount of 40 at development 5000 gives 40
    // * 200 / 100 = 80.
    return GetProductBaseAmount(slot) * (m_levels[0] / 50 + 100) / 100;
}

// Also clears the bought count, which opens the player's quota in GetBuyableAmount again. The
// value returned is the full supply, which can be larger than the stock stored.
int CTown::RestockProduct(int slot)
{
    int supply = GetProductSupply(slot);
    SetProductStock(slot, supply); // a stock byte holds at most 255
    SetProductBought(slot, 0);
    return supply;
}

void CTown::RestockByKinds(const bool flags[kGoodsKindCount])
{
    for (int slot = 0; slot < kProductSlots; ++slot) {
        if (!IsProductAvailable(slot))
            continue;
        // The goods record needs no null test here, because IsProductAvailable has already
        // required it.
        int kind = Goods(GetFixedProduct(slot).goods)->GetKind();
        if (kind >= 0 && kind < kGoodsKindCount && flags[kind])
            RestockProduct(slot);
    }
}

int CTown::GetProductGrade(int slot) const
{
    if (!IsProductAvailable(slot))
        return kNoGrade;
    SFixedProduct p = GetFixedProduct(slot);
    int step = Goods(p.goods)->GetDevelopmentPerGrade();
    // Goods without a grade step stay at grade 5; the test also prevents a division by zero.
    if (step == 0)
        return 5;
    // Grades improve downwards from 5 to 1 as the town outgrows the product's requirement. A
    // product needing 1000 with a step of 500 has grade 6 - 2 = 4 at development 2200.
    return std::clamp(6 - (m_levels[0] - p.development) / step, 1, 5);
}

// A force may buy its share's percentage of the base amount, limited by the stock; without a share
// it gets nothing.
int CTown::GetBuyableAmount(int slot, int force) const
{
    int f = GetShare(force);
    if (f == 0 || slot < 0 || slot >= kProductSlots)
        return 0;
    // Signed arithmetic: the reserved part may exceed what is left.
    int stock = GetProductStock(slot), base = GetProductBaseAmount(slot), bought = GetProductBought(slot);
    int n;
    // What was bought is charged to the player's quota: base 40 and share 50 allow 20, and after
    // 15 bought 5 remain.
    if (force == CForceElement::GetPlayerForceIndex())
        n = std::min(stock, base * f / 100 - bought);
    else
        n = std::min({base * f / 100, stock, stock + bought - base * GetShareOpenToPlayer() / 100});
    return std::max(0, n);
}

int CTown::GetProductPrice(int slot) const
{
    return ComputePrice(GetProductBasePrice(slot), GetFixedProduct(slot).goods, GetProductGrade(slot));
}

// ---- prices and rates

int CTown::ComputePrice(int basePrice, int goods, int grade) const
{
    int v = GetDemand(goods);
    // Demand lifts the price most at 100, where it doubles it, and fades towards both ends: 60
    // gives 160 percent, 150 gives 150, and 20 or less gives 100.
    int64_t demand = v <= 20 ? 100 : v <= 100 ? 100 + v : v < 200 ? 300 - v : 100;
    int64_t gradeFactor = grade >= 1 && grade <= 4 ? kGradeFactors[grade] : 100;
    if (grade == 1 && goods != kNoGoods && goods == GetTradingItemElement()->GetGoodsInFashion())
        gradeFactor = 200;
    const CTradingItem* g = Goods(goods);
    int64_t rate = g ? GetPriceRate(g->GetKind()) : 100;
    // 64-bit: the product of the factors passes 32 bits before the clamp.
    int64_t price = demand * (gradeFactor * rate * std::max(0, basePrice) / 100) / 10000;
    return int(std::clamp<int64_t>(price, 1, kPriceMax));
}

int CTown::GetPrice(int goods, int grade) const
{
    int slot = FindProduct(goods);
    const CTradingItem* g = Goods(goods);
    // Goods the town sells itself use the slot's base price; others fall back on the price of the
    // goods.
    int base = slot != kNoProductSlot ? GetProductBasePrice(slot) : g ? g->GetBasePrice() : 0;
    return ComputePrice(base, goods, grade);
}

int CTown::GetCulturePrice(int goods, int grade) const
{
    const CCulture* c = GetCulture();
    const CTradingItem* g = Goods(goods);
    // A town without a culture sells at the goods' own base price.
    int base = c ? c->GetPrice(goods) : g ? g->GetBasePrice() : 0;
    return ComputePrice(base, goods, grade);
}

void CTown::SetPriceRate(int kind, int rate)
{
    if (kind >= 0 && kind < kGoodsKindCount)
        m_priceRates[kind] = uint16_t(std::clamp(rate, kPriceRateMin, kPriceRateMax));
}

void CTown::LowerPriceRate(int kind, int n)
{
    SetPriceRate(kind, GetPriceRate(kind) - n);
}

void CTown::RaisePriceRate(int kind, int n)
{
    SetPriceRate(kind, GetPriceRate(kind) + n);
}

void CTown::DriftPriceRate(int kind, int target)
{
    int r = GetPriceRate(kind);
    if (r < target) {
        // Closes a tenth of the gap, rounded up so that even a gap of 1 moves. From 80 towards 100
        // the step is 29 / 10 = 2, before the random part.
        r += (target - r + 9) / 10 + GetRandom(2);
    } else if (r == target) {
        // On target, two separate draws let the rate wobble in both directions.
        r += GetRandom(2);
        r -= GetRandom(2);
    } else {
        // The same rounding downwards: from 105 towards 100 the step is -14 / 10 = -1.
        r += (target - r - 9) / 10;
        r -= GetRandom(2);
    }
    SetPriceRate(kind, r);
}

void CTown::DriftPriceRates(const int targets[kGoodsKindCount])
{
    for (int kind = 0; kind < kGoodsKindCount; ++kind)
        DriftPriceRate(kind, targets[kind]);
}

namespace {

// The move of a rate after trade: loads × price over the average grade-4
// price of the kind's goods on a market, 1-13; 0 when there is no average.
template <class PriceF>
int TradeRateMove(int kind, int loads, int averagePrice, PriceF price)
{
    int64_t sum = 0;
    int count = 0;
    for (int g = 0; g < kTradingItemCount; ++g) {
        const CTradingItem* goods = GetTradingItemElement()->GetTradingItem(g);
        if (goods->GetKind() == kind && goods->IsOnMarket()) {
            sum += price(g);
            ++count;
        }
    }
    // Also covers an average below 1, which would otherwise divide by zero.
    if (count == 0 || sum / count == 0)
        return 0;
    // 100 loads at 30 against an average of 500 move the rate by 6. Even the smallest trade counts
    // as 1.
    return int(std::clamp<int64_t>(int64_t(loads) * averagePrice / (sum / count), 1, 13));
}

} // namespace

void CTown::RaisePriceRateByPurchase(int kind, int loads, int averagePrice)
{
    // Purchases are measured against this town's own prices, whereas the sales below use the
    // culture's prices.
    if (int d = TradeRateMove(kind, loads, averagePrice, [this](int g) { return GetPrice(g, 4); }))
        RaisePriceRate(kind, d);
}

void CTown::LowerPriceRateBySales(int kind, int loads, int averagePrice)
{
    if (int d = TradeRateMove(kind, loads, averagePrice, [this](int g) { return GetCulturePrice(g, 4); }))
        LowerPriceRate(kind, d);
}

// ---- special demands

int CTown::CountDemands() const
{
    return (m_demands[0].goods != kNoGoods) + (m_demands[1].goods != kNoGoods);
}

int CTown::FindDemand(int goods) const
{
    // An empty pair holds kNoGoods, so searching for it would find a demand that is not there.
    if (goods == kNoGoods)
        return kNoDemandPair;
    for (int i = 0; i < kTownDemandPairs; ++i)
        if (m_demands[i].goods == goods)
            return i;
    return kNoDemandPair;
}

int CTown::GetDemand(int goods) const
{
    int i = FindDemand(goods);
    return i != kNoDemandPair ? m_demands[i].value : 0;
}

int CTown::SetDemandEntry(int i, int goods, int value)
{
    // The value stays within 0-200, the range Load accepts. The index comes back unchanged even
    // when it is out of range and nothing was stored.
    if (i >= 0 && i < kTownDemandPairs)
        m_demands[i] = {uint8_t(goods), uint8_t(std::clamp(value, 0, 200))};
    return i;
}

void CTown::ClearDemands()
{
    for (STownDemand& d : m_demands)
        d.goods = kNoGoods;
}

void CTown::ClearDemand(int goods)
{
    for (STownDemand& d : m_demands)
        if (d.goods == goods)
            d.goods = kNoGoods;
}

int CTown::AddToDemandPair(int i, int n)
{
    if (i < 0 || i >= kTownDemandPairs || m_demands[i].goods == kNoGoods)
        return 0;
    return m_demands[i].Add(n);
}

int CTown::GetDemandTrait(int which) const
{
    const CCulture* c = GetCulture();
    if (!c)
        return 7;
    return which == 0 ? c->GetDemandBuildUp() : c->GetDemandFade();
}

int CTown::GetRandomDemandStep(int which) const
{
    switch (GetDemandTrait(which)) {
    case 0: return 1;
    case 1: return 1 + GetRandom(2);
    case 2: return 2 + GetRandom(2);
    case 3: return 3;
    case 4: return 3 + GetRandom(2);
    case 5: return 4 + GetRandom(2);
    case 6: return 5;
    default: return GetRandom(11);
    }
}

int CTown::PickDemandSlot() const
{
    for (int i = 0; i < kTownDemandPairs; ++i)
        if (m_demands[i].goods == kNoGoods)
            return i;
    // With both pairs taken, the one with the higher value is given up. Values 40 and 70 pick pair
    // 1, equal values pick pair 0, and two zeros pick pair 1.
    return m_demands[0].value > 0 && m_demands[0].value >= m_demands[1].value ? 0 : 1;
}

void CTown::AddDemandSales(int i, int loads)
{
    // With trait 2 and 20 loads the pair moves by 3 * (2 + 1) + 5 = 14.
    AddToDemandPair(i, (GetDemandTrait(1) + 1) * (loads / 8 + 1) + 5);
}

int CTown::RecordDemandSales(int force, const int counts[kTownDemandPairs], int capacity)
{
    // The goods of the pair sold most, read before the sales may satisfy it.
    int best = -1;
    for (int i = 0; i < kTownDemandPairs; ++i)
        if (counts[i] > 0 && (best < 0 || counts[i] > counts[best]))
            best = i;
    if (best < 0)
        return 0;
    int goods = m_demands[best].goods;
    int total = 0;
    for (int i = 0; i < kTownDemandPairs; ++i) {
        if (counts[i] <= 0)
            continue;
        AddDemandSales(i, counts[i]);
        total += counts[i];
    }
    // The reward is judged by the loads of both pairs together, though it names just the goods
    // sold most.
    RewardDemandSales(force, goods, total, capacity);
    return 1;
}

int CTown::RewardDemandSales(int force, int goods, int loads, int capacity)
{
    CForce* f = Force(force);
    // A force already at 80 points gets nothing, and the sale must fill at least half the
    // capacity: 25 loads for a capacity of 50.
    if (!f || GetShare(force) >= 80 || loads < capacity / 2)
        return 0;
    // Read before the change, so that a loss on the player's side can be noticed afterwards.
    int p0 = GetPlayerShare();
    // The two points may come from any holder, at war or not, and home fleets protect nothing
    // here.
    ChangeShare(force, 2, 1, 0);
    // The messages appear just for a visited town and a force whose leader the player is
    // acquainted with; the share changes either way.
    if (IsVisited() && f->GetLeaderAcquaintance() > 0) {
        const CTradingItem* g = Goods(goods);
        ShowWorldMessage(102, {GetName(), f->GetName(), SMessageArg::Particle(0), g ? g->GetName() : "",
                               SMessageArg::Particle(2)});
        if (p0 > 0 && GetPlayerShare() < p0) {
            GetWorldHost().PlaySound(2, 2, 1);
            const CForce* player = Force(CForceElement::GetPlayerForceIndex());
            ShowWorldMessage(103, {player ? player->GetName() : ""});
        }
    }
    // Means the conditions were met, not that the share moved: ChangeShare's own result is not
    // looked at.
    return 1;
}
