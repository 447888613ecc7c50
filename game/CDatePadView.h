#pragma once
// The birthday pad of the new-game profile: a month with its days, seven to
// a row, the month changed by the two arrows, the day chosen by a click.
// The day always lies within the month.
#include "engine/CSurface.h"
#include "ui/CSurfaceSpriteView.h"

#include <cstdint>
#include <memory>

class CDatePadView : public CSurfaceSpriteView {
public:
    static constexpr int kDayCellCount = 31;
    static constexpr int kAcceptKey = 0;
    static constexpr int kPreviousKey = 1;
    static constexpr int kNextKey = 2;
    static constexpr int kFirstDayKey = 3;

    CDatePadView() = default;
    ~CDatePadView() override;

    // February has 29 days with `leap`.
    int Create(int leap, uint32_t layer, POINT topLeft);
    // Month m (below 0: December, above 11: January); the day is kept
    // within the month's length.
    void SetMonth(int month);
    // Day d (0-based), limited to the month.
    void SetDay(int day);
    int Redraw() override;
    int Release() override;

    int GetMonth() const { return m_month; }
    int GetDay() const { return m_day; }
    int GetDaysInMonth() const;
    CView* GetDayCell(int day) { return FindChild(kFirstDayKey + day); }

    int IsModal() const override { return 1; }
    void OnChildTrigger(CView* child, int key, const STriggerState& trigger) override;

private:
    int32_t m_leap = 0;
    int32_t m_month = -1;
    int32_t m_day = 0;
    std::unique_ptr<CSurface> m_background;
};

// The pad at (192, 16) from the month (0-11) and day (0-based) given, which
// are brought within the calendar first. 1 when the player accepted (and,
// with `confirm`, said yes to message 105): month and day written back.
// There is no cancel; 0 only when the game quits.
int EnterBirthday(int* month, int* day, int leap, int confirm, uint32_t layer);
