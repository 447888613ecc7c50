#pragma once
// Character sets for picking Hangul from tables on screen: each set is a run
// of KS X 1001 codes and/or a string of explicit characters, found by name.
#include <cstdint>

struct SKanjiSet {
    uint16_t start;            // first code of the range (lead × 256 + trail)
    uint16_t end;              // end of the range, not included
    const char* name;          // CP949
    const char* explicitChars; // CP949 double-byte characters listed before the range
};

class CKanjiManager {
public:
    virtual ~CKanjiManager() = default;

    // The set record, null outside 0 .. GetSetCount() - 1. The base holds the
    // nineteen initial consonants ㄱ .. ㅎ (their Hangul syllables) and an
    // empty twentieth set.
    virtual const SKanjiSet* GetSet(int index);
    virtual int GetSetCount();

    // The index of the set of that name, -1 when none or name is null.
    int FindSet(const char* name);
    const char* GetSetName(int set);
    int GetExplicitCount(int set);
    // (end row - start row) × 94 + end column - start column.
    int GetRangeCount(int set);
    int GetCharacterCount(int set);
    int GetMaxCharacterCount();
    // Characters `first` on, at most `max` (-1: all), into `out` as
    // NUL-terminated double-byte text (2 × max + 1 bytes are enough); returns
    // how many; only counts when out is null.
    int GetCharacters(int set, char* out, int first, int max);
    // The character's code; 0xFFFF for -1 or an index outside the set.
    uint16_t GetCharacter(int set, int index);
    // Set keys laid out 4 to a row over 5 rows: row × 4 + column, else -1.
    static int GetSetIndex(int row, int column);

private:
    // Calls `put` with each character code of the set in order, from `first`,
    // at most `max`; returns how many.
    template <class F>
    int Walk(int set, int first, int max, F put);
};
