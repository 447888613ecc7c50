/*
 * Installs two static objects by address, so they must outlive this call, then connects the system
 * and toolkit sounds.
 */
#include "game/GameAnswers.h"

#include "game/CGameEventArt.h"
#include "game/CGameWorldHost.h"
#include "game/CSoundManager.h"
#include "game/CSystemSoundHost.h"

void InstallGameAnswers()
{
    static const CGameWorldHost s_worldHost;
    static const CGameEventArt s_eventArt;
    InstallWorldHost(&s_worldHost);
    InstallEventArt(&s_eventArt);
    InstallSystemSoundHost();
    ConnectToolkitSounds();
}
