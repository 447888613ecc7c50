#include "game/CEvent.h"

#include "ui/GameState.h"
#include "world/SGameSeed.h"

CEvent g_event;

SEventFlags& g_eventFlags = g_event.GetFlags();

const char* CEvent::GetName() const
{
    return "\xC0\xCC\xBA\xA5\xC6\xAE"; // "이벤트"
}

int CEvent::InitNewGame(const SGameSeed& seed)
{
    return LoadEventFile(seed.protagonist);
}

void CEvent::Reset()
{
    FreeEventFile();
}

SSceneDesc CEvent::RunEventsForScene(const SEventRequest& request, const SSceneDesc& scene)
{
    if (g_gameState != kGamePlaying || !m_handler)
        return scene;
    return m_handler->Run(request, scene);
}
