#include "world/CShipElement.h"

#include "world/CShipTypeElement.h"
#include "world/CWorld.h"

#include <cstring>

namespace {

// Per size class: the crew unit and the durability each armour fitting adds.
constexpr int kCrewUnit[3] = {3, 5, 10};
constexpr int kArmourDurability[3] = {6, 8, 10};

constexpr uint8_t kMastPresent = 1 << 0;
constexpr uint8_t kMastStaySail = 1 << 3;
constexpr uint8_t kMastTopSail = 1 << 2;
constexpr uint16_t kSpritsail = 1 << 0, kJiggerSpanker = 1 << 1, kArmour1 = 1 << 2, kArmour2 = 1 << 3;
constexpr uint16_t kBowGun = 1 << 6, kSternGun = 1 << 7;
constexpr int kCrewQuarters = 7, kGunDeck = 8, kOars = 11;
constexpr int kDurabilityFigurehead = 3;

void CopyName(char (&field)[19], const char* text)
{
    std::memset(field, 0, sizeof field);
    if (text)
        std::strncpy(field, text, sizeof field - 1);
}

} // namespace

int CShip::InitNewGame(const SGameSeed&)
{
    int index = GetIndex();
    *this = CShip{};
    if (index < kNamedShipFirst || index >= kShipCount)
        return 1; // free (type 40)
    const SNamedShipRow& row = g_namedShipTable[index - kNamedShipFirst];
    CopyName(m_name, row.name);
    m_captain = row.captain;
    m_type = row.type;
    m_fittings = row.fittings;
    std::memcpy(m_masts, row.masts, sizeof m_masts);
    for (int c = 0; c < kShipCabins; ++c) {
        int kind = DecodeCabinCode(row.cabins[c]);
        m_cabins[c] = uint8_t(kind == 23 ? kNoCabin : kind);
    }
    m_gunType = row.gunType;
    m_durability = uint16_t(GetMaxDurability());
    m_crew = uint16_t(GetHalfwayCrew());
    return 1;
}

int CShip::InitFromShip(int source, int dockTown)
{
    const CShip* from = GetShipElement()->GetShip(source);
    if (!from || from == this)
        return 0;
    CShip copy;
    copy.m_type = from->m_type;
    std::memcpy(copy.m_name, from->m_name, sizeof copy.m_name);
    std::memcpy(copy.m_masts, from->m_masts, sizeof copy.m_masts);
    copy.m_fittings = uint16_t(from->m_fittings & ~kPrizeMark);
    std::memcpy(copy.m_cabins, from->m_cabins, sizeof copy.m_cabins);
    copy.m_gunType = from->m_gunType;
    copy.m_dockTown = uint8_t(dockTown);
    *this = copy;
    m_durability = uint16_t(GetMaxDurability());
    int index = GetIndex();
    GetShipElement()->SetCopiedFrom(index, source);
    return 1;
}

int CShip::CountCabins(int kind) const
{
    int n = 0;
    for (uint8_t c : m_cabins)
        n += c == kind;
    return n;
}

int CShip::GetSizeClass() const
{
    return m_type < kShipTypeCount ? g_shipTypeTable[m_type].sizeClass : 4;
}

int CShip::GetMaxDurability() const
{
    int size = GetSizeClass();
    if (size > 2)
        return 0;
    int armour = ((m_fittings & kArmour1) != 0) + ((m_fittings & kArmour2) != 0);
    return g_shipTypeTable[m_type].durability + kArmourDurability[size] * armour +
           (m_figurehead == kDurabilityFigurehead ? 10 : 0);
}

int CShip::GetRequiredCrew() const
{
    int size = GetSizeClass();
    if (size > 2)
        return 0;
    int unit = kCrewUnit[size];
    int sail = 0;
    for (uint8_t mast : m_masts)
        if (mast & kMastPresent)
            sail += unit + ((mast & kMastStaySail) ? 1 : 0) + ((mast & kMastTopSail) ? 2 : 0);
    sail += ((m_fittings & kSpritsail) ? 1 : 0) + ((m_fittings & kJiggerSpanker) ? 4 : 0);
    int guns = 20 * CountCabins(kGunDeck) + ((m_fittings & kSternGun) ? 2 : 0) + ((m_fittings & kBowGun) ? 2 : 0);
    int oars = 40 * CountCabins(kOars);
    return unit + oars + guns + sail;
}

int CShip::GetMaxCrew() const
{
    int size = GetSizeClass();
    if (size > 2)
        return 0;
    return 5 * kCrewUnit[size] + GetRequiredCrew() + 60 * CountCabins(kCrewQuarters);
}

int CShipElement::InitNewGame(const SGameSeed& seed)
{
    m_table.InitNewGame(seed);
    for (uint8_t& b : m_copiedFrom)
        b = kNoShip;
    return 1;
}

// ---- ship types

const char* CShipType::GetName() const
{
    int index = GetIndex();
    return index >= 0 && index < kShipTypeCount ? g_shipTypeTable[index].name : "";
}

int CShipType::InitNewGame(const SGameSeed&)
{
    int index = GetIndex();
    m_regions = index >= 0 && index < kShipTypeCount ? g_shipTypeTable[index].regions : 0;
    return 1;
}
