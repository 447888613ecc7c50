#pragma once
// The event system, `g_event`: the hero's loaded event file with the event
// flags and counters, as a record of the save file (class 16), and the run
// of the story events a scene reports. The seek over trigger lists and the
// scripts build on it; until the scripts run, no event fires and a run hands
// the descriptor back as it came. A handler may stand in for the scripts
// (the tests use one to see what is asked).
#include "game/CEventData.h"
#include "game/SEventRequest.h"
#include "game/SSceneDesc.h"
#include "world/CObject.h"

// What the scripts of one run do with the scene.
class CSceneEventHandler {
public:
    virtual ~CSceneEventHandler() = default;
    virtual SSceneDesc Run(const SEventRequest& request, const SSceneDesc& scene) = 0;
};

class CEvent : public CSaveObject, public CEventSeeker {
public:
    int GetClassId() const override { return kClassEvent; }
    int GetIndex() const override { return 0; }
    const char* GetName() const override;
    int GetMaxNameLength() const override { return 8; }
    int IsInUse() const override { return IsLoaded(); }
    int IsLoaded() const { return IsEventFileLoaded() ? 1 : 0; }

    // Loads the seed's hero's event file afresh (flags clear, counters not
    // set), for a new game and before a save is read over it.
    int InitNewGame(const SGameSeed& seed) override;
    int Save(CSaveDataFile& file) override { return SaveState(file); }
    int Load(CSaveDataFile& file) override { return LoadState(file); }
    // At the return to the title: the event file is let go.
    void Reset();

    // The events that match the request, with the scene they start from;
    // the descriptor the run leaves. Nothing runs while the game is not
    // playing.
    SSceneDesc RunEventsForScene(const SEventRequest& request, const SSceneDesc& scene);
    // Null: no handler.
    void SetHandler(CSceneEventHandler* handler) { m_handler = handler; }

    // Copies (a refused load gives the running game's events back).
    CEvent() = default;
    CEvent(const CEvent&) = default;
    CEvent& operator=(const CEvent&) = default;
    ~CEvent() = default;

private:
    CSceneEventHandler* m_handler = nullptr;
};

extern CEvent g_event;
// The event flags of `g_event`.
extern SEventFlags& g_eventFlags;
