#include "world/CWorld.h"

#include "ui/GameState.h"
#include "world/CFixedDataSource.h"
#include "world/CTownRoute.h"
#include "world/CWorldHost.h"
#include "world/Hero.h"
#include "world/ObjectHandle.h"
#include "world/SGameSeed.h"
#include "world/SJunction.h"

#include <algorithm>
#include <memory>

CWorld g_world;
int g_hero = 0;

CWorldData* GetWorld() { return &g_world; }
CFleetElement* GetFleetElement() { return &g_world; }
CMobileShipElement* GetMobileShipElement() { return &g_world; }
CItemElement* GetItemElement() { return &g_world; }
CPersonElement* GetPersonElement() { return &g_world; }
CTownElement* GetTownElement() { return &g_world; }
CRemainsElement* GetRemainsElement() { return &g_world; }
CForceElement* GetForceElement() { return &g_world; }
CShipTypeElement* GetShipTypeElement() { return &g_world; }
CShipElement* GetShipElement() { return &g_world; }
CCultureElement* GetCultureElement() { return &g_world; }
CSchemeElement* GetSchemeElement() { return &g_world; }
CTradingItemElement* GetTradingItemElement() { return &g_world; }
CVillageElement* GetVillageElement() { return &g_world; }
CRequestElement* GetRequestElement() { return &g_world; }

int GetHero() { return g_hero; }

int GetPlayerTownIndex()
{
    const CFleet* fleet = GetFleetElement()->GetFleet(GetHero());
    return fleet ? fleet->GetTown() : kNoTown;
}
int GetPlayerPersonIndex() { return g_hero; }
int IsPrizeShipHero() { return g_hero == 1 || g_hero == 4; }

// ---- the world as a whole

namespace {

// Each part's own operation, not the world's override of it.
template <class Part>
void InitNewGamePart(Part& part, const SGameSeed& seed)
{
    part.Part::InitNewGame(seed);
}
template <class Part>
void SavePart(Part& part, CSaveDataFile& file)
{
    part.Part::Save(file);
}
template <class Part>
void LoadPart(Part& part, CSaveDataFile& file)
{
    part.Part::Load(file);
}

// The towns each protagonist knows from the start.
constexpr uint8_t kVisitedTowns[kHeroCount][7] = {
    {11, 12, kNoTown},
    {7, 10, 9, 8, 6, kNoTown},
    {2, 3, 5, 0, kNoTown},
    {54, 55, 85, 56, 57, 58, kNoTown},
    {58, 59, 60, 49, 52, 48, 93},
    {38, 39, 40, 41, kNoTown},
    {65, 66, 67, 68, 70, kNoTown},
};
// Protagonist 6 knows the leader of the force his people serve.
constexpr int kOverlordKnownHero = 6;
constexpr int kKnownLeaderForce = 19;
// The first ship record of the protagonist's ships after the flagship.
constexpr int kFirstHeroShip = 8;
// Protagonist 5 starts with a trading fleet: the ships of fixed fleet 34
// under its commander, as fleet 68.
constexpr int kTradingFleetHero = 5;
constexpr int kTradingFleetSource = 34;
constexpr int kTradingFleet = 68;
// Protagonists 4-6: person 19 starts with item 32.
constexpr int kStartItem = 32;
constexpr int kStartItemPerson = 19;
// Protagonist 4 starts without a port of departure.
constexpr int kNoDepartureHero = 4;

// The fleet and town records a new game keeps for the game's lifetime, from
// the world data at hand or empty.
void KeepFixedData(const CFixedDataSource* data)
{
    for (int f = 0; f < kFleetCount; ++f) {
        const SFixedFleet* r = data ? data->GetFixFleet(f) : nullptr;
        g_fleetFixedData[f] = r ? *r : MakeEmptyFixedFleet();
    }
    for (int t = 0; t < kTownCount; ++t) {
        const SFixedTown* r = data ? data->GetFixTown(t) : nullptr;
        g_townFixedData[t] = r ? *r : MakeEmptyFixedTown();
    }
}

// The next ship record for a copy: 0 for a flagship, then 8, 9, ...
int TakeShipRecord(int place, int* next)
{
    return place == 0 ? 0 : (*next)++;
}

} // namespace

int CWorld::InitNewGame(const SGameSeed& seed)
{
    // 1. Every record's set-up reads the fixed records through the copy; a
    // seed without them opens the protagonist's world data for this call.
    SGameSeed copy = seed;
    copy.protagonist = std::clamp(copy.protagonist, 0, kHeroCount - 1);
    std::unique_ptr<CFixedDataSource> opened;
    if (!copy.worldData && HasFixedDataOpener()) {
        opened = OpenFixedData(copy.protagonist);
        if (!opened)
            return 0; // nothing changed: the world data cannot be had
        copy.worldData = opened.get();
    }
    g_hero = copy.protagonist;
    KeepFixedData(copy.worldData);
    // 2. Every part in the world's order.
    ForEachPart([&](auto& part) { InitNewGamePart(part, copy); });
    // 3. The world data are no longer needed.
    opened.reset();
    copy.worldData = nullptr;
    int hero = copy.protagonist;
    MarkVisitedTowns(hero);
    // 5. The protagonist's own fleet is in use.
    CFleet* own = GetFleet(hero);
    own->m_flags = uint8_t(own->m_flags & ~CFleet::kNotInUse);
    // 6. The route graph, once a run.
    g_townRoute.Build();
    // 7. Every force chooses its first computer plan.
    for (int f = 0; f < kForceCount; ++f)
        GetForce(f)->UpdatePlan();
    // 8. A fleet with a commander but no ship waits to be rebuilt.
    for (int f = 0; f < kFleetCount; ++f) {
        CFleet* fleet = GetFleet(f);
        if (fleet->GetCommanderIndex() != kNoPerson && !fleet->HasShips())
            fleet->m_flags |= CFleet::kDestroyed;
    }
    int nextShip = kFirstHeroShip;
    GiveHeroShips(hero, &nextShip);
    if (hero == kTradingFleetHero)
        FormTradingFleet(hero, &nextShip);
    // 11. Protagonists 4-6: person 19 wears item 32.
    if (hero >= 4)
        GiveStartItem();
    // 12. The port the protagonist's fleet leaves from.
    if (own->GetTownIndex() != kNoTown && hero != kNoDepartureHero)
        GetPlayerFleetData()->SetDeparture(own->GetTownIndex());
    return 1;
}

// 4. The towns the protagonist knows; protagonist 6 also knows the leader of
// force 19 well.
void CWorld::MarkVisitedTowns(int hero)
{
    for (uint8_t t : kVisitedTowns[hero])
        if (CTown* town = GetTown(t))
            town->SetVisited(1);
    if (hero == kOverlordKnownHero)
        if (CPerson* leader = GetPerson(GetForce(kKnownLeaderForce)->GetLeaderIndex()))
            leader->RaiseAcquaintance(2, 1);
}

// 9. The protagonist's built-in ships become real ships of his own: ship
// record 0 for the flagship, 8, 9, ... for the others, each a new copy in its
// place of the fleet, crewed halfway between the required and the most,
// under the captain of its built-in row. A ship in a fleet is moored
// nowhere: moored at the town as well, the dock would offer it again.
void CWorld::GiveHeroShips(int hero, int* nextShip)
{
    CFleet* own = GetFleet(hero);
    for (int place = 0; place < kFleetShipPlaces; ++place) {
        int source = own->GetPlaceShipIndex(place);
        if (source < kNamedShipFirst || source >= kShipCount)
            continue;
        own->GetShipPlace(place)->SetShip(kNoShip);
        int record = TakeShipRecord(place, nextShip);
        CShip* ship = CShipElement::GetShip(record);
        if (!ship || !ship->InitFromShip(source, kNoTown))
            continue;
        own->GetShipPlace(place)->SetShip(record);
        ship->SetCrew(ship->GetHalfwayCrew());
        ship->SetCaptain(g_namedShipTable[source - kNamedShipFirst].captain);
    }
}

// 10. Protagonist 5 starts with fleet 68: the commander and the ships of
// fixed fleet 34, copied into ship records of their own, trading from his
// town; fleet 34 itself is gone. It is wiped out by hand, not by the rule of
// a lost fleet: that rule would make a commander of the player's force
// dying for a fleet he has just handed over.
void CWorld::FormTradingFleet(int hero, int* nextShip)
{
    CFleet* source = GetFleet(kTradingFleetSource);
    CFleet* trading = GetFleet(kTradingFleet);
    int town = GetFleet(hero)->GetTownIndex();
    if (source->GetCommanderIndex() == kNoPerson || town == kNoTown)
        return;
    trading->Form(source->GetCommanderIndex(), town);
    for (int place = 0; place < kFleetShipPlaces; ++place) {
        int from = source->GetPlaceShipIndex(place);
        if (from < kNamedShipFirst || from >= kShipCount)
            continue;
        CShip* ship = CShipElement::GetShip(TakeShipRecord(1, nextShip));
        if (!ship || !ship->InitFromShip(from, kNoTown))
            continue;
        ship->SetCrew(ship->GetHalfwayCrew());
        trading->GetShipPlace(place)->SetShip(ship->GetIndex());
    }
    trading->SetMission(1, town);
    for (int place = 0; place < kFleetShipPlaces; ++place)
        source->GetShipPlace(place)->SetShip(kNoShip);
    source->m_flags |= CFleet::kNotInUse | CFleet::kDestroyed;
}

// 11. The item goes into the person's free slot for it; nothing when he has
// none.
void CWorld::GiveStartItem()
{
    GetItem(kStartItem)->SetOwner(SItemOwner::ForPerson(kStartItemPerson), CItem::kAnySlot, 0);
}

int CWorld::SaveAll(CSaveDataFile& file)
{
    ForEachPart([&](auto& part) { SavePart(part, file); });
    return 1;
}

int CWorld::Load(CSaveDataFile& file)
{
    ForEachPart([&](auto& part) { LoadPart(part, file); });
    return 1;
}

// ---- time

const SCalendarTick g_calendarTicks[kCalendarTickCount] = {
    {kElementWorldData, kTickDayStart},              // the daily climate
    {kElementFleets, kTickEveryStep},                // fleet movement and the unseen battles
    {kElementItems, kTickMonthEnd},                  // the rent of lent items
    {kElementPersons, kTickDayStart},                // the persons
    {kElementTowns, kTickDayStartOrMonthEnd},        // the towns, daily and at the month's close
    {kElementForces, kTickMonthStart},               // the forces' monthly turn
    {kElementSchemes, kTickDayStart},                // the schemes that fall due
    {kElementRequests, kTickMonthStart},             // the requests
    {kElementTradingItems, kTickYearStart},          // the goods in fashion
};

int ListCalendarTicks(const SCalendar& c, int kinds[kCalendarTickCount])
{
    bool dayStart = c.step == 0;
    bool monthStart = c.phase == kMonthStart;
    bool monthEnd = c.phase == kMonthEnd;
    const bool due[] = {
        true,                             // kTickEveryStep
        dayStart,                         // kTickDayStart
        monthStart,                       // kTickMonthStart
        monthEnd,                         // kTickMonthEnd
        dayStart || monthEnd,             // kTickDayStartOrMonthEnd
        monthStart && c.month == 0,       // kTickYearStart
    };
    int n = 0;
    for (const SCalendarTick& t : g_calendarTicks)
        if (due[t.when])
            kinds[n++] = t.element;
    return n;
}

CWorldElement* CWorld::GetElement(int kind)
{
    switch (kind) {
    case kElementWorldData: return static_cast<CWorldData*>(this);
    case kElementPersons: return static_cast<CPersonElement*>(this);
    case kElementItems: return static_cast<CItemElement*>(this);
    case kElementForces: return static_cast<CForceElement*>(this);
    case kElementTowns: return static_cast<CTownElement*>(this);
    case kElementSites: return static_cast<CRemainsElement*>(this);
    case kElementFleets: return static_cast<CFleetElement*>(this);
    case kElementMobileShips: return static_cast<CMobileShipElement*>(this);
    case kElementShips: return static_cast<CShipElement*>(this);
    case kElementShipTypes: return static_cast<CShipTypeElement*>(this);
    case kElementCultures: return static_cast<CCultureElement*>(this);
    case kElementSchemes: return static_cast<CSchemeElement*>(this);
    case kElementTradingItems: return static_cast<CTradingItemElement*>(this);
    case kElementVillages: return static_cast<CVillageElement*>(this);
    case kElementRequests: return static_cast<CRequestElement*>(this);
    }
    return nullptr;
}

void CWorld::RunCalendarStep()
{
    g_calendar = GetCalendar();
    int kinds[kCalendarTickCount];
    int n = ListCalendarTicks(g_calendar, kinds);
    for (int i = 0; i < n; ++i)
        GetElement(kinds[i])->OnCalendarStep(g_calendar);
}

int CWorld::Step()
{
    if (g_gameState != kGamePlaying)
        return 0;
    ++stepCount;
    RunCalendarStep();
    CheckLosses();
    return g_gameState == kGamePlaying;
}

void CWorld::RunFirstStep()
{
    if (stepCount == 0)
        RunCalendarStep();
}

int StepWorld()
{
    return g_world.Step();
}

// ---- record indexes: each record's place in its table

int CItem::GetIndex() const { return GetItemElement()->IndexOf(this); }
int CRemains::GetIndex() const { return GetRemainsElement()->IndexOf(this); }
int CShipType::GetIndex() const { return GetShipTypeElement()->IndexOf(this); }
int CShip::GetIndex() const { return GetShipElement()->IndexOf(this); }
int CCulture::GetIndex() const { return GetCultureElement()->IndexOf(this); }
int CScheme::GetIndex() const { return GetSchemeElement()->IndexOf(this); }
int CTradingItem::GetIndex() const { return GetTradingItemElement()->IndexOf(this); }
int CRequest::GetIndex() const { return GetRequestElement()->IndexOf(this); }
int CTown::GetIndex() const { return GetTownElement()->IndexOf(this); }
int CForce::GetIndex() const { return GetForceElement()->IndexOf(this); }
int CForceFailure::GetIndex() const { return GetForceElement()->IndexOf(this); }
int CBattleResult::GetIndex() const { return GetForceElement()->IndexOf(this); }
int CPerson::GetIndex() const { return GetPersonElement()->IndexOf(this); }
int CPlayerPerson::GetIndex() const { return g_hero; }

// ---- the persons

CPerson* CPersonElement::GetPerson(int index)
{
    if (index == g_hero || index == kPlayerPersonIndex)
        return &m_player;
    return m_persons.Get(index);
}

// ---- handles and locator ids

namespace {

// The last index each class takes in a handle; -1 for one-record classes,
// which take any index.
constexpr int kHandleLastIndex[kObjectClassCount] = {
    -1,                    // 0 world data
    kPersonCount - 1,      // 1 person
    -1,                    // 2 player person
    kItemCount - 1,        // 3 item
    kForceCount - 1,       // 4 force
    kTownCount - 1,        // 5 town
    -1,                    // 6 adman
    kRemainsCount - 1,     // 7 site
    kFleetCount - 1,       // 8 fleet
    kShipCount - 1,        // 9 ship
    kShipTypeCount - 1,    // 10 ship type
    -1,                    // 11 player fleet data
    kCultureCount - 1,     // 12 culture
    kSchemeCount - 1,      // 13 scheme
    kMobileShipCount - 1,  // 14 mobile ship
    kForceFailureCount - 1,// 15 force failure
    -1,                    // 16 event system
    kTradingItemCount - 1, // 17 goods
    kBattleResultCount - 1,// 18 battle result
    kVillageCount - 1,     // 19 village
    kRequestCount - 1,     // 20 request
};

constexpr int kLocatorLastIndex[] = {kTownCount - 1, kFleetCount - 1, kItemCount - 1, kMobileShipCount - 1,
                                     kJunctionCount - 1, 0xFFFFFF};

} // namespace

ObjectHandle MakeObjectHandle(int classId, int index)
{
    if (classId < 0 || classId >= kObjectClassCount || index < 0 || index > 0xFFFFFF)
        return kNoHandle;
    int last = kHandleLastIndex[classId];
    if (last >= 0 && index > last)
        return kNoHandle;
    return ObjectHandle(uint32_t(classId) << 24 | uint32_t(index));
}

CObject* GetObjectByHandle(ObjectHandle handle)
{
    int cls = GetHandleClass(handle);
    int i = GetHandleIndex(handle);
    if (cls >= kObjectClassCount)
        return nullptr;
    switch (cls) {
    case kClassWorldData: return GetWorld();
    case kClassPerson: return GetPersonElement()->GetPerson(i);
    case kClassPlayerPerson: return GetPersonElement()->GetPlayerPerson();
    case kClassItem: return GetItemElement()->GetItem(i);
    case kClassForce: return GetForceElement()->GetForce(i);
    case kClassTown: return GetTownElement()->GetTown(i);
    case kClassAdman: return GetTownElement()->GetAdman();
    case kClassRemains: return GetRemainsElement()->GetRemains(i);
    case kClassFleet: return GetFleetElement()->GetFleet(i);
    case kClassShip: return GetShipElement()->GetShip(i);
    case kClassShipType: return GetShipTypeElement()->GetShipType(i);
    case kClassPlayerFleetData: return GetFleetElement()->GetPlayerFleetData();
    case kClassCulture: return GetCultureElement()->GetCulture(i);
    case kClassScheme: return GetSchemeElement()->GetScheme(i);
    case kClassMobileShip: return GetMobileShipElement()->GetShip(i);
    case kClassForceFailure: return GetForceElement()->GetForceFailure(i);
    case kClassEvent: return GetWorldHost().GetEventSystemObject();
    case kClassTradingItem: return GetTradingItemElement()->GetTradingItem(i);
    case kClassBattleResult: return GetForceElement()->GetBattleResult(i);
    case kClassVillage: return GetVillageElement()->GetVillage(i);
    case kClassRequest: return GetRequestElement()->GetRequest(i);
    }
    return nullptr;
}

LocatorId MakeLocatorId(int kind, int index)
{
    if (kind < 0 || kind > kLocatorVillage || index < 0 || index > kLocatorLastIndex[kind])
        return kNoLocator;
    return LocatorId(uint32_t(kind) << 24 | uint32_t(index));
}

CLocator* GetLocatorById(LocatorId id)
{
    int i = GetLocatorIndex(id);
    switch (GetLocatorKind(id)) {
    case kLocatorTown: return GetTownElement()->GetTown(i);
    case kLocatorFleet: return GetFleetElement()->GetFleet(i);
    case kLocatorItem: return GetItemElement()->GetItem(i);
    case kLocatorMobileShip: return GetMobileShipElement()->GetShip(i);
    case kLocatorJunction: return GetJunction(i);
    }
    return nullptr;
}
