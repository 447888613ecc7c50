#include "game/CEvent.h"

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
