#pragma once
// A condition word of the event files: one u32 that asks one question about
// the world and answers 0, 1 or 2. A quantity answers 0 when the world's
// value is below the word's operand, 1 when equal, 2 when above; a yes/no
// question answers 1 for yes and 0 for no. Bits 28-31 name the subject (15
// always answers 1); the other fields differ by subject. A word naming a
// record beyond its table answers 1, but where a subject says otherwise.
// Words come from event files, so every field is checked before it is used.
#include <cstdint>

struct SDate;

// n times 10 for each unit of `tens` (0-7 in the words), in 64 bits.
int64_t ScaleByTens(int64_t n, int tens);

// Whether comparison kind 0-5 (below, equal, above, at most, not equal, at
// least) counts the three-way result as true; any other kind always does.
int IsComparisonTrue(int result, int kind);

// The fleet a word names: mode 0 the fleet commanded by person `value`,
// mode 1 by the leader of force `value`; 70 when the person is no person
// 0-242, commands no fleet, the force is none or the mode neither.
int FindEventFleet(int mode, int value);

// The current date against a packed one whose fields are -1 for "any": 1
// when every field is equal or any; else 2 when the current date is later,
// comparing year, month, day and step in turn and skipping the fields that
// are any, 0 when it is earlier.
int CompareEventDates(const SDate& now, const SDate& date);

struct SEventReferenceData {
    static constexpr int kSubjectShift = 28;

    uint32_t word = 0;

    // 0, 1 or 2, read from the running game's world and event state.
    int Evaluate() const;
    // Bits 3-15 times 10 for each unit of bits 0-2: up to 8191 x 10^7, which
    // needs 64 bits.
    int64_t GetScaledNumber() const;
    // Whether the fleet lies in a port that bits 8-9 accept: 0 the town of
    // bits 0-7, 1 a town of the culture of bits 0-7, 2 of the region of
    // bits 0-7, 3 any town.
    int TestFleetTown(int fleet) const;

private:
    int Field(int shift, int bits) const { return int(word >> shift & ((1u << bits) - 1)); }

    int EvaluateRandom() const;
    int EvaluateFlag() const;
    int EvaluateItemPlaced() const;
    int EvaluateCrewPost() const;
    int EvaluateItemWithPlayer() const;
    int EvaluateShipOrigin() const;
    int EvaluateDate() const;
    int EvaluatePerson() const;
    int EvaluatePlayerFleet() const;
    int EvaluateFleet() const;
    int EvaluateForce() const;
    int EvaluateForceShares() const;
    int EvaluateTown() const;
    int EvaluateScheme() const;
    int EvaluateCounter() const;
    int EvaluateSite() const;
    int EvaluateAlways() const { return 1; }

    using Subject = int (SEventReferenceData::*)() const;
    static const Subject kSubjects[16];
};
