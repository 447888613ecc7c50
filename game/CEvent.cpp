#include "game/CEvent.h"

#include "ui/GameState.h"
#include "world/SGameSeed.h"
#include "world/WorldEventFlags.h"

CEvent g_event;

SEventFlags& g_eventFlags = g_event.GetFlags();

namespace {

// The world's rules set event flags as well.
[[maybe_unused]] const bool s_worldFlags =
    (SetEventFlagSink([](int flag, bool on) { g_eventFlags.Set(flag, on); }), true);

} // namespace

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
