#pragma once
// The rules of the sliding coins: five coins of two kinds in a row of slots
// (A B A B A in slots 0-4 at the start). Two neighbouring coins of
// different kinds that touch a third may jump together over the run of
// coins beside them; the rest of the row shifts two slots the other way, so
// that the row may drift off the table. Row positions count left to right.
#include <array>
#include <cstddef>

class CCoinRow {
public:
    static constexpr int kCoins = 5;
    static constexpr int kPairs = 4;
    // Beyond these slots a coin has left the table.
    static constexpr int kLeftEdge = -4, kRightEdge = 8;

    CCoinRow() { Reset(); }
    // Every coin in the slot of its start index, the row in that order.
    void Reset();

    // The coin (its start index) at a row position, and its slot.
    int GetCoin(int row) const { return m_coin[size_t(row)]; }
    int GetSlot(int row) const { return m_slot[size_t(row)]; }
    // Coins of even start index are of one kind, odd of the other.
    int GetKind(int row) const { return m_coin[size_t(row)] & 1; }
    void SetSlot(int row, int slot) { m_slot[size_t(row)] = slot; }
    // Two coins trade their places in the row order, keeping their slots.
    void SwapRows(int a, int b);
    // The row order rebuilt by slot.
    void SortBySlot();

    // Pair i (row positions i and i + 1) lies in neighbouring slots, is of
    // two kinds and touches a third coin.
    int CanMove(int pair) const;
    // The coins that lie in unbroken slots beside the pair, left and right.
    int GetLeftRun(int pair) const;
    int GetRightRun(int pair) const;
    // The pair jumps over the run on that side (-1 left, +1 right); the row
    // position of its left coin afterwards, or -1 with no run there.
    int Move(int pair, int direction);

    // Rows 0-1 of one kind, rows 3-4 of one kind, all in consecutive slots.
    int IsSolved() const;
    int IsOffTable() const;

private:
    std::array<int, kCoins> m_coin{}; // start index by row position
    std::array<int, kCoins> m_slot{}; // slot by row position
};
