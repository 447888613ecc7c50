#include "game/CEvent.h"

#include "engine/CDisplayManager.h"
#include "game/CEventAnimation.h"
#include "game/CEventArt.h"
#include "game/EventPicture.h"
#include "ui/GameState.h"
#include "world/SGameSeed.h"
#include "world/WorldTables.h"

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
    ++m_runDepth;
    SSceneDesc result = m_handler->Run(request, scene);
    --m_runDepth;
    return result;
}

template <class Draw>
int CEvent::DrawBackground(const SBackEffectParams& effect, Draw draw)
{
    if (!m_background || !m_background->IsCreated())
        return 0;
    if (effect.kind == 0 || effect.speed >= 4) {
        draw(static_cast<CSurfaceBase*>(m_background));
        m_background->Invalidate();
        return 1;
    }
    CSurface next;
    if (!next.Create(m_background->GetSize()))
        return 0;
    next.FillRect(nullptr, next.MakePixel(0));
    draw(static_cast<CSurfaceBase*>(&next));
    CEventBackEffect player;
    player.SetTarget(m_background);
    player.SetSource(&next);
    player.Play(effect);
    next.Release();
    m_background->Invalidate();
    return 0;
}

void CEvent::FillBackground(COLORREF colour, const SBackEffectParams& effect, int clearStills)
{
    if (clearStills)
        Clear();
    DrawBackground(effect, [colour](CSurfaceBase* s) { s->FillRect(nullptr, s->MakePixel(colour)); });
}

void CEvent::ShowTownBackground(int town, int facility, const SBackEffectParams& effect)
{
    if (town < 0 || town >= kTownCount)
        return;
    const CEventArt& art = GetEventArt();
    DrawBackground(effect, [&](CSurfaceBase* s) { art.DrawTownPicture(s, town, facility, 0, 0); });
}

void CEvent::ShowEventBackground(int picture, const SBackEffectParams& effect)
{
    if (picture < 0 || picture >= kEventPictureCount)
        return;
    if (DrawBackground(effect, [picture](CSurfaceBase* s) { DrawEventPicture(s, picture); }))
        g_displayManager.UpdateFrame();
}

void CEvent::ShowSiteBackground(int picture, const SBackEffectParams& effect)
{
    const CEventArt& art = GetEventArt();
    DrawBackground(effect, [&](CSurfaceBase* s) { art.DrawRemainsPicture(s, picture, 1); });
}

void CEvent::ClearStills(const SBackEffectParams&)
{
    Clear();
}

CEventStill* CEvent::AddStill(const SEventStillParams& params, const SBackEffectParams& effect)
{
    return CEventStillManager::AddStill(params, effect, kScriptOrder);
}

void CEvent::PlayAnimation(int animation)
{
    if (!m_background || !m_background->IsCreated())
        return;
    CEventAnimation player;
    if (player.Load(m_background, animation))
        player.Play();
    player.Unload();
}
