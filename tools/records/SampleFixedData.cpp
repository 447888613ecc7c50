/*
 * Builds every person and force record of one library at construction; both getters then return
 * pointers into this object, valid while it lives, or null for a number outside the tables.
 */
#include "tools/records/SampleFixedData.h"

#include "tools/records/RecordSource.h"

namespace records {

CSampleFixedData::CSampleFixedData(int library)
{
    for (int p = 0; p < kPersonCount; ++p)
        m_persons[p] = BuildFixedPerson(library, p);
    for (int f = 0; f < kForceCount; ++f)
        m_forces[f] = BuildFixedForce(library, f);
}

const SFixedPerson* CSampleFixedData::GetFixPerson(int person) const
{
    return person >= 0 && person < kPersonCount ? &m_persons[person] : nullptr;
}

const SFixedForce* CSampleFixedData::GetFixForce(int force) const
{
    return force >= 0 && force < kForceCount ? &m_forces[force] : nullptr;
}

} // namespace records
