#pragma once
// The whole state of a running game: the world's own part and fourteen
// record tables, every one a fixed array built in place with g_world. The
// order of the bases is the order of new game, save and load.
#include "world/CCultureElement.h"
#include "world/CFleetElement.h"
#include "world/CForceElement.h"
#include "world/CItemElement.h"
#include "world/CMobileShipElement.h"
#include "world/CPersonElement.h"
#include "world/CRemainsElement.h"
#include "world/CRequestElement.h"
#include "world/CSchemeElement.h"
#include "world/CShipElement.h"
#include "world/CShipTypeElement.h"
#include "world/CTownElement.h"
#include "world/CTradingItemElement.h"
#include "world/CVillageElement.h"
#include "world/CWorldData.h"

// When a table's periodic rule runs within a step.
enum CalendarTickWhen : int {
    kTickEveryStep,
    kTickDayStart,           // step 0 of a day
    kTickMonthStart,         // the month's first step
    kTickMonthEnd,           // the month's last step
    kTickDayStartOrMonthEnd, // either of the two
    kTickYearStart,          // the first step of January
};

struct SCalendarTick {
    int element; // WorldElementKind
    int when;    // CalendarTickWhen
};

// The periodic rules in the order one step runs them.
constexpr int kCalendarTickCount = 9;
extern const SCalendarTick g_calendarTicks[kCalendarTickCount];
// The WorldElementKind of every rule that runs at a calendar position, in
// order; returns their count.
int ListCalendarTicks(const SCalendar& calendar, int kinds[kCalendarTickCount]);

class CWorld final : public CWorldData,
               public CFleetElement,
               public CMobileShipElement,
               public CItemElement,
               public CPersonElement,
               public CTownElement,
               public CRemainsElement,
               public CForceElement,
               public CShipTypeElement,
               public CShipElement,
               public CCultureElement,
               public CSchemeElement,
               public CTradingItemElement,
               public CVillageElement,
               public CRequestElement {
public:
    // New game and load: the world answers them as a whole, whichever
    // interface is asked (a part's own operation is reached by its name).
    // A new game takes its fixed records from the seed, or opens the world
    // data of the seed's protagonist; 0, with the world unchanged, when they
    // cannot be opened.
    int InitNewGame(const SGameSeed& seed) override;
    int Load(CSaveDataFile& file) override;
    // Every part's Save in the world's order.
    int SaveAll(CSaveDataFile& file);

    // One half-hour step: while the game is playing, the count grows by one,
    // the periodic rules of the step run and the fleets' losses are settled.
    // Returns whether the game is still playing.
    int Step();
    // The calendar step of the current count without advancing it, once, for
    // a new game whose count is still 0.
    void RunFirstStep();
    // g_calendar from the count, then every periodic rule due at it.
    void RunCalendarStep();
    // The part of a WorldElementKind; null outside 0-14.
    CWorldElement* GetElement(int kind);

private:
    // The new game's steps after the records' own set-up.
    void MarkVisitedTowns(int hero);
    void GiveHeroShips(int hero, int* nextShip);
    void FormTradingFleet(int hero, int* nextShip);
    void GiveStartItem();

    // The fifteen parts in the world's order: new game, save and load.
    template <class F>
    void ForEachPart(F f)
    {
        f(static_cast<CWorldData&>(*this));
        f(static_cast<CFleetElement&>(*this));
        f(static_cast<CMobileShipElement&>(*this));
        f(static_cast<CItemElement&>(*this));
        f(static_cast<CPersonElement&>(*this));
        f(static_cast<CTownElement&>(*this));
        f(static_cast<CRemainsElement&>(*this));
        f(static_cast<CForceElement&>(*this));
        f(static_cast<CShipTypeElement&>(*this));
        f(static_cast<CShipElement&>(*this));
        f(static_cast<CCultureElement&>(*this));
        f(static_cast<CSchemeElement&>(*this));
        f(static_cast<CTradingItemElement&>(*this));
        f(static_cast<CVillageElement&>(*this));
        f(static_cast<CRequestElement&>(*this));
    }
};

extern CWorld g_world;

// Advances g_world by one step; whether the game is still playing.
int StepWorld();
