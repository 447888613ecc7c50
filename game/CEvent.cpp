#include "game/CEvent.h"

#include "ui/GameState.h"

CEvent g_event;

SSceneDesc CEvent::RunEventsForScene(const SEventRequest& request, const SSceneDesc& scene)
{
    if (g_gameState != kGamePlaying || !m_handler)
        return scene;
    return m_handler->Run(request, scene);
}

void CEvent::Reset() {}
