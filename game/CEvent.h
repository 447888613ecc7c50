#pragma once
// The event system as the scenes meet it: a happening reported by a scene
// runs the story events that match it, and their scripts may rewrite the
// scene that follows. Until the event files' scripts run, no event fires:
// a run hands the descriptor back as it came. A handler may stand in for
// the scripts (the tests use one to see what is asked).
#include "game/SEventRequest.h"
#include "game/SSceneDesc.h"

// What the scripts of one run do with the scene.
class CSceneEventHandler {
public:
    virtual ~CSceneEventHandler() = default;
    virtual SSceneDesc Run(const SEventRequest& request, const SSceneDesc& scene) = 0;
};

class CEvent {
public:
    // The events that match the request, with the scene they start from;
    // the descriptor the run leaves. Nothing runs while the game is not
    // playing.
    SSceneDesc RunEventsForScene(const SEventRequest& request, const SSceneDesc& scene);
    // Back at the title: nothing of the game's events is kept.
    void Reset();

    // Null: no handler.
    void SetHandler(CSceneEventHandler* handler) { m_handler = handler; }

private:
    CSceneEventHandler* m_handler = nullptr;
};

extern CEvent g_event;
