#include "world/CWorld.h"

#include "ui/GameState.h"
#include "world/CFixedDataSource.h"
#include "world/ObjectHandle.h"
#include "world/SGameSeed.h"
#include "world/SJunction.h"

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

} // namespace

int CWorld::InitNewGame(const SGameSeed& seed)
{
    // Every record's set-up reads the fixed records through the copy.
    SGameSeed copy = seed;
    if (!copy.worldData)
        copy.worldData = OpenFixedData(copy.protagonist);
    ForEachPart([&](auto& part) { InitNewGamePart(part, copy); });
    // Every force chooses its first computer plan.
    for (int f = 0; f < kForceCount; ++f)
        GetForce(f)->UpdatePlan();
    return 1;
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

CObject* g_eventObject = nullptr;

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

void SetEventSystemObject(CObject* object)
{
    g_eventObject = object;
}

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
    case kClassEvent: return g_eventObject;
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
