#include "game/CGameWorldHost.h"

#include "game/CEventData.h"
#include "game/CSoundManager.h"

uint32_t CGameWorldHost::GetEventFileStamp(int protagonist) const
{
    return GetEventFileVersion(protagonist);
}

void CGameWorldHost::PlaySound(int effect, int loopKind, int reload) const
{
    g_soundManager.PlaySound(effect, loopKind, reload);
}

void InstallGameWorldHost()
{
    static const CGameWorldHost host;
    SetWorldHost(&host);
}
