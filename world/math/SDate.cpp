/*
 * Splits a step count into year, month, day and step through the day-of-year tables, then derives
 * the month phase from those parts.
 */
#include "world/math/SDate.h"

SCalendar g_calendar;

int GetMonthLength(int month)
{
    if (month < 0 || month >= kMonthsPerYear)
        return 0;
    int next = month + 1 < kMonthsPerYear ? g_dateTables.firstDayOfMonth[month + 1] : kDaysPerYear;
    return next - g_dateTables.firstDayOfMonth[month];
}

SDate::SDate(uint32_t count)
{
    uint32_t day = count / kStepsPerDay;
    uint32_t dayOfYear = day % kDaysPerYear;
    year = int32_t(day / kDaysPerYear);
    month = g_dateTables.monthOfDay[dayOfYear];
    // For count 1500, day 31 and step 12 remain; day 31 lies in month 1, which starts there,
    // giving day 0.
    this->day = int32_t(dayOfYear) - g_dateTables.firstDayOfMonth[month];
    step = int32_t(count % kStepsPerDay);
}

SCalendar::SCalendar(uint32_t count) : SDate(count), count(count)
{
    if (step == 0 && day == 0)
        phase = kMonthStart;
    else if (step == kStepsPerDay - 1 && day == GetMonthLength(month) - 1)
        phase = kMonthEnd;
    else
        phase = kMonthMiddle;
}
