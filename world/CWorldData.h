#pragma once
// The world's own part: the clock of half-hour steps, the weather, the wind
// drift and gust, and the sea area the player was last in; with the wind and
// current grids of its climate base.
#include "world/CClimate.h"
#include "world/TWorldRecord.h"
#include "world/math/SDate.h"

#include <cstdint>

constexpr int kWeatherKindCount = 13; // WeatherKind 0-12
constexpr int kMaxWindDrift = 20;
constexpr int kCalmWindDrift = 10;

// A new weather kind 0-12 by the odds of the climate.
int DrawWeatherKind();

class CWorldData : public CSaveObject, public CWorldElement, public CClimate {
public:
    int GetClassId() const override { return kClassWorldData; }
    int GetIndex() const override { return 0; }
    const char* GetName() const override;
    int GetMaxNameLength() const override { return 4; }
    int IsInUse() const override { return 1; }

    int InitNewGame(const SGameSeed& seed) override;
    int Save(CSaveDataFile& file) override;
    int Load(CSaveDataFile& file) override;
    int GetKind() const override { return kElementWorldData; }
    // The daily climate: weather, and while sailing the drift and the gust.
    void OnCalendarStep(const SCalendar& calendar) override;

    uint32_t GetStepCount() const { return stepCount; }
    int GetMonth() const { return SDate(stepCount).month; }
    void GetDate(int* month, int* day, int* step) const;
    SDate GetDateRecord() const { return SDate(stepCount); }
    SCalendar GetCalendar() const { return SCalendar(stepCount); }

    // Sets the weather kind for `steps` steps from now; -1 draws 10 to 14
    // days. Returns the duration.
    int SetWeather(int kind, int steps);
    int GetWeather() const { return weather; }

    using CClimate::GetCurrent;
    using CClimate::GetWind;
    // The wind at the player's fleet: the grid's direction turned by the
    // drift, its strength with the gust and 3 added (0 while becalmed). The
    // 3 is the one the sailing speed adds to the wind: the rules at sea take
    // this strength as it stands and add nothing more.
    void GetWind(SAngle* direction, int* strength) const;
    // The grid current at the player's fleet.
    void GetCurrent(SAngle* direction, int* strength) const;

    uint32_t stepCount = 0;
    uint8_t weather = 0;        // WeatherKind 0-12
    uint32_t weatherEnd = 0;    // the step count at which the weather ends
    uint8_t windDrift = 0;      // 0-20, added to the grid's wind direction
    uint8_t gust = 0;           // 0 or 1, added to the wind's strength
    uint8_t currentArea = 0;    // the sea area 0-6 the player was last in, 8 none

protected:
    ~CWorldData() = default;

private:
    int Transfer(CSaveDataFile& file);
};

// The world's own part of the running game (g_world's).
CWorldData* GetWorld();
