/*
 * Answers the sound manager's questions from live state: each getter reads the collection record
 * or the world anew and keeps no copy, so a changed level is seen at the next call.
 */
#include "game/CSystemSoundHost.h"

#include "world/CTown.h"
#include "world/CTownElement.h"
#include "world/CWorldData.h"
#include "world/save/SSystemData.h"

bool CSystemSoundHost::IsBgmOn() const { return g_systemData.IsBgmOn(); }
bool CSystemSoundHost::IsSeOn() const { return g_systemData.IsSeOn(); }
int CSystemSoundHost::GetBgmVolume() const { return g_systemData.GetBgmVolume(); }
int CSystemSoundHost::GetSeVolume() const { return g_systemData.GetSeVolume(); }
int CSystemSoundHost::GetCurrentRegion() const { return GetWorld()->currentArea; }

int CSystemSoundHost::GetTownCulture(int town) const
{
    const CTown* t = GetTownElement()->GetTown(town);
    return t ? t->GetCultureIndex() : kNoCulture;
}

void InstallSystemSoundHost()
{
    // Static, so the installed address stays valid after the return.
    static const CSystemSoundHost s_host;
    InstallSoundHost(&s_host);
}
