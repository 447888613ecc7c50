/*
 * Keeps the row as two parallel arrays indexed by row position, one of coins and one of slots, so
 * a change of order must reach both. The run counts and pair tests rely on slots ascending along
 * the row. Move shifts the slots and then restores that order itself; after slots are set by hand,
 * SortBySlot does it.
 */
#include "minigames/CCoinRow.h"

#include <algorithm>

void CCoinRow::Reset()
{
    for (int i = 0; i < kCoins; ++i)
        m_coin[size_t(i)] = m_slot[size_t(i)] = i;
}

void CCoinRow::SwapRows(int a, int b)
{
    std::swap(m_coin[size_t(a)], m_coin[size_t(b)]);
    std::swap(m_slot[size_t(a)], m_slot[size_t(b)]);
}

void CCoinRow::SortBySlot()
{
    std::array<int, kCoins> order{0, 1, 2, 3, 4};
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return m_slot[size_t(a)] < m_slot[size_t(b)]; });
    std::array<int, kCoins> coin{}, slot{};
    for (int i = 0; i < kCoins; ++i) {
        coin[size_t(i)] = m_coin[size_t(order[size_t(i)])];
        slot[size_t(i)] = m_slot[size_t(order[size_t(i)])];
    }
    m_coin = coin;
    m_slot = slot;
}

int CCoinRow::CanMove(int i) const
{
    if (i < 0 || i >= kPairs || GetSlot(i + 1) != GetSlot(i) + 1 || GetKind(i) == GetKind(i + 1))
        return 0;
    return (i > 0 && GetSlot(i - 1) == GetSlot(i) - 1) || (i + 2 < kCoins && GetSlot(i + 2) == GetSlot(i + 1) + 1);
}

int CCoinRow::GetLeftRun(int i) const
{
    int run = 0;
    // With ascending, distinct slots, a coin i - j positions away lies exactly i - j slots away
    // only if no gap separates them, so one comparison per coin finds the unbroken run.
    for (int j = 0; j < i; ++j)
        run += GetSlot(j) == GetSlot(i) - (i - j);
    return run;
}

int CCoinRow::GetRightRun(int i) const
{
    int run = 0;
    for (int j = i + 2; j < kCoins; ++j)
        run += GetSlot(j) == GetSlot(i) + (j - i);
    return run;
}

int CCoinRow::Move(int i, int direction)
{
    const int run = direction < 0 ? GetLeftRun(i) : GetRightRun(i);
    if (run == 0)
        return -1;
    const int pairShift = direction < 0 ? -run : run, othersShift = direction < 0 ? 2 : -2;
    // From the start row, pair 1 moving right jumps a run of 2: slots 0 1 2 3 4 become -2 3 4 1 2,
    // the rotation makes them -2 1 2 3 4, and 3 is returned.
    for (int j = 0; j < kCoins; ++j)
        m_slot[size_t(j)] += j == i || j == i + 1 ? pairShift : othersShift;
    // The pair takes the place of the run it jumped; the run closes up
    // towards the pair's old place.
    const int first = direction < 0 ? i - run : i, end = direction < 0 ? i + 2 : i + 2 + run;
    const int middle = direction < 0 ? i : i + 2;
    std::rotate(m_coin.begin() + first, m_coin.begin() + middle, m_coin.begin() + end);
    std::rotate(m_slot.begin() + first, m_slot.begin() + middle, m_slot.begin() + end);
    return i + pairShift;
}

int CCoinRow::IsSolved() const
{
    // Three coins are of even index and two of odd, so two matching pairs must differ in kind and
    // the middle coin needs no test.
    if (GetKind(0) != GetKind(1) || GetKind(3) != GetKind(4))
        return 0;
    for (int i = 1; i < kCoins; ++i)
        if (GetSlot(i) != GetSlot(i - 1) + 1)
            return 0;
    return 1;
}

int CCoinRow::IsOffTable() const
{
    return *std::min_element(m_slot.begin(), m_slot.end()) < kLeftEdge ||
           *std::max_element(m_slot.begin(), m_slot.end()) > kRightEdge;
}
