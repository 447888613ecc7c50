#pragma once
// The sample world's fixed starting records of one world data library, held
// whole, for the tools, the simulation and the tests.
#include "world/CFixedDataSource.h"
#include "world/WorldTables.h"

namespace records {

class CSampleFixedData final : public CFixedDataSource {
public:
    // Library 0 serves protagonists 0-3, library 1 protagonists 4-6.
    explicit CSampleFixedData(int library);
    // The library of a protagonist.
    static int LibraryOf(int protagonist) { return protagonist > 3 ? 1 : 0; }

    const SFixedPerson* GetFixPerson(int person) const override;
    const SFixedForce* GetFixForce(int force) const override;

    // For tests that need a changed record.
    SFixedPerson& Person(int person) { return m_persons[person]; }
    SFixedForce& Force(int force) { return m_forces[force]; }

private:
    SFixedPerson m_persons[kPersonCount];
    SFixedForce m_forces[kForceCount];
};

} // namespace records
