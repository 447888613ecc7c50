#pragma once
// Where a new game takes the fixed starting records from: the world data of
// the protagonist's scenario (a world data library, CDllManager, or a copy
// of its tables). The new-game seed carries one; every record's set-up reads
// its own entry. A source returns null for an index it does not hold.
#include "world/SFixedRecords.h"

#include <memory>

class CFixedDataSource {
public:
    virtual ~CFixedDataSource() = default;
    virtual const SFixedFleet* GetFixFleet(int fleet) const = 0;
    virtual const SFixedPerson* GetFixPerson(int person) const = 0;
    virtual const SFixedForce* GetFixForce(int force) const = 0;
    virtual const SFixedItem* GetFixItem(int item) const = 0;
    virtual const SFixedTown* GetFixTown(int town) const = 0;
    // The item's name (CP949, at most 26 bytes), which the record names by
    // its offset in the string block.
    virtual const char* GetFixItemName(int item) const = 0;
};

// How a new game whose seed carries no fixed records opens the world data of
// its protagonist: null when they cannot be had (the new game then does not
// take place). Without an opener the records are set up empty.
using FixedDataOpener = std::unique_ptr<CFixedDataSource> (*)(int protagonist);
void SetFixedDataOpener(FixedDataOpener open);
int HasFixedDataOpener();
std::unique_ptr<CFixedDataSource> OpenFixedData(int protagonist);
