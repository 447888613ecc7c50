#include "game/CSystemSoundHost.h"

#include "game/CSoundManager.h"
#include "world/CWorldData.h"
#include "world/save/SSystemData.h"

bool CSystemSoundHost::IsBgmOn() const { return g_systemData.IsBgmOn(); }
bool CSystemSoundHost::IsSeOn() const { return g_systemData.IsSeOn(); }
int CSystemSoundHost::GetBgmVolume() const { return g_systemData.GetBgmVolume(); }
int CSystemSoundHost::GetSeVolume() const { return g_systemData.GetSeVolume(); }
int CSystemSoundHost::GetCurrentRegion() const { return GetWorld()->currentArea; }

void InstallSystemSoundHost()
{
    static const CSystemSoundHost s_host;
    g_soundManager.SetHost(&s_host);
}
