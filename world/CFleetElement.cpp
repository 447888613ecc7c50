#include "world/CFleetElement.h"

#include "world/CWorld.h"

int CFleet::GetIndex() const
{
    return GetFleetElement()->IndexOf(this);
}

int CFleetElement::InitNewGame(const SGameSeed& seed)
{
    m_fleets.InitNewGame(seed);
    m_playerFleetData.InitNewGame(seed);
    return 1;
}

int CFleetElement::Save(CSaveDataFile& file)
{
    m_fleets.Save(file);
    m_playerFleetData.Save(file);
    return 1;
}

int CFleetElement::Load(CSaveDataFile& file)
{
    m_fleets.Load(file);
    m_playerFleetData.Load(file);
    return 1;
}
