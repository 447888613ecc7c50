/*
 * Fills the ship types from the built-in table at a new game and answers range-checked questions
 * about them. Saving and loading touch the region mask alone, so the other fields must already
 * have been set by InitNewGame.
 */
#include "world/CShipTypeElement.h"

#include "world/save/CSaveDataFile.h"
#include "world/tables/ShipTables.h"

#include <cstring>

int ShipCabinKindOfCode(char code)
{
    // The tables' 23 becomes 24, the value the rest of the code compares with.
    int kind = DecodeCabinCode(code);
    return kind == 23 ? kNoCabin : kind; // the tables' "none"
}

const char* CShipType::GetName() const
{
    return m_name;
}

int CShipType::GetMast(int mast) const
{
    return mast >= 0 && mast < kShipMastCount ? m_masts[mast] : 0;
}

int CShipType::GetCabin(int cabin) const
{
    return cabin >= 0 && cabin < kShipCabinCount ? m_cabins[cabin] : kNoCabin;
}

int CShipType::InitNewGame(const SGameSeed&)
{
    int index = GetIndex();
    if (index < 0 || index >= kShipTypeCount)
        return 0;
    const SShipTypeRow& row = g_shipTypeTable[index];
    // The name points into the table and is not copied.
    m_name = row.name;
    m_sizeClass = row.sizeClass;
    m_durability = row.durability;
    m_price = row.price;
    std::memcpy(m_masts, row.masts, sizeof m_masts);
    m_fittings = row.fittings;
    for (int c = 0; c < kShipCabinCount; ++c)
        m_cabins[c] = uint8_t(ShipCabinKindOfCode(row.cabins[c]));
    m_gunType = row.gunType;
    m_technology = row.technology;
    m_regions = row.regions;
    return 1;
}

int CShipType::Save(CSaveDataFile& file)
{
    return file.Field(&m_regions, 0);
}

int CShipType::Load(CSaveDataFile& file)
{
    return file.Field(&m_regions, 0);
}

int CShipTypeElement::ListTypesOfRegion(int region, int out[kShipTypeCount])
{
    if (region < 0 || region > 6)
        return 0;
    int n = 0;
    // The shift binds before the &, so bit `region` of the mask is tested: mask 5 lists the type
    // for regions 0 and 2.
    for (int t = 0; t < kShipTypeCount; ++t)
        if (GetShipType(t)->GetRegionMask() >> region & 1)
            out[n++] = t;
    return n;
}
