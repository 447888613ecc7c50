#include "world/CWorldData.h"

#include "world/CFleetElement.h"
#include "world/CWorldHost.h"
#include "world/Hero.h"
#include "world/SeaArea.h"
#include "world/math/Random.h"
#include "world/save/CSaveDataFile.h"

namespace {

constexpr int kOceanScene = 0;

// The player's fleet, which every climate rule reads.
CFleet* PlayerFleet()
{
    return GetFleetElement()->GetFleet(GetHero());
}

SWorldPos PlayerFleetPosition()
{
    CFleet* fleet = PlayerFleet();
    return fleet ? fleet->GetExactPosition() : SWorldPos{};
}

int PlayerFleetIncident()
{
    return GetFleetElement()->GetPlayerFleetData()->GetIncident();
}

// Below each bound of r = GetRandom(100) the kind on its row; from 96 on a
// second draw of 20 picks one of the rare kinds.
struct SWeatherOdds {
    int below;
    int kind;
};
constexpr SWeatherOdds kCommonWeather[] = {{30, 0}, {50, 1}, {70, 2}, {80, 3}, {87, 4}, {96, 5}};
constexpr SWeatherOdds kRareWeather[] = {{4, 6}, {7, 7}, {10, 8}, {13, 9}, {16, 10}, {18, 11}};
constexpr int kLastWeather = 12;

} // namespace

int DrawWeatherKind()
{
    int r = GetRandom(100);
    for (const SWeatherOdds& o : kCommonWeather)
        if (r < o.below)
            return o.kind;
    int r2 = GetRandom(20);
    for (const SWeatherOdds& o : kRareWeather)
        if (r2 < o.below)
            return o.kind;
    return kLastWeather;
}

const char* CWorldData::GetName() const
{
    return "\xBC\xBC\xB0\xE8"; // 세계
}

void CWorldData::GetDate(int* month, int* day, int* step) const
{
    SDate date(stepCount);
    if (month)
        *month = date.month;
    if (day)
        *day = date.day;
    if (step)
        *step = date.step;
}

int CWorldData::SetWeather(int kind, int steps)
{
    if (steps == -1)
        steps = 480 + kStepsPerDay * GetRandom(5);
    weather = uint8_t(kind);
    weatherEnd = stepCount + uint32_t(steps);
    return steps;
}

void CWorldData::GetWind(SAngle* direction, int* strength) const
{
    SAngle dir;
    int s = 0;
    GetWind(PlayerFleetPosition(), GetMonth(), &dir, &s);
    if (direction)
        *direction = SAngle(dir.value + windDrift);
    if (strength)
        *strength = PlayerFleetIncident() == kIncidentBecalmed ? 0 : s + gust + 3;
}

void CWorldData::GetCurrent(SAngle* direction, int* strength) const
{
    GetCurrent(PlayerFleetPosition(), direction, strength);
}

void CWorldData::OnCalendarStep(const SCalendar& calendar)
{
    // The weather changes when it has run its course, unless an incident at
    // sea holds it (rain gives way one day in five).
    int incident = PlayerFleetIncident();
    if ((incident == kNoIncident || (incident == kIncidentRain && GetRandom(5) == 0)) && weatherEnd < stepCount) {
        int duration = (10 + GetRandom(5)) * kStepsPerDay;
        SetWeather(DrawWeatherKind(), duration);
    }
    if (GetWorldHost().GetSceneKind() != kOceanScene)
        return;
    // While sailing, the stronger the wind the more it veers and gusts.
    int s = 0;
    GetWind(PlayerFleetPosition(), calendar.month, nullptr, &s);
    if (GetRandom(10) < s) {
        int a = GetRandom(s + 1), b = GetRandom(s + 1);
        int drift = windDrift - a + b;
        windDrift = uint8_t(drift < 0 ? 0 : drift > kMaxWindDrift ? kMaxWindDrift : drift);
    }
    if (gust) {
        if (GetRandom(10) > s)
            gust = 0;
    } else if (GetRandom(20) < s) {
        gust = 1;
    }
}

int CWorldData::InitNewGame(const SGameSeed&)
{
    stepCount = 0;
    weather = 0;
    weatherEnd = 0;
    windDrift = kCalmWindDrift;
    gust = 0;
    // The protagonist's start (his town's region or the sea area of his
    // fleet) is set by the new-game set-up from the fixed fleet record.
    currentArea = kNoSeaArea;
    return 1;
}

int CWorldData::Transfer(CSaveDataFile& f)
{
    f.Field(&stepCount, 0);
    f.Field(&weather, 0);
    f.Field(&weatherEnd, 0);
    f.Field(&windDrift, 0);
    f.Field(&gust, 0);
    f.Field(&currentArea, 0);
    return 1;
}

int CWorldData::Save(CSaveDataFile& file)
{
    return Transfer(file);
}

int CWorldData::Load(CSaveDataFile& file)
{
    Transfer(file);
    file.Check(weather < kWeatherKindCount && windDrift <= kMaxWindDrift && gust <= 1 &&
               (currentArea < kSeaAreaCount || currentArea == kNoSeaArea));
    return 1;
}
