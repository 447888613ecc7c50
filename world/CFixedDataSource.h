#pragma once
// Where a new game takes the fixed starting records from: the world data of
// the protagonist's scenario. The new-game seed carries one; every record's
// set-up reads its own entry. A source returns null for an index it does not
// hold.
#include "world/SFixedRecords.h"

class CFixedDataSource {
public:
    virtual const SFixedPerson* GetFixPerson(int person) const = 0;
    virtual const SFixedForce* GetFixForce(int force) const = 0;

protected:
    ~CFixedDataSource() = default;
};

// Where a new game whose seed carries no fixed records takes them from: the
// world data of the protagonist's scenario, null when none is at hand (the
// records are then set up empty).
using FixedDataOpener = const CFixedDataSource* (*)(int protagonist);
void SetFixedDataOpener(FixedDataOpener open);
const CFixedDataSource* OpenFixedData(int protagonist);
