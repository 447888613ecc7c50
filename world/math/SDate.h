#pragma once
// Game time: a count of half-hour steps since the game began, 48 a day, in
// years of 365 days with fixed month lengths and no leap years.
#include <cstdint>

constexpr int kStepsPerDay = 48;
constexpr int kDaysPerYear = 365;
constexpr uint32_t kStepsPerYear = uint32_t(kStepsPerDay) * kDaysPerYear; // 17520
constexpr int kMonthsPerYear = 12;

// 31, 28, 31, ... by month 0-11; 0 outside.
int GetMonthLength(int month);

// The day-of-year tables: the month of each day of the year and the day of
// the year on which each month starts.
struct SDateTables {
    uint8_t monthOfDay[kDaysPerYear];
    uint16_t firstDayOfMonth[kMonthsPerYear];
};
constexpr SDateTables BuildDateTables()
{
    constexpr int kLengths[kMonthsPerYear] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    SDateTables t{};
    int day = 0;
    for (int m = 0; m < kMonthsPerYear; ++m) {
        t.firstDayOfMonth[m] = uint16_t(day);
        for (int d = 0; d < kLengths[m]; ++d)
            t.monthOfDay[day++] = uint8_t(m);
    }
    return t;
}
inline constexpr SDateTables g_dateTables = BuildDateTables();

// A position in the calendar: year (0 = the game's first), month 0-11, day
// of the month from 0, step of the day 0-47.
struct SDate {
    int32_t year = 0;
    int32_t month = 0;
    int32_t day = 0;
    int32_t step = 0;

    SDate() = default;
    explicit SDate(uint32_t count);
    SDate(int32_t year, int32_t month, int32_t day, int32_t step) : year(year), month(month), day(day), step(step) {}
    virtual ~SDate() = default;
    SDate(const SDate&) = default;
    SDate& operator=(const SDate&) = default;
};

// Month phases handed to the periodic rules.
enum MonthPhase : int {
    kMonthStart = 0,  // step 0 of day 0 of a month
    kMonthMiddle = 1, // any other step
    kMonthEnd = 2,    // step 47 of the month's last day
};

// The date of one step count, with that count and its month phase.
struct SCalendar : SDate {
    uint32_t count = 0;
    int32_t phase = kMonthStart;

    SCalendar() = default;
    explicit SCalendar(uint32_t count);
};

// The calendar of the step being run; refreshed at the start of every
// calendar step.
extern SCalendar g_calendar;
