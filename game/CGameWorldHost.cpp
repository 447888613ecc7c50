#include "game/CGameWorldHost.h"

#include "game/CEventData.h"
#include "game/CSoundManager.h"
#include "world/math/Random.h"

uint32_t CGameWorldHost::GetEventFileStamp(int protagonist) const
{
    return GetEventFileVersion(protagonist);
}

void CGameWorldHost::PlaySound(int effect, int loopKind, int reload) const
{
    g_soundManager.PlaySound(effect, loopKind, reload);
}

int CGameWorldHost::RunCrewView(int, int) const
{
    return 0;
}

int CGameWorldHost::RunRatGame() const
{
    return GetRandom(2);
}

int CGameWorldHost::IsFarFromLand() const
{
    return 0;
}

void InstallGameWorldHost()
{
    static const CGameWorldHost host;
    SetWorldHost(&host);
}
