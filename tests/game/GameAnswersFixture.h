#pragma once
// The game's own answers to every service below the screens, for a test's
// length: the world's (persons of the messages, facts of the figures), the
// game's (world host, event art, sound host from the collection record, the
// toolkit's sounds) and the plain scenes for the sea and the towns. What
// was installed before comes back afterwards.
#include "game/CEventArt.h"
#include "game/CGameSea.h"
#include "game/CGameTown.h"
#include "game/CPlainScene.h"
#include "game/CSoundHost.h"
#include "game/GameAnswers.h"
#include "ui/CCharacter.h"
#include "ui/CMessagePersons.h"
#include "ui/CViewManager.h"
#include "world/CWorldHost.h"
#include "world/WorldAnswers.h"

class CGameAnswers {
public:
    CGameAnswers()
        : m_worldHost(InstallWorldHost(nullptr)), m_eventArt(InstallEventArt(nullptr)),
          m_soundHost(InstallSoundHost(nullptr)), m_persons(InstallMessagePersons(nullptr)),
          m_facts(InstallFigureFacts(nullptr)), m_sea(InstallGameSea(nullptr)), m_town(InstallGameTown(nullptr)),
          m_hooks(g_viewManager.GetHooks())
    {
        InstallWorldAnswers();
        InstallGameAnswers();
        InstallPlainScenes();
    }
    ~CGameAnswers()
    {
        InstallWorldHost(m_worldHost);
        InstallEventArt(m_eventArt);
        InstallSoundHost(m_soundHost);
        InstallMessagePersons(m_persons);
        InstallFigureFacts(m_facts);
        InstallGameSea(m_sea);
        InstallGameTown(m_town);
        g_viewManager.SetHooks(m_hooks);
    }
    CGameAnswers(const CGameAnswers&) = delete;
    CGameAnswers& operator=(const CGameAnswers&) = delete;

private:
    const CWorldHost* m_worldHost;
    const CEventArt* m_eventArt;
    const CSoundHost* m_soundHost;
    const CMessagePersons* m_persons;
    const CFigureFacts* m_facts;
    const CGameSea* m_sea;
    const CGameTown* m_town;
    SViewManagerHooks m_hooks;
};
