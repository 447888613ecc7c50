/*
 * Keeps the running state of the player's fleet: who sits in which flagship cabin, the sails, the
 * departure, the incident and the stored cabin layouts. The hero's number serves both as his
 * person index and as the index of his fleet. Posts are not stored: a post maps to a cabin kind,
 * and its holders are the persons in flagship cabins of that kind, so another flagship can change
 * who holds what. Post skills, speakers and the use of provisions go through that lookup. Save and
 * Load share one field list, and refused data falls back to the new-game state.
 */
#include "world/CPlayerFleetData.h"

#include "engine/Cp949.h"
#include "ui/CRingStringBuffer.h"
#include "world/CFleetElement.h"
#include "world/CPersonElement.h"
#include "world/CShipElement.h"
#include "world/CWorldData.h"
#include "world/CWorldHost.h"
#include "world/Hero.h"
#include "world/SCabinKind.h"
#include "world/math/Random.h"
#include "world/save/CSaveDataFile.h"
#include "world/tables/PersonTables.h"

#include <algorithm>
#include <initializer_list>

namespace {

// Never speaks for another post.
constexpr int kNeverSpeaker = 27;
// Cabins 0 to 2 count as mast cabins whatever kind the flagship reports for them; the mast methods
// go by cabin number, not by post.
constexpr int kMastCabins = 3;
constexpr int kMastCabinKind = 0;
constexpr int kFirstFleetFromForce = 68; // fleet 68 may be held by a hired commander

uint32_t StepCount()
{
    return GetWorld()->GetStepCount();
}

int IsCabin(int cabin)
{
    return cabin >= 0 && cabin < kFlagshipCabins;
}

} // namespace

const char* GetSeaIncidentName(int incident, const char* fallback)
{
    // Ordered by incident number: the 26 names serve 0 to 25, so kIncidentLast and this list must
    // change together.
    static const char* const names[] = {
        "괴혈병", "쥐 발생", "폭풍",   "눈보라", "비",       "눈",         "벼락",     "안개",   "오로라",
        "거대오징어", "괴어", "고래", "돌고래", "세이렌", "인어",       "거품",     "회오리바람", "대소용돌이",
        "암초",   "빙하",    "반란",   "혼란",   "누수",     "전염병",     "무풍",     "상어"};
    return incident >= 0 && incident <= kIncidentLast ? Cp949(names[incident]) : fallback;
}

// Null when the hero has no fleet or place 0 of it gives no ship; callers must test for that
// before asking for a cabin.
CShip* GetPlayerFlagship()
{
    const CFleet* own = GetFleetElement()->GetFleet(GetHero());
    return own ? own->GetShipPlace(0)->GetShip() : nullptr;
}

const char* CPlayerFleetData::GetName() const
{
    const CPerson* hero = GetPersonElement()->GetPerson(GetHero());
    const char* first = hero ? hero->GetFirstName() : nullptr;
    return g_ringStringBuffer.Format(Cp949("%s함대"), first ? first : "");
}

// The hero must already be known, because ClearCabins at the end seats GetHero() in his cabin.
// Load also comes here when the data it read is refused.
void CPlayerFleetData::ResetForNewGame()
{
    m_flags = 0;
    m_sailAngle = 0;
    std::fill(std::begin(m_cabins), std::end(m_cabins), uint8_t(kNoPerson));
    m_departurePort = 11;
    m_departureStep = kNoDepartureStep;
    m_incident = kNoIncident;
    m_incidentStep = 0;
    for (auto& layout : m_layouts)
        for (SLayoutEntry& e : layout)
            e = SLayoutEntry{};
    m_layoutStamp = 0;
    // Has to follow the zeroing of m_flags, which would wipe it out again.
    SetFlag(kFlagFullSail, 1);
    ClearCabins();
}

// ---- flags and sails

void CPlayerFleetData::SetFlag(int bit, int on)
{
    if (bit < 0 || bit >= 8)
        return;
    // Bit 3 gives the mask 8: flags of 5 become 13 when it is set, and 13 becomes 5 when it is
    // cleared.
    m_flags = uint8_t(on ? m_flags | 1 << bit : m_flags & ~(1 << bit));
}

int CPlayerFleetData::ToggleFlag(int bit)
{
    SetFlag(bit, !TestFlag(bit));
    return TestFlag(bit);
}

void CPlayerFleetData::SetSailAngle(SAngle angle)
{
    constexpr int kMostTurn = 63;
    // The angle is read as a signed byte so that both sides clamp alike: 190 means -66, is held at
    // -63 and is stored as 193.
    int a = int8_t(angle.value);
    m_sailAngle = uint8_t(a < -kMostTurn ? -kMostTurn : a > kMostTurn ? kMostTurn : a);
}

// ---- cabins

int CPlayerFleetData::GetCabinPerson(int cabin) const
{
    return IsCabin(cabin) ? m_cabins[cabin] : kNoPerson;
}

void CPlayerFleetData::SetCabinPerson(int cabin, int person)
{
    if (IsCabin(cabin))
        m_cabins[cabin] = uint8_t(person);
}

int CPlayerFleetData::ClearCabin(int cabin)
{
    SetCabinPerson(cabin, kNoPerson);
    return cabin;
}

// Empties the cabins but seats the hero again at once. The returned number lets RestoreLayout pass
// over his stored entry.
int CPlayerFleetData::ClearCabins()
{
    std::fill(std::begin(m_cabins), std::end(m_cabins), uint8_t(kNoPerson));
    m_cabins[kHeroCabin] = uint8_t(GetHero());
    return GetHero();
}

// On 0 neither output is written, so callers may read them only after a result of 1. An empty
// cabin still succeeds, with person 244.
int CPlayerFleetData::GetCabinAndKind(int cabin, int* person, int* kind) const
{
    const CShip* flagship = GetPlayerFlagship();
    if (!flagship || !IsCabin(cabin))
        return 0;
    *person = m_cabins[cabin];
    *kind = flagship->GetCabin(cabin);
    return 1;
}

// Empty cabins hold 244, so asking for 244 finds the first empty one.
int CPlayerFleetData::FindCabinOfPerson(int person) const
{
    for (int c = 0; c < kFlagshipCabins; ++c)
        if (m_cabins[c] == person)
            return c;
    return kNoFlagshipCabin;
}

int CPlayerFleetData::FindFreeCabinOfKind(int kind) const
{
    const CShip* flagship = GetPlayerFlagship();
    // Kind 24 means no cabin; without this test an empty place that reports it would be handed out
    // as a free cabin.
    if (!flagship || kind == kNoCabinKind)
        return kNoFlagshipCabin;
    for (int c = 0; c < kFlagshipCabins; ++c)
        if (m_cabins[c] == kNoPerson && flagship->GetCabin(c) == kind)
            return c;
    return kNoFlagshipCabin;
}

int CPlayerFleetData::GetCabinKindOfPerson(int person) const
{
    const CShip* flagship = GetPlayerFlagship();
    int cabin = FindCabinOfPerson(person);
    // IsCabin turns away the number that stands for no cabin found, so such a person gets kind 24
    // and GetCabin is not asked.
    return flagship && IsCabin(cabin) ? flagship->GetCabin(cabin) : kNoCabinKind;
}

int CPlayerFleetData::GetPostOfPerson(int person) const
{
    return GetPostOfCabinKind(GetCabinKindOfPerson(person));
}

int CPlayerFleetData::CanPlaceInCabin(int cabin, int person) const
{
    // The hero's cabin is closed to others, while the hero himself may be tried in any cabin.
    // Whether the cabin is occupied is not looked at here; the caller has to see to that.
    if (cabin == kHeroCabin && person != GetHero())
        return 0;
    const CShip* flagship = GetPlayerFlagship();
    const CPerson* p = GetPersonElement()->GetPerson(person);
    if (!flagship || !IsCabin(cabin) || !p)
        return 0;
    int kind = flagship->GetCabin(cabin);
    return kind != kNoCabinKind && p->CanTakeCabin(kind);
}

// ---- posts

int CPlayerFleetData::ListPersonsInCabinKind(int kind, int* out) const
{
    const CShip* flagship = GetPlayerFlagship();
    if (!flagship)
        return 0;
    int n = 0;
    // Writes in cabin order, so the first entry is the one in the lowest cabin. The output needs
    // room for kFlagshipCabins persons.
    for (int c = 0; c < kFlagshipCabins; ++c)
        if (m_cabins[c] != kNoPerson && flagship->GetCabin(c) == kind)
            out[n++] = m_cabins[c];
    return n;
}

int CPlayerFleetData::FindPersonInCabinKind(int kind) const
{
    int persons[kFlagshipCabins];
    return ListPersonsInCabinKind(kind, persons) > 0 ? persons[0] : kNoPerson;
}

// With several holders the one in the lowest cabin counts as the holder, and the single-holder
// methods below build on this choice.
int CPlayerFleetData::FindPostHolder(int post) const
{
    return FindPersonInCabinKind(GetCabinKindOfPost(post));
}

CPerson* CPlayerFleetData::GetPostHolder(int post) const
{
    return GetPersonElement()->GetPerson(FindPostHolder(post));
}

int CPlayerFleetData::GetPostSkill(int post, int skill, int defaultValue) const
{
    const CPerson* holder = GetPostHolder(post);
    // The skill is figured for the post's own cabin kind. The default is used when the post is
    // vacant, as GetPerson gives null for 244.
    return holder ? holder->GetSkillIn(skill, GetCabinKindOfPost(post)) : defaultValue;
}

int CPlayerFleetData::GetPostAttribute(int post, int attribute) const
{
    const CPerson* holder = GetPostHolder(post);
    return holder ? holder->GetAttribute(attribute) : 0;
}

// The first holder of the post other than skipHero's hero and skipPerson;
// 244 when none.
int CPlayerFleetData::HolderOfPost(int post, int skipHero, int skipPerson) const
{
    int holders[kFlagshipCabins];
    int n = ListPersonsInCabinKind(GetCabinKindOfPost(post), holders);
    for (int i = 0; i < n; ++i)
        if (!(skipHero && holders[i] == GetHero()) && holders[i] != skipPerson)
            return holders[i];
    return kNoPerson;
}

int CPlayerFleetData::FindPostSpeaker(int post) const
{
    const int hero = GetHero();
    // A held post speaks through its first holder who is not the hero. Passing 244 as the person
    // to skip leaves nobody else out, since empty cabins are not listed.
    if (FindPostHolder(post) != kNoPerson) {
        int other = HolderOfPost(post, 1, kNoPerson);
        if (other != kNoPerson)
            return other;
        // Post 0 held by the hero alone speaks through him; any other post he alone holds goes on
        // to the fleet's default speaker below.
        if (post == 0)
            return hero;
    } else if (post != 0) {
        for (int q = post + 1; q <= kLastPost; ++q)
            if (int p = HolderOfPost(q, 1, kNeverSpeaker); p != kNoPerson)
                return p;
        for (int q = 1; q <= kLastPost; ++q)
            if (int p = HolderOfPost(q, 1, kNeverSpeaker); p != kNoPerson)
                return p;
    }
    const CFleet* own = GetFleetElement()->GetFleet(hero);
    return own ? own->GetDefaultSpeaker() : GetStockSailorOfCulture(kNoCulture);
}

CPerson* CPlayerFleetData::GetPostSpeaker(int post) const
{
    return GetPersonElement()->GetPerson(FindPostSpeaker(post));
}

int CPlayerFleetData::GivePostExperience(int post, uint32_t a, uint32_t b)
{
    CPerson* holder = GetPostHolder(post);
    if (!holder)
        return 0;
    holder->AddExperience(a, b, 1);
    return 1;
}

// Unlike GivePostExperience, which rewards the first holder only, this gives the full amounts to
// each holder instead of sharing them out.
void CPlayerFleetData::GivePostGroupExperience(int post, uint32_t a, uint32_t b)
{
    int persons[kFlagshipCabins];
    int n = ListPersonsInCabinKind(GetCabinKindOfPost(post), persons);
    for (int i = 0; i < n; ++i)
        if (CPerson* p = GetPersonElement()->GetPerson(persons[i]))
            p->AddExperience(a, b, 1);
}

int CPlayerFleetData::SumMastSkill(int skill) const
{
    int sum = 0;
    // Empty mast cabins yield a null person and add nothing, so the sum is 0 when all three are
    // vacant.
    for (int c = 0; c < kMastCabins; ++c)
        if (const CPerson* p = GetPersonElement()->GetPerson(m_cabins[c]))
            sum += p->GetSkillIn(skill, kMastCabinKind);
    return sum;
}

void CPlayerFleetData::GiveMastExperience(uint32_t a, uint32_t b)
{
    for (int c = 0; c < kMastCabins; ++c)
        if (CPerson* p = GetPersonElement()->GetPerson(m_cabins[c]))
            p->AddExperience(a, b, 1);
}

// ---- persons of the player's side

int CPlayerFleetData::ListPersons(int flags, int* persons, int* kinds) const
{
    const int hero = GetHero();
    int n = 0;
    // The list must stay free of duplicates. The first entry wins, so the order of the steps below
    // decides which cabin kind a person is shown with.
    auto listed = [&](int person) { return std::find(persons, persons + n, person) != persons + n; };
    auto add = [&](int person, int kind) {
        if (person == kNoPerson || listed(person))
            return;
        persons[n] = person;
        if (kinds)
            kinds[n] = kind;
        ++n;
    };
    int heroCabin = FindCabinOfPerson(hero);
    if ((flags & kListHeroInCabin) && IsCabin(heroCabin))
        add(hero, GetCabinKindOfPerson(hero));
    if ((flags & kListHeroWithoutCabin) && !IsCabin(heroCabin))
        add(hero, kNoCabinKind);
    if (flags & kListCabinPersons)
        for (int c = 0; c < kFlagshipCabins; ++c) {
            int person, kind;
            // The hero is left to the two flags above, so a caller who asks only for cabin persons
            // does not get him from this step.
            if (GetCabinAndKind(c, &person, &kind) && person != hero)
                add(person, kind);
        }
    CFleetElement* fleets = GetFleetElement();
    const CFleet* own = fleets->GetFleet(hero);
    if ((flags & kListShipCaptains) && own)
        for (int place = 1; place < kFleetShipPlaces; ++place)
            if (const CShip* ship = own->GetShipPlace(place)->GetShip()) {
                const CPerson* captain = GetPersonElement()->GetPerson(ship->GetCaptainIndex());
                if (captain && captain->IsInPlayerForce())
                    add(ship->GetCaptainIndex(), kCaptainCabinKind);
            }
    if (flags & kListForceMembers) {
        const CFleet* trading = fleets->GetFleet(kFirstFleetFromForce);
        for (int p = 0; p < kPersonCount; ++p) {
            const CPerson* person = GetPersonElement()->GetPerson(p);
            if (!person || !person->IsInUse() || !person->IsInPlayerForce() || listed(p))
                continue;
            // Whoever commands another fleet of the player's force is away and left out. The
            // hero's own fleet is exempt from this, so its commander stays eligible.
            int fleet = fleets->FindFleetInUseByCommander(p);
            if (fleet != kNoFleet && fleet != hero && fleets->GetFleet(fleet)->IsPlayerForceFleet())
                continue;
            // The hired commander of fleet 68 is busy there and is left out as well.
            if (trading->HasHiredCommander() && trading->GetCommanderIndex() == p)
                continue;
            add(p, kNoCabinKind);
        }
    }
    return n;
}

int CPlayerFleetData::ListPersonPairs(int flags, SPersonKind* pairs) const
{
    // ListPersons does not check the size of its outputs; callers must provide kPlayerSideListMax
    // places, as here.
    int persons[kPlayerSideListMax], kinds[kPlayerSideListMax];
    int n = ListPersons(flags, persons, kinds);
    for (int i = 0; i < n; ++i)
        pairs[i] = {persons[i], kinds[i]};
    return n;
}

// ---- departure and incident

void CPlayerFleetData::SetDeparture(int town)
{
    m_departurePort = uint8_t(town);
    m_departureStep = StepCount();
}

// Starts the day count again but keeps the departure port.
void CPlayerFleetData::RestartDepartureTime()
{
    m_departureStep = StepCount();
}

int CPlayerFleetData::GetDaysAtSea() const
{
    // "Not set" is no departure at all, not one at step 2^32 - 1.
    if (m_departureStep == kNoDepartureStep)
        return 0;
    // Subtracted in 64 bits so that a departure step later than now gives a negative number, and
    // thus 0 days, instead of wrapping to a huge one. Only whole days count: two and a half give
    // 2.
    long long steps = static_cast<long long>(StepCount()) - static_cast<long long>(m_departureStep);
    return steps > 0 ? static_cast<int>(steps / kStepsPerDay) : 0;
}

void CPlayerFleetData::SetIncident(int incident)
{
    m_incident = uint8_t(incident);
    m_incidentStep = StepCount();
}

// Stamps the step as SetIncident does, so m_incidentStep tells when the incident last changed,
// whether it began or ended.
int CPlayerFleetData::ClearIncident()
{
    m_incident = kNoIncident;
    m_incidentStep = StepCount();
    return int(m_incidentStep);
}

// ---- the voyage

namespace {

// The remaining food is rounded down, against the crew: 10 becomes 10 * 95 / 100 = 9, and 1
// becomes 0.
constexpr int kRatsEatPercent = 5;
constexpr int kFigureheadOfPlenty = 1;
constexpr int kCookSkill = kSkillMarksmanship;
constexpr int kAnimalKeeperSkill = kSkillVitality;
constexpr SpeakerKindTable kRunOutLines = {659, 660, 661, 662, 663, 664, 665, 666, 667};

} // namespace

void CPlayerFleetData::ConsumeProvisions(int shortfall[2])
{
    // Cleared before the early return, so the caller reads zeros when there is no fleet.
    shortfall[0] = shortfall[1] = 0;
    const CFleet* fleet = GetFleetElement()->GetFleet(GetHero());
    if (!fleet)
        return;
    CShip* ships[kFleetShipPlaces];
    int crews[kFleetShipPlaces];
    // Index 0 is water and 1 is food, here and in the other pairs of this method. All reckoning is
    // done on these copies, and the ships are written once at the end.
    int stores[kFleetShipPlaces][2];
    int n = 0, had[2] = {0, 0};
    for (int p = 0; p < kFleetShipPlaces; ++p)
        if (CShip* ship = fleet->GetShipPlace(p)->GetShip()) {
            ships[n] = ship;
            crews[n] = fleet->GetShipPlace(p)->GetShipObject()->GetCrew();
            stores[n][0] = ship->GetWater();
            stores[n][1] = ship->GetFood();
            // Counted before the rats take their share, so food that they finish off is still
            // reported as having run out.
            had[0] += stores[n][0];
            had[1] += stores[n][1];
            // The rats' share is gone before anyone eats.
            if (m_incident == kIncidentRats)
                stores[n][1] = stores[n][1] * (100 - kRatsEatPercent) / 100;
            ++n;
        }
    const int cook = GetPostSkill(kPostCook, kCookSkill, 0);
    const int keeper = GetPostSkill(kPostAnimalKeeper, kAnimalKeeperSkill, 0);
    const bool plenty = fleet->HasFigurehead(kFigureheadOfPlenty);
    int deficit[2] = {0, 0};
    for (int i = 0; i < n; ++i)
        for (int kind = 0; kind < 2; ++kind) {
            // A larger divisor means less use. The cook can save on both kinds, the keeper and the
            // figurehead on food only, and a storm on water only. With every food bonus the
            // divisor is 12 + 8 + 2 = 22.
            int divisor = GetRandom(500) < cook ? 12 : 10;
            if (kind == 1) {
                divisor += GetRandom(500) < keeper ? 8 : 0;
                divisor += plenty ? 2 : 0;
            } else if (IsStormIncident()) {
                divisor += 10;
            }
            // The use in tenths, its last tenth rounded up by chance.
            const int tenths = crews[i] * 10 / divisor;
            // A crew of 60 with divisor 22 gives 600 / 22 = 27 tenths: 2 units, and a third when
            // the draw is below 7.
            const int use = tenths / 10 + (GetRandom(10) < tenths % 10 ? 1 : 0);
            const int taken = std::min(stores[i][kind], use);
            stores[i][kind] -= taken;
            deficit[kind] += use - taken;
        }
    // What a ship could not cover from its own stores is drawn from the fleet's other ships in
    // place order. This waits until each ship has served its own crew.
    for (int kind = 0; kind < 2; ++kind) {
        int rest = deficit[kind];
        for (int i = 0; i < n && rest > 0; ++i) {
            const int taken = std::min(stores[i][kind], rest);
            stores[i][kind] -= taken;
            rest -= taken;
        }
        shortfall[kind] = rest > 0 ? rest : deficit[kind];
    }
    int left[2] = {0, 0};
    for (int i = 0; i < n; ++i) {
        ships[i]->SetWater(stores[i][0]);
        ships[i]->SetFood(stores[i][1]);
        left[0] += stores[i][0];
        left[1] += stores[i][1];
    }
    for (int kind = 0; kind < 2; ++kind)
        if (had[kind] > 0 && left[kind] == 0)
            ShowWorldOfficerLine(kPostFirstMate, kRunOutLines, {GetSupplyName(kind), SMessageArg::Particle(0)});
}

// ---- layouts

void CPlayerFleetData::StoreLayout(int layout)
{
    if (layout < 0 || layout >= kCabinLayouts)
        return;
    const CShip* flagship = GetPlayerFlagship();
    for (int c = 0; c < kFlagshipCabins; ++c) {
        // The cabin's kind is kept with the person so that the layout can be fitted to a different
        // flagship. Without a flagship the kind is 24, which RestoreLayout finds no cabin for.
        SLayoutEntry& e = m_layouts[layout][c];
        if (m_cabins[c] == kNoPerson)
            e = SLayoutEntry{};
        else
            e = {m_cabins[c], uint8_t(flagship ? flagship->GetCabin(c) : kNoCabinKind)};
    }
}

void CPlayerFleetData::RestoreLayout(int layout)
{
    if (layout < 0 || layout >= kCabinLayouts)
        return;
    // The hero keeps cabin 14: his own cabin is no first free cabin of its
    // kind to be won by whoever comes first, and without it he would hold
    // none.
    const int hero = ClearCabins();
    // Persons may have left or taken a fleet of their own since the layout was stored, so only
    // those available now are seated.
    int available[kPlayerSideListMax];
    int n = ListPersonIndexes(kListHeroInCabin | kListHeroWithoutCabin | kListCabinPersons | kListForceMembers,
                              available);
    for (const SLayoutEntry& e : m_layouts[layout]) {
        if (e.person == kNoPerson || e.person == hero || std::find(available, available + n, e.person) == available + n)
            continue;
        if (FindCabinOfPerson(e.person) != kNoFlagshipCabin)
            continue;
        // Matched by kind and not by cabin number: an entry of kind 5 takes the lowest free cabin
        // of kind 5, and when there is none the person stays without a cabin.
        int cabin = FindFreeCabinOfKind(e.kind);
        if (cabin != kNoFlagshipCabin && CanPlaceInCabin(cabin, e.person))
            m_cabins[cabin] = e.person;
    }
}

// Worth asking before RestoreLayout, which clears the cabins down to the hero even for an empty
// layout.
int CPlayerFleetData::IsLayoutStored(int layout) const
{
    if (layout < 0 || layout >= kCabinLayouts)
        return 0;
    for (const SLayoutEntry& e : m_layouts[layout])
        if (e.person != kNoPerson)
            return 1;
    return 0;
}

void CPlayerFleetData::StampLayoutTime()
{
    m_layoutStamp = StepCount();
}

SPersonKind CPlayerFleetData::GetLayoutEntry(int layout, int i) const
{
    if (layout < 0 || layout >= kCabinLayouts || !IsCabin(i))
        return {kNoPerson, kNoCabinKind};
    return {m_layouts[layout][i].person, m_layouts[layout][i].kind};
}

// ---- save and load

int CPlayerFleetData::Transfer(CSaveDataFile& f)
{
    // The order of these calls is the order in the save data, for writing and reading alike, so
    // moving a field breaks existing saves. The &= goes on after a failed field, which keeps the
    // sequence whole.
    int ok = f.Field(&m_flags, 0);
    ok &= f.Field(&m_sailAngle, 0);
    for (uint8_t& c : m_cabins)
        ok &= f.Field(&c, 0);
    ok &= f.Field(&m_departurePort, 0);
    ok &= f.Field(&m_departureStep, 0);
    ok &= f.Field(&m_incident, 0);
    ok &= f.Field(&m_incidentStep, 0);
    for (auto& layout : m_layouts)
        for (SLayoutEntry& e : layout) {
            ok &= f.Field(&e.person, 0);
            ok &= f.Field(&e.kind, 0);
        }
    ok &= f.Field(&m_layoutStamp, 0);
    return ok;
}

bool CPlayerFleetData::IsSound() const
{
    // 244 marks an empty cabin and is the highest number allowed: 244 passes, 245 is refused. Kind
    // 24 bounds the layouts in the same way.
    for (uint8_t c : m_cabins)
        if (c > kNoPerson)
            return false;
    for (const auto& layout : m_layouts)
        for (const SLayoutEntry& e : layout)
            if (e.person > kNoPerson || e.kind > kNoCabinKind)
                return false;
    return (m_departurePort < kTownCount || m_departurePort == kNoTown) &&
           (m_incident <= kIncidentLast || m_incident == kNoIncident);
}

int CPlayerFleetData::Save(CSaveDataFile& file)
{
    Transfer(file);
    return 1;
}

int CPlayerFleetData::Load(CSaveDataFile& file)
{
    Transfer(file);
    // The check comes after all fields are read, as it judges them together. When it fails, the
    // whole state is replaced rather than the bad field alone, and the call still returns 1.
    if (!file.Check(IsSound()))
        ResetForNewGame();
    return 1;
}
